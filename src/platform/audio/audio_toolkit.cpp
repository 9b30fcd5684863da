#include "platform/audio/audio_toolkit.h"

#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/silent_backend.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/synthesizer.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace {

struct ToolkitState {
    std::unique_ptr<AudioBackend> backend;
    SilentBackend* silent = nullptr;  // the backend again, when its clock is ours to move
    std::unordered_set<std::string> sounds;
    // Bumped by every Init and Shutdown, so a handle never steers another backend's voice.
    uint32_t session = 0;
};

ToolkitState& state() {
    static ToolkitState s;
    return s;
}

void AddToJournal(nlohmann::json entry) {
    if (Engine::HasCurrent()) Engine::Current().journal().Record("audio", std::move(entry));
}

}  // namespace

void AudioToolkit::Init(std::unique_ptr<AudioBackend> backend, const std::string& recipesFile) {
    const auto recipes = SoundRecipes::Read(recipesFile);
    if (!backend) backend = std::make_unique<SilentBackend>();
    std::unordered_set<std::string> sounds;
    for (const auto& [id, params] : recipes) {
        backend->LoadBuffer(id, Synthesizer::Generate(params), Synthesizer::kSampleRate);
        sounds.insert(id);
    }
    ToolkitState& s = state();
    s.silent = dynamic_cast<SilentBackend*>(backend.get());
    s.backend = std::move(backend);
    s.sounds = std::move(sounds);
    ++s.session;
}

void AudioToolkit::Shutdown() {
    ToolkitState& s = state();
    s.backend.reset();
    s.silent = nullptr;
    s.sounds.clear();
    ++s.session;
}

bool AudioToolkit::Initialized() { return state().backend != nullptr; }

PlayingAudio AudioToolkit::Play(const std::string& id) { return Start(id, false, glm::vec3(0.0f)); }

PlayingAudio AudioToolkit::Play(const std::string& id, const Transform& transform) {
    return Start(id, true, transform.position());
}

PlayingAudio AudioToolkit::Start(const std::string& id, bool positional, glm::vec3 position) {
    ToolkitState& s = state();
    if (s.backend && !s.sounds.contains(id)) {
        Log::Error("audio: no sound named '" + id + "'");
        return {};
    }
    const int voice = s.backend ? s.backend->Play(id, positional, position, 1.0f, 1.0f) : -1;
    nlohmann::json entry = {{"id", id}, {"pitch", 1.0f}};
    if (positional) entry["position"] = {position.x, position.y, position.z};
    AddToJournal(std::move(entry));
    return PlayingAudio(id, voice, s.session);
}

void AudioToolkit::SetPitch(const PlayingAudio& audio, float pitch) {
    ToolkitState& s = state();
    if (s.backend && audio.session_ == s.session && audio.voice_ >= 0) s.backend->SetPitch(audio.voice_, pitch);
    AddToJournal({{"id", audio.id_}, {"setPitch", pitch}});
}

void AudioToolkit::Stop(const PlayingAudio& audio) {
    ToolkitState& s = state();
    if (s.backend && audio.session_ == s.session && audio.voice_ >= 0) s.backend->Stop(audio.voice_);
    AddToJournal({{"id", audio.id_}, {"stop", true}});
}

bool AudioToolkit::IsPlaying(const PlayingAudio& audio) {
    ToolkitState& s = state();
    return s.backend && audio.session_ == s.session && audio.voice_ >= 0 && s.backend->IsPlaying(audio.voice_);
}

void AudioToolkit::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    if (ToolkitState& s = state(); s.backend) s.backend->SetListener(position, forward, up);
}

void AudioToolkit::Update(float unscaledDelta) {
    ToolkitState& s = state();
    if (s.silent) s.silent->Advance(unscaledDelta);
    if (s.backend) s.backend->Update();
}
