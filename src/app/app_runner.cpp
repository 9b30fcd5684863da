#include "app/app_runner.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/game_session.h"
#ifdef GR_HAS_WINDOW
#include "app/window/window_runner.h"
#endif
#include "platform/automation/script_runner.h"
#include "platform/automation/state_dumper.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/application.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/content/scene_dump_context.h"
#include "platform/scene/services/analytics_service.h"
#include "platform/store/sqlite_store.h"
#include "ui/content_fault_notice.h"
#include "ui/ui_types.h"

namespace {
bool WriteDump(Engine& engine, ContentDb& db, const std::string& file) {
    SceneDumpContext ctx;
    ctx.assetOf = [&db](const GameObject& root) { return db.AssetOf(root); };
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // A full disk shows at the last flush or at closing, so both count.
    const bool written = out && StateDumper::Write(engine, ctx, out);
    const bool closed = out && std::fclose(out) == 0;
    if (!written || !closed) Log::Error("dump: cannot write " + file);
    return written && closed;
}

// What a run plays on, in the order it is made (and unmade in reverse).
struct Game {
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<GameSession> session;
};

// Opens the saved progress and loads the content: 0, or the exit code once it has said why not.
int StartGame(const Options& options, bool dumps, Game& game) {
    try {
        game.store = std::make_unique<SqliteStore>(std::filesystem::path(options.dataDir) / "progress.db");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gate-runner: saved progress: %s\n", e.what());
        return 1;
    }
    game.session = std::make_unique<GameSession>(options.seed, *game.store);
    Engine& engine = game.session->engine();
    // The store has logged what a damaged save gave; the player hears of it on the first screen.
    if (const std::optional<SqliteStore::Salvage>& salvage = game.store->salvage()) {
        engine.storeFailures().ReportSalvage("the damaged save was moved to " + salvage->aside.string(),
                                             static_cast<int>(salvage->kept.size()),
                                             salvage->unreadable ? -1 : static_cast<int>(salvage->lost.size()));
    }
    engine.journal().SetRecording(dumps);
    Application::SetEditor(options.editor);
    AnalyticsService::SetReportFile((std::filesystem::path(options.dataDir) / "analytics.jsonl").string());
    engine.input().SetScreenSize(options.size.value_or(glm::ivec2(1080, 1920)));
    try {
        // The window opens the sound device after its first frame: the picture comes sooner.
        ContentDb::RequireFolder(options.contentDir);
        if (options.headless) game.session->StartSound(nullptr, options.contentDir);
        game.session->Load(options.contentDir);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "gate-runner: %s\n", e.what());
        return 1;
    }
    return 0;
}
}  // namespace

int RunApp(const Options& options) {
    std::unique_ptr<Script> script;
    // Known types let the script's calls be checked as it is read.
    FreezeGameTypes();
    if (!options.scriptFile.empty()) {
        try {
            script = std::make_unique<Script>(Script::Load(options.scriptFile));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gate-runner: %s\n", e.what());
            return 2;
        }
    }
#ifndef GR_HAS_WINDOW
    if (!options.headless) {
        std::fprintf(stderr, "gate-runner: this build has no window; run with --headless\n");
        return 2;
    }
#endif

    // Only dumps read the journal; without them its entries are not built at all.
    const bool dumps = !options.dumpFile.empty() ||
                       (script && std::any_of(script->steps.begin(), script->steps.end(),
                                              [](const ScriptStep& s) { return s.action == ScriptStep::Action::Dump; }));
    Game game;
    int code = 0;
#ifdef GR_HAS_WINDOW
    std::unique_ptr<WindowRunner> window;  // after the game: closed before the game ends
    if (!options.headless) {
        // The window opens on this thread while the saved progress and the content load on
        // another, so the first picture waits for the slower of the two only.
        window = std::make_unique<WindowRunner>();
        std::exception_ptr failure;
        // Joined on every path: should opening the window throw, the loader is waited for
        // while that error goes up, rather than ending the process.
        std::jthread loader([&] {
            try {
                code = StartGame(options, dumps, game);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        const bool opened = window->Open(options);
        loader.join();
        if (failure) std::rethrow_exception(failure);
        if (code == 0 && !opened) code = 1;
    } else
#endif
    {
        code = StartGame(options, dumps, game);
    }
    if (code != 0) return code;
    GameSession& session = *game.session;
    Engine& engine = session.engine();
    // The authoring mode picks up content edits while the game runs.
    if (options.editor) session.WatchContent(ContentFaultNotice::Report);

    ScriptRunner runner(script ? *script : Script{});
    runner.onDump = [&](const std::string& file) {
        if (!WriteDump(engine, session.content(), file)) throw std::runtime_error("dump: cannot write " + file);
    };
    if (options.headless) {
        long frames = options.frames >= 0 ? options.frames : 600;
        for (long i = 0; i < frames; ++i) {
            runner.BeforeFrame(engine);
            session.Frame(options.dt);
        }
    } else {
#ifdef GR_HAS_WINDOW
        code = window->Run(session, runner, options);
#endif
    }
    if (code != 0) return code;
    runner.Finish(engine);
    if (!options.dumpFile.empty() && !WriteDump(engine, session.content(), options.dumpFile)) {
        std::fprintf(stderr, "gate-runner: dump: cannot write %s\n", options.dumpFile.c_str());
        return 1;
    }
    // The run goes to its end either way; a step that failed makes it a failed run.
    for (const ScriptRunner::Failure& f : runner.failures())
        std::fprintf(stderr, "gate-runner: script %s, step %zu: %s\n", options.scriptFile.c_str(), f.step, f.message.c_str());
    return runner.failures().empty() ? 0 : 2;
}
