#pragma once
// The game's way to play sounds: every item of the recipe file is synthesised once at
// start into the backend, then played by name. Each play and pitch change is recorded in
// the run's journal ("audio"), so headless runs show what would have been heard. Without
// Init (tests) every id plays, with the journal only. The backend and its sounds belong to the
// current run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_state.h"
#include "platform/audio/playing_audio.h"

class AudioToolkit {
public:
    // Synthesises the recipes of `recipesFile` ({"items": {id: recipe}}) into `backend`; a null
    // backend (no sound device) is replaced by a silent one. Throws ContentError naming the file
    // and item, leaving the toolkit as it was.
    static void Init(std::unique_ptr<AudioBackend> backend, const std::string& recipesFile);
    static void Shutdown();
    static bool Initialized();

    // An unknown id is logged as an error and gives an inert handle.
    static PlayingAudio Play(const std::string& id);
    // Plays at `position` (world metres); the sound stays there.
    static PlayingAudio Play(const std::string& id, glm::vec3 position);
    static void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    // Once a frame with the real frame time: moves a silent backend's clock on, frees ended voices.
    static void Update(float unscaledDelta);
    // The game went to the background (true) or came back: the backend stops playing or plays on.
    static void SetSuspended(bool suspended);
    // Where the toolkit finds the current run's state and journal: the scene, which owns both,
    // sets it once, so this server never reaches for the engine. Unset: no run, nothing recorded.
    static void SetRunSource(AudioRun (*source)());

private:
    friend class PlayingAudio;
    static PlayingAudio Start(const std::string& id, bool positional, glm::vec3 position);
    static void SetPitch(const PlayingAudio& audio, float pitch);
    static bool IsPlaying(const PlayingAudio& audio);
    static void Stop(const PlayingAudio& audio);
    // The backend that started `audio`, while it is still the toolkit's; else null.
    static AudioBackend* BackendOf(const PlayingAudio& audio);
};
