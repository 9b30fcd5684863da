#include "balance/playthrough_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/content_audit.h"
#include "coins/coin_manager.h"
#include "data/chunk.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/gameplay_data.h"
#include "data/levels_data.h"
#include "flow/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/spline/track_spline.h"
#include "platform/scene/ui/rect_transform.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/item_pickup.h"
#include "runner/player.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "track/finish_line.h"
#include "track/gate_chunk.h"
#include "ui/game_manager.h"
#include "ui/ui_types.h"
#include "ui/victory_screen.h"

namespace {
// Gates close their whole row when the runner touches one.
bool Open(const GateGroup& group) {
    return group.possibleGates.empty() || group.possibleGates[0]->gameObject().GetComponent<Collider>()->enabled();
}
}  // namespace

const char* StrategyName(Strategy strategy) {
    switch (strategy) {
        case Strategy::Greedy: return "greedy";
        case Strategy::Cautious: return "cautious";
        case Strategy::WrongAt: return "wrong";
        case Strategy::LeftEdge: return "left edge";
        case Strategy::RightEdge: return "right edge";
        case Strategy::Centre: return "centre";
        case Strategy::LeftSeam: return "left seam";
        case Strategy::RightSeam: return "right seam";
    }
    return "?";
}

bool HoldsALane(Strategy strategy) {
    return strategy != Strategy::Greedy && strategy != Strategy::Cautious && strategy != Strategy::WrongAt;
}

PlaythroughBot::PlaythroughBot(const std::string& contentDir, int levelCounter, int startLevel, double frameSeconds)
    : engine_(7), levelCounter_(levelCounter), frameSeconds_(frameSeconds) {
    Log::SetEcho(false);
    RegisterGameTypes();
    store_.SetInt("Level", levelCounter);
    store_.SetInt("WEAPON_UPGRADE", startLevel);
    engine_.SetStore(&store_);
    engine_.input().SetScreenSize({1080, 1920});
    // The bot plays only what the game would start with.
    content_ = std::make_unique<ContentDb>(contentDir, engine_);
    ContentAudit::Check(*content_);
    engine_.LoadSceneNow(0);
}

PlaythroughBot::~PlaythroughBot() = default;

RunResult PlaythroughBot::Run(Strategy strategy, int wrongRow, bool forgiving, int maxFrames) {
    using S = GameManager::GameState;
    strategy_ = strategy;
    wrongRow_ = wrongRow;
    entered_.clear();
    fights_ = 0;
    rows_.clear();
    RunResult result;
    double startTime = -1.0;
    for (int frame = 1; frame <= maxFrames; ++frame) {
        S state = GameManager::Instance().currentGameState;
        if (state == S::VICTORY || state == S::FAILED) {
            result.won = state == S::VICTORY;
            result.failed = state == S::FAILED;
            break;
        }
        if (state == S::MENU && frame == 10) {
            if (held_) engine_.input().Queue({InputState::EventKind::PointerUp, pointer_, {}});
            held_ = false;
            Tap();
        }
        if (state == S::INGAME) {
            if (startTime < 0.0) {
                startTime = engine_.time().unscaledTime;
                rows_ = Rows();
                CountFightsOfRows();
            }
            if (forgiving) MakeEveryGateBeatable();
            Steer();
        }
        Frame();
        for (GateGroup* row : rows_)
            if (!Open(*row)) entered_.insert(row);
    }
    PlayerLevel& level = *Player::Instance().playerLevel;
    result.finalLevel = level.instantLevel;
    result.body = level.currentIndex;
    result.rows = static_cast<int>(rows_.size());
    result.rowsEntered = static_cast<int>(entered_.size());
    result.fights = fights_;
    result.seconds = startTime < 0.0 ? 0.0 : engine_.time().unscaledTime - startTime;
    if (result.won) {
        result.ladderStep = FinishLine::Exists() && FinishLine::Instance().activateMultiplier ? FinishLine::Instance().wonNumber : 0;
        result.coins = VictoryScreen::instance()->reward;
    }
    if (result.failed) result.failRow = LevelManager::Instance().GateRowReached() - 1;
    return result;
}

int PlaythroughBot::FrameBound() const {
    auto length = [](const ChunkData& piece) {
        const Chunk* chunk = piece.Chunk();
        return chunk && chunk->ChunkSpline ? chunk->ChunkSpline->CalculateLength(0.0, 1.0) : 0.0f;
    };
    // The game data the scene plays with, wherever its file is.
    const GameData& game = DataManager::Instance().GameData();
    const LevelsData& levels = game.LevelsData();
    double track = length(levels.StartPrefab()) + length(levels.FinishPrefab());
    const LevelData* level = levels.GetLevelData(levelCounter_);
    if (!level) throw std::runtime_error("level " + std::to_string(levelCounter_) + " names no level record");
    for (const ChunkData& piece : level->Chunks) track += length(piece);
    return static_cast<int>(std::ceil((2.0 * track / game.GameplayData().SpeedPlayer() + 30.0) / frameSeconds_));
}

int PlaythroughBot::Claim() {
    const int before = CoinManager::Instance().coinCurrency.Value();
    GameObject* claim = GameObject::FindByPath("Canvas/Victory/Claim");
    const RectTransform* rect = claim ? claim->GetComponent<RectTransform>() : nullptr;
    if (!rect) return -1;
    UiRect r = rect->ScreenRect();
    glm::vec2 at{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    if (held_) engine_.input().Queue({InputState::EventKind::PointerUp, pointer_, {}});
    held_ = false;
    Frame();
    engine_.input().Queue({InputState::EventKind::PointerDown, at, {}});
    Frame();
    engine_.input().Queue({InputState::EventKind::PointerUp, at, {}});
    Wait(60 * 4);
    return CoinManager::Instance().coinCurrency.Value() - before;
}

void PlaythroughBot::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) Frame();
}

