// Fuzz target: an automation script. Parsing it must give a script or a runtime_error naming the step;
// a parsed script then plays three frames into an empty engine without a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetEcho(false), true);
    (void)quiet;
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    Script script;
    try {
        script = Script::Parse(doc);
    } catch (const std::runtime_error&) {
        return 0;
    }
    MemoryStore store;
    Engine engine;
    engine.SetStore(&store);
    ScriptRunner runner(script);
    for (int frame = 0; frame < 3; ++frame) {
        runner.BeforeFrame(engine);
        engine.Frame(1.0 / 60.0);
    }
    Log::ClearJournal();
    return 0;
}
