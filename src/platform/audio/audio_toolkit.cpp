#include "platform/audio/audio_toolkit.h"

#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/silent_backend.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/synthesizer.h"
#include "platform/core/content_error.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace {

// The engine's, so a new engine (each run, each test) starts with no backend of an old one.
KitState* state() { return Engine::HasCurrent() ? &Engine::Current().kits() : nullptr; }

AudioBackend* backend() {
    KitState* s = state();
    return s ? s->audioBackend.get() : nullptr;
}

bool Journaling() { return Engine::HasCurrent() && Engine::Current().journal().Recording(); }

void AddToJournal(nlohmann::json entry) { Engine::Current().journal().Record("audio", std::move(entry)); }

}  // namespace

void AudioToolkit::Init(std::unique_ptr<AudioBackend> backend, const std::string& recipesFile) {
    const auto recipes = SoundRecipes::Read(recipesFile);
    if (!backend) backend = std::make_unique<SilentBackend>();
    std::unordered_set<std::string> sounds;
    for (const auto& [id, params] : recipes) {
        backend->LoadBuffer(id, Synthesizer::Generate(params), Synthesizer::kSampleRate);
        sounds.insert(id);
    }
    KitState& s = Engine::Current().kits();
    s.silentAudio = dynamic_cast<SilentBackend*>(backend.get());
    s.audioBackend = std::move(backend);
    s.sounds = std::move(sounds);
    ++s.audioSession;
}

void AudioToolkit::Shutdown() {
    KitState* s = state();
    if (!s) return;
    s->audioBackend.reset();
    s->silentAudio = nullptr;
    s->sounds.clear();
    ++s->audioSession;
}

bool AudioToolkit::Initialized() { return backend() != nullptr; }

void AudioToolkit::SetSuspended(bool suspended) {
    if (AudioBackend* b = backend()) b->SetSuspended(suspended);
}

PlayingAudio AudioToolkit::Play(const std::string& id) { return Start(id, false, glm::vec3(0.0f)); }

PlayingAudio AudioToolkit::Play(const std::string& id, const Transform& transform) {
    return Start(id, true, transform.position());
}

PlayingAudio AudioToolkit::Start(const std::string& id, bool positional, glm::vec3 position) {
    KitState* s = state();
    AudioBackend* b = backend();
    if (b && !s->sounds.contains(id)) {
        Log::Error("audio: no sound named '" + id + "'");
        return {};
    }
    const int voice = b ? b->Play(id, positional, position, 1.0f, 1.0f) : -1;
    if (Journaling()) {
        nlohmann::json entry = {{"id", id}, {"pitch", 1.0f}};
        if (positional) entry["position"] = {position.x, position.y, position.z};
        AddToJournal(std::move(entry));
    }
    return PlayingAudio(id, voice, s ? s->audioSession : 0);
}

AudioBackend* AudioToolkit::BackendOf(const PlayingAudio& audio) {
    KitState* s = state();
    return s && s->audioBackend && audio.session_ == s->audioSession && audio.voice_ >= 0 ? s->audioBackend.get()
                                                                                         : nullptr;
}

void AudioToolkit::SetPitch(const PlayingAudio& audio, float pitch) {
    if (AudioBackend* b = BackendOf(audio)) b->SetPitch(audio.voice_, pitch);
    if (Journaling()) AddToJournal({{"id", audio.id_}, {"setPitch", pitch}});
}

void AudioToolkit::Stop(const PlayingAudio& audio) {
    if (AudioBackend* b = BackendOf(audio)) b->Stop(audio.voice_);
    if (Journaling()) AddToJournal({{"id", audio.id_}, {"stop", true}});
}

bool AudioToolkit::IsPlaying(const PlayingAudio& audio) {
    AudioBackend* b = BackendOf(audio);
    return b && b->IsPlaying(audio.voice_);
}

void AudioToolkit::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    if (AudioBackend* b = backend()) b->SetListener(position, forward, up);
}

void AudioToolkit::Update(float unscaledDelta) {
    KitState* s = state();
    if (!s) return;
    if (s->silentAudio) s->silentAudio->Advance(unscaledDelta);
    if (s->audioBackend) s->audioBackend->Update();
}
