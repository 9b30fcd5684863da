// What only the save file has to get right: persistence, crashes, damaged and foreign files.
#include "platform/store/sqlite_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <stdexcept>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/faulty_vfs.h"
#include "platform/store/memory_store.h"
#include "platform/store/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The layout the store accepts in a file written by someone else, as AcceptedFileTest shows. The
// closing semicolon lets the cases append further statements to it.
constexpr const char* kOurTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, not
// an error, so callers compare with known content or check the size.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Opening truncates what was there, and the temporary stream is closed at the end of the
    // statement, so the bytes can be read back at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The fixed seed makes the damage the same in every run, so a case cannot pass or fail by the luck
// of its bytes.
std::string Garbage(size_t size) {
    std::mt19937 random(99);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

// Another writer's database, in the default rollback journal so the file alone holds everything.
void MakeDatabase(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // SQLite creates a missing file but not a missing folder, so callers create the folder first.
    // An ASSERT here leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The writes of a play session; applied to a MemoryStore it gives the expected entries.
void PlaySession(KeyValueStore& store) {
    // Runs from -200000 for key 0 to 59 * 7919 - 200000 = 267221 for key 59, so both signs occur.
    // The next loops overwrite every third key and delete every tenth: key 3 ends as -3, key 30 is
    // overwritten and then gone. 54 numbered keys remain, 56 entries with the two below.
    for (int32_t i = 0; i < 60; ++i) store.SetInt("key " + std::to_string(i), i * 7919 - 200000);
    for (int32_t i = 0; i < 60; i += 3) store.SetInt("key " + std::to_string(i), -i);
    for (int32_t i = 0; i < 60; i += 10) store.DeleteKey("key " + std::to_string(i));
    store.SetInt("it's; --", std::numeric_limits<int32_t>::min());
    store.SetInt("ключ", std::numeric_limits<int32_t>::max());
}

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The journal is shared by the whole process. Clearing it makes the error counts cover
        // this test alone.
        Log::ClearJournal();
    }

    std::vector<fs::path> DamagedCopies() const {
        // The whole file name has to match, so the "-wal" and "-shm" files beside a copy are not
        // counted as copies. The optional last number is there for names that share the same
        // second.
        static const std::regex name(R"(save\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> copies;
        // directory_iterator throws on a missing folder, and a test may ask before any store has
        // created it.
        if (!fs::exists(data)) return copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (std::regex_match(entry.path().filename().string(), name)) copies.push_back(entry.path());
        }
        // The order of a directory listing is unspecified; sorting makes the result repeatable.
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    static size_t ErrorsNaming(const std::string& text) {
        const std::vector<LogLine> lines = Log::Journal();
        return std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
            return line.level != LogLevel::Info && line.text.find(text) != std::string::npos;
        });
    }

    static size_t Errors() { return ErrorsNaming(""); }

    TempFolder folder;
    // A folder that does not exist yet: the store makes it.
    fs::path data = folder.Path() / "data";
    // Members are initialised in the order of declaration: this path needs data, and data needs
    // folder. Moving one of them up would read an unconstructed member.
    fs::path file = data / "save.db";
};

TEST_F(SqliteStoreTest, EntriesSurviveClosingAndReopening) {
    MemoryStore expected;
    PlaySession(expected);
    {
        // The inner scopes close one store before the next opens, so the entries compared below
        // come from the file and not from a live connection.
        SqliteStore store(file);
        PlaySession(store);
    }
    {
        SqliteStore store(file);
        EXPECT_EQ(store.Entries(), expected.Entries());
        store.DeleteAll();
    }
    EXPECT_TRUE(SqliteStore(file).Entries().empty());
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(DamagedCopies().empty());
}

