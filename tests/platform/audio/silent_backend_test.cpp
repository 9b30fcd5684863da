/*
 * Checks the backend that makes no sound but keeps the time of its voices, so that callers can
 * still ask what is playing. A loaded buffer counts only by its length, samples over rate, and
 * Advance uses that length up at the voice's pitch. No real time passes: a test moves the clock by
 * hand, which makes the ends of sounds exact. The remaining tests cover which voice a new sound
 * gets when the pool is full and what reloading stops.
 */
#include "platform/audio/silent_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace {

constexpr int kRate = 44100;

class SilentBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests provoke errors on purpose, so the echo is off until TearDown. The journal is
        // shared, and clearing it keeps an earlier test's error from satisfying Logged.
        Log::SetEcho(false);
        Log::ClearJournal();
        audio.LoadBuffer("beep", std::vector<int16_t>(kRate / 10, 100), kRate);  // 0.1 s
        audio.LoadBuffer("long", std::vector<int16_t>(kRate * 2, 100), kRate);   // 2 s
    }
    void TearDown() override { Log::SetEcho(true); }

    int Play(const char* name, float pitch = 1.0f) { return audio.Play(name, false, {}, pitch, 1.0f); }

    static bool Logged(const std::string& text) {
        const auto& lines = Log::Journal();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
            return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
        });
    }

    SilentBackend audio;
};

}  // namespace

TEST_F(SilentBackendTest, UnknownSoundGivesNoVoiceAndAnError) {
    EXPECT_EQ(Play("missing"), -1);
    EXPECT_TRUE(Logged("'missing'"));
}

TEST_F(SilentBackendTest, EmptyOrRatelessSoundsAreNotLoaded) {
    audio.LoadBuffer("empty", {}, kRate);
    // With a rate of 0 the samples have no length in time, so such a sound is refused just like an
    // empty one.
    audio.LoadBuffer("rateless", std::vector<int16_t>(100), 0);
    EXPECT_TRUE(Logged("'empty'"));
    EXPECT_TRUE(Logged("'rateless'"));
    EXPECT_EQ(Play("empty"), -1);
    EXPECT_EQ(Play("rateless"), -1);
}

TEST_F(SilentBackendTest, VoiceLastsTheSoundsLengthAtItsPitch) {
    const struct {
        float pitch;
        float elapsed;
        bool playing;
    } cases[] = {
        {1.0f, 0.09f, true},  {1.0f, 0.11f, false}, {2.0f, 0.04f, true},
        {2.0f, 0.06f, false}, {0.5f, 0.19f, true},  {0.5f, 0.21f, false},
    };
    // The sound is over once elapsed * pitch passes 0.1 s: at pitch 2, 0.04 s uses 0.08 and 0.06 s
    // uses 0.12; at pitch 0.5, 0.19 s uses 0.095 and 0.21 s uses 0.105.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " after " << c.elapsed);
        const int voice = Play("beep", c.pitch);
        ASSERT_GE(voice, 0);
        EXPECT_TRUE(audio.IsPlaying(voice));
        audio.Advance(c.elapsed);
        EXPECT_EQ(audio.IsPlaying(voice), c.playing);
        // Ends the voice in every case, even at pitch 0.5 where it lasts 0.2 s, before the next
        // case starts.
        audio.Advance(1.0f);
        audio.Update();
    }
}

TEST_F(SilentBackendTest, PitchSetWhilePlayingChangesTheTimeLeft) {
    const int voice = Play("beep");
    audio.Advance(0.05f);
    audio.SetPitch(voice, 2.0f);
    EXPECT_EQ(audio.PitchOf(voice), 2.0f);
    audio.Advance(0.02f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Advance(0.01f);  // 0.05 s at pitch 1 and 0.03 s at pitch 2 use up the 0.1 s sound
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.PitchOf(voice), std::nullopt);
}

TEST_F(SilentBackendTest, FullPoolTakesOverTheOldestVoice) {
    std::vector<int> voices;
    // The clock stands still here, so the order of the plays alone decides which voice is oldest.
    for (int i = 0; i < AudioBackend::kVoiceCount; ++i) voices.push_back(Play("long"));
    const int newest = Play("long", 1.5f);
    ASSERT_GE(newest, 0);
    EXPECT_FALSE(audio.IsPlaying(voices.front()));
    EXPECT_TRUE(audio.IsPlaying(newest));
    for (size_t i = 1; i < voices.size(); ++i) EXPECT_TRUE(audio.IsPlaying(voices[i])) << i;

    // The old id must not steer the sound that took its voice.
    audio.SetPitch(voices.front(), 3.0f);
    EXPECT_EQ(audio.PitchOf(newest), 1.5f);
}

TEST_F(SilentBackendTest, FinishedVoicesAreReusedBeforeTakingOverPlayingOnes) {
    std::vector<int> voices;
    // The short sound sits in the middle of the pool, so taking the oldest voice instead of the
    // finished one would show up as voice 0 having stopped.
    for (int i = 0; i < AudioBackend::kVoiceCount; ++i) voices.push_back(Play(i == 5 ? "beep" : "long"));
    audio.Advance(0.2f);  // the beep ends; no Update yet
    const int next = Play("long");
    EXPECT_TRUE(audio.IsPlaying(next));
    for (size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(audio.IsPlaying(voices[i]), i != 5) << i;
}

TEST_F(SilentBackendTest, ReloadingASoundStopsItsVoicesOnly) {
    const int beep = Play("beep");
    const int other = Play("long");
    audio.LoadBuffer("beep", std::vector<int16_t>(kRate, 100), kRate);
    EXPECT_FALSE(audio.IsPlaying(beep));
    EXPECT_TRUE(audio.IsPlaying(other));

    const int again = Play("beep");
    // Longer than the old 0.1 s sound, so a voice still using the earlier length would have ended.
    audio.Advance(0.5f);
    EXPECT_TRUE(audio.IsPlaying(again));  // the new sound is 1 s long
}
