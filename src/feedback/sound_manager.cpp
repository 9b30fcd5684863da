/*
 * Plays effects and music subject to two saved switches. Awake loads the switches, Update restarts
 * the music loop whenever it is not playing, and LateUpdate places the listener at the main
 * camera. Effects go straight to the audio toolkit, except those with a rising pitch, which look
 * up a tracker for their audio id to learn the pitch of the next play.
 */
#include "feedback/sound_manager.h"

#include "feedback/sound_pitch_updator.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/transform.h"

void SoundManager::Awake() {
    Manager<SoundManager>::Awake();
    // The authored value is passed in as the default, and the doc text of the field gives a saved
    // switch precedence over it.
    useSound = soundSetting.Read(useSound);
    useMusic = musicSetting.Read(useMusic);
}

void SoundManager::Update() {
    // Without a backend nothing is heard, so nothing is started either.
    if (useMusic && !musicId.empty() && AudioToolkit::Initialized() && !music_.IsPlaying()) music_ = AudioToolkit::Play(musicId);
}

void SoundManager::LateUpdate() {
    // Heard from the camera, after it has moved: a sound by the runner keeps its loudness all
    // the way down the track.
    if (const Camera* camera = Camera::main()) {
        const Transform& eye = camera->transform();
        AudioToolkit::SetListener(eye.position(), eye.forward(), eye.up());
    }
}

void SoundManager::ToggleSound() {
    useSound = !useSound;
    // Written on each flip, so the saved switch matches the one in use.
    soundSetting.Write(useSound);
}

void SoundManager::ToggleMusic() {
    useMusic = !useMusic;
    musicSetting.Write(useMusic);
    // Switching off has to stop the running loop and drop its handle. Switching on starts nothing
    // here, because the next Update finds no music playing and starts it.
    if (!useMusic) {
        music_.Stop();
        music_ = {};
    }
}

void SoundManager::PlayClick() { Play(clickId); }

void SoundManager::Play(const std::string& audioId) {
    // Played without a position, unlike PlayAudio.
    if (useSound) AudioToolkit::Play(audioId);
}

void SoundManager::PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                      float maxPitch, float timeToReset) {
    if (!useSound) return;  // the tracker is left as it was: nothing was heard
    _playingAudio = AudioToolkit::Play(audioId);
    SoundPitchUpdator& tracker = TrackerFor(audioId, defaultPitch, pitchIncrease, maxPitch, timeToReset);
    // The pitch is applied before it is raised, so this play uses the tracker's present value and
    // the increase is heard from the next one.
    _playingAudio.SetPitch(tracker.currentPitch);
    tracker.IncreasePitch();
}

// The position is read once, at the moment of the call.
void SoundManager::PlayAudio(const std::string& audioId, Transform& transform) {
    if (useSound) AudioToolkit::Play(audioId, transform.position());
}

// Finds the tracker by audio id or creates one on a new object of its own. The pitch settings take
// effect just at creation: a later call with the same id and other values gets the existing
// tracker unchanged.
SoundPitchUpdator& SoundManager::TrackerFor(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                            float maxPitch, float timeToReset) {
    for (const Ref<SoundPitchUpdator>& ref : soundPitchUpdators)
        if (SoundPitchUpdator* tracker = ref.TryGet(); tracker && tracker->audioId == audioId) return *tracker;
    auto* tracker = GameObject::Create(audioId + "UPDATOR")->AddComponent<SoundPitchUpdator>();
    tracker->Init(audioId, defaultPitch, pitchIncrease, maxPitch, timeToReset);
    // Appended, which keeps the list oldest first, and found again by the search above on the next
    // play.
    soundPitchUpdators.emplace_back(tracker);
    return *tracker;
}

void SoundManager::Describe(Fields& f) {
    f.Add("useSound", &SoundManager::useSound)
        .Doc("effects heard; the saved \"SOUND\" switch wins once flipped")
        .Add("useMusic", &SoundManager::useMusic)
        .Doc("music heard; the saved \"MUSIC\" switch wins once flipped")
        .Add("musicId", &SoundManager::musicId)
        .Doc("the loop played again whenever it ends; none when empty")
        .Add("clickId", &SoundManager::clickId)
        .Doc("a pressed control")
        .Show("soundPitchUpdators", &SoundManager::soundPitchUpdators)
        .Doc("one rising-pitch tracker per audio id, oldest first")
        .ShowValue<SoundManager>("lastPlayed", [](const SoundManager& m) { return m._playingAudio.id(); })
        .Doc("the audio id of the last rising-pitch play");
}

// Play and PlayAudio are not entered here, so this table offers no way to call them by name.
void SoundManager::Methods(MethodTable& m) {
    m.Add("PlayAudioWithPitch", &SoundManager::PlayAudioWithPitch)
        .Add("PlayClick", &SoundManager::PlayClick)
        .Add("ToggleSound", &SoundManager::ToggleSound)
        .Add("ToggleMusic", &SoundManager::ToggleMusic);
}
