// The performance budgets, each measured against a baseline taken in the same run (these
// machines are shared and noisy, so only ratios mean something). The game runs as it ships: its
// SQLite store in a folder of its own, its sound started (the window's after its first frame).
//   - CPU per frame of the window build, level 10 mid-run, against bare-window filling the
//     screen once with a one-line shader (and, for reference, only clearing it), at 540x960
//     and 1080x1920, with the GL driver single-threaded (LP_NUM_THREADS=0, which machine load
//     cannot move) and with its default threads; each round runs all of them side by side;
//   - heap allocations (malloc and its kin, so C libraries count too) of the game's own calls
//     in a window frame, on a gate hit and on the finish, with the call sites that make them;
//   - start-up allocations and start to first frame of the window build against bare-window's;
//   - logic (thread CPU time) of levels with 4 and 16 times the gate rows against the level
//     itself, and of a frame against the 16.7 ms of a 60 fps frame.
// The played level is level 10 with every gate beatable, so the runner goes straight through
// the middle lane to the finish, beating a gate in every row. The window half needs a display
// (tools/benchmark.sh runs it under Xvfb); --headless leaves it out. Exits 1 when a goal is missed,
// 3 when a measurement could not be made (no window, a run that ended early, an error).
//
//   frame-benchmark [--frames N] [--starts N] [--plays N] [--rounds N] [--headless]
//   frame-benchmark --window-run WxH CONTENT DATA_DIR FRAMES [--trace]   (one window run, for the rounds)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "platform/core/allocation_counter.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/store/sqlite_store.h"
#include "runner/gates/gate.h"
#include "ui/game_manager.h"
#ifdef GR_HAS_WINDOW
#include "app/window/glfw_window.h"
#include "platform/audio/openal_backend.h"
#include "platform/render/renderer.h"
#include "platform/scene/graphics/render_system.h"
#include "ui/ui_types.h"
#endif

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;
constexpr int kLevelIndex = 9;  // level_10 in the play order
constexpr int kTapFrame = 10;
constexpr int kMaxFrames = 60 * 60 * 20;
constexpr int kWarmFrames = 120;  // in play before a window run is timed
constexpr size_t kSitesShown = 6;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// This thread's CPU time: what preemption by other processes cannot add to.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string Fmt(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool IsGateRow(const nlohmann::json& chunk) { return chunk.contains("GateLevel1"); }

struct Prepared {
    fs::path dir;
    int rows = 0;  // gate rows of its level 10
};

// A copy of the shipped content whose level 10 has only beatable gates and its chunks repeated
// `repeat` times (the game adds the finish piece after the last).
Prepared PrepareContent(const fs::path& root, int repeat) {
    Prepared p{root / ("content_x" + std::to_string(repeat)), 0};
    fs::remove_all(p.dir);
    fs::copy(GR_SOURCE_CONTENT, p.dir, fs::copy_options::recursive);
    fs::path levelFile = p.dir / "records" / "levels" / "level_10.json";
    nlohmann::json level = nlohmann::json::parse(std::ifstream(levelFile));
    nlohmann::json chunks = nlohmann::json::array();
    nlohmann::json& authored = level["Chunks"];
    for (auto& chunk : authored)
        for (const char* key : {"GateLevel1", "GateLevel2", "GateLevel3"})
            if (chunk.contains(key)) chunk[key] = std::min(chunk[key].get<int>(), 0);
    for (int r = 0; r < repeat; ++r)
        for (const auto& chunk : authored) {
            chunks.push_back(chunk);
            p.rows += IsGateRow(chunk) ? 1 : 0;
        }
    level["Chunks"] = chunks;
    std::ofstream(levelFile) << level.dump(1);
    return p;
}

// A tap on the menu's open ground, which starts the run, on a screen of `size` pixels.
void Tap(Engine& engine, glm::ivec2 size = {540, 960}) {
    const glm::vec2 at(0.5f * static_cast<float>(size.x), 0.3125f * static_cast<float>(size.y));
    engine.input().Queue({InputState::EventKind::PointerDown, at, {}});
    engine.input().Queue({InputState::EventKind::PointerUp, at, {}});
}

GameManager::GameState State() { return GameManager::Instance().currentGameState; }

