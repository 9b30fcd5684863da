// Fuzz target: one content file of any shape dropped into a small game's content folder. Loading,
// the game's content check and building the scene must end in success or a ContentError, never in
// a crash or any other exception. Input: the file's path inside the folder on the first line, then
// its text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/content_audit.h"
#include "fuzz/content_copy.h"
#include "fuzz/dropped_file.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentCopy folder(GR_FIXTURES "/demo");
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        const DroppedFile dropped(folder.root(), input, "prefabs/fuzzed.json");
        MemoryStore store;
        Engine engine;
        engine.SetStore(&store);
        try {
            ContentDb db(folder.root().string(), engine);
            ContentAudit::Check(db);
            engine.LoadSceneNow(0);
            engine.Frame(1.0 / 60.0);
        } catch (const ContentError&) {
        }
    }
    Log::ClearJournal();
    return 0;
}
