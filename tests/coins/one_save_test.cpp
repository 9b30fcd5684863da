// One save, whatever happens around it: two copies of the game claiming and buying on the same file at
// once lose nothing, and a game killed at any frame after a claim has the whole reward or none of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "coins/coin_feedback.h"
#include "coins/coin_manager.h"
#include "flow/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"
#include "runner/player_upgrade_manager.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"
#include "ui/ui_types.h"
#include "ui/victory_screen.h"

namespace one_save_test {

namespace fs = std::filesystem;

// The shipped game on the save file `file`, its menu up.
class ShippedGame {
public:
    explicit ShippedGame(const fs::path& file) : engine_(1), store_(file) {
        Log::SetEcho(false);
        RegisterGameTypes();
        engine_.SetStore(&store_);
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine_);
        engine_.LoadSceneNow(0);
        Frames(5);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 60.0);
    }
    // Runs a level and wins it: the victory screen is up, its reward unclaimed.
    void Win() {
        MenuScreen::Instance().StartGame();
        Frames(10);
        GameManager::Instance().Victory();
        Frames(1);
    }
    Engine& engine() { return engine_; }

private:
    Engine engine_;
    SqliteStore store_;
    std::unique_ptr<ContentDb> content_;
};

int32_t PriceSum(int32_t level) {  // what buying every step from 1 up to `level` costs
    int32_t sum = 0;
    for (int32_t l = 1; l < level; ++l) sum += 10 * l + 10;
    return sum;
}

// What one copy managed: claims, wins and purchases the store kept.
struct Tally {
    int32_t claims = 0, wins = 0, weapon = 0, gem = 0;
};

// Two processes on one file, released together, each claiming a reward, winning a level and trying both
// upgrades as fast as it can. Every change must be in the file: the coins exactly what was claimed less
// what the levels bought cost.
TEST(OneSaveTest, TwoCopiesOnOneSaveLoseNoClaimAndNoPurchase) {
    constexpr int kRounds = 1000;
    constexpr int32_t kReward = 60;
    TempFolder folder;
    const fs::path file = folder.Path() / "progress.db";
    SqliteStore(file).SetInt("COINS", 0);

    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::array<pid_t, 2> children{};
    std::array<int, 2> results{};
    for (size_t copy = 0; copy < children.size(); ++copy) {
        int result[2];
        ASSERT_EQ(pipe(result), 0);
        children[copy] = fork();
        ASSERT_NE(children[copy], -1);
        if (children[copy] == 0) {
            close(start[1]);
            close(result[0]);
            Tally tally;
            try {
                ShippedGame game(file);
                char go = 0;
                if (read(start[0], &go, 1) != 0) _exit(3);  // released when the parent closes its end
                CoinManager& wallet = CoinManager::Instance();
                PlayerUpgradeManager& shop = PlayerUpgradeManager::Instance();
                int32_t* counted = nullptr;
                wallet.onCoinChange.Register([&] {
                    if (counted) ++*counted;
                });
                LevelManager::Instance().onIncreaseLevel.Register([&] { ++tally.wins; });
                for (int round = 0; round < kRounds; ++round) {
                    counted = &tally.claims;
                    wallet.EarnCoinFromPosition(kReward, {0.0f, 0.0f, 0.0f}, false);
                    counted = nullptr;
                    LevelManager::Instance().NextLevel();
                    counted = &tally.weapon;
                    shop.TryUpgrade(shop.currentWeaponUpgradeLevel);
                    counted = &tally.gem;
                    shop.TryUpgrade(shop.currentGemUpgradeLevel);
                    counted = nullptr;
                    game.Frames(1);
                }
                if (game.engine().storeFailures().count() != 0) _exit(4);
            } catch (...) {
                _exit(2);
            }
            if (write(result[1], &tally, sizeof tally) != sizeof tally) _exit(3);
            _exit(0);
        }
        close(result[1]);
        results[copy] = result[0];
    }
    close(start[0]);
    close(start[1]);

    Tally total;
    for (size_t copy = 0; copy < children.size(); ++copy) {
        Tally tally;
        EXPECT_EQ(read(results[copy], &tally, sizeof tally), static_cast<ssize_t>(sizeof tally));
        close(results[copy]);
        int status = 0;
        waitpid(children[copy], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << copy << " status " << status;
        EXPECT_EQ(tally.claims, kRounds) << "a claim the store refused (copy " << copy << ")";
        EXPECT_EQ(tally.wins, kRounds);
        EXPECT_GT(tally.weapon + tally.gem, 0) << "copy " << copy << " bought nothing";
        total.claims += tally.claims;
        total.wins += tally.wins;
        total.weapon += tally.weapon;
        total.gem += tally.gem;
    }
    SqliteStore save(file);
    const int32_t weapon = save.GetInt("WEAPON_UPGRADE").value_or(1), gem = save.GetInt("GEM_UPGRADE").value_or(1);
    EXPECT_EQ(weapon - 1, total.weapon);
    EXPECT_EQ(gem - 1, total.gem);
    EXPECT_EQ(save.GetInt("Level"), total.wins);
    EXPECT_EQ(save.GetInt("COINS"), total.claims * kReward - PriceSum(weapon) - PriceSum(gem));
    std::printf("two copies: %d claims of %d, %d wins, %d + %d purchases; COINS %d, levels %d and %d\n", total.claims,
                kReward, total.wins, total.weapon, total.gem, save.GetInt("COINS").value_or(0), weapon, gem);
}

// Frames from the claim until the last coin of the reward has landed, in a game that is not killed.
int FramesToLastCoin(const fs::path& file) {
    ShippedGame game(file);
    game.Win();
    VictoryScreen::Instance().EarnCoinsFromVictory(0);
    int frames = 0;
    while (CoinFeedback::Instance().InFlight() > 0 && frames < 600) {
        game.Frames(1);
        ++frames;
    }
    return frames;
}

// A game killed `framesAfter` frames after the claim (-1: in the frame before it); what the save then holds.
std::map<std::string, int32_t> KilledAfterClaim(const fs::path& file, int framesAfter) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            ShippedGame game(file);
            game.Win();
            if (framesAfter >= 0) {
                VictoryScreen::Instance().EarnCoinsFromVictory(0);
                game.Frames(framesAfter);
            }
        } catch (...) {
            _exit(2);
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "after " << framesAfter << " frames";
    return SqliteStore(file).Entries();
}

// The reward is in the save from the claim's frame on, whole; before the claim, only the won level is.
TEST(OneSaveTest, AKillAtAnyFrameAfterTheClaimKeepsTheWholeReward) {
    TempFolder folder;
    const int lastCoin = FramesToLastCoin(folder.Path() / "measure.db");
    ASSERT_GT(lastCoin, 20) << "the coins fly for a while";
    // A fresh save: gem upgrade 1, won at the start level of 1.
    const int32_t reward = 20 + VictoryScreen::LevelBonus(1);
    for (int after = -1; after <= lastCoin; ++after) {
        SCOPED_TRACE("killed " + std::to_string(after) + " frames after the claim");
        const fs::path file = folder.Path() / ("kill-" + std::to_string(after + 1) + ".db");
        const std::map<std::string, int32_t> saved = KilledAfterClaim(file, after);
        EXPECT_EQ(saved.contains("Level") ? saved.at("Level") : 0, 1) << "the win is kept from its own frame";
        const int32_t coins = saved.contains("COINS") ? saved.at("COINS") : 0;
        EXPECT_EQ(coins, after < 0 ? 0 : reward);
    }
    std::printf("killed at every frame from the one before the claim to the last coin's (%d after it)\n", lastCoin);
}

}  // namespace one_save_test