// A second connection sees each write as soon as the call returns: nothing is held in an open transaction.
TEST_F(SqliteStoreTest, EveryWriteIsCommittedBeforeTheCallReturns) {
    SqliteStore store(file);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Finalizing the statement on each call ends its read transaction. In WAL mode an open one
    // would keep showing the old snapshot, and the next call would miss the new write.
    auto readCoins = [&]() -> std::string {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM entries WHERE key = 'COINS'", -1, &query, nullptr);
        // The text belongs to the statement, so it is copied into a string before the finalize
        // below releases it.
        std::string value = sqlite3_step(query) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0))
                                : "none";
        sqlite3_finalize(query);
        return value;
    };
    char* mode = nullptr;
    // The strings passed to the callback last only for the call, hence the copy from
    // sqlite3_mprintf, which sqlite3_free releases afterwards.
    sqlite3_exec(
        reader, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<char**>(out) = sqlite3_mprintf("%s", values[0]);
            return 0;
        },
        &mode, nullptr);
    EXPECT_STREQ(mode, "wal");
    sqlite3_free(mode);

    store.SetInt("COINS", 7);
    EXPECT_EQ(readCoins(), "7");
    store.SetInt("COINS", -8);
    EXPECT_EQ(readCoins(), "-8");
    store.DeleteKey("COINS");
    EXPECT_EQ(readCoins(), "none");
    sqlite3_close(reader);
}

// Runs `work` in a child on its own connection to `file`; `work` writes one byte to `ready` once the writes the
// parent may count on have returned, then keeps writing until the parent kills it mid-transaction.
void KillWhileWriting(const fs::path& file, void (*work)(SqliteStore& store, int ready)) {
    // The child reports through this pipe. Its two ends also tell the parent about a child that
    // died early, provided each side closes the end it does not use.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        try {
            SqliteStore store(file);
            work(store, ready[1]);
        } catch (...) {
        }
        // Reached only when the work failed or returned. _exit ends the child at once, without
        // running the destructors of the fixture or going on with the test run as a second
        // process.
        _exit(1);
    }
    // While the parent held this end open, a child that died early would leave the read below
    // waiting forever; closed, the read returns 0 instead.
    close(ready[1]);
    char done = 0;
    const ssize_t got = read(ready[0], &done, 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the caller reopens
    // the save.
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_EQ(got, 1) << "the child failed before its writes returned";
    // Proves that the child was still writing when it was killed. Had it left its loop by itself,
    // the status would show exit code 1 instead.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The kill left the journal behind, so reopening has to recover from it.
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
}

void TellReady(int ready) {
    const char done = 1;
    // Without this byte the parent would count the child as failed, so a failed write ends the
    // child here.
    if (write(ready, &done, 1) != 1) _exit(1);
}

// Everything the child was told is done must be there, and the file is not damaged.
TEST_F(SqliteStoreTest, KilledWriterLosesNothingItReturnedFrom) {
    KillWhileWriting(file, [](SqliteStore& store, int ready) {
        PlaySession(store);
        TellReady(ready);
        // Never returns: the loop only keeps the connection busy until the kill. SIGKILL leaves no
        // chance to close the store, though what the process already handed to the system stays,
        // so this covers a crash of the process and not a power cut.
        for (int32_t n = 0;; ++n) store.SetInt("NOISE", n);
    });
    std::map<std::string, int32_t> entries = SqliteStore(file).Entries();
    // How far this key got depends on timing: it may be missing if the kill came before its first
    // write. It is taken out so that the rest can be compared exactly.
    if (const auto noise = entries.find("NOISE"); noise != entries.end()) {
        EXPECT_GE(noise->second, 0);
        entries.erase(noise);
    }
    MemoryStore expected;
    PlaySession(expected);
    EXPECT_EQ(entries, expected.Entries());
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(DamagedCopies().empty());
}

// Purchases in a loop, killed in the middle of one: the coins paid always match the level bought.
TEST_F(SqliteStoreTest, KilledPurchaseKeepsCoinsAndLevelTogether) {
    constexpr int32_t kStart = 1000000;
    KillWhileWriting(file, [](SqliteStore& store, int ready) {
        for (int32_t level = 1;; ++level) {
            store.SetInts({{"COINS", kStart - 20 * level}, {"WEAPON_UPGRADE", level}});
            // Signals once, after the 50th batch has returned. By then the coins are 1000000 - 20
            // * 50 = 999000.
            if (level == 50) TellReady(ready);
        }
    });
    SqliteStore store(file);
    const int32_t level = store.GetInt("WEAPON_UPGRADE").value_or(0);
    EXPECT_GE(level, 50);
    // Derived from the level found, because the child goes on buying until the kill arrives. A
    // batch split by the kill would leave the coins one step of 20 away from the level.
    EXPECT_EQ(store.GetInt("COINS"), kStart - 20 * level);
    EXPECT_TRUE(DamagedCopies().empty());
}

