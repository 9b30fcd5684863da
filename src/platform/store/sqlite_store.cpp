#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/sqlite_memory.h"

namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// What pragma_table_info reports for the table above: name, type, primary key position.
constexpr const char* kExpectedColumns = "key TEXT 1, value INTEGER 0";
constexpr const char* kColumnsQuery =
    "SELECT group_concat(name || ' ' || upper(type) || ' ' || pk, ', ') "
    "FROM (SELECT * FROM pragma_table_info('entries') ORDER BY cid)";
constexpr const char* kBadRowsQuery =
    "SELECT count(*) FROM entries WHERE typeof(key) <> 'text' OR typeof(value) <> 'integer' "
    "OR value NOT BETWEEN -2147483648 AND 2147483647";
// How long a write waits for another connection's transaction (a second copy of the game on the same
// save, a tool's checkpoint): each holds the lock for one short commit.
constexpr int kBusyTimeoutMs = 5000;

// Another copy of the game holding the write lock: try again every millisecond. SQLite's own timeout
// backs off to 100 ms between tries, so a copy writing in quick succession can take the lock back in
// every gap and starve this one until it gives up.
int RetryWhileLocked(void*, int tries) {
    sqlite3_sleep(1);
    return tries < kBusyTimeoutMs ? 1 : 0;
}

// Only these say the file itself is not a database SQLite can read. Everything else (no file handles left,
// a -wal that cannot be created, a full disk, another instance holding the lock) comes from around the
// file: setting it aside would not help, and would hide progress that is still intact.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// The first column of the first row as text (empty without a row); returns the SQLite result code.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (prepared != SQLITE_OK) return prepared;
    const int stepped = sqlite3_step(statement);
    const unsigned char* column = stepped == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    text = column ? reinterpret_cast<const char*>(column) : "";
    const int finalized = sqlite3_finalize(statement);
    return stepped == SQLITE_ROW || stepped == SQLITE_DONE ? finalized : stepped;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

constexpr char kMagic[] = "SQLite format 3";  // the first 16 bytes of every database, with its NUL

uint32_t BigEndian(const std::string& bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The page size a database header gives, 0 when it gives none that SQLite allows.
uint32_t PageSize(const std::string& header) {
    if (header.size() < 100) return 0;
    const uint32_t size = BigEndian(header, 16, 2);
    if (size == 1) return 65536;
    return size >= 512 && size <= 32768 && (size & (size - 1)) == 0 ? size : 0;
}

std::string Head(const std::filesystem::path& path, size_t size) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

std::string Whole(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    return error ? std::string() : Head(path, static_cast<size_t>(size));
}

// SQLite reads the missing end of a short file as zeros, without an error: a value there would
// silently read as 0. A database file is whole pages, and without a journal holds every page its
// header counts.
std::optional<std::string> ShortFile(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size == 0) return std::nullopt;
    const std::string header = Head(file, 100);
    if (header.size() < 100 || header.compare(0, 16, std::string(kMagic, 16)) != 0) return std::nullopt;
    const uint32_t pageSize = PageSize(header);
    if (pageSize == 0) return std::nullopt;  // SQLite refuses the header itself
    if (size % pageSize != 0) {
        return "the file ends inside a page: " + std::to_string(size) + " bytes in pages of " + std::to_string(pageSize);
    }
    const uint32_t pages = BigEndian(header, 28, 4);
    const bool countValid = pages > 0 && BigEndian(header, 92, 4) == BigEndian(header, 24, 4);
    const uintmax_t journal = std::filesystem::file_size(file.string() + "-wal", error);
    if (countValid && (error || journal == 0) && size < uintmax_t{pages} * pageSize) {
        return "the file holds " + std::to_string(size / pageSize) + " of its " + std::to_string(pages) + " pages";
    }
    return std::nullopt;
}

