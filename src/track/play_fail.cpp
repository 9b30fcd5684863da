/*
 * Hooks the tween straight to the runner's onDie at Start; the component does nothing itself when
 * a death is announced.
 */
#include "track/play_fail.h"

#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "runner/player.h"

void PlayFail::Start() { Player::Instance().onDie.Register(fail.Get(), &TweenPlayer::PlayForward); }

void PlayFail::Describe(Fields& f) { f.Add("fail", &PlayFail::fail)
        .Doc("played forward every time the runner dies"); }
