// Kills real bot play with SIGKILL at random moments and checks, after every kill, that each write the
// game had seen complete is in the save file, that a purchase in flight landed whole or not at all, and
// that nothing was set aside as damaged. Progress carries over from kill to kill, as it would for a player.
//
//   kill-test [--kills N] [--seed S] [--max-ms M] [--content DIR] [--data-dir DIR]
//
// Defaults: 200 kills, seed 1, a kill within 1000 ms of the bot starting to play, the shipped content,
// a fresh folder under /tmp (removed when every kill passed). Exit 0 when every kill passed, 1 otherwise.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "balance/bot_session.h"
#include "platform/core/flag_reader.h"
#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "ui/ui_types.h"

namespace {
namespace fs = std::filesystem;

// Passes everything to the save file and tells the parent about each write before and after it.
class ReportingStore final : public KeyValueStore {
public:
    ReportingStore(KeyValueStore& inner, int pipe) : inner_(inner), pipe_(pipe) {}
    std::optional<int32_t> GetInt(const std::string& key) override { return inner_.GetInt(key); }
    void SetInt(const std::string& key, int32_t value) override { SetInts({{key, value}}); }
    void SetInts(const Writes& writes) override {
        std::string line = "W";
        for (const auto& [key, value] : writes) line += " " + key + " " + std::to_string(value);
        Send(line + "\n");
        if (writes.size() == 1) inner_.SetInt(writes[0].first, writes[0].second);
        else inner_.SetInts(writes);
        Send("D\n");
    }
    bool HasKey(const std::string& key) override { return inner_.HasKey(key); }
    void DeleteKey(const std::string& key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    std::map<std::string, int32_t> Entries() override { return inner_.Entries(); }
    // One write(2) per line, shorter than PIPE_BUF: a kill never leaves half a line.
    void Send(const std::string& line) const {
        if (write(pipe_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
    }

private:
    KeyValueStore& inner_;
    int pipe_;
};

[[noreturn]] void Play(const std::string& content, const fs::path& file, int pipe) {
    try {
        SqliteStore sqlite(file);
        ReportingStore store(sqlite, pipe);
        BotSession session(content, store);
        store.Send("R\n");
        for (;;) session.PlayLevel();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kill-test: the game failed before the kill: %s\n", e.what());
    }
    _exit(2);
}

struct Round {
    std::string output;  // everything the child sent
    bool killed = false;
};

Round KillOnce(const std::string& content, const fs::path& file, std::mt19937& random, int maxMs) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t child = fork();
    if (child < 0) std::exit(1);
    if (child == 0) {
        close(fds[0]);
        Play(content, file, fds[1]);
    }
    close(fds[1]);
    Round round;
    const int delayMs = std::uniform_int_distribution<int>(0, maxMs)(random);
    auto deadline = std::chrono::steady_clock::time_point::max();
    char buffer[4096];
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        const long wait = deadline == std::chrono::steady_clock::time_point::max()
                              ? 30000
                              : std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        pollfd poller{fds[0], POLLIN, 0};
        if (poll(&poller, 1, static_cast<int>(wait)) <= 0) {
            if (deadline == std::chrono::steady_clock::time_point::max()) break;  // nothing for 30 s: stuck
            continue;
        }
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the child ended by itself
        const bool wasReady = round.output.find("R\n") != std::string::npos;
        round.output.append(buffer, got);
        if (!wasReady && round.output.find("R\n") != std::string::npos)
            deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) round.output.append(buffer, got);
    close(fds[0]);
    round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return round;
}

const char kUsage[] =
    "usage: kill-test [--kills N] [--seed S] [--max-ms M] [--content DIR] [--data-dir DIR]\n"
    "  --kills N        how many kills, from 1 (default 200)\n"
    "  --seed S         seed of the kill moments, 0 to 4294967295 (default 1)\n"
    "  --max-ms M       the latest kill after play begins, in ms, from 1 (default 1000)\n"
    "  --content DIR    the content folder (default: the source tree's content/)\n"
    "  --data-dir DIR   the save's folder, kept afterwards (default: a fresh one under /tmp)\n"
    "exit codes: 0 every kill passed; 1 a kill lost or damaged a write; 2 a bad command line\n";

bool AnythingSetAside(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    FreezeGameTypes();
    int kills = 200;
    int maxMs = 1000;
    unsigned seed = 1;
    std::string content = GR_SOURCE_CONTENT;
    std::string folder;
    const auto stop = FlagReader::ReadTool(argc, argv, "kill-test", kUsage, [&](FlagReader& flags) {
        const std::string& flag = flags.Flag();
        if (flag == "--kills") kills = static_cast<int>(flags.Whole(1, 1000000));
        else if (flag == "--max-ms") maxMs = static_cast<int>(flags.Whole(1, 3600000));
        else if (flag == "--seed") seed = static_cast<unsigned>(flags.Whole(0, 4294967295L));
        else if (flag == "--content") content = flags.Text();
        else if (flag == "--data-dir") folder = flags.Text();
        else flags.Unknown();
    });
    if (stop) return *stop;
    std::mt19937 random(seed);
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        char name[] = "/tmp/kill-test-XXXXXX";
        if (!mkdtemp(name)) return 1;
        folder = name;
    }
    const fs::path file = fs::path(folder) / "progress.db";
    Log::SetEcho(false);

