#pragma once
// The desktop save file: one SQLite database, WAL journal, every write its own synced transaction.
// Several copies of the game may run on one file: every read-modify-write is an Update, one
// transaction that holds the write lock from its first read, so no copy overwrites another's change.
// A file that is not a readable store of ours (SQLite finds it damaged, it ends short of its pages,
// it holds rows that are not ours) is moved aside as `<name>.damaged-<YYYYMMDD-HHMMSS>` (with its
// -wal/-shm files) and replaced by a new database, into which every entry that still reads from a
// copy of it is carried; the log names what was kept and what was lost. Any other failure to open
// leaves the file where it is and throws.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteStore final : public KeyValueStore {
public:
    // Creates the parent folder if missing. Throws std::runtime_error when no usable database can be had
    // at `file` (folder not writable, no file handles, -wal not creatable, disk full, locked, read-only).
    explicit SqliteStore(std::filesystem::path file);

    // What a damaged save still gave when it was replaced.
    struct Salvage {
        std::filesystem::path aside;    // where the damaged file went
        std::vector<std::string> kept;  // keys carried into the new save
        std::vector<std::string> lost;  // keys found whose rows could not be used
        bool unreadable = false;        // part of the file could not be read: it may have held more
    };
    // Set when this open replaced a damaged file.
    const std::optional<Salvage>& salvage() const { return salvage_; }
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // These throw std::runtime_error when SQLite fails (disk full, I/O error): a write that did not
    // reach the disk must not look as if it did.
    std::optional<int32_t> GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetInts(const Writes& writes) override;
    void Update(const std::vector<std::string>& keys, const Change& change) override;
    // SQLite's data_version: moves when another connection commits.
    uint64_t Version() override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::map<std::string, int32_t> Entries() override;

private:
    struct OpenFailure {
        bool damaged;  // the file's content is at fault, not the environment
        std::string reason;
    };

    std::optional<OpenFailure> Open();
    std::optional<OpenFailure> CheckContent();
    OpenFailure FailOpen(int code);
    void Close();
    std::filesystem::path MoveAside() const;
    Salvage Rescue(const std::filesystem::path& aside);
    void BindKey(sqlite3_stmt* statement, const std::string& key);
    void Run(sqlite3_stmt* statement, const char* action);
    // Runs `work()` in one write transaction. Defined where it is used: a template, so a save
    // wraps no function object on the heap.
    template <class Work>
    void InTransaction(const Work& work);
    // Resets a kept statement for its next use and throws if its last step failed.
    void Finish(sqlite3_stmt* statement, int code, const char* action);
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path file_;
    std::optional<Salvage> salvage_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* entries_ = nullptr;
    sqlite3_stmt* version_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};
