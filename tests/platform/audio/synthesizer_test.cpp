/*
 * Turns sound recipes into 16-bit samples and checks them by measurement, since no reference
 * recordings are compared. The signal tests start from Tone, change a few fields and pass the
 * result to Synthesizer::Generate; times in seconds become sample positions through Index, and
 * pitch is read from a short window through MeasuredFrequency. A second group feeds JSON to
 * SynthParams::FromJson and checks the fields or the start of the error message. The last test
 * joins both halves by loading the authored recipes from disk and generating each one. The tests
 * share no mutable state, so their order does not matter.
 */
#include "platform/audio/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/pcm_checks.h"

namespace synthesizer_test {

constexpr double kRate = Synthesizer::kSampleRate;

// Sustain is set to 1 so that the level stays flat after the attack and a test hears just what it
// changes. Fields not set here keep the defaults of SynthParams.
SynthParams Tone(Waveform waveform, float start, float end, float duration) {
    SynthParams p;
    p.waveform = waveform;
    p.startFrequency = start;
    p.endFrequency = end;
    p.duration = duration;
    p.sustain = 1.0f;
    return p;
}

// Rounds to the nearest sample, because a product such as 0.15 * kRate can land a hair below a
// whole number and truncation would then pick the sample before.
int Index(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// The window must lie inside the sound, as subspan does not check its bounds. Its length limits
// the precision: 0.1 s at 300 Hz holds 30 cycles, so being off by half a cycle is already an error
// of 1.7 %.
double MeasuredFrequency(const std::vector<int16_t>& pcm, double from, double to) {
    return SignChangeFrequency(std::span(pcm).subspan(Index(from), Index(to) - Index(from)), Synthesizer::kSampleRate);
}

TEST(Synthesizer, SameParametersGiveSameSamples) {
    SynthParams noisy = Tone(Waveform::Noise, 3000, 200, 0.3f);
    noisy.lowPass = 0.4f;
    noisy.seed = 7;
    SynthParams chime = Tone(Waveform::Square, 523.25f, 523.25f, 0.4f);
    chime.arpeggio = {0, 4, 7, 12};
    chime.arpeggioStep = 0.07f;
    chime.vibratoRate = 6;
    chime.vibratoDepth = 0.3f;
    // Generating twice in a row shows up any state carried from one call to the next, such as a
    // noise generator or a phase that is not reset. The two recipes together cover noise, filter,
    // arpeggio and vibrato.
    for (const SynthParams& p : {noisy, chime}) EXPECT_EQ(Synthesizer::Generate(p), Synthesizer::Generate(p));
}

TEST(Synthesizer, NoiseFollowsItsSeed) {
    SynthParams a = Tone(Waveform::Noise, 8000, 8000, 0.1f);
    SynthParams b = a;
    // The seed is the one difference, so both sounds have the same length and the inequality has
    // to come from the sample values.
    b.seed = a.seed + 1;
    EXPECT_NE(Synthesizer::Generate(a), Synthesizer::Generate(b));
}

TEST(Synthesizer, LengthFollowsDuration) {
    for (float duration : {0.001f, 0.05f, 0.25f, 1.0f, 2.5f}) {
        SCOPED_TRACE(duration);
        EXPECT_EQ(Synthesizer::Generate(Tone(Waveform::Sine, 440, 440, duration)).size(),
                  static_cast<size_t>(std::lround(duration * kRate)));
    }
}

class SynthesizerEdges : public testing::TestWithParam<Waveform> {};

// Even with no authored attack or release, sounds fade in and out instead of clicking,
// and never go beyond their volume.
TEST_P(SynthesizerEdges, StartAndEndAtZeroWithinVolume) {
    SynthParams p = Tone(GetParam(), 880, 880, 0.2f);
    p.attack = 0;
    p.release = 0;
    p.volume = 0.9f;
    const std::vector<int16_t> pcm = Synthesizer::Generate(p);
    // 0.9 * 32767 is cut to 29490. The limits below follow from it: 589 for the samples next to
    // the ends, and a peak between 14745 and 29491, where the extra 1 leaves room for rounding up.
    const int full = static_cast<int>(0.9f * 32767);
    EXPECT_EQ(pcm.front(), 0);
    EXPECT_EQ(pcm.back(), 0);
    // A square wave without a fade would jump straight to about 29490 here. Staying below 589
    // proves that the fade is spread over many samples and is not just a zero written over the
    // first one.
    EXPECT_LT(std::abs(pcm[1]), full / 50);
    EXPECT_LT(std::abs(pcm[pcm.size() - 2]), full / 50);
    EXPECT_LE(Peak(pcm), full + 1);
    EXPECT_GT(Peak(pcm), full / 2);
    // -32768 has no positive counterpart in 16 bits, so the samples have to keep to the symmetric
    // range.
    EXPECT_EQ(std::count(pcm.begin(), pcm.end(), int16_t{-32768}), 0);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, SynthesizerEdges,
                         testing::Values(Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw,
                                         Waveform::Noise));

// A square wave is always at full swing, so each sample's size is the envelope itself.
TEST(Synthesizer, EnvelopeFollowsAttackDecaySustainRelease) {
    SynthParams p = Tone(Waveform::Square, 100, 100, 1.0f);
    p.volume = 0.8f;
    p.attack = 0.1f;
    p.decay = 0.1f;
    p.sustain = 0.5f;
    p.release = 0.2f;
    const std::vector<int16_t> pcm = Synthesizer::Generate(p);
    // Attack rises to 1.0 at 0.1 s, decay falls to the sustain level 0.5 at 0.2 s, and that holds
    // until the release starts at 1.0 - 0.2 = 0.8 s. Halfway through a ramp the level is the mean
    // of its ends: 0.75 at 0.15 s and 0.25 at 0.9 s.
    const struct {
        double time;
        double level;
    } points[] = {{0.05, 0.5}, {0.1, 1.0}, {0.15, 0.75}, {0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}, {0.9, 0.25}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.time);
        // Dividing by 0.8 * 32767 takes the volume out again and leaves the envelope between 0 and
        // 1.
        EXPECT_NEAR(std::abs(pcm[Index(point.time)]) / (0.8 * 32767), point.level, 0.01);
    }
    EXPECT_EQ(pcm.back(), 0);
}

TEST(Synthesizer, SweepGlidesInEvenMusicalSteps) {
    const struct { float start, end; } sweeps[] = {{200, 2000}, {2000, 200}};
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.start);
        const std::vector<int16_t> pcm = Synthesizer::Generate(Tone(Waveform::Sine, sweep.start, sweep.end, 1.0f));
        // The frequency at time t is start * (end / start)^t: the middle is the geometric mean.
        const double early = MeasuredFrequency(pcm, 0.05, 0.15);
        const double middle = MeasuredFrequency(pcm, 0.45, 0.55);
        const double late = MeasuredFrequency(pcm, 0.85, 0.95);
        // For 200 to 2000 Hz the middle is 632 Hz; a glide linear in Hz would pass 1100 there, far
        // outside the 4 %.
        EXPECT_NEAR(middle, std::sqrt(sweep.start * sweep.end), 0.04 * middle);
        // The sound lasts 1 s, so the exponent is simply the centre of the window: 0.1 here and
        // 0.9 for the late one. Upwards that gives about 252 and 1589 Hz, downwards the same two
        // swapped.
        EXPECT_NEAR(early, sweep.start * std::pow(sweep.end / sweep.start, 0.1), 0.04 * early);
        EXPECT_NEAR(late, sweep.start * std::pow(sweep.end / sweep.start, 0.9), 0.04 * late);
        if (sweep.end > sweep.start) {
            EXPECT_LT(early, middle);
            EXPECT_LT(middle, late);
        } else {
            EXPECT_GT(early, middle);
            EXPECT_GT(middle, late);
        }
    }
}

