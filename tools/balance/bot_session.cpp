#include "balance/bot_session.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/level_data.h"
#include "data/levels_data.h"
#include "flow/level_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/button.h"
#include "platform/store/key_value_store.h"
#include "runner/player_upgrade_manager.h"
#include "track/level_controller.h"
#include "ui/game_manager.h"

namespace {
int Saved(KeyValueStore& store, const char* key, int fallback) { return store.GetInt(key).value_or(fallback); }
}  // namespace

// The saved values are handed to the bot because its constructor first loads the game from a store
// of its own. The caller's store is passed on by pointer and must outlive the session.
BotSession::BotSession(const std::string& contentDir, KeyValueStore& store)
    : bot_(contentDir, Saved(store, "Level", 0), Saved(store, "WEAPON_UPGRADE", 1)) {
    // The bot's engine is the current one; rebuilt on the caller's store, the game reads its progress there.
    Engine::Current().SetStore(&store);
    Engine::Current().LoadSceneNow(0);
}

RunResult BotSession::PlayLevel() {
    using S = GameManager::GameState;
    WaitForTheNextRun();
    // Every third level buys what the coins allow, alternating the two upgrades, on the menu:
    // after a retry, at the next visit to it.
    if (played_ % 3 == 2) purchaseOwed_ = true;
    if (purchaseOwed_ && GameManager::Instance().currentGameState == S::MENU) {
        PlayerUpgradeManager& shop = PlayerUpgradeManager::Instance();
        shop.TryUpgrade(played_ % 2 ? shop.currentGemUpgradeLevel : shop.currentWeaponUpgradeLevel);
        purchaseOwed_ = false;
    }
    const RunResult result = bot_.Run(Strategy::Greedy);
    if (result.won) bot_.Claim();
    else if (GameManager::Instance().currentGameState == S::FAILED) Press("Canvas/Failed/Retry");  // the level again, at once
    else Engine::Current().LoadScene(0);  // neither won nor lost in time: start the game afresh
    ++played_;
    return result;
}

int BotSession::ObjectsBesideTheLevel() const {
    int count = 0;
    Engine::Current().ForEachObject([&](GameObject&) { ++count; });
    int level = 0;
    const auto walk = [&level](const Transform& t, const auto& self) -> void {
        ++level;
        for (int i = 0; i < t.childCount(); ++i) self(t.GetChild(i), self);
    };
    walk(LevelController::Instance().transform(), walk);
    return count - level;
}

int BotSession::PiecesBuilt() const { return LevelController::Instance().transform().childCount(); }

int BotSession::PiecesListed() const {
    const LevelData* level = DataManager::Instance().GameData().LevelsData().GetLevelData(LevelManager::Instance().Level());
    return level ? static_cast<int>(level->Chunks.size()) + 2 : 0;
}

void BotSession::WaitForTheNextRun() {
    using S = GameManager::GameState;
    auto ready = [] {
        const S state = GameManager::Instance().currentGameState;
        return state == S::MENU || state == S::INGAME;
    };
    for (int frame = 0; frame < 600 && !ready(); ++frame) bot_.Wait(1);
    bot_.Wait(2);  // a retry's rebuild destroys the old pieces at the end of its frame
}

void BotSession::Press(const char* path) {
    if (GameObject* object = GameObject::FindByPath(path))
        if (Button* button = object->GetComponent<Button>()) button->Click();
}
