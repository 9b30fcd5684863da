// Fuzz target: one content file of any shape dropped into a small game's content folder. Loading,
// validating and building the scene must end in success or a ContentError, never in a crash or any
// other exception. Input: the file's path inside the folder on the first line, then its text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ui/ui_types.h"
#include "platform/content/content_db.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// A private copy of the demo fixture (its files may be links into content/, which must stay untouched),
// removed when the fuzzer exits.
struct Folder {
    Folder() : root(temp.Path() / "content") {
        fs::copy(GR_FIXTURES "/demo", root, fs::copy_options::recursive);
        Log::SetEcho(false);
        RegisterGameTypes();
    }
    TempFolder temp;
    fs::path root;
};

// Paths that stay inside the folder: relative, plain characters, a .json file.
std::string SafePath(const std::string& path) {
    const bool plain = !path.empty() && path.size() < 120 && path.front() != '/' && path.find("..") == std::string::npos &&
                       path.ends_with(".json") &&
                       path.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-./") == std::string::npos;
    return plain ? path : "prefabs/fuzzed.json";
}

std::optional<std::string> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    const fs::path& root = folder.root;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const fs::path file = root / SafePath(input.substr(0, newline));
    const std::string body = newline == std::string::npos ? "" : input.substr(newline + 1);

    const std::optional<std::string> original = Read(file);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << body;
    {
        MemoryStore store;
        Engine engine;
        engine.SetStore(&store);
        try {
            ContentDb db(root.string(), engine);
            db.ValidateAll();
            engine.LoadSceneNow(0);
            engine.Frame(1.0 / 60.0);
        } catch (const ContentError&) {
        }
    }
    if (original) std::ofstream(file, std::ios::binary) << *original;
    else fs::remove(file);
    Log::ClearJournal();
    return 0;
}
