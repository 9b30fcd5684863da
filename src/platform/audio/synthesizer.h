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
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    float duration = 0.2f;
    float volume = 0.5f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    std::vector<float> arpeggio;
    float arpeggioStep = 0.0f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    float lowPass = 0.0f;
    uint32_t seed = 1;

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
