/*
 * Synthesises every recipe into a backend, then turns calls by sound name into backend voices and
 * journal entries. The state is looked up through the installed run source at each use, so
 * SetRunSource has to come before Init. Start stamps each handle with the current session number,
 * and SetPitch, Stop and IsPlaying reach the backend only through BackendOf, which checks that
 * stamp. Journal entries are written whether or not a backend took the call.
 */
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
#include "platform/core/journal.h"
#include "platform/core/log.h"

namespace {

AudioRun (*runSource)() = nullptr;

AudioRun Run() { return runSource ? runSource() : AudioRun{}; }

AudioState* state() { return Run().state; }

AudioBackend* backend() {
    AudioState* s = state();
    return s ? s->backend.get() : nullptr;
}

bool Journaling() {
    Journal* journal = Run().journal;
    return journal && journal->Recording();
}

// Dereferences the journal unchecked, so callers test Journaling() first.
void AddToJournal(nlohmann::json entry) { Run().journal->Record("audio", std::move(entry)); }

}  // namespace

void AudioToolkit::SetRunSource(AudioRun (*source)()) { runSource = source; }

void AudioToolkit::Init(std::unique_ptr<AudioBackend> backend, const std::string& recipesFile) {
    // Reading comes before any change to the state: a bad recipe throws here and the previous
    // backend plays on.
    const auto recipes = SoundRecipes::Read(recipesFile);
    if (!backend) backend = std::make_unique<SilentBackend>();
    std::unordered_set<std::string> sounds;
    for (const auto& [id, params] : recipes) {
        backend->LoadBuffer(id, Synthesizer::Generate(params), Synthesizer::kSampleRate);
        sounds.insert(id);
    }
    AudioState* s = state();
    if (!s) throw std::logic_error("audio: no run to hold the backend");
    // Taken before the move below, after which backend.get() would be null. The cast gives null
    // for a real device, and Update then leaves the clock alone.
    s->silent = dynamic_cast<SilentBackend*>(backend.get());
    s->backend = std::move(backend);
    s->sounds = std::move(sounds);
    ++s->session;
}

void AudioToolkit::Shutdown() {
    AudioState* s = state();
    if (!s) return;
    s->backend.reset();
    // It points into the backend just destroyed, so the two are cleared together.
    s->silent = nullptr;
    s->sounds.clear();
    ++s->session;
}

bool AudioToolkit::Initialized() { return backend() != nullptr; }

void AudioToolkit::SetSuspended(bool suspended) {
    if (AudioBackend* b = backend()) b->SetSuspended(suspended);
}

PlayingAudio AudioToolkit::Play(const std::string& id) { return Start(id, false, glm::vec3(0.0f)); }

PlayingAudio AudioToolkit::Play(const std::string& id, glm::vec3 position) { return Start(id, true, position); }

PlayingAudio AudioToolkit::Start(const std::string& id, bool positional, glm::vec3 position) {
    AudioState* s = state();
    AudioBackend* b = s ? s->backend.get() : nullptr;
    // Ids are checked only against a backend's sounds; with no backend any id passes and gets
    // voice -1.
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
    return PlayingAudio(id, voice, s ? s->session : 0);
}

AudioBackend* AudioToolkit::BackendOf(const PlayingAudio& audio) {
    AudioState* s = state();
    // Session 3's voice 5 may be a different sound in session 4, so the stamp must match before
    // the voice number means anything. Voice -1 never started.
    return s && s->backend && audio.session_ == s->session && audio.voice_ >= 0 ? s->backend.get() : nullptr;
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
    AudioState* s = state();
    if (!s) return;
    // The clock moves before Update looks for ended voices, so a voice that runs out in this frame
    // is freed in this frame.
    if (s->silent) s->silent->Advance(unscaledDelta);
    if (s->backend) s->backend->Update();
}
