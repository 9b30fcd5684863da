// Loads every record, prefab and scene of a content folder and reports the first fault.
//   validate-content [DIR]     (default: the source tree's content/)
#include <cstdio>
#include <string>

#include "app/content_audit.h"
#include "ui/ui_types.h"
#include "platform/content/content_db.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : GR_SOURCE_CONTENT;
    Log::SetEcho(false);
    RegisterGameTypes();
    Engine engine;
    try {
        ContentDb content(dir, engine);
        ContentAudit audit(dir);
        content.ValidateAll(&audit);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%s: content is valid\n", dir.c_str());
    return 0;
}