void PlaythroughBot::Frame() { engine_.Frame(frameSeconds_); }

// The gate rows of the built level in track order.
std::vector<GateGroup*> PlaythroughBot::Rows() {
    std::vector<GateGroup*> rows;
    for (const Ref<Chunk>& chunk : LevelManager::Instance().levelCreator()->Chunks())
        if (auto* gates = dynamic_cast<GateChunk*>(chunk.TryGet()))
            if (GateGroup* group = gates->GateGroup.TryGet()) rows.push_back(group);
    return rows;
}

int PlaythroughBot::OpenRow() const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (Open(*rows_[i])) return static_cast<int>(i);
    return -1;
}

// For a wrong pick: the first gate that beats the runner; otherwise by the strategy.
Gate* PlaythroughBot::Pick(const GateGroup& group, int level, bool wrong) const {
    Gate* pick = nullptr;
    for (size_t i = 0; i < group.gates.size(); ++i) {
        Gate* g = group.possibleGates[i].Get();
        bool beatable = g->BeatenBy(level);
        if (wrong) {
            if (!beatable && !pick) pick = g;
        } else if (beatable && strategy_ == Strategy::Cautious) {
            if (!pick || g->currentLevel < pick->currentLevel) pick = g;
        } else if (beatable) {
            if (!pick || g->currentLevel > pick->currentLevel) pick = g;
        }
    }
    return pick;
}

// A lane held whatever the gates say must not die of it when the question is whether it
// meets them.
void PlaythroughBot::MakeEveryGateBeatable() {
    int level = Player::Instance().playerLevel->currentLevel;
    for (GateGroup* group : rows_)
        if (group->setup)
            for (const auto& gate : group->possibleGates) gate->currentLevel = std::min(gate->currentLevel, level);
}

// A row counts as entered once the runner closed it, and as fought when the runner then beat
// the figure of the gate it took (in the same frame or later).
void PlaythroughBot::CountFightsOfRows() {
    for (GateGroup* row : rows_)
        for (const auto& gate : row->possibleGates)
            if (GateStickman* stickman = gate->gateStickman.TryGet()) stickman->onKill.Register([this] { ++fights_; });
}

// The lane of a held strategy, in the next row's frame: an edge, a seam, the centre.
float PlaythroughBot::LaneX() {
    if (strategy_ == Strategy::LeftEdge) return -100.0f;
    if (strategy_ == Strategy::RightEdge) return 100.0f;
    int row = OpenRow();
    if (strategy_ == Strategy::Centre || row < 0) return 0.0f;
    // The outermost seam on the chosen side: half a slot inside the outer gate's centre.
    const GateGroup& group = *rows_[row];
    float seam = (0.5f * static_cast<float>(group.gates.size()) - 1.0f) * group.gateSize;
    return strategy_ == Strategy::LeftSeam ? -seam : seam;
}

// The x of the nearest pickup just ahead, if any.
float PlaythroughBot::ItemX(bool& found) {
    Player& player = Player::Instance();
    glm::vec3 at = player.playerControl->transform().position();
    glm::vec3 ahead = player.transform().forward();
    float nearest = std::numeric_limits<float>::max();
    float x = 0.0f;
    engine_.ForEachObject([&](GameObject& o) {
        if (!o.GetComponent<ItemPickup>() || !o.activeInHierarchy()) return;
        float distance = glm::dot(o.transform().position() - at, ahead);
        if (distance > 0.0f && distance < 25.0f && distance < nearest) {
            nearest = distance;
            x = o.transform().localPosition().x;
        }
    }, false);
    found = nearest < std::numeric_limits<float>::max();
    return x;
}

// The x the runner should be at: the chosen gate of the next row once its levels are fixed,
// else (greedy) a pickup just ahead, else the centre.
float PlaythroughBot::TargetX() {
    if (HoldsALane(strategy_)) return LaneX();
    // The level the runner will have: gains still flying in arrive long before the next row.
    int level = Player::Instance().playerLevel->instantLevel;
    int row = OpenRow();
    if (row >= 0 && rows_[row]->setup)
        if (Gate* gate = Pick(*rows_[row], level, strategy_ == Strategy::WrongAt && row == wrongRow_))
            return gate->transform().localPosition().x;
    bool found = false;
    float x = strategy_ == Strategy::Cautious ? 0.0f : ItemX(found);
    return found ? x : 0.0f;
}

// Holds the pointer down, then drags it so the steering's desired offset reaches the target.
void PlaythroughBot::Steer() {
    PlayerControl& control = *Player::Instance().playerControl;
    if (!held_) {
        engine_.input().Queue({InputState::EventKind::PointerDown, pointer_, {}});
        held_ = true;
        return;
    }
    float wanted = TargetX() - control.desiredLocal().x;
    const float pixelsPerMetre = static_cast<float>(engine_.input().screenSize().x) / control.pcSpeed;
    pointer_.x += std::clamp(wanted * pixelsPerMetre, -40.0f, 40.0f);
    engine_.input().Queue({InputState::EventKind::PointerMove, pointer_, {}});
}

void PlaythroughBot::Tap() {
    engine_.input().Queue({InputState::EventKind::PointerDown, pointer_, {}});
    engine_.input().Queue({InputState::EventKind::PointerUp, pointer_, {}});
}