// Each row the scan reaches, in the scan's order, until the end or the first damaged page; true
// when the scan reached the end.
bool ScanRows(sqlite3* db, const char* sql, std::map<std::string, std::optional<int32_t>>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string name = key ? std::string(key, sqlite3_column_bytes(statement, 0)) : "";
        const bool usable = sqlite3_column_int(statement, 2) == 1;
        rows.emplace(name, usable ? std::optional<int32_t>(sqlite3_column_int(statement, 1)) : std::nullopt);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
}

// The rows SQLite reads from `bytes` (with `journal` beside them when the damaged file had one),
// through a copy of its own, so the set-aside file stays exactly as it was found: SQLite may write
// to recover a journal. True when the scan reached the end.
bool ReadRows(const std::filesystem::path& copy, const std::string& bytes, const std::string& journal,
              std::map<std::string, std::optional<int32_t>>& rows) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix, error);
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
    if (!journal.empty()) std::ofstream(copy.string() + "-wal", std::ios::binary | std::ios::trunc) << journal;
    bool whole = false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        constexpr const char* kRows =
            "SELECT key, value, typeof(key) = 'text' AND typeof(value) = 'integer' "
            "AND value BETWEEN -2147483648 AND 2147483647 FROM entries ORDER BY key ";
        // From both ends: a damaged page in the middle stops each scan only at its own side.
        whole = ScanRows(db, (std::string(kRows) + "ASC").c_str(), rows);
        if (!whole) ScanRows(db, (std::string(kRows) + "DESC").c_str(), rows);
    }
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix, error);
    return whole;
}

std::string Names(const std::vector<std::string>& keys) {
    std::string names;
    for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
    return names.empty() ? "none" : names;
}
}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {
    SqliteMemory::Install();
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            throw std::runtime_error("cannot create the data folder " + file_.parent_path().string() + ": " +
                                     error.message());
        }
    }
    std::optional<OpenFailure> failure = Open();
    std::error_code error;
    if (failure && failure->damaged && std::filesystem::is_regular_file(file_, error)) {
        const std::filesystem::path aside = MoveAside();
        const std::string damage = "save file " + file_.string() + " is damaged (" + failure->reason + "); moved it to " +
                                   aside.string() + " and started a new one";
        failure = Open();
        if (failure) {
            Log::Error(damage);
        } else {
            salvage_ = Rescue(aside);
            Log::Error(damage + "; kept from it: " + Names(salvage_->kept) + "; lost: " + Names(salvage_->lost) +
                       (salvage_->unreadable ? ", and whatever its unreadable part held" : ""));
        }
    }
    if (failure) throw std::runtime_error("cannot open the save database " + file_.string() + ": " + failure->reason);
}

SqliteStore::~SqliteStore() { Close(); }

std::optional<SqliteStore::OpenFailure> SqliteStore::Open() {
    if (std::optional<std::string> reason = ShortFile(file_)) return OpenFailure{true, *reason};
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return FailOpen(code);
    // SQLite falls back to read-only without an error; every SetInt would then fail later.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        return OpenFailure{false, "the file is read-only"};
    }
    sqlite3_busy_handler(db_, RetryWhileLocked, nullptr);
    // Check before anything writes, so a damaged file is set aside as it was found: closing after a failed
    // check must not checkpoint a journal into the file or delete the journal.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (std::optional<OpenFailure> failure = CheckContent()) return failure;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string mode;
    code = QueryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_OK) return FailOpen(code);
    if (mode != "wal") {
        Close();
        return OpenFailure{false, "the WAL journal is not available (journal mode " + mode + ")"};
    }
    // FULL syncs the WAL at every commit; fullfsync makes that sync reach the disk where plain fsync does not.
    code = sqlite3_exec(db_, "PRAGMA synchronous=FULL; PRAGMA fullfsync=ON", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return FailOpen(code);
    code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return FailOpen(code);

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT value FROM entries WHERE key = ?1"},
        {&set_, "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM entries WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM entries"},
        {&entries_, "SELECT key, value FROM entries ORDER BY key"},
        {&version_, "PRAGMA data_version"},
        // IMMEDIATE takes the write lock before the first read, so what is read is still what is
        // stored when the writes land, whatever another connection does meanwhile.
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
    };
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return FailOpen(code);
    }
    return std::nullopt;
}

