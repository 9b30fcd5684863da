/*
 * Turns a JSON recipe into samples. Describe declares the fields with their ranges, FromJson loads
 * them and checks the rules between fields, and Generate renders the sound one sample at a time.
 * For each sample it adds glide, arpeggio and vibrato up as semitones, passes the wave through the
 * low-pass, envelope and volume, and then moves the phase on by the resulting frequency. Generate
 * guards its inputs again because a SynthParams can also be filled in by hand.
 */
#include "platform/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/load_context.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// One-pole smoothing coefficient at lowPass = 1: a cutoff of roughly 140 Hz.
constexpr float kStrongestSmoothing = 0.02f;
// Shortest fade in and out; a sound that starts or stops at full level clicks.
constexpr float kMinEdgeSeconds = 0.002f;

std::string Text(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

// xorshift32: tiny, and the same on every platform and standard library.
float NextNoise(uint32_t& state) {
    // The state must not be zero, as shifts and xors would keep it there for good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Keeps the upper 24 bits, which a float holds exactly: 0 gives -1, 8388608 gives 0, and the
    // largest value stays just under 1.
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Expects phase in 0..1. Triangle runs 0, 1, 0, -1 at phases 0, 0.25, 0.5 and 0.75; saw climbs to
// 1 and jumps to -1 at the middle. Both start at zero, as sine does.
float WaveAt(Waveform waveform, double phase, float noise) {
    switch (waveform) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
        case Waveform::Saw: return static_cast<float>(phase < 0.5 ? 2 * phase : 2 * phase - 2);
        case Waveform::Noise: return noise;
    }
    return 0.0f;
}

// Level 0..1 of sample i of count: attack, decay to the sustain level, then the release,
// which reaches exactly zero on the last sample.
double EnvelopeAt(const SynthParams& p, int i, int count) {
    const double rate = Synthesizer::kSampleRate;
    const double attack = std::max(p.attack, kMinEdgeSeconds) * rate;
    const double decay = std::max(p.decay, 0.0f) * rate;
    const double sustain = std::clamp(p.sustain, 0.0f, 1.0f);
    const double last = count - 1;
    // For 0.2 s with a release of 0.05 s, last is 8819 and the release starts at 6614. A release
    // longer than the sound starts at 0.
    const double releaseStart = std::max(0.0, last - std::max(p.release, kMinEdgeSeconds) * rate);
    const auto beforeRelease = [&](double x) {
        if (x < attack) return x / attack;
        // With sustain 0.7, the level halfway through the decay is 0.85. A decay of 0 never gets
        // here, so nothing is divided by zero.
        if (x < attack + decay) return 1 - (1 - sustain) * (x - attack) / decay;
        return sustain;
    };
    if (i < releaseStart) return beforeRelease(i);
    // Reached with a single sample, where the release has no length to divide by.
    if (last <= releaseStart) return 0.0;
    // Fades from the level reached at the release start, so there is no jump even when the release
    // cuts the attack or decay short.
    return beforeRelease(releaseStart) * (last - i) / (last - releaseStart);
}

}  // namespace

void SynthParams::Describe(Fields& f) {
    // A range sees one value only; rules that tie fields together belong in FromJson.
    f.Add("waveform", &SynthParams::waveform)
        .Required()
        .Doc("sine, square, triangle, saw or noise")
        .Add("startFrequency", &SynthParams::startFrequency)
        .Required()
        .Range(1, 22050)
        .Doc("Hz at the start of the glide (evenly in musical steps over the duration); for noise, how often a new value is drawn")
        .Add("endFrequency", &SynthParams::endFrequency)
        .Range(1, 22050)
        .Doc("Hz at the end of the glide; the start frequency when not given")
        .Add("duration", &SynthParams::duration)
        .Required()
        .Range(0.001, 10)
        .Doc("seconds")
        .Add("volume", &SynthParams::volume)
        .Range(0, 1)
        .Doc("0..1 of full scale")
        .Add("attack", &SynthParams::attack)
        .Range(0, 10)
        .Doc("seconds to full level")
        .Add("decay", &SynthParams::decay)
        .Range(0, 10)
        .Doc("seconds from full level to the sustain level")
        .Add("sustain", &SynthParams::sustain)
        .Range(0, 1)
        .Doc("level 0..1 held until the release")
        .Add("release", &SynthParams::release)
        .Range(0, 10)
        .Doc("seconds of fade at the end of the duration")
        .Add("arpeggio", &SynthParams::arpeggio)
        .Range(-48, 48)
        .Doc("notes in semitones above the sweep, each held for arpeggioStep seconds; the last holds to the end")
        .Add("arpeggioStep", &SynthParams::arpeggioStep)
        .Range(0.001, 10)
        .Doc("seconds each arpeggio note is held; needed with more than one note")
        .Add("vibratoRate", &SynthParams::vibratoRate)
        .Range(0, 50)
        .Doc("Hz")
        .Add("vibratoDepth", &SynthParams::vibratoDepth)
        .Range(0, 12)
        .Doc("semitones")
        .Add("lowPass", &SynthParams::lowPass)
        .Range(0, 1)
        .Doc("0 = off, 1 = strongest smoothing")
        .Add("seed", &SynthParams::seed)
        .Doc("start of the noise sequence");
}

