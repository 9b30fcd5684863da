/*
 * Gives each test an engine wired to its own store, plus counts over the log's journal. The
 * journal is static state that outlives a test, so the constructor empties it and the helpers see
 * only later lines. Tests step time with Frames, then read the journal.
 */
#pragma once
// A fresh engine per test with an in-memory store and a quiet, empty log.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/store/memory_store.h"

class EngineFixture : public ::testing::Test {
protected:
    // Members are built before this body runs, so lines logged while the engine is constructed are
    // dropped too.
    EngineFixture() {
        Log::SetEcho(false);
        Log::ClearJournal();
        engine.SetStore(&store);
    }

    void Frames(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    // Lines of `level` that contain every one of `parts`.
    static int CountLog(LogLevel level, std::initializer_list<std::string> parts) {
        int n = 0;
        for (const LogLine& line : Log::Journal()) {
            if (line.level != level) continue;
            bool all = true;
            for (const auto& p : parts) all = all && line.text.find(p) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
    static int CountLog(LogLevel level) {
        int n = 0;
        for (const LogLine& line : Log::Journal()) n += line.level == level ? 1 : 0;
        return n;
    }
    static std::string JournalText() {
        std::string out;
        for (const LogLine& line : Log::Journal()) out += std::string(Log::LevelName(line.level)) + ": " + line.text + "\n";
        return out;
    }

    // Declared before the engine, which holds its address, so it is destroyed after it.
    MemoryStore store;
    Engine engine;
};