std::optional<SqliteStore::OpenFailure> SqliteStore::CheckContent() {
    std::string answer;
    int code = QueryText(db_, "PRAGMA integrity_check", answer);
    if (code != SQLITE_OK) return FailOpen(code);
    if (answer != "ok") {
        Close();
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        return OpenFailure{true, "integrity check: " + answer};
    }
    code = QueryText(db_, "SELECT count(*) FROM sqlite_master", answer);
    if (code != SQLITE_OK) return FailOpen(code);
    if (answer == "0") return std::nullopt;  // a new file; the table is created next

    code = QueryText(db_, kColumnsQuery, answer);
    if (code != SQLITE_OK) return FailOpen(code);
    if (answer != kExpectedColumns) {
        Close();
        return OpenFailure{true, "no entries table with the expected columns (found: " +
                                     (answer.empty() ? std::string("none") : answer) + ")"};
    }
    code = QueryText(db_, kBadRowsQuery, answer);
    if (code != SQLITE_OK) return FailOpen(code);
    if (answer != "0") {
        Close();
        return OpenFailure{true, "entries without a text key and a 32-bit integer value: " + answer};
    }
    return std::nullopt;
}

SqliteStore::OpenFailure SqliteStore::FailOpen(int code) {
    OpenFailure failure{IsDamage(code), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
    Close();
    return failure;
}

void SqliteStore::Close() {
    for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &deleteAll_, &entries_, &version_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

std::filesystem::path SqliteStore::MoveAside() const {
    const std::string base = file_.string() + ".damaged-" + Timestamp();
    std::string target = base;
    // Two damaged files within a second must not overwrite each other.
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    // The side files keep their suffix, so the set-aside copy still opens together with its journal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file_.string() + suffix;
        if (!Exists(from)) continue;
        std::error_code error;
        std::filesystem::rename(from, target + suffix, error);
        if (error) {
            throw std::runtime_error("cannot move the damaged save file " + from.string() + " aside: " +
                                     error.message());
        }
    }
    return target;
}

SqliteStore::Salvage SqliteStore::Rescue(const std::filesystem::path& aside) {
    Salvage salvage{aside, {}, {}, false};
    std::string bytes = Whole(aside);
    const std::string journal = Exists(aside.string() + "-wal") ? Whole(aside.string() + "-wal") : std::string();
    if (bytes.empty()) {
        salvage.unreadable = true;
        return salvage;
    }
    // A damaged name would stop SQLite reading anything at all.
    if (bytes.size() >= 100) bytes.replace(0, 16, std::string(kMagic, 16));
    // A cut-off last page is completed twice, with zero bits and with one bits: a row read the same
    // from both owes nothing to the missing bytes, one read differently (or only once) is lost.
    std::vector<std::string> versions{bytes};
    if (const uint32_t pageSize = PageSize(bytes)) {
        const size_t cut = bytes.size() % pageSize;
        if (cut != 0) {
            versions = {bytes + std::string(pageSize - cut, '\0'), bytes + std::string(pageSize - cut, '\xff')};
            salvage.unreadable = true;
        }
        // SQLite reads nothing of a file shorter than its header says; told the pages there are, it
        // reads up to the first one missing.
        const uint32_t pages = static_cast<uint32_t>(versions[0].size() / pageSize);
        if (pages != BigEndian(bytes, 28, 4)) salvage.unreadable = true;
        for (std::string& version : versions) {
            for (int i = 0; i < 4; ++i) version[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
        }
    }

    std::map<std::string, std::optional<int32_t>> rows;
    for (size_t i = 0; i < versions.size(); ++i) {
        std::map<std::string, std::optional<int32_t>> read;
        salvage.unreadable = !ReadRows(file_.string() + ".salvage", versions[i], journal, read) || salvage.unreadable;
        if (i == 0) {
            rows = std::move(read);
            continue;
        }
        for (auto it = rows.begin(); it != rows.end();) {
            const auto other = read.find(it->first);
            if (other == read.end()) {
                it = rows.erase(it);  // a name made of the missing bytes: no row at all
                continue;
            }
            if (other->second != it->second) it->second.reset();
            ++it;
        }
    }

    Writes writes;
    for (const auto& [key, value] : rows) {
        if (value) writes.emplace_back(key, *value);
        (value ? salvage.kept : salvage.lost).push_back(key);
    }
    try {
        if (!writes.empty()) SetInts(writes);
    } catch (const std::exception& e) {
        Log::Error(std::string("save file: the entries read from the damaged one could not be written: ") + e.what());
        salvage.lost.insert(salvage.lost.end(), salvage.kept.begin(), salvage.kept.end());
        salvage.kept.clear();
    }
    return salvage;
}

void SqliteStore::BindKey(sqlite3_stmt* statement, const std::string& key) {
    // SQLITE_STATIC: the key outlives the step, and no copy is made on a per-frame read.
    if (sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
        Fail("bind a key");
    }
}

void SqliteStore::Run(sqlite3_stmt* statement, const char* action) {
    Finish(statement, sqlite3_step(statement), action);
}

void SqliteStore::Finish(sqlite3_stmt* statement, int code, const char* action) {
    sqlite3_reset(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(action);
}

void SqliteStore::Fail(const char* action) const {
    throw std::runtime_error("save database " + file_.string() + ": cannot " + action + ": " + sqlite3_errmsg(db_));
}

std::optional<int32_t> SqliteStore::GetInt(const std::string& key) {
    BindKey(get_, key);
    const int code = sqlite3_step(get_);
    std::optional<int32_t> value;
    if (code == SQLITE_ROW) value = sqlite3_column_int(get_, 0);
    Finish(get_, code, "read a value");
    return value;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
    BindKey(set_, key);
    if (sqlite3_bind_int(set_, 2, value) != SQLITE_OK) Fail("bind a value");
    Run(set_, "write a value");
}

template <class Work>
void SqliteStore::InTransaction(const Work& work) {
    // Kept statements: a transaction parses nothing, so a save on the finish allocates little.
    Run(begin_, "start a transaction");
    try {
        work();
        Run(commit_, "commit a transaction");
    } catch (...) {
        // A failed COMMIT may have rolled back already; otherwise nothing of the batch may stay.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::SetInts(const Writes& writes) {
    InTransaction([&] {
        for (const auto& [key, value] : writes) SetInt(key, value);
    });
}

void SqliteStore::Update(const std::vector<std::string>& keys, const Change& change) {
    InTransaction([&] {
        Stored stored;
        for (const std::string& key : keys) stored.push_back(GetInt(key));
        for (const auto& [key, value] : change(stored)) SetInt(key, value);
    });
}

uint64_t SqliteStore::Version() {
    const int code = sqlite3_step(version_);
    const uint64_t version = code == SQLITE_ROW ? static_cast<uint64_t>(sqlite3_column_int64(version_, 0)) : 0;
    Finish(version_, code, "ask for other writers' commits");
    return version;
}

bool SqliteStore::HasKey(const std::string& key) { return GetInt(key).has_value(); }

void SqliteStore::DeleteKey(const std::string& key) {
    BindKey(delete_, key);
    Run(delete_, "delete a key");
}

void SqliteStore::DeleteAll() { Run(deleteAll_, "delete all entries"); }

std::map<std::string, int32_t> SqliteStore::Entries() {
    std::map<std::string, int32_t> entries;
    int code;
    while ((code = sqlite3_step(entries_)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(entries_, 0));
        entries.emplace_hint(entries.end(), std::string(key, sqlite3_column_bytes(entries_, 0)),
                             sqlite3_column_int(entries_, 1));
    }
    Finish(entries_, code, "list the entries");
    return entries;
}
