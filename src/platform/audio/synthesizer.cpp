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

#include "platform/content/json_file.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// One-pole smoothing coefficient at lowPass = 1: a cutoff of roughly 140 Hz.
constexpr float kStrongestSmoothing = 0.02f;
// Shortest fade in and out; a sound that starts or stops at full level clicks.
constexpr float kMinEdgeSeconds = 0.002f;

constexpr std::pair<Waveform, std::string_view> kWaveforms[] = {
    {Waveform::Sine, "sine"}, {Waveform::Square, "square"}, {Waveform::Triangle, "triangle"},
    {Waveform::Saw, "saw"},   {Waveform::Noise, "noise"},
};

constexpr std::string_view kFields[] = {
    "waveform", "startFrequency", "endFrequency", "duration",    "volume",       "attack",  "decay", "sustain",
    "release",  "arpeggio",       "arpeggioStep", "vibratoRate", "vibratoDepth", "lowPass", "seed",
};

[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw std::runtime_error("field '" + field + "': " + what);
}

std::string Text(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

float CheckNumber(const nlohmann::json& v, const std::string& field, double lo, double hi) {
    if (!v.is_number()) Fail(field, "expected a number, got " + JsonFile::Quote(v));
    const double x = v.get<double>();
    if (!(x >= lo && x <= hi))
        Fail(field, "expected a number from " + Text(lo) + " to " + Text(hi) + ", got " + JsonFile::Quote(v));
    return static_cast<float>(x);
}

float ReadNumber(const nlohmann::json& j, const char* field, double lo, double hi, float fallback) {
    const auto it = j.find(field);
    return it == j.end() ? fallback : CheckNumber(*it, field, lo, hi);
}

const nlohmann::json& Required(const nlohmann::json& j, const char* field) {
    const auto it = j.find(field);
    if (it == j.end()) Fail(field, "missing");
    return *it;
}

Waveform ReadWaveform(const nlohmann::json& v) {
    if (v.is_string()) {
        for (const auto& [waveform, name] : kWaveforms)
            if (v.get<std::string>() == name) return waveform;
    }
    Fail("waveform", "expected one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\", got " + JsonFile::Quote(v));
}

uint32_t ReadSeed(const nlohmann::json& v) {
    const bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0;
    if (!v.is_number_integer() || negative || v.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
        Fail("seed", "expected a whole number from 0 to 4294967295, got " + JsonFile::Quote(v));
    return static_cast<uint32_t>(v.get<uint64_t>());
}

std::vector<float> ReadArpeggio(const nlohmann::json& v) {
    if (!v.is_array()) Fail("arpeggio", "expected a list of semitone steps, got " + JsonFile::Quote(v));
    std::vector<float> notes;
    for (size_t i = 0; i < v.size(); ++i)
        notes.push_back(CheckNumber(v[i], "arpeggio[" + std::to_string(i) + "]", -48, 48));
    return notes;
}

// xorshift32: tiny, and the same on every platform and standard library.
float NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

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
    const double releaseStart = std::max(0.0, last - std::max(p.release, kMinEdgeSeconds) * rate);
    const auto beforeRelease = [&](double x) {
        if (x < attack) return x / attack;
        if (x < attack + decay) return 1 - (1 - sustain) * (x - attack) / decay;
        return sustain;
    };
    if (i < releaseStart) return beforeRelease(i);
    if (last <= releaseStart) return 0.0;
    return beforeRelease(releaseStart) * (last - i) / (last - releaseStart);
}

}  // namespace

SynthParams SynthParams::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("sound recipe: expected an object, got " + JsonFile::Quote(j));
    for (const auto& item : j.items()) {
        if (std::find(std::begin(kFields), std::end(kFields), item.key()) == std::end(kFields))
            Fail(item.key(), "unknown field");
    }

    SynthParams p;
    p.waveform = ReadWaveform(Required(j, "waveform"));
    p.startFrequency = CheckNumber(Required(j, "startFrequency"), "startFrequency", 1, 22050);
    p.endFrequency = ReadNumber(j, "endFrequency", 1, 22050, p.startFrequency);
    p.duration = CheckNumber(Required(j, "duration"), "duration", 0.001, 10);
    p.volume = ReadNumber(j, "volume", 0, 1, p.volume);
    p.attack = ReadNumber(j, "attack", 0, 10, p.attack);
    p.decay = ReadNumber(j, "decay", 0, 10, p.decay);
    p.sustain = ReadNumber(j, "sustain", 0, 1, p.sustain);
    p.release = ReadNumber(j, "release", 0, 10, p.release);
    if (p.attack + p.release > p.duration)
        Fail("release", "attack + release (" + Text(p.attack + p.release) + " s) is longer than the duration (" +
                            Text(p.duration) + " s)");
    if (const auto it = j.find("arpeggio"); it != j.end()) p.arpeggio = ReadArpeggio(*it);
    p.arpeggioStep = ReadNumber(j, "arpeggioStep", 0.001, 10, p.arpeggioStep);
    if (p.arpeggio.size() > 1 && !j.contains("arpeggioStep"))
        Fail("arpeggioStep", "needed when 'arpeggio' has more than one note");
    p.vibratoRate = ReadNumber(j, "vibratoRate", 0, 50, p.vibratoRate);
    p.vibratoDepth = ReadNumber(j, "vibratoDepth", 0, 12, p.vibratoDepth);
    p.lowPass = ReadNumber(j, "lowPass", 0, 1, p.lowPass);
    if (const auto it = j.find("seed"); it != j.end()) p.seed = ReadSeed(*it);
    return p;
}

std::vector<int16_t> Synthesizer::Generate(const SynthParams& p) {
    if (!(p.duration > 0) || !(p.startFrequency > 0) || !(p.endFrequency > 0)) return {};
    const int count = static_cast<int>(std::lround(p.duration * kSampleRate));
    std::vector<int16_t> pcm(count);

    const double sweepSemitones = 12 * std::log2(static_cast<double>(p.endFrequency) / p.startFrequency);
    const float smoothing = std::pow(kStrongestSmoothing, std::clamp(p.lowPass, 0.0f, 1.0f));
    // Spreads neighbouring seeds apart; xorshift must not start at zero.
    uint32_t noiseState = p.seed * 2654435761u + 0x6D2B79F5u;
    if (noiseState == 0) noiseState = 1;

    float noise = NextNoise(noiseState);
    float filtered = 0;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double semitones = count > 1 ? sweepSemitones * i / (count - 1) : 0;
        if (!p.arpeggio.empty()) {
            const size_t step = p.arpeggioStep > 0 ? static_cast<size_t>(t / p.arpeggioStep) : 0;
            semitones += p.arpeggio[std::min(step, p.arpeggio.size() - 1)];
        }
        semitones += p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t);

        filtered += smoothing * (WaveAt(p.waveform, phase, noise) - filtered);
        const double value = filtered * EnvelopeAt(p, i, count) * p.volume * 32767.0;
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(value), -32767L, 32767L));

        phase += p.startFrequency * std::exp2(semitones / 12) / kSampleRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            noise = NextNoise(noiseState);
        }
    }
    return pcm;
}