struct FileCase {
    const char* name;
    void (*make)(const fs::path& file);
};

void PrintTo(const FileCase& fileCase, std::ostream* out) { *out << fileCase.name; }

// A damaged file and what of it must come through: `kept` exactly, or, where the damage takes an unknown
// share of the rows, at least `atLeast` of them, each with the value it had in `source`.
struct SalvageCase {
    const char* name;
    void (*make)(const fs::path& file);
    std::map<std::string, int32_t> kept;
    std::vector<std::string> lost;  // keys whose rows were read but could not be used
    bool unreadable;                // part of the file could not be read at all
    size_t atLeast = 0;
    std::map<std::string, int32_t> (*source)() = nullptr;
};

void PrintTo(const SalvageCase& c, std::ostream* out) { *out << c.name; }

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<SalvageCase> {};

TEST_P(DamagedFileTest, IsSetAsideIntactAndWhatStillReadsIsKept) {
    const SalvageCase& c = GetParam();
    fs::create_directories(data);
    c.make(file);
    const std::string damagedBytes = ReadBytes(file);

    std::map<std::string, int32_t> kept;
    {
        SqliteStore store(file);
        kept = store.Entries();
        ASSERT_TRUE(store.salvage());
        EXPECT_EQ(store.salvage()->kept.size(), kept.size());
        EXPECT_EQ(store.salvage()->lost, c.lost);
        EXPECT_EQ(store.salvage()->unreadable, c.unreadable);
        store.SetInt("PROBE", 3);
    }
    if (c.source) {
        const std::map<std::string, int32_t> source = c.source();
        EXPECT_GE(kept.size(), c.atLeast);
        for (const auto& [key, value] : kept) EXPECT_EQ(source.at(key), value) << key;
    } else {
        EXPECT_EQ(kept, c.kept);
    }
    std::printf("%s: %zu kept, %zu lost%s\n", c.name, kept.size(), c.lost.size(),
                c.unreadable ? ", part unreadable" : "");

    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), damagedBytes);
    EXPECT_FALSE(fs::exists(file.string() + ".salvage"));
    // One line names the file, its copy and what came through.
    EXPECT_EQ(Errors(), 1u);
    EXPECT_EQ(ErrorsNaming(file.string() + " "), 1u);
    EXPECT_EQ(ErrorsNaming(copies[0].string()), 1u);
    EXPECT_EQ(ErrorsNaming("kept from it: "), 1u);

    // The replacement is a good file: it reopens with its entries and nothing more is set aside.
    kept["PROBE"] = 3;
    EXPECT_EQ(SqliteStore(file).Entries(), kept);
    EXPECT_EQ(DamagedCopies().size(), 1u);
    EXPECT_EQ(Errors(), 1u);
}

// Our table with `rows` (SQL values) in a file of its own, no journal beside it.
void MakeOurs(const fs::path& file, const std::string& rows) {
    MakeDatabase(file, std::string(kOurTable) + "INSERT INTO entries VALUES " + rows + ";");
}

const char* kThousands = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO entries SELECT 'key ' || i, i FROM n;";

std::map<std::string, int32_t> Thousands() {
    std::map<std::string, int32_t> rows;
    for (int32_t i = 1; i <= 3000; ++i) rows["key " + std::to_string(i)] = i;
    return rows;
}

std::map<std::string, int32_t> Session() {
    MemoryStore expected;
    PlaySession(expected);
    return expected.Entries();
}

void ChangeByte(const fs::path& file, size_t at, char to) {
    std::string bytes = ReadBytes(file);
    bytes[at] = to;
    WriteBytes(file, bytes);
}

const std::map<std::string, int32_t> kProgress{{"COINS", 120}, {"GEM_UPGRADE", 2}, {"Level", 9}};
void MakeProgress(const fs::path& file) { MakeOurs(file, "('COINS', 120), ('GEM_UPGRADE', 2), ('Level', 9)"); }