SynthParams SynthParams::FromJson(const nlohmann::json& j) {
    SynthParams p;
    LoadContext ctx;
    FieldsOf<SynthParams>().LoadObject(p, j, ctx);
    // Rules between fields, named by the field an author would change.
    auto fail = [&](const char* field, const std::string& what) {
        auto scope = ctx.EnterField(field);
        throw ContentError(ctx.Where() + ": " + what, true);
    };
    // Without this the member's default of 440 would stand, and a recipe starting at 880 would
    // glide down an octave.
    if (!j.contains("endFrequency")) p.endFrequency = p.startFrequency;
    if (p.attack + p.release > p.duration)
        fail("release", "attack + release (" + Text(p.attack + p.release) + " s) is longer than the duration (" +
                            Text(p.duration) + " s)");
    // The default step of 0 makes Generate hold the first note throughout, so the other notes
    // would never sound.
    if (p.arpeggio.size() > 1 && !j.contains("arpeggioStep")) fail("arpeggioStep", "needed when 'arpeggio' has more than one note");
    return p;
}

std::vector<int16_t> Synthesizer::Generate(const SynthParams& p) {
    // Written as negations so that NaN is refused too; the logarithm below needs a positive ratio.
    if (!(p.duration > 0) || !(p.startFrequency > 0) || !(p.endFrequency > 0)) return {};
    const int count = static_cast<int>(std::lround(p.duration * kSampleRate));
    std::vector<int16_t> pcm(count);

    // 440 to 880 Hz is 12 semitones, 880 to 440 is -12.
    const double sweepSemitones = 12 * std::log2(static_cast<double>(p.endFrequency) / p.startFrequency);
    // lowPass 0 gives 1, which passes the wave unchanged; 0.5 gives about 0.14 and 1 gives 0.02.
    const float smoothing = std::pow(kStrongestSmoothing, std::clamp(p.lowPass, 0.0f, 1.0f));
    // Spreads neighbouring seeds apart; xorshift must not start at zero.
    uint32_t noiseState = p.seed * 2654435761u + 0x6D2B79F5u;
    if (noiseState == 0) noiseState = 1;

    float noise = NextNoise(noiseState);
    float filtered = 0;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Dividing by count - 1 puts the last sample exactly on the end frequency; a single sample
        // would divide by zero.
        double semitones = count > 1 ? sweepSemitones * i / (count - 1) : 0;
        if (!p.arpeggio.empty()) {
            // Notes 0, 4, 7 with a step of 0.05 s: at 0.12 s the index is 2, at 0.19 s it is 3 and
            // the next line holds it at 2.
            const size_t step = p.arpeggioStep > 0 ? static_cast<size_t>(t / p.arpeggioStep) : 0;
            semitones += p.arpeggio[std::min(step, p.arpeggio.size() - 1)];
        }
        semitones += p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t);

        filtered += smoothing * (WaveAt(p.waveform, phase, noise) - filtered);
        const double value = filtered * EnvelopeAt(p, i, count) * p.volume * 32767.0;
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(value), -32767L, 32767L));

        // The phase is accumulated, not computed from t, so a change of frequency bends the wave
        // without a jump. 440 Hz raised by 12 semitones adds 880 / 44100 of a cycle.
        phase += p.startFrequency * std::exp2(semitones / 12) / kSampleRate;
        if (phase >= 1) {
            // One step can span several cycles: 22050 Hz raised by 48 semitones moves 8 per
            // sample, so subtracting 1 would not be enough.
            phase -= std::floor(phase);
            // One new value per cycle is what makes the frequency set the noise's draw rate.
            noise = NextNoise(noiseState);
        }
    }
    return pcm;
}
