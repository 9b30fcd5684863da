// The web entry point and the hooks page.js exposes as window.gateRunner for tests and tools.
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/web/web_probe.h"
#include "app/web/web_runner.h"
#include "platform/automation/script_runner.h"
#include "platform/core/log.h"
#include "ui/ui_types.h"

namespace {
// Lives as long as the page: the browser's main loop never returns to main.
WebRunner& Runner() {
    static WebRunner runner;
    return runner;
}

void RunFrame() {
    if (!Runner().Frame()) emscripten_cancel_main_loop();
}
}  // namespace

extern "C" {
// gateRunner.state(): see WebProbe. The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gr_state() {
    static std::string text;
    text = WebProbe::State(Runner().engine());
    return text.c_str();
}

// gateRunner.call(target, method, args): calls a component's method as authored events and
// automation scripts do ("Object/Path#Type"); 1 when it ran, 0 when the target or method is not
// there (logged).
EMSCRIPTEN_KEEPALIVE int gr_call(const char* target, const char* method, const char* argsJson) {
    try {
        ScriptRunner::Call(target, method, nlohmann::json::parse(argsJson));
        return 1;
    } catch (const std::exception& e) {
        Log::Error(std::string("page call: ") + e.what());
        return 0;
    }
}

// gateRunner.hold(held): while held the browser's frames run no game frame.
EMSCRIPTEN_KEEPALIVE void gr_hold(int held) { Runner().Hold(held != 0); }

// gateRunner.step(frames): runs that many game frames of 1/60 s each at once; 0 when one failed
// (the game has stopped, as from the browser's own frames).
EMSCRIPTEN_KEEPALIVE int gr_step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!Runner().Step(1.0 / 60.0)) {
            emscripten_cancel_main_loop();
            return 0;
        }
    }
    return 1;
}
}

int main() {
    FreezeGameTypes();
    if (!Runner().Start()) return 1;
    // Frames follow the browser's animation frames (the display's rate); main returns at once.
    emscripten_set_main_loop(&RunFrame, 0, false);
    return 0;
}