const SalvageCase kDamagedFiles[] = {
    {"Garbage", [](const fs::path& file) { WriteBytes(file, Garbage(3000)); }, {}, {}, true},
    {"TextShorterThanAHeader", [](const fs::path& file) { WriteBytes(file, "hello"); }, {}, {}, true},
    {"HeaderThenGarbage",
     [](const fs::path& file) { WriteBytes(file, std::string("SQLite format 3", 16) + Garbage(8192)); }, {}, {}, true},
    {"CorruptPage",
     [](const fs::path& file) {
         {
             SqliteStore store(file);
             PlaySession(store);
         }
         std::string bytes = ReadBytes(file);
         ASSERT_GE(bytes.size(), 8192u);
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, char(0xA5));
         WriteBytes(file, bytes);
     },
     {}, {}, true, 0, Session},
    {"CutInHalf",
     [](const fs::path& file) {
         MakeDatabase(file, std::string(kOurTable) + kThousands);
         const std::string bytes = ReadBytes(file);
         WriteBytes(file, bytes.substr(0, bytes.size() / 2 / 4096 * 4096));
     },
     {}, {}, true, 1000, Thousands},
    // One byte short: only the row that held the missing byte goes.
    {"OneByteShort",
     [](const fs::path& file) {
         MakeDatabase(file, std::string(kOurTable) + kThousands);
         const std::string bytes = ReadBytes(file);
         WriteBytes(file, bytes.substr(0, bytes.size() - 1));
     },
     {}, {"key 523"}, true, 2999, Thousands},
    // A damaged page among many: the scans from both ends stop at it, the rows on either side stay.
    {"CorruptPageAmongMany",
     [](const fs::path& file) {
         MakeDatabase(file, std::string(kOurTable) + kThousands);
         std::string bytes = ReadBytes(file);
         std::fill(bytes.begin() + 6 * 4096, bytes.begin() + 7 * 4096, char(0xA5));
         WriteBytes(file, bytes);
     },
     {}, {}, true, 2700, Thousands},
    // A small save is one page of rows; the page's last byte is the end of the row written first.
    {"SmallSaveOneByteShort",
     [](const fs::path& file) {
         MakeProgress(file);
         const std::string bytes = ReadBytes(file);
         WriteBytes(file, bytes.substr(0, bytes.size() - 1));
     },
     {{"GEM_UPGRADE", 2}, {"Level", 9}}, {"COINS"}, true},
    {"HeaderNameByte", [](const fs::path& file) { MakeProgress(file); ChangeByte(file, 0, 'X'); }, kProgress, {}, false},
    {"HeaderFreelistCount", [](const fs::path& file) { MakeProgress(file); ChangeByte(file, 39, 7); }, kProgress, {},
     false},
    {"TableWithOtherColumns",
     [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE entries (name TEXT, score REAL); INSERT INTO entries VALUES ('a', 1.5);");
     },
     {}, {}, true},
    {"OnlyOtherTables",
     [](const fs::path& file) {
         MakeDatabase(file, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     },
     {}, {}, true},
    {"ValueBeyond32Bits", [](const fs::path& file) { MakeOurs(file, "('COINS', 5000000000), ('Level', 3)"); },
     {{"Level", 3}}, {"COINS"}, false},
    {"TextValue", [](const fs::path& file) { MakeOurs(file, "('COINS', 'many'), ('GEM_UPGRADE', 2), ('Level', 9)"); },
     {{"GEM_UPGRADE", 2}, {"Level", 9}}, {"COINS"}, false},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class AcceptedFileTest : public SqliteStoreTest,
                         public ::testing::WithParamInterface<std::pair<FileCase, std::map<std::string, int32_t>>> {};

TEST_P(AcceptedFileTest, IsOpenedAsItIs) {
    fs::create_directories(data);
    GetParam().first.make(file);
    // The temporary store is closed at the end of this statement, before the log and the folder
    // are checked.
    EXPECT_EQ(SqliteStore(file).Entries(), GetParam().second);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(DamagedCopies().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedFileTest,
    ::testing::Values(
        // What a crash right after creating the file leaves: SQLite reads it as an empty database.
        std::pair{FileCase{"EmptyFile", [](const fs::path& file) { WriteBytes(file, ""); }},
                  std::map<std::string, int32_t>{}},
        std::pair{FileCase{"OtherWriterSameSchema",
                           [](const fs::path& file) {
                               MakeDatabase(file, std::string(kOurTable) +
                                                      "INSERT INTO entries VALUES ('COINS', -12), ('LEVEL', 4);");
                           }},
                  std::map<std::string, int32_t>{{"COINS", -12}, {"LEVEL", 4}}}),
    [](const auto& info) { return std::string(info.param.first.name); });

// A session that ended in a crash leaves its last writes in the -wal file: the copy keeps them beside it.
TEST_F(SqliteStoreTest, SideFilesMoveWithTheDamagedFile) {
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Closing the last connection normally writes the journal back and deletes it; this setting
    // keeps the -wal file for the test.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The table is made before the switch to WAL, so the journal holds only the row's page, not page 1.
    ASSERT_EQ(sqlite3_exec(db, (kOurTable + std::string("PRAGMA journal_mode=WAL;") +
                                "INSERT INTO entries VALUES ('COINS', 5);").c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const fs::path wal = file.string() + "-wal";
    ASSERT_GT(fs::file_size(wal), 0u);
    const std::string journal = ReadBytes(wal);
    std::string bytes = ReadBytes(file);
    // Only the start of the main file is spoilt, while the journal beside it stays whole. The copy
    // is compared with these changed bytes.
    bytes.replace(0, 16, "not a database!");
    WriteBytes(file, bytes);

    EXPECT_TRUE(SqliteStore(file).Entries().empty());
    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), bytes);
    EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), journal);
    // Only its presence is checked: the -shm file is an index that SQLite can rebuild from the
    // -wal, so its content may change.
    EXPECT_TRUE(fs::exists(copies[0].string() + "-shm"));
}