TEST(Synthesizer, ArpeggioStepsThroughItsNotesAndHoldsTheLast) {
    SynthParams p = Tone(Waveform::Sine, 300, 300, 0.8f);
    p.arpeggio = {0, 12, 7};
    p.arpeggioStep = 0.2f;
    const std::vector<int16_t> pcm = Synthesizer::Generate(p);
    const double fifth = 300 * std::exp2(7.0 / 12);
    // The notes are semitones above 300 Hz: 0, 12 (an octave, 600) and 7 (about 449.5). Each
    // window keeps 0.05 s away from the note changes at 0.2 and 0.4 s. The last one starts after
    // all three steps are used up, where an arpeggio that started over would give 300 again.
    const struct {
        double from;
        double frequency;
    } windows[] = {{0.05, 300}, {0.25, 600}, {0.45, fifth}, {0.65, fifth}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.from);
        EXPECT_NEAR(MeasuredFrequency(pcm, w.from, w.from + 0.1), w.frequency, 0.03 * w.frequency);
    }
}

TEST(Synthesizer, VibratoSwingsAroundThePitchAtItsRate) {
    SynthParams p = Tone(Waveform::Sine, 4000, 4000, 1.0f);
    p.vibratoRate = 5;
    p.vibratoDepth = 1;
    const std::vector<int16_t> pcm = Synthesizer::Generate(p);
    double lowest = 1e9, highest = 0;
    int upswings = 0;
    bool wasLow = false;
    // A vibrato cycle takes 0.2 s, so ten windows of 20 ms follow each swing, and each holds about
    // 80 cycles of the tone. The last window ends by 0.98 s, inside the sound.
    for (double t = 0.02; t < 0.96; t += 0.02) {
        const double f = MeasuredFrequency(pcm, t, t + 0.02);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
        // An upswing counts only after a window below 3900, and the gap up to 4100 keeps jitter
        // around 4000 from being counted. The first peak, at 0.05 s, has no low before it; those
        // near 0.25, 0.45, 0.65 and 0.85 s make the four.
        if (f < 3900) wasLow = true;
        if (f > 4100 && wasLow) {
            ++upswings;
            wasLow = false;
        }
    }
    // One semitone is 6 %; a 20 ms window averages a little of it away.
    EXPECT_GT(highest, 4180);
    EXPECT_LT(lowest, 3830);
    // Starting on the way up, five cycles a second rise again from below four times.
    EXPECT_NEAR(upswings, 4, 1);
    EXPECT_NEAR(MeasuredFrequency(pcm, 0.02, 0.98), 4000, 40);
}

