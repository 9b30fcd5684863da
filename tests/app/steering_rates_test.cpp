// The same timed drag through the headless binary at 30, 60, 90, 120 and 144 frames a second:
// the runner's sideways path, read at game times every frame rate shares, is the same within 2%
// of the drag's travel. Each run prints its row of the table.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kRates[] = {30, 60, 90, 120, 144};
constexpr double kDragStart = 0.5;  // game seconds: a sixth of a second is whole frames at every rate
constexpr int kSamples = 10;        // path read every sixth of a second from the drag's start
constexpr float kPixelsPerMetre = 540.0f / 20.0f;  // the shipped gain at the 540 px wide screen

// A finger's event at a game time.
struct Touch {
    double time;
    const char* what;  // touchBegin, touchMove, touchEnd
    float x;
    int finger = 0;
};

struct DragCase {
    const char* name;
    std::vector<Touch> touches;  // times from the drag's start
    float travel;                // metres the drag moves the runner in the end
};

// A finger moving from `from` by `by` pixels in `seconds`, its moves 1/120 s apart as a touch
// screen reports them, lifted `hold` seconds after it stops.
std::vector<Touch> Stroke(double at, float from, float by, double seconds, double hold, int finger = 0) {
    std::vector<Touch> out{{at, "touchBegin", from, finger}};
    const int moves = std::max(1, static_cast<int>(std::lround(seconds * 120.0)));
    for (int i = 1; i <= moves; ++i) out.push_back({at + seconds * i / moves, "touchMove", from + by * static_cast<float>(i) / moves, finger});
    out.push_back({at + seconds + hold, "touchEnd", from + by, finger});
    return out;
}

std::vector<Touch> Joined(std::vector<Touch> a, const std::vector<Touch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const DragCase kDrags[] = {
    {"SlowDrag", Stroke(0.0, 270.0f, 108.0f, 1.0, 0.2), 108.0f / kPixelsPerMetre},
    {"QuickFlick", Stroke(0.0, 270.0f, -60.0f, 0.05, 0.0), -60.0f / kPixelsPerMetre},
    {"DownAndMoveInOneFrame", {{0.0, "touchBegin", 270.0f}, {0.0, "touchMove", 324.0f}, {0.3, "touchEnd", 324.0f}}, 54.0f / kPixelsPerMetre},
    // The first finger steers; the second, down after it and lifted before it, does nothing.
    {"TwoFingers", Joined(Stroke(0.0, 270.0f, 81.0f, 0.5, 0.1), Stroke(0.02, 400.0f, -200.0f, 0.2, 0.1, 1)), 81.0f / kPixelsPerMetre},
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class SteeringRates : public ::testing::TestWithParam<DragCase> {
protected:
    // The runner's sideways offset at each sample time, played at `fps`.
    std::vector<float> Path(int fps) {
        const fs::path dir = folder.Path() / std::to_string(fps);
        fs::create_directories(dir);
        // The run starts with a tap on the menu, then the drag at its times.
        json script = json::array({{{"frame", 2}, {"do", "pointerDown"}, {"x", 270}, {"y", 480}},
                                   {{"frame", 3}, {"do", "pointerUp"}, {"x", 270}, {"y", 480}}});
        for (const Touch& t : GetParam().touches)
            script.push_back({{"time", kDragStart + t.time}, {"do", t.what}, {"x", t.x}, {"y", 300}, {"finger", t.finger}});
        // A dump at the start of frame n + 1 shows the game after n frames, at n / fps seconds.
        std::vector<std::string> dumps;
        for (int i = 0; i < kSamples; ++i) {
            const int frames = static_cast<int>(std::lround((kDragStart + i / 6.0) * fps));
            dumps.push_back((dir / ("at" + std::to_string(i) + ".json")).string());
            script.push_back({{"frame", frames + 1}, {"do", "dump"}, {"file", dumps.back()}});
        }
        std::ofstream(dir / "script.json") << script.dump();
        char dt[32];
        std::snprintf(dt, sizeof dt, "%.17g", 1.0 / fps);
        const std::string command = "'" + std::string(GR_GAME_BINARY) + "' --headless --size 540x960 --dt " + dt + " --frames " +
                                    std::to_string(static_cast<int>((kDragStart + kSamples / 6.0) * fps) + 2) + " --data-dir '" +
                                    (dir / "data").string() + "' --script '" + (dir / "script.json").string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::vector<float> path;
        for (const std::string& file : dumps) {
            std::ifstream in(file);
            const json dump = json::parse(in, nullptr, false);
            float x = NAN;
            if (!dump.is_discarded())
                for (const auto& o : dump["objects"])
                    if (o["path"] == "Runner/Steer") x = o["localPosition"][0].get<float>();
            path.push_back(x);
        }
        return path;
    }

    TempFolder folder;
};

TEST_P(SteeringRates, TheSameDragGivesTheSamePathAtEveryFrameRate) {
    const DragCase& c = GetParam();
    std::vector<std::vector<float>> paths;
    for (int fps : kRates) paths.push_back(Path(fps));
    const std::vector<float>& reference = paths.back();  // the finest frames
    EXPECT_NEAR(reference.back(), c.travel, 0.02f * std::abs(c.travel)) << "the whole drag counted";
    std::string row = std::string(c.name) + ": largest difference from 144 fps, as a share of the travel:";
    for (size_t r = 0; r < paths.size(); ++r) {
        float largest = 0.0f;
        for (int i = 0; i < kSamples; ++i) {
            ASSERT_FALSE(std::isnan(paths[r][i])) << kRates[r] << " fps, sample " << i;
            largest = std::max(largest, std::abs(paths[r][i] - reference[i]) / std::abs(c.travel));
        }
        EXPECT_LT(largest, 0.02f) << kRates[r] << " fps";
        char cell[48];
        std::snprintf(cell, sizeof cell, " %d fps %.2f%%", kRates[r], largest * 100.0f);
        row += cell;
    }
    std::printf("%s\n", row.c_str());
}

INSTANTIATE_TEST_SUITE_P(Drags, SteeringRates, ::testing::ValuesIn(kDrags), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