// The game as it ships on one engine: its SQLite store in `dataDir`, level 10 from the menu.
struct Game {
    Game(const fs::path& content, const fs::path& dataDir, bool soundNow) : store(dataDir / "progress.db") {
        store.SetInt("Level", kLevelIndex);
        engine().input().SetScreenSize({540, 960});
        engine().journal().SetRecording(false);  // as the game runs without dumps
        if (soundNow) session.StartSound(nullptr, content.string());  // headless: the silent backend
        session.Load(content.string());
    }
    Engine& engine() { return session.engine(); }
    SqliteStore store;
    GameSession session{1, store};
};

// How many of the level's gates the runner has gone through (a gate hides its plane then).
struct GateWatch {
    std::vector<Gate*> gates;
    void Find() {
        gates.clear();
        for (const auto& root : GameObject::SceneRoots())
            for (Gate* g : root->GetComponentsInChildren<Gate>(true)) gates.push_back(g);
    }
    int Passed() const {
        int n = 0;
        for (Gate* g : gates)
            if (MeshRenderer* plane = g->gradient.TryGet()) n += plane->gameObject().activeSelf() ? 0 : 1;
        return n;
    }
};

struct Play {
    int frames = 0;        // frames in play, from the tap to the end of the level
    double logicMs = 0.0;  // their logic (thread CPU time), summed
    std::vector<double> frameMs;
    std::vector<long> quiet;     // allocations of the frames with no gate hit and no finish
    std::vector<long> gateHits;  // allocations of each frame in which gates were gone through
    long finish = -1;            // allocations of the frame that wins the level
    bool won = false;
    // Where those of the gate hits and of the finish come from, when the play was traced.
    std::map<std::string, long> hitSites, finishSites;
};

void Gather(std::map<std::string, long>& into) {
    for (const AllocationCounter::Site& s : AllocationCounter::TakeSites(SIZE_MAX)) into[s.where] += s.count;
}

void PrintSites(const char* title, const std::map<std::string, long>& sites, size_t events) {
    if (sites.empty() || events == 0) return;
    std::vector<std::pair<std::string, long>> sorted(sites.begin(), sites.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("  where the allocations of %s come from (per %s):\n", title, events == 1 ? "time" : "time, averaged");
    for (size_t i = 0; i < sorted.size() && i < kSitesShown; ++i)
        std::printf("    %7.2f  %s\n", static_cast<double>(sorted[i].second) / static_cast<double>(events), sorted[i].first.c_str());
}

Play PlayHeadless(const Prepared& content, const fs::path& dataDir, bool trace) {
    fs::remove_all(dataDir);
    Game game(content.dir, dataDir, true);
    Play play;
    GateWatch watch;
    for (int f = 1; f <= kMaxFrames; ++f) {
        using S = GameManager::GameState;
        if (f == kTapFrame) Tap(game.engine());
        const S before = State();
        const bool counted = before == S::INGAME;
        if (counted && watch.gates.empty()) watch.Find();
        const int passed = watch.Passed();
        AllocationCounter::Trace(trace && counted);
        const long allocated = AllocationCounter::ThreadCount();
        const double start = ThreadCpuMs();
        game.session.Frame(kDt);
        const double ms = ThreadCpuMs() - start;
        const long made = AllocationCounter::ThreadCount() - allocated;
        AllocationCounter::Trace(false);
        if (!counted) continue;
        ++play.frames;
        play.logicMs += ms;
        play.frameMs.push_back(ms);
        if (State() == S::VICTORY || State() == S::FAILED) {
            play.won = State() == S::VICTORY;
            play.finish = made;
            if (trace) Gather(play.finishSites);
            break;
        }
        const bool hit = watch.Passed() > passed;
        (hit ? play.gateHits : play.quiet).push_back(made);
        if (trace && made > 0) {
            std::map<std::string, long> elsewhere;
            Gather(hit ? play.hitSites : elsewhere);
        }
    }
    return play;
}

// Runs a child process with `env` added and returns the milliseconds until it writes `marker`
// on stderr (-1 if it never does). Unless `waitForExit`, the child is then stopped. Its stdout
// goes to `out`.
double RunChild(const std::vector<std::string>& args, const std::string& marker, const std::vector<std::string>& env,
                std::string* out = nullptr, bool waitForExit = false) {
    int err[2], so[2];
    if (pipe(err) != 0 || pipe(so) != 0) return -1.0;
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], 2);
        dup2(so[1], 1);
        close(err[0]);
        close(so[0]);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err[1]);
    close(so[1]);
    double ms = -1.0;
    std::string seen;
    char buffer[4096];
    for (ssize_t n; ms < 0.0 && (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(marker) != std::string::npos) ms = Ms(Clock::now() - start);
    }
    if (!waitForExit) kill(pid, SIGTERM);
    while (read(err[0], buffer, sizeof buffer) > 0) {}
    std::string output;
    for (ssize_t n; (n = read(so[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    close(err[0]);
    close(so[0]);
    waitpid(pid, nullptr, 0);
    if (out) *out = output;
    return ms;
}

// "name value" lines of a child's report.
std::map<std::string, double> Figures(const std::string& text) {
    std::map<std::string, double> figures;
    std::istringstream in(text);
    std::string name;
    double value = 0.0;
    while (in >> name >> value) figures[name] = value;
    return figures;
}

fs::path SelfDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool gMissed = false;
bool gBroken = false;  // a measurement could not be made

void Row(const std::string& what, const std::string& baseline, const std::string& measured, const std::string& ratio,
         const char* goal, bool met) {
    std::printf("%-50s %-24s %-30s %-9s %-8s %s\n", what.c_str(), baseline.c_str(), measured.c_str(), ratio.c_str(), goal,
                met ? "met" : "MISSED");
    gMissed = gMissed || !met;
}

struct Options {
    int frames = 240;
    int starts = 5;
    int plays = 5;
    int rounds = 3;
    bool headless = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool ok = true;
        if (a == "--frames" && i + 1 < argc) o.frames = std::max(30, std::atoi(argv[++i]));
        else if (a == "--starts" && i + 1 < argc) o.starts = std::max(1, std::atoi(argv[++i]));
        else if (a == "--plays" && i + 1 < argc) o.plays = std::max(1, std::atoi(argv[++i]));
        else if (a == "--rounds" && i + 1 < argc) o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--headless") o.headless = true;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: frame-benchmark [--frames N] [--starts N] [--plays N] [--rounds N] [--headless]\n");
            std::exit(2);
        }
    }
#ifndef GR_HAS_WINDOW
    o.headless = true;
#endif
    return o;
}