// The energy of sample-to-sample steps against the whole: the share of high frequencies.
TEST(Synthesizer, LowPassSmoothsNoise) {
    // The ratio does not depend on loudness, so a filter that merely made the noise quieter would
    // not pass. Unrelated neighbouring samples give about 2, a smooth signal comes close to 0.
    auto brightness = [](float lowPass) {
        SynthParams p = Tone(Waveform::Noise, 22050, 22050, 0.5f);
        p.lowPass = lowPass;
        const std::vector<int16_t> pcm = Synthesizer::Generate(p);
        double steps = 0, energy = 0;
        for (size_t i = 1; i < pcm.size(); ++i) {
            // std::pow works in double; the square of a step of up to 65534 would not fit an int.
            steps += std::pow(pcm[i] - pcm[i - 1], 2);
            energy += std::pow(pcm[i], 2);
        }
        return steps / energy;
    };
    EXPECT_LT(brightness(0.5f), 0.3 * brightness(0.0f));
    // Chained with the line above, full filtering has to bring the ratio below 0.09 of the
    // unfiltered one, so the setting must keep working over its upper half too.
    EXPECT_LT(brightness(1.0f), 0.3 * brightness(0.5f));
}

// Apart from duration and vibratoDepth, both 0.5, the numbers differ from each other, so reading
// one field into another shows.
TEST(SynthParamsFromJson, ReadsEveryField) {
    const SynthParams p = SynthParams::FromJson(nlohmann::json::parse(R"({
        "waveform": "triangle", "startFrequency": 300, "endFrequency": 600, "duration": 0.5,
        "volume": 0.25, "attack": 0.01, "decay": 0.02, "sustain": 0.3, "release": 0.04,
        "arpeggio": [0, 4, 7], "arpeggioStep": 0.06, "vibratoRate": 5, "vibratoDepth": 0.5,
        "lowPass": 0.2, "seed": 99 })"));
    EXPECT_EQ(p.waveform, Waveform::Triangle);
    EXPECT_FLOAT_EQ(p.startFrequency, 300);
    EXPECT_FLOAT_EQ(p.endFrequency, 600);
    EXPECT_FLOAT_EQ(p.duration, 0.5f);
    EXPECT_FLOAT_EQ(p.volume, 0.25f);
    EXPECT_FLOAT_EQ(p.attack, 0.01f);
    EXPECT_FLOAT_EQ(p.decay, 0.02f);
    EXPECT_FLOAT_EQ(p.sustain, 0.3f);
    EXPECT_FLOAT_EQ(p.release, 0.04f);
    EXPECT_EQ(p.arpeggio, (std::vector<float>{0, 4, 7}));
    EXPECT_FLOAT_EQ(p.arpeggioStep, 0.06f);
    EXPECT_FLOAT_EQ(p.vibratoRate, 5);
    EXPECT_FLOAT_EQ(p.vibratoDepth, 0.5f);
    EXPECT_FLOAT_EQ(p.lowPass, 0.2f);
    EXPECT_EQ(p.seed, 99u);
}

