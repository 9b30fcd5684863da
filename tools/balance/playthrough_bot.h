#pragma once
// A headless player for balancing and level tests: plays one level of a content folder by
// holding and dragging the pointer like a player, steering by a strategy, and reports how the
// run went.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"

class ContentDb;
class Gate;
class GateGroup;

// How the bot picks its way through each row once the row's levels are fixed. The first three
// read the gates; the others hold one lane whatever the gates show.
enum class Strategy {
    Greedy,    // the strongest gate it can beat
    Cautious,  // the weakest gate it can beat
    WrongAt,   // greedy, except a gate that beats it in one given row
    LeftEdge,
    RightEdge,
    Centre,
    LeftSeam,   // between the two leftmost gates of each row
    RightSeam,  // between the two rightmost gates of each row
};

const char* StrategyName(Strategy strategy);
bool HoldsALane(Strategy strategy);

struct RunResult {
    bool won = false;
    bool failed = false;
    int finalLevel = 0;   // the runner's level when the run ended, staged gains included
    int body = 0;         // index of the body worn at the end
    int ladderStep = 0;   // the multiplier of the finish step that won, 0 for a plain finish
    int coins = 0;        // the reward the victory screen shows
    double seconds = 0;   // unscaled seconds from the start tap to the end
    int rows = 0;         // gate rows in the level
    int rowsEntered = 0;  // rows in which the runner went into a gate
    int fights = 0;       // rows in which it met the gate's stickman and carried on
    int failRow = -1;     // the row (from 0) the runner had reached when it died
};

class PlaythroughBot {
public:
    // levelCounter: the saved level counter (0 = the first level of the play order);
    // startLevel: the bought start level of the runner; frameSeconds: the time of every frame.
    PlaythroughBot(const std::string& contentDir, int levelCounter, int startLevel, double frameSeconds = 1.0 / 60.0);
    ~PlaythroughBot();
    PlaythroughBot(const PlaythroughBot&) = delete;
    PlaythroughBot& operator=(const PlaythroughBot&) = delete;

    // wrongRow is read by Strategy::WrongAt only. With `forgiving`, every gate of a row is made
    // beatable once set up, to see where a lane leads without dying of it. Gives up after
    // maxFrames (neither won nor failed).
    RunResult Run(Strategy strategy, int wrongRow = -1, bool forgiving = false, int maxFrames = 60 * 150);

    // Frames (of the bot's frame time) a run of its level may take: the track with its start
    // and finish at the runner's speed, twice over for the pulls into gates and the slow
    // motions, plus 30 s for the start tap and the finish's sequence.
    int FrameBound() const;

    // After a win: presses the victory screen's claim control like a player and lets the coins
    // land; the coins the wallet gained (-1 without the control).
    int Claim();
    void Wait(int frames);

private:
    std::vector<GateGroup*> Rows();
    int OpenRow() const;
    Gate* Pick(const GateGroup& group, int level, bool wrong) const;
    float TargetX();
    float LaneX();
    float ItemX(bool& found);
    void MakeEveryGateBeatable();
    void CountFightsOfRows();
    void Steer();
    void Tap();
    void Frame();

    Engine engine_;
    MemoryStore store_;
    int levelCounter_ = 0;
    double frameSeconds_ = 1.0 / 60.0;  // game seconds a frame
    std::unique_ptr<ContentDb> content_;
    glm::vec2 pointer_{540.0f, 900.0f};
    bool held_ = false;
    Strategy strategy_ = Strategy::Greedy;
    int wrongRow_ = -1;
    std::vector<GateGroup*> rows_;
    std::set<const GateGroup*> entered_;
    int fights_ = 0;
};
