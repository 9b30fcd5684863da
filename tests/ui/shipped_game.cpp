/*
 * Starts the game from its source content for tests and drives it by frames and queued pointer
 * events. The constructor writes the progress values to a database in a temporary folder before
 * loading scene 0, so the game starts from them. Taps find a control by path, take the centre of
 * its screen rectangle, and give press and release a frame each.
 */
#include "ui/shipped_game.h"

#include <gtest/gtest.h>

#include "coins/coin_manager.h"
#include "platform/core/log.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/rect_transform.h"
#include "ui/ui_types.h"

ShippedGame::ShippedGame(bool editor, glm::ivec2 size, int gemUpgrade, int coins, int level) : engine_(1) {
    Log::SetEcho(false);
    Application::SetEditor(editor);
    RegisterGameTypes();
    store_ = std::make_unique<SqliteStore>((folder_.Path() / "progress.db").string());
    store_->SetInt("GEM_UPGRADE", gemUpgrade);
    // Zero leaves the key unwritten, so the game starts as if nothing had been saved.
    if (coins > 0) store_->SetInt("COINS", coins);
    if (level > 0) store_->SetInt("Level", level);
    engine_.SetStore(store_.get());
    engine_.input().SetScreenSize(size);
    content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine_);
    engine_.LoadSceneNow(0);
}

// The editor flag is global and would otherwise carry over into later tests.
ShippedGame::~ShippedGame() { Application::SetEditor(false); }

void ShippedGame::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 60.0);
}

glm::vec2 ShippedGame::Centre(const std::string& path) {
    GameObject* o = GameObject::FindByPath(path);
    if (!o) {
        ADD_FAILURE() << "no " << path;
        return {};
    }
    UiRect r = o->GetComponent<RectTransform>()->ScreenRect();
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

void ShippedGame::Tap(const std::string& path) { TapAt(Centre(path)); }

void ShippedGame::TapAt(glm::vec2 at) {
    engine_.input().Queue({InputState::EventKind::PointerDown, at, {}});
    Frames(1);
    engine_.input().Queue({InputState::EventKind::PointerUp, at, {}});
    Frames(1);
}

int ShippedGame::Coins() { return CoinManager::Instance().coinCurrency.Value(); }
