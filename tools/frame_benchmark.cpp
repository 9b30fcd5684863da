// The performance budgets, each measured against a baseline taken in the same run (these
// machines are shared and noisy, so only ratios mean something):
//   - CPU per frame of the window build, level 10 mid-run, against bare-window's clear-and-swap
//     (the median of several rounds, each a run of both, side by side);
//   - start to first frame of gate-runner against bare-window's;
//   - heap allocations on quiet frames and averaged over a played level;
//   - logic of a level with four times the gate rows against the level itself (the median of
//     several plays of each, taken in turns so both see the same load);
//   - logic of a frame against the 16.7 ms of a 60 fps frame.
// The played level is level 10 with every gate beatable, so the runner goes straight through
// the middle lane to the finish, beating a gate in every row. The window half needs a display
// (tools/benchmark.sh runs it under Xvfb); --headless leaves it out.
//
//   frame-benchmark [--frames N] [--starts N] [--plays N] [--rounds N] [--headless]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "platform/allocation_counter.h"
#include "ui/game_manager.h"
#include "platform/content/content_db.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store/memory_store.h"
#ifdef GR_HAS_WINDOW
#include "app/window/glfw_window.h"
#include "platform/graphics/render_system.h"
#include "platform/render/renderer.h"
#endif

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;
constexpr int kLevelIndex = 9;  // level_10 in the play order
constexpr int kTapFrame = 10;
constexpr int kMaxFrames = 60 * 60 * 4;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A copy of the shipped content whose level 10 has only beatable gates and its gate rows
// repeated `repeat` times.
fs::path PrepareContent(const fs::path& root, int repeat) {
    fs::path dir = root / ("content_x" + std::to_string(repeat));
    fs::remove_all(dir);
    fs::copy(GR_SOURCE_CONTENT, dir, fs::copy_options::recursive);
    fs::path levelFile = dir / "records" / "levels" / "level_10.json";
    nlohmann::json level = nlohmann::json::parse(std::ifstream(levelFile));
    nlohmann::json chunks = nlohmann::json::array();
    nlohmann::json& authored = level["Chunks"];
    for (auto& chunk : authored)
        for (const char* key : {"GateLevel1", "GateLevel2", "GateLevel3"})
            if (chunk.contains(key)) chunk[key] = std::min(chunk[key].get<int>(), 0);
    // Everything up to the finish piece is repeated; the finish comes once.
    for (int r = 0; r < repeat; ++r)
        for (size_t i = 0; i + 1 < authored.size(); ++i) chunks.push_back(authored[i]);
    chunks.push_back(authored.back());
    level["Chunks"] = chunks;
    std::ofstream(levelFile) << level.dump(1);
    return dir;
}

void Tap(Engine& engine) {
    glm::vec2 at(270.0f, 300.0f);
    engine.input().Queue({InputState::EventKind::PointerDown, at, {}});
    engine.input().Queue({InputState::EventKind::PointerUp, at, {}});
}

GameManager::GameState State() { return GameManager::Instance().currentGameState; }

// The game on one engine: level 10 from the menu, with no window unless a renderer is set.
struct Game {
    explicit Game(const fs::path& content) {
        store.SetInt("Level", kLevelIndex);
        engine().input().SetScreenSize({540, 960});
        engine().journal().SetRecording(false);  // as the game runs without dumps
        session.Load(content.string());
    }
    Engine& engine() { return session.engine(); }
    MemoryStore store;
    GameSession session{1, store};
};

struct Play {
    int frames = 0;        // frames in play, from the tap to the end of the level
    double logicMs = 0.0;  // their logic, summed
    std::vector<double> frameMs;
    std::vector<long> allocations;
    bool won = false;
};

Play PlayHeadless(const fs::path& content) {
    Game game(content);
    Play play;
    for (int f = 1; f <= kMaxFrames; ++f) {
        using S = GameManager::GameState;
        if (f == kTapFrame) Tap(game.engine());
        S before = State();
        long allocated = AllocationCounter::Count();
        Clock::time_point start = Clock::now();
        game.engine().Frame(kDt);
        double ms = Ms(Clock::now() - start);
        allocated = AllocationCounter::Count() - allocated;
        if (before != S::INGAME && f <= kTapFrame) continue;
        ++play.frames;
        play.logicMs += ms;
        play.frameMs.push_back(ms);
        play.allocations.push_back(allocated);
        if (State() == S::VICTORY || State() == S::FAILED) {
            play.won = State() == S::VICTORY;
            break;
        }
    }
    return play;
}

