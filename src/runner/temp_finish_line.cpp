/*
 * Ends a run by playing the particles, stopping the follower and starting a routine that loads
 * scene 0; Methods exposes Finish by name.
 */
#include "runner/temp_finish_line.h"

#include "platform/scene/engine.h"
#include "platform/scene/method_table.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"

void TempFinishLine::Finish() {
    if (ps) ps->Play();
    Player::Instance().playerFollower->follow = false;
    ReloadLater();
}

// Static, so the wait keeps no pointer to the finish line.
Routine TempFinishLine::ReloadLater() {
    co_await WaitRealSeconds(2.0);
    Engine::Current().LoadScene(0);
}

void TempFinishLine::Describe(Fields& f) { f.Add("ps", &TempFinishLine::ps)
        .Doc("played when the finish is reached"); }

void TempFinishLine::Methods(MethodTable& m) { m.Add("Finish", &TempFinishLine::Finish); }
