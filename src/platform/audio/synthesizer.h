#pragma once
// Every sound of the game is made here at load time from a short recipe, so no audio
// files ship with the game.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/describable.h"
#include "platform/core/enum_names.h"

class Fields;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

template <>
struct EnumNames<Waveform> {
    static constexpr std::pair<Waveform, std::string_view> values[] = {
        {Waveform::Sine, "sine"}, {Waveform::Square, "square"}, {Waveform::Triangle, "triangle"},
        {Waveform::Saw, "saw"},   {Waveform::Noise, "noise"},
    };
};

struct SynthParams : Describable {
    Waveform waveform = Waveform::Sine;
    // Hz; the pitch glides from start to end over the duration, evenly in musical steps.
    // For noise it is how often a new random value is drawn.
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    float duration = 0.2f;  // seconds
    float volume = 0.5f;    // 0..1 of full scale
    // Envelope: seconds, except sustain (a level 0..1). Release is the last part of the duration.
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // Notes in semitones above the sweep, each held for arpeggioStep seconds; the last holds to the end.
    std::vector<float> arpeggio;
    float arpeggioStep = 0.0f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float lowPass = 0.0f;       // 0 = off, 1 = strongest smoothing
    uint32_t seed = 1;          // noise

    static void Describe(Fields& f);
    // Reads an authored recipe; throws a ContentError "field 'x': ..." naming the bad field.
    static SynthParams FromJson(const nlohmann::json& j);
};

class Synthesizer {
public:
    static constexpr int kSampleRate = 44100;

    // Mono 16-bit PCM at kSampleRate. The same parameters always give the same samples.
    static std::vector<int16_t> Generate(const SynthParams& params);
};