// Runs a child process and returns the milliseconds until it writes `marker` on stderr (-1 if
// it never does); the child is then stopped. Its stdout goes to `out`.
double TimeToMarker(const std::vector<std::string>& args, const std::string& marker, std::string* out = nullptr,
                    bool waitForExit = false) {
    int err[2], so[2];
    if (pipe(err) != 0 || pipe(so) != 0) return -1.0;
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], 2);
        dup2(so[1], 1);
        close(err[0]);
        close(so[0]);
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

fs::path SelfDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void Row(const char* what, const std::string& baseline, const std::string& measured, const std::string& ratio,
         const char* goal, bool met) {
    std::printf("%-46s %-22s %-22s %-9s %-8s %s\n", what, baseline.c_str(), measured.c_str(), ratio.c_str(), goal,
                met ? "met" : "MISSED");
}

std::string Fmt(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Options {
    int frames = 300;
    int starts = 5;
    int plays = 5;
    int rounds = 5;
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
struct WindowFigures {
    double gameCpuMs = 0.0, bareCpuMs = 0.0;  // medians over the rounds
    double cpuRatio = 0.0;                    // the median of the rounds' ratios
    double drawCalls = 0.0;
    double gameStartMs = 0.0, bareStartMs = 0.0;
    long startsFailed = 0;  // runs of either program that never showed a first frame
};

struct WindowRun {
    double cpuMs = 0.0;  // process CPU per timed frame, every thread
    double drawCalls = 0.0;
};

// The window build from the menu into level 10; `frames` frames are timed once the run is
// two seconds old. False when no window opens or the run ends first.
bool RunGameWindow(const fs::path& content, int frames, WindowRun& run) {
    Game game(content);
    GlfwWindow window;
    if (!window.Open({540, 960}, "frame benchmark")) return false;
    window.SendInputTo(game.engine());
    Renderer renderer;
    renderer.Initialize();
    renderer.LoadFont(GR_FONT_ATLAS, GR_FONT_FILE);
    RenderSystem render(game.engine(), renderer);
    render.SetViewport(window.FramebufferSize());
    game.engine().SetRenderer(&render);
    int inGame = 0, timed = 0;
    double cpuStart = 0.0;
    long draws = 0;
    for (int f = 1; f <= kMaxFrames && timed < frames; ++f) {
        if (f == kTapFrame) Tap(game.engine());
        window.PollEvents();
        game.engine().Frame(kDt);
        window.SwapBuffers();
        if (State() != GameManager::GameState::INGAME) continue;
        if (++inGame == 120) cpuStart = ProcessCpuMs();
        if (inGame > 120) {
            ++timed;
            draws += render.DrawCalls();
        }
    }
    game.engine().SetRenderer(nullptr);
    if (timed == 0) return false;
    run.cpuMs = (ProcessCpuMs() - cpuStart) / timed;
    run.drawCalls = static_cast<double>(draws) / timed;
    return true;
}

// The window rows. The CPU rounds alternate game and bare loop, so that a spell of load on the
// machine falls on both; each round's ratio compares two runs made side by side.
bool MeasureWindow(const fs::path& content, const fs::path& work, const Options& options, WindowFigures& w) {
    const std::string bare = (SelfDir() / "bare-window").string();
    std::vector<double> gameCpu, bareCpu, ratios, draws;
    for (int round = 0; round < options.rounds; ++round) {
        WindowRun run;
        if (!RunGameWindow(content, options.frames, run)) return false;
        std::string out;
        TimeToMarker({bare, "--frames", std::to_string(options.frames + 30)}, "first frame", &out, true);
        const double bareMs = std::atof(out.substr(out.find(' ') + 1).c_str());
        if (bareMs <= 0.0) return false;
        gameCpu.push_back(run.cpuMs);
        bareCpu.push_back(bareMs);
        ratios.push_back(run.cpuMs / bareMs);
        draws.push_back(run.drawCalls);
    }
    w.gameCpuMs = Median(gameCpu);
    w.bareCpuMs = Median(bareCpu);
    w.cpuRatio = Median(ratios);
    w.drawCalls = Median(draws);

    // Start-up, alternating so both see the same load.
    std::vector<double> game, bareStarts;
    for (int i = 0; i < options.starts; ++i) {
        bareStarts.push_back(TimeToMarker({bare, "--frames", "3"}, "first frame"));
        game.push_back(TimeToMarker({GR_GAME_BINARY, "--content", content.string(), "--data-dir", work.string(), "--size",
                                     "540x960", "--frames", "3"},
                                    "first frame"));
    }
    const auto never = [](double ms) { return ms < 0.0; };
    w.startsFailed = std::count_if(game.begin(), game.end(), never) + std::count_if(bareStarts.begin(), bareStarts.end(), never);
    w.gameStartMs = Median(game);
    w.bareStartMs = Median(bareStarts);
    return true;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    Log::SetEcho(false);
    fs::path work = fs::temp_directory_path() / ("gate-runner-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    bool failed = false;
    try {
        fs::path x1 = PrepareContent(work, 1), x4 = PrepareContent(work, 4);
        // In turns, so a spell of load on the machine falls on both sizes; the median play of
        // each size stands for it.
        std::vector<Play> ones, fours;
        for (int i = 0; i < options.plays; ++i) {
            ones.push_back(PlayHeadless(x1));
            fours.push_back(PlayHeadless(x4));
        }
        auto median = [](std::vector<Play>& plays) {
            std::sort(plays.begin(), plays.end(), [](const Play& a, const Play& b) { return a.logicMs < b.logicMs; });
            return plays[plays.size() / 2];
        };
        const Play one = median(ones);
        const Play four = median(fours);
        if (!one.won || !four.won) std::fprintf(stderr, "frame-benchmark: the level was not won; figures cover a partial run\n");

        std::printf("%-46s %-22s %-22s %-9s %-8s %s\n", "budget", "baseline", "measured", "ratio", "goal", "");
#ifdef GR_HAS_WINDOW
        if (!options.headless) {
            WindowFigures w;
            if (MeasureWindow(x1, work, options, w)) {
                double cpu = w.cpuRatio;
                Row("CPU per frame, window 540x960, level 10", "bare " + Fmt("%.3f ms", w.bareCpuMs),
                    "game " + Fmt("%.3f ms", w.gameCpuMs) + Fmt(" %.0f draws", w.drawCalls), Fmt("%.2fx", cpu), "<= 4x",
                    cpu <= 4.0);
                double start = w.gameStartMs / w.bareStartMs;
                // A start that never showed a first frame is a failure, not a fast start.
                const bool started = w.startsFailed == 0;
                Row("start to first frame (median)", "bare " + Fmt("%.0f ms", w.bareStartMs),
                    started ? "game " + Fmt("%.0f ms", w.gameStartMs) : std::to_string(w.startsFailed) + " starts failed",
                    started ? Fmt("%.2fx", start) : "-", "<= 1.6x", started && start <= 1.6);
                if (!started) failed = true;
            } else {
                std::printf("window rows: a window could not be opened or a run ended early (run under a display, e.g. tools/benchmark.sh)\n");
            }
        }
#endif
        std::vector<double> counts(one.allocations.begin(), one.allocations.end());
        double quiet = Median(counts);
        long total = 0, allocating = 0;
        for (long a : one.allocations) {
            total += a;
            allocating += a > 0 ? 1 : 0;
        }
        Row("heap allocations, quiet frame (median)", "-", Fmt("%.0f", quiet) + Fmt(" (%.0f%% of frames", 100.0 * allocating / one.frames) + " allocate)",
            "-", "0", quiet == 0.0);
        double average = static_cast<double>(total) / one.frames;
        Row("heap allocations per frame, played level", "-", Fmt("%.2f", average) + Fmt(" over %.0f frames", one.frames), "-",
            "<= 1", average <= 1.0);
        double growth = four.logicMs / one.logicMs;
        Row("logic of a level at 4x the gate rows (median)", "1x " + Fmt("%.1f ms", one.logicMs), "4x " + Fmt("%.1f ms", four.logicMs),
            Fmt("%.2fx", growth), "<= 4.5x", growth <= 4.5);
        double perFrame = one.logicMs / one.frames;
        Row("logic per frame, level 10 (headless)", "frame 16.667 ms", Fmt("%.4f ms", perFrame) + Fmt(" p95 %.4f", [&] {
                std::vector<double> v = one.frameMs;
                std::sort(v.begin(), v.end());
                return v[v.size() * 95 / 100];
            }()),
            Fmt("%.4f", perFrame / (1000.0 / 60.0)), "<= 0.02", perFrame / (1000.0 / 60.0) <= 0.02);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frame-benchmark: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    return failed ? 1 : 0;
}
