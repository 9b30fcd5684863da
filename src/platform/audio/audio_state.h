#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/audio/audio_backend.h"

class Journal;
class SilentBackend;

// What the audio toolkit keeps for one run. The engine owns it, so a new run (each test)
// starts with no backend of an old one.
struct AudioState {
    std::unique_ptr<AudioBackend> backend;   // none: sounds go to the journal only
    SilentBackend* silent = nullptr;         // the backend again, when its clock is ours to move
    std::unordered_set<std::string> sounds;  // the ids the backend holds
    uint32_t session = 0;  // bumped by every Init and Shutdown: a handle never steers another backend's voice
};

// The current run's audio state and journal; both null between runs.
struct AudioRun {
    AudioState* state = nullptr;
    Journal* journal = nullptr;
};
