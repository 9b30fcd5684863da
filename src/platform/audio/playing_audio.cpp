/*
 * Passes calls to the toolkit for valid handles only; an inert handle does nothing and reads as
 * not playing.
 */
#include "platform/audio/playing_audio.h"

#include "platform/audio/audio_toolkit.h"

void PlayingAudio::SetPitch(float pitch) {
    if (valid_) AudioToolkit::SetPitch(*this, pitch);
}

void PlayingAudio::Stop() {
    if (valid_) AudioToolkit::Stop(*this);
}

bool PlayingAudio::IsPlaying() const { return valid_ && AudioToolkit::IsPlaying(*this); }