TEST_F(SqliteStoreTest, DamagedFilesInTheSameSecondKeepSeparateCopies) {
    fs::create_directories(data);
    const std::string first = "first garbage", second = "second garbage";
    WriteBytes(file, first);
    // The braces are needed: SqliteStore(file); would declare a new variable called file. The
    // temporary is closed by the end of the statement, so the replacement can be removed next.
    SqliteStore{file};
    fs::remove(file);
    WriteBytes(file, second);
    SqliteStore{file};

    std::vector<std::string> kept;
    for (const fs::path& copy : DamagedCopies()) kept.push_back(ReadBytes(copy));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{first, second}));
}

// Another running instance holds the file: that is no damage, and its progress must stay where it is.
TEST_F(SqliteStoreTest, LockedFileIsLeftAloneAndTheOpenThrows) {
    fs::create_directories(data);
    MakeDatabase(file, std::string(kOurTable) + "INSERT INTO entries VALUES ('COINS', 12);");
    const std::string bytes = ReadBytes(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The file is in rollback journal mode, where an exclusive transaction shuts out readers as
    // well. In WAL mode readers would still get in.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_THROW(SqliteStore{file}, std::runtime_error);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // Compared before the store opens the file successfully below, as that open may itself change
    // bytes, for example the journal mode in the header.
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_EQ(SqliteStore(file).GetInt("COINS"), 12);
}

TEST_F(SqliteStoreTest, ThrowsWhenNoDatabaseCanBeCreated) {
    struct Case {
        const char* name;
        fs::path blocked;  // named in the message
        fs::path file;
    };
    fs::create_directories(data);
    WriteBytes(data / "plain-file", "x");
    fs::create_directory(data / "folder.db");
    const Case cases[] = {
        {"the parent is a file", data / "plain-file", data / "plain-file" / "save.db"},
        {"the path is a folder", data / "folder.db", data / "folder.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SqliteStore store(c.file);
            // A plain EXPECT_THROW could not look at the message, so the missing exception is
            // reported by hand.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.blocked.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(fs::is_directory(data / "folder.db"));
    EXPECT_EQ(ReadBytes(data / "plain-file"), "x");
}

// What the next start meets around a good save: each fault comes from outside the file, so the open throws and
// the save stays as it is, to open normally once the fault is gone.
struct Surroundings {
    fs::path file;
    std::unique_ptr<FaultyVfs> vfs;
    std::vector<int> handles;
    // Stays zero unless UseUpHandles has run, which is how the destructor knows whether there is a
    // limit to restore.
    rlimit limit{};

    // Takes every file handle but `spare`, under a lowered limit so that this stays quick.
    void UseUpHandles(int spare) {
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
        rlimit lowered = limit;
        // Only the soft limit changes and it is never raised here, so the process may set the old
        // value again without special rights.
        lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        // Opens until the system refuses. The loop below then gives back spare handles: with 1,
        // the database file still opens but nothing after it.
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) handles.push_back(fd);
        for (int i = 0; i < spare && !handles.empty(); ++i) {
            close(handles.back());
            handles.pop_back();
        }
    }
    ~Surroundings() {
        for (int fd : handles) close(fd);
        if (limit.rlim_cur) setrlimit(RLIMIT_NOFILE, &limit);
        std::error_code ignored;
        // Only the folder planted by the WalIsAFolder case is removed; a real -wal file at that
        // path is left for SQLite.
        if (fs::is_directory(file.string() + "-wal")) fs::remove(file.string() + "-wal", ignored);
    }
};

struct SurroundingsCase {
    const char* name;
    void (*make)(Surroundings& around);
};

void PrintTo(const SurroundingsCase& c, std::ostream* out) { *out << c.name; }

class OpenFailureTest : public SqliteStoreTest, public ::testing::WithParamInterface<SurroundingsCase> {};

TEST_P(OpenFailureTest, LeavesTheSaveWhereItIsAndThrows) {
    // A complete save is written and closed before the fault begins, so the bytes read next are
    // the whole of it.
    SqliteStore(file).SetInt("COINS", 12);
    const std::string bytes = ReadBytes(file);
    {
        Surroundings around{file};
        GetParam().make(around);
        bool threw = false;
        try {
            SqliteStore store(file);
        } catch (const std::runtime_error& e) {
            threw = true;
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        // The checks on the file wait until the scope has lifted the fault: with all handles used
        // up, ReadBytes could not open it either.
        EXPECT_TRUE(threw);
    }
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_EQ(Errors(), 0u);
    EXPECT_EQ(SqliteStore(file).GetInt("COINS"), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OpenFailureTest,
    ::testing::Values(
        SurroundingsCase{"NoFileHandlesLeft", [](Surroundings& around) { around.UseUpHandles(0); }},
        // The database opens, its -wal does not.
        SurroundingsCase{"OneFileHandleLeft", [](Surroundings& around) { around.UseUpHandles(1); }},
        SurroundingsCase{"WalIsAFolder",
                         [](Surroundings& around) { fs::create_directory(around.file.string() + "-wal"); }},
        SurroundingsCase{"FolderRefusesNewFiles",
                         [](Surroundings& around) {
                             around.vfs = std::make_unique<FaultyVfs>();
                             around.vfs->refuseOpening = "-wal";
                         }},
        SurroundingsCase{"DiskFull",
                         [](Surroundings& around) {
                             around.vfs = std::make_unique<FaultyVfs>();
                             around.vfs->diskFull = true;
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk refuses a single write and a batch alike; nothing of either lands, and the store works on
// once there is room again.
TEST_F(SqliteStoreTest, FailedWritesLeaveTheEntriesAsTheyWere) {
    // Declared before the store so that the store opens through it, and destroyed only after the
    // store has closed.
    FaultyVfs vfs;
    SqliteStore store(file);
    store.SetInts({{"COINS", 50}, {"WEAPON_UPGRADE", 1}});
    const std::map<std::string, int32_t> before = store.Entries();

    vfs.diskFull = true;
    EXPECT_THROW(store.SetInt("COINS", 30), std::runtime_error);
    EXPECT_THROW(store.SetInts({{"COINS", 30}, {"WEAPON_UPGRADE", 2}}), std::runtime_error);
    vfs.diskFull = false;
    EXPECT_EQ(store.Entries(), before);
    // A second connection reads what is on disk, so a half-written batch, such as 30 coins with
    // level 1, could not hide behind the first connection's view.
    EXPECT_EQ(SqliteStore(file).Entries(), before);

    store.SetInts({{"COINS", 30}, {"WEAPON_UPGRADE", 2}});
    EXPECT_EQ(SqliteStore(file).Entries(), (std::map<std::string, int32_t>{{"COINS", 30}, {"WEAPON_UPGRADE", 2}}));
}

}  // namespace
