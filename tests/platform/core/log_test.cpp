// The log's journal is read while another thread writes to it (the window opens while the game
// loads): every read is a whole, consistent copy.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace log_test {

TEST(Log, JournalReadsWholeWhileAnotherThreadWrites) {
    Log::SetEcho(false);
    Log::ClearJournal();
    constexpr int kLines = 20000;  // enough to make the journal drop its oldest lines many times
    std::jthread writer([] {  // joined however the test ends
        for (int i = 0; i < kLines; ++i) Log::Info("line " + std::to_string(i));
    });
    for (bool done = false; !done;) {
        const std::vector<LogLine> lines = Log::Journal();
        done = !lines.empty() && lines.back().text == "line " + std::to_string(kLines - 1);
        for (size_t i = 1; i < lines.size(); ++i)
            ASSERT_EQ(std::stoi(lines[i].text.substr(5)), std::stoi(lines[i - 1].text.substr(5)) + 1) << "a torn copy";
    }
    Log::ClearJournal();
}

}  // namespace log_test