#ifdef GR_HAS_WINDOW
// One window run, in a process of its own so the driver's threads are as its environment says:
// the window build from the menu into level 10, the loop as the game's (size, frame, swap);
// `frames` frames are timed once the run is kWarmFrames old. Reports "name value" lines on stdout,
// then, when `trace`, the call sites of the game's allocations (noting stacks costs CPU, so a
// traced run's CPU figure is not used); exits 1 when no window opens or the run ends first.
int WindowRun(glm::ivec2 size, const fs::path& content, const fs::path& dataDir, int frames, bool trace) {
    const long startAllocations = AllocationCounter::Count();
    Game game(content, dataDir, false);
    GlfwWindow window;
    if (!window.Open(size, "frame benchmark")) return 1;
    window.SendInputTo(game.engine());
    Renderer renderer;
    renderer.Initialize((dataDir / "programs").string());
    renderer.LoadFont(GR_FONT_ATLAS, GR_FONT_FILE);
    RenderSystem render(game.engine(), renderer);
    game.engine().SetRenderer(&render);
    int inGame = 0, timed = 0;
    double cpuStart = 0.0;
    long draws = 0, gameAllocations = 0, allAllocations = 0;
    std::vector<double> own;  // allocations of the game's own code, each timed frame
    bool shown = false, sound = false;
    for (int f = 1; f <= kMaxFrames && timed < frames; ++f) {
        if (f == kTapFrame) Tap(game.engine(), size);
        // A run that has not started by now never will: a measurement that failed.
        if (f == kTapFrame * 60 && inGame == 0) return 1;
        window.PollEvents();
        const bool timing = inGame >= kWarmFrames;
        AllocationCounter::Trace(timing && trace);
        const long before = AllocationCounter::ThreadCount(), ownBefore = AllocationCounter::ThreadOwnCount();
        const glm::ivec2 shownSize = window.FramebufferSize();
        game.engine().input().SetScreenSize(shownSize);
        render.SetViewport(shownSize);
        game.session.Frame(kDt);
        const long made = AllocationCounter::ThreadCount() - before;
        const long madeOwn = AllocationCounter::ThreadOwnCount() - ownBefore;
        AllocationCounter::Trace(false);
        if (!render.DrewLastFrame()) continue;
        window.SwapBuffers();
        if (!shown) {
            shown = true;
            std::printf("start-allocations %ld\n", AllocationCounter::Count() - startAllocations);
            std::unique_ptr<OpenAlBackend> device = OpenAlBackend::TryCreate();
            sound = device != nullptr;
            game.session.StartSound(std::move(device), content.string());
        }
        if (State() != GameManager::GameState::INGAME) continue;
        if (++inGame == kWarmFrames) {
            cpuStart = ProcessCpuMs();
            allAllocations = AllocationCounter::Count();
        }
        if (timing) {
            ++timed;
            draws += render.DrawCalls();
            gameAllocations += made;
            own.push_back(static_cast<double>(madeOwn));
        }
    }
    game.engine().SetRenderer(nullptr);
    if (timed < frames) return 1;
    std::printf("cpu-ms-per-frame %.4f\n", (ProcessCpuMs() - cpuStart) / timed);
    std::printf("draws %.1f\n", static_cast<double>(draws) / timed);
    std::printf("game-allocations-per-frame %.3f\n", static_cast<double>(gameAllocations) / timed);
    std::printf("all-allocations-per-frame %.1f\n", static_cast<double>(AllocationCounter::Count() - allAllocations) / timed);
    std::printf("sound %d\n", sound ? 1 : 0);
    std::vector<AllocationCounter::Site> sites = AllocationCounter::TakeSites(SIZE_MAX);
    // The game's own sites first: those are the ones to fix.
    std::stable_partition(sites.begin(), sites.end(), [](const AllocationCounter::Site& s) { return s.own; });
    double ownTotal = 0.0;
    for (double o : own) ownTotal += o;
    std::printf("own-allocations-per-frame %.3f\n", ownTotal / timed);
    std::printf("own-allocations-quiet %.0f\n", Median(own));
    // Last: the figures' reader stops at the first line that is not a name and a number.
    for (size_t i = 0; i < sites.size() && i < kSitesShown; ++i)
        std::printf("site %.3f %s%s\n", static_cast<double>(sites[i].count) / timed, sites[i].own ? "[own] " : "",
                    sites[i].where.c_str());
    return 0;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    FreezeGameTypes();
    Log::SetEcho(false);
#ifdef GR_HAS_WINDOW
    if ((argc == 6 || (argc == 7 && std::string(argv[6]) == "--trace")) && std::string(argv[1]) == "--window-run") {
        glm::ivec2 size(540, 960);
        std::sscanf(argv[2], "%dx%d", &size.x, &size.y);
        try {
            return WindowRun(size, argv[3], argv[4], std::max(30, std::atoi(argv[5])), argc == 7);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "frame-benchmark: %s\n", e.what());
            return 1;
        }
    }
