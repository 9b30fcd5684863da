// Fuzz target: a save file of any bytes. Opening it gives a working store or a runtime_error; a file set
// aside as damaged keeps exactly the bytes it was found with; an opened store reads back what it writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Check(bool holds) {
    if (!holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder temp;  // removed when the fuzzer exits
    const fs::path& folder = temp.Path();
    Log::SetEcho(false);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "save.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;
    try {
        SqliteStore store(file);
        store.Entries();
        store.SetInt("COINS", 7);
        store.SetInts({{"COINS", 8}, {"Level", 3}});
        Check(store.GetInt("COINS") == 8 && store.GetInt("Level") == 3);
    } catch (const std::runtime_error&) {
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
            Check(Read(entry.path()) == bytes);
    }
    Log::ClearJournal();
    return 0;
}