TEST(SynthParamsFromJson, EndFrequencyDefaultsToStart) {
    const SynthParams p =
        SynthParams::FromJson(nlohmann::json::parse(R"({"waveform": "saw", "startFrequency": 330, "duration": 0.1})"));
    EXPECT_FLOAT_EQ(p.endFrequency, 330);
    EXPECT_TRUE(p.arpeggio.empty());
}

TEST(SynthParamsFromJson, ErrorsNameTheField) {
    const struct {
        const char* extra;  // merged into a valid recipe; null values remove a field
        const char* where;  // how the message starts
    } cases[] = {
        {R"({"waveform": "piano"})", "field 'waveform': "},
        {R"({"waveform": 3})", "field 'waveform': "},
        {R"({"waveform": null})", "field 'waveform': "},
        {R"({"startFrequency": null})", "field 'startFrequency': "},
        {R"({"startFrequency": "high"})", "field 'startFrequency': "},
        {R"({"endFrequency": 0})", "field 'endFrequency': "},
        {R"({"duration": null})", "field 'duration': "},
        {R"({"duration": 0})", "field 'duration': "},
        {R"({"volume": 1.5})", "field 'volume': "},
        {R"({"attack": -0.1})", "field 'attack': "},
        {R"({"sustain": 2})", "field 'sustain': "},
        {R"({"attack": 0.3, "release": 0.3})", "field 'release': "},
        {R"({"arpeggio": "0,4,7", "arpeggioStep": 0.1})", "field 'arpeggio': "},
        {R"({"arpeggio": [0, "4"], "arpeggioStep": 0.1})", "field 'arpeggio[1]': "},
        {R"({"arpeggio": [0, 4]})", "field 'arpeggioStep': "},
        {R"({"arpeggioStep": 0})", "field 'arpeggioStep': "},
        {R"({"vibratoDepth": 20})", "field 'vibratoDepth': "},
        {R"({"vibratoRate": true})", "field 'vibratoRate': "},
        {R"({"lowPass": 2})", "field 'lowPass': "},
        {R"({"seed": -1})", "field 'seed': "},
        {R"({"seed": 1.5})", "field 'seed': "},
        {R"({"volumme": 0.5})", "field 'volumme': unknown field (did you mean 'volume'?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        nlohmann::json recipe = {{"waveform", "sine"}, {"startFrequency", 440}, {"duration", 0.5}};
        // Each case starts from a valid recipe and the patch replaces or adds fields, so the
        // reported field is the one at fault. With attack and release both 0.3, each fits the 0.5
        // s alone but their sum of 0.6 does not.
        recipe.merge_patch(nlohmann::json::parse(c.extra));
        try {
            SynthParams::FromJson(recipe);
            ADD_FAILURE() << "accepted " << recipe.dump();
        } catch (const std::runtime_error& e) {
            // rfind with position 0 can match only at the very start, so the field has to come
            // first in the message.
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
}

TEST(SynthParamsFromJson, RejectsARecipeThatIsNotAnObject) {
    EXPECT_THROW(SynthParams::FromJson(nlohmann::json::array({1, 2})), std::runtime_error);
}

// Every authored recipe loads and gives a sound that is audible and click-free.
TEST(AuthoredSounds, EveryRecipeLoadsAndSounds) {
    std::ifstream file(GR_SOURCE_CONTENT "/audio/sounds.json");
    ASSERT_TRUE(file.is_open());
    // The assignment copies the items, which matters because at() refers into a parsed document
    // that is gone after this statement.
    const nlohmann::json items = nlohmann::json::parse(file).at("items");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(items.empty());
    for (const auto& [name, recipe] : items.items()) {
        SCOPED_TRACE(name);
        SynthParams p;
        ASSERT_NO_THROW(p = SynthParams::FromJson(recipe));
        const std::vector<int16_t> pcm = Synthesizer::Generate(p);
        EXPECT_EQ(pcm.front(), 0);
        EXPECT_EQ(pcm.back(), 0);
        EXPECT_GT(Peak(pcm), 0.1 * 32767);
    }
}

}  // namespace synthesizer_test