    std::map<std::string, int32_t> saved;  // what the file held after the last kill
    if (fs::exists(file)) saved = SqliteStore(file).Entries();
    long completed = 0, inFlight = 0;
    int failures = 0;
    for (int n = 1; n <= kills; ++n) {
        const Round round = KillOnce(content, file, random, maxMs);
        // The writes the child saw complete, and the one it was in the middle of.
        std::map<std::string, int32_t> expected = saved;
        std::vector<std::pair<std::string, int32_t>> pending;
        std::istringstream lines(round.output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string tag;
            words >> tag;
            if (tag == "W") {
                pending.clear();
                std::string key;
                int32_t value;
                while (words >> key >> value) pending.emplace_back(key, value);
            } else if (tag == "D") {
                for (const auto& [key, value] : pending) expected[key] = value;
                pending.clear();
                ++completed;
            }
        }
        Log::ClearJournal();
        std::map<std::string, int32_t> found;
        try {
            found = SqliteStore(file).Entries();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kill %d: the save does not open: %s\n", n, e.what());
            ++failures;
            break;
        }
        std::map<std::string, int32_t> landed = expected;
        for (const auto& [key, value] : pending) landed[key] = value;
        const bool whole = found == expected || (!pending.empty() && found == landed);
        inFlight += !pending.empty() && found == landed && found != expected;
        std::string problem;
        if (!round.killed) problem = "the game ended by itself before the kill";
        else if (!whole) problem = "the save differs from the completed writes";
        else if (AnythingSetAside(folder)) problem = "the save was set aside as damaged";
        for (const LogLine& line : Log::Journal())
            if (problem.empty() && line.level != LogLevel::Info) problem = "opening logged: " + line.text;
        if (!problem.empty()) {
            ++failures;
            std::fprintf(stderr, "kill %d: %s\n", n, problem.c_str());
            for (const auto& [key, value] : expected)
                std::fprintf(stderr, "  expected %s = %d, found %s\n", key.c_str(), value,
                             found.contains(key) ? std::to_string(found[key]).c_str() : "none");
        }
        saved = found;
    }
    // A folder of its own is kept only when something failed, to look into.
    const bool keep = failures > 0 || !ownFolder;
    std::printf("kill-test: %d kills, %d failed; %ld writes completed before a kill, %ld caught in flight and kept whole; "
                "level counter %d, coins %d%s%s\n",
                kills, failures, completed, inFlight, saved.contains("Level") ? saved["Level"] : 0,
                saved.contains("COINS") ? saved["COINS"] : 0, keep ? "; data in " : "", keep ? folder.c_str() : "");
    if (!keep) fs::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