#endif
    Options options = Parse(argc, argv);
    fs::path work = fs::temp_directory_path() / ("gate-runner-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f on %ld cores\n", load[0], load[1], load[2], sysconf(_SC_NPROCESSORS_ONLN));
    try {
        const Prepared x1 = PrepareContent(work, 1), x4 = PrepareContent(work, 4), x16 = PrepareContent(work, 16);
        const fs::path data = work / "data";
        // In turns, so a spell of load on the machine falls on every size; the median play of
        // each size stands for it.
        // Noting stacks is slow: a play of its own, left out of the timings.
        const Play traced = PlayHeadless(x1, data, true);
        PrintSites("a gate hit (headless)", traced.hitSites, traced.gateHits.size());
        PrintSites("the finish (headless)", traced.finishSites, 1);
        std::vector<Play> ones, fours, sixteens;
        for (int i = 0; i < options.plays; ++i) {
            ones.push_back(PlayHeadless(x1, data, false));
            fours.push_back(PlayHeadless(x4, data, false));
            sixteens.push_back(PlayHeadless(x16, data, false));
        }
        auto median = [](std::vector<Play>& plays) {
            std::sort(plays.begin(), plays.end(), [](const Play& a, const Play& b) { return a.logicMs < b.logicMs; });
            return plays[plays.size() / 2];
        };
        const Play one = median(ones), four = median(fours), sixteen = median(sixteens);
        if (!one.won || !four.won || !sixteen.won)
            std::fprintf(stderr, "frame-benchmark: a level was not won; figures cover a partial run\n");

        std::printf("%-50s %-24s %-30s %-9s %-8s %s\n", "budget", "baseline", "measured", "ratio", "goal", "");
#ifdef GR_HAS_WINDOW
        if (!options.headless) {
            const std::string self = (SelfDir() / "frame-benchmark").string();
            const std::string bare = (SelfDir() / "bare-window").string();
            struct Case {
                const char* size;
                bool single;  // the driver single-threaded
                double fillGoal;
                std::vector<double> game, fill, clear, fillRatio, clearRatio;
            };
            std::vector<Case> cases = {{"540x960", true, 2.5}, {"1080x1920", true, 2.0}, {"540x960", false, 2.2},
                                       {"1080x1920", false, 2.2}};
            bool failedRun = false;
            for (int round = 0; round < options.rounds && !failedRun; ++round)
                for (Case& c : cases) {
                    std::vector<std::string> env;
                    if (c.single) env.push_back("LP_NUM_THREADS=0");
                    fs::remove_all(data);
                    std::string out, err;
                    RunChild({self, "--window-run", c.size, x1.dir.string(), data.string(), std::to_string(options.frames)},
                             "\x01", env, &out, true);
                    std::map<std::string, double> g = Figures(out);
                    const std::string bareFrames = std::to_string(options.frames + 30);
                    std::string fillOut, clearOut;
                    RunChild({bare, "--frames", bareFrames, "--size", c.size, "--fill"}, "\x01", env, &fillOut, true);
                    RunChild({bare, "--frames", bareFrames, "--size", c.size}, "\x01", env, &clearOut, true);
                    const double fill = Figures(fillOut)["cpu-ms-per-frame"], clear = Figures(clearOut)["cpu-ms-per-frame"];
                    if (g["cpu-ms-per-frame"] <= 0.0 || fill <= 0.0 || clear <= 0.0) {
                        failedRun = true;
                        break;
                    }
                    c.game.push_back(g["cpu-ms-per-frame"]);
                    c.fill.push_back(fill);
                    c.clear.push_back(clear);
                    c.fillRatio.push_back(g["cpu-ms-per-frame"] / fill);
                    c.clearRatio.push_back(g["cpu-ms-per-frame"] / clear);
                }
            // The allocations, from a traced run of its own (540x960, the driver single-threaded).
            std::string traced;
            if (!failedRun) {
                fs::remove_all(data);
                RunChild({self, "--window-run", "540x960", x1.dir.string(), data.string(), std::to_string(options.frames), "--trace"},
                         "\x01", {"LP_NUM_THREADS=0"}, &traced, true);
                failedRun = Figures(traced)["cpu-ms-per-frame"] <= 0.0;
            }
            if (failedRun) {
                std::printf("window rows: a window could not be opened or a run ended early (run under a display, e.g. tools/benchmark.sh)\n");
                gBroken = true;
            } else {
                for (const Case& c : cases) {
                    const double ratio = Median(c.fillRatio);
                    char goal[16];
                    std::snprintf(goal, sizeof goal, "<= %.1fx", c.fillGoal);
                    Row(std::string("window CPU/frame ") + c.size + (c.single ? ", driver 1 thread" : ", driver threads"),
                        "fill " + Fmt("%.3f", Median(c.fill)) + Fmt(" clear %.3f ms", Median(c.clear)),
                        "game " + Fmt("%.3f ms", Median(c.game)) + Fmt(" (%.2fx clear)", Median(c.clearRatio)),
                        Fmt("%.2fx", ratio), goal, ratio <= c.fillGoal);
                }
                std::map<std::string, double> g = Figures(traced);
                std::string sites;
                std::istringstream lines(traced);
                for (std::string line; std::getline(lines, line);)
                    if (line.rfind("site ", 0) == 0) sites += "    " + line.substr(5) + "\n";
                // The driver's own allocations on the game's draws are told beside it, not counted.
                Row("allocations, quiet window frame, game's own code", "-",
                    Fmt("%.0f", g["own-allocations-quiet"]) + Fmt(" (mean %.2f", g["own-allocations-per-frame"]) +
                        Fmt(", driver %.1f", g["game-allocations-per-frame"] - g["own-allocations-per-frame"]) +
                        Fmt(", all %.0f)", g["all-allocations-per-frame"]),
                    "-", "0", g["own-allocations-quiet"] == 0.0);
                std::printf("  window run: %.0f draws a frame, sound %s\n", g["draws"], g["sound"] > 0 ? "on (OpenAL)" : "silent (no device)");
                if (!sites.empty()) std::printf("  where the game's allocations in a window frame come from (per frame):\n%s", sites.c_str());
            }

            // Start-up: time to the first frame, and the allocations until then, in turns.
            std::vector<double> game, bareStarts, gameAllocations, bareAllocations;
            for (int i = 0; i < options.starts; ++i) {
                std::string out;
                bareStarts.push_back(RunChild({bare, "--frames", "3"}, "first frame", {}, &out, true));
                bareAllocations.push_back(Figures(out)["start-allocations"]);
                fs::remove_all(data);
                game.push_back(RunChild({GR_GAME_BINARY, "--content", x1.dir.string(), "--data-dir", data.string(), "--size",
                                         "540x960", "--frames", "3"},
                                        "first frame", {}));
            }
            for (int i = 0; i < std::min(options.starts, 3); ++i) {
                fs::remove_all(data);
                std::string out;
                RunChild({self, "--window-run", "540x960", x1.dir.string(), data.string(), "30"}, "\x01", {}, &out, true);
                gameAllocations.push_back(Figures(out)["start-allocations"]);
            }
            const auto never = [](double ms) { return ms < 0.0; };
            const long startsFailed = std::count_if(game.begin(), game.end(), never) + std::count_if(bareStarts.begin(), bareStarts.end(), never);
            const double gameStart = Median(game), bareStart = Median(bareStarts);
            const bool started = startsFailed == 0;
            gBroken = gBroken || !started;
            Row("start to first frame (median)", "bare " + Fmt("%.0f ms", bareStart),
                started ? "game " + Fmt("%.0f ms", gameStart) : std::to_string(startsFailed) + " starts failed",
                started ? Fmt("%.2fx", gameStart / bareStart) : "-", "<= 1.6x", started && gameStart / bareStart <= 1.6);
            const double ga = Median(gameAllocations), ba = Median(bareAllocations);
            Row("start-up allocations, window build", "bare " + Fmt("%.0f", ba), "game " + Fmt("%.0f", ga),
                ba > 0 ? Fmt("%.2fx", ga / ba) : "-", "<= 3x", ba > 0 && ga / ba <= 3.0);
        }
#endif
        std::vector<double> quiet(one.quiet.begin(), one.quiet.end());
        long quietAllocating = std::count_if(one.quiet.begin(), one.quiet.end(), [](long a) { return a > 0; });
        Row("allocations, quiet frame (headless, median)", "-",
            Fmt("%.0f", Median(quiet)) + " (" + std::to_string(quietAllocating) + " of " + std::to_string(one.quiet.size()) +
                " allocate)",
            "-", "0", Median(quiet) == 0.0);
        const long worstHit = one.gateHits.empty() ? 0 : *std::max_element(one.gateHits.begin(), one.gateHits.end());
        std::vector<double> hits(one.gateHits.begin(), one.gateHits.end());
        Row("allocations on a gate hit (worst of " + std::to_string(one.gateHits.size()) + ")", "-",
            Fmt("%.0f", static_cast<double>(worstHit)) + Fmt(" (median %.0f)", Median(hits)), "-", "<= 4", worstHit <= 4);
        Row("allocations on the finish", "-", Fmt("%.0f", static_cast<double>(one.finish)), "-", "<= 10",
            one.finish >= 0 && one.finish <= 10);
        for (const Play* p : {&four, &sixteen}) {
            const int times = p == &four ? 4 : 16;
            const double growth = p->logicMs / one.logicMs;
            const double goal = times == 4 ? 4.5 : 18.0;
            const int rows = times == 4 ? x4.rows : x16.rows;
            Row("logic, " + std::to_string(rows) + " gate rows vs " + std::to_string(x1.rows) + " (thread CPU)",
                "1x " + Fmt("%.1f ms", one.logicMs), Fmt("%.0fx ", rows / static_cast<double>(x1.rows)) + Fmt("%.1f ms", p->logicMs),
                Fmt("%.2fx", growth), times == 4 ? "<= 4.5x" : "<= 18x", growth <= goal && rows == times * x1.rows);
        }
        const double perFrame = one.logicMs / one.frames;
        std::vector<double> v = one.frameMs;
        std::sort(v.begin(), v.end());
        Row("logic per frame, level 10 (headless, thread CPU)", "frame 16.667 ms",
            Fmt("%.4f ms", perFrame) + Fmt(" p95 %.4f", v[v.size() * 95 / 100]), Fmt("%.4f", perFrame / (1000.0 / 60.0)),
            "<= 0.02", perFrame / (1000.0 / 60.0) <= 0.02);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frame-benchmark: %s\n", e.what());
        fs::remove_all(work);
        return 3;
    }
    fs::remove_all(work);
    return gBroken ? 3 : gMissed ? 1 : 0;
}
