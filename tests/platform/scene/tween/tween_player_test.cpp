/*
 * Drives a TweenPlayer through the engine and compares what it writes to transforms, UI components
 * and colour targets with values worked out by hand. Two routes lead to a check: PutAtTime applies
 * one moment directly, while PlayForward and PlayBackward start a clock that moves only when Steps
 * runs frames. The fixture owns the shared state, namely one object, its player and a count of
 * finish events, and each test fills the player's tween list before using it. Later tests cover
 * loops, targets, copies, missing components and loading from JSON.
 */
#include "platform/scene/tween/tween_player.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/core/fields.h"
#include "platform/core/scene_paths.h"
#include "platform/scene/game_object.h"
#include "platform/scene/spline/glm_near.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/color_target.h"
#include "platform/scene/type_registration.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_group.h"
#include "test_types.h"

namespace tween_player_test {

// A step that adds up exactly in binary, so clock ends are met on a known frame.
constexpr double kDt = 0.125;

// With the scale tween that AddScale makes by default, the expected numbers follow one rule: scale
// is twice the time in seconds. Steps(1) therefore adds 0.25 and Steps(8) reaches the end exactly.
class TweenPlayerTest : public EngineFixture {
protected:
    // The callback captures the fixture, so it is only valid while the fixture lives. Counting
    // calls instead of setting a flag lets tests tell a single finish from a repeated one.
    TweenPlayerTest() {
        object = GameObject::Create("Tweened");
        player = object->AddComponent<TweenPlayer>();
        player->onFinished.Register([this] { ++finished; });
    }

    // The returned reference points into the player's vector, so a later Add or AddScale may
    // reallocate and leave it dangling. Tests that keep it either add nothing afterwards or take
    // it from the last tween added.
    Tween& Add(TweenKind kind, glm::vec4 from, glm::vec4 to, float duration = 1.0f, float delay = 0.0f) {
        Tween t;
        t.kind = kind;
        t.from = from;
        t.to = to;
        t.duration = duration;
        t.delay = delay;
        player->tweens.push_back(t);
        return player->tweens.back();
    }
    // A linear scale tween from 0 to 2 over one second, the common case of these tests.
    Tween& AddScale(float duration = 1.0f, float delay = 0.0f) {
        return Add(TweenKind::Scale, glm::vec4(0.0f), glm::vec4(2.0f), duration, delay);
    }
    // The x component stands for the whole scale, since AddScale gives its three axes equal
    // values.
    float ScaleX() const { return object->transform().localScale().x; }
    void Steps(int count) { Frames(count, kDt); }

    GameObject* object = nullptr;
    TweenPlayer* player = nullptr;
    int finished = 0;
};

TEST_F(TweenPlayerTest, PutAtTimeAppliesWithoutPlaying) {
    AddScale();
    // A quarter of the way from 0 to 2 gives 0.5, written without any frame having run.
    player->PutAtTime(0.25f);
    EXPECT_TRUE(Near(object->transform().localScale(), glm::vec3(0.5f), 1e-5f));
    EXPECT_FALSE(player->IsPlaying());
    // A value the tween could never produce, so any write during the next frames would show up.
    object->transform().SetLocalScale(glm::vec3(7.0f));
    Steps(3);
    EXPECT_FLOAT_EQ(ScaleX(), 7.0f) << "a player at rest leaves the property alone";
    player->PutAtTime(5.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f) << "times past the end hold the end";
}

TEST_F(TweenPlayerTest, PlayForwardRunsToTheEndAndFinishesOnce) {
    AddScale();
    player->PlayForward();
    EXPECT_TRUE(player->IsPlaying());
    // No frame has passed since PlayForward, and an untouched object has scale 1, so the 0 proves
    // that starting a play applies the first value itself.
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f) << "the start shows at once";
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_TRUE(player->IsPlaying());
    // Seven of eight steps put the clock at 0.875 s, the last frame before the end. The eighth
    // lands on 1.0 s, where value, playing state and event must change together.
    Steps(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(finished, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
    // Further frames guard against the event being raised again by a player that stays at its end.
    Steps(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenPlayerTest, PlayForwardFromTheEndStartsAgain) {
    AddScale();
    // Placing the clock at the end by hand must count like having played there: the next
    // PlayForward rewinds to 0 instead of finishing at once.
    player->PutAtTime(1.0f);
    player->PlayForward();
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    Steps(8);
    EXPECT_EQ(finished, 1);
    // Here the end was reached by playing. The restart is seen from the value: two steps after a
    // rewind are 0.25 s, so the scale is 0.5.
    player->PlayForward();
    Steps(2);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
}

TEST_F(TweenPlayerTest, PlayBackwardReturnsFromWhereItStands) {
    AddScale();
    player->PlayForward();
    Steps(6);  // at 0.75 s
    player->PlayBackward();
    // Two steps back from 0.75 s leave 0.5 s, hence scale 1. Had the turn jumped to the end first,
    // the clock would read 0.75 s and the scale 1.5.
    Steps(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_TRUE(player->IsPlaying());
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    EXPECT_FALSE(player->IsPlaying());
    // The forward play was cut short at 0.75 s and raises nothing, so the count is 1 and not 2.
    EXPECT_EQ(finished, 1) << "only the backward play reached its end";
}

TEST_F(TweenPlayerTest, TurningBackMidwayContinuesFromThere) {
    AddScale();
    player->PlayForward();
    Steps(4);
    player->PlayBackward();
    Steps(2);
    // The clock stands at 0.5 - 0.25 = 0.25 s. PlayForward rewinds only from the end, so the scale
    // stays 0.5 here and one more step gives 0.375 s and 0.75.
    player->PlayForward();
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f);
}

TEST_F(TweenPlayerTest, StopKeepsTheValueAndDoesNotFinish) {
    AddScale();
    player->PlayForward();
    Steps(2);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // Ten steps would be more than enough to finish the tween, so both a clock that kept running
    // and a late finish event would be noticed.
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenPlayerTest, DelayHoldsTheStartThenRuns) {
    AddScale(0.5f, 0.5f);
    player->PlayForward();
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    // Progress counts from the end of the delay: at 0.75 s it is (0.75 - 0.5) / 0.5 = 0.5, which
    // gives scale 1.
    Steps(2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    EXPECT_EQ(finished, 1) << "the play lasts delay plus duration";
}

TEST_F(TweenPlayerTest, ASequenceOnOnePropertyHandsOverAtEachStart) {
    // A pop: up to 1.2, then settling to 1.
    Add(TweenKind::Scale, glm::vec4(0.0f), glm::vec4(1.2f), 0.5f);
    // Starts exactly where the first ends, in time and in value, so at 0.5 s both agree on 1.2 and
    // the change of tween leaves no jump.
    Add(TweenKind::Scale, glm::vec4(1.2f), glm::vec4(1.0f), 0.5f, 0.5f);
    struct Case {
        float time, scale;
    };
    // At 0.25 s the waiting second tween must not write its start of 1.2 over the 0.6. At 0.75 s
    // the ended first tween must not hold 1.2 against the 1.1.
    for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.6f}, Case{0.5f, 1.2f}, Case{0.75f, 1.1f}, Case{1.0f, 1.0f}}) {
        player->PutAtTime(c.time);
        EXPECT_NEAR(ScaleX(), c.scale, 1e-5f) << "at " << c.time;
    }
}

TEST_F(TweenPlayerTest, TweensOfDifferentPropertiesAllApply) {
    AddScale();
    Add(TweenKind::LocalPosition, glm::vec4(0.0f), glm::vec4(4.0f, 0.0f, 0.0f, 0.0f), 0.5f, 0.5f);
    player->PutAtTime(0.25f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_TRUE(Near(object->transform().localPosition(), glm::vec3(0.0f), 1e-6f)) << "a waiting tween holds its start";
    // The position tween is halfway through its own half second, so x is 2, while the scale tween
    // is three quarters done.
    player->PutAtTime(0.75f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    EXPECT_TRUE(Near(object->transform().localPosition(), glm::vec3(2.0f, 0.0f, 0.0f), 1e-5f));
}

TEST_F(TweenPlayerTest, EaseAndCurveShapeTheBlend) {
    Tween& eased = AddScale();
    // OutQuad at half time is 1 - (1 - 0.5)² = 0.75, and 0.75 of 2 is 1.5. A linear blend would
    // give 1.
    eased.ease = Ease::OutQuad;
    player->PutAtTime(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);

    // There and back: the curve, not the ease, decides.
    eased.useCurve = true;
    // The curve's value is the blend factor: 1 at half time shows the end value, and 0 at full
    // time shows the start value again, although the tween is over.
    eased.curve = AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f), Keyframe(1.0f, 0.0f)});
    player->PutAtTime(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    player->PutAtTime(1.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

TEST_F(TweenPlayerTest, RealTimeTweensRunWhileGameTimeStands) {
    AddScale();
    Tween& real = Add(TweenKind::LocalPosition, glm::vec4(0.0f), glm::vec4(8.0f, 0.0f, 0.0f, 0.0f));
    real.unscaledTime = true;
    // With the scale at zero the frames still carry real time, so only the tween marked unscaled
    // moves: four steps are 0.5 s and half of 8.
    Time::SetTimeScale(0.0f);
    player->PlayForward();
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 4.0f);
    // Real time is now 1.5 s, past that tween's end. It holds 8 while the player waits for the
    // other one, because a play lasts until its slowest tween is done.
    Steps(8);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 8.0f);
    EXPECT_TRUE(player->IsPlaying()) << "the game-time tween has not run yet";
    // At double speed four steps are worth 4 * 0.125 * 2 = 1 s of game time, just enough for the
    // scale tween.
    Time::SetTimeScale(2.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenPlayerTest, LoopingTweensRepeatAndNeverFinish) {
    struct Case {
        TweenLoop loop;
        float time, scale;
    };
    // Loop keeps the fraction of the time, so 2.75 acts as 0.75. PingPong runs odd rounds
    // backwards, so 1.25 acts as 0.75 and 2.25 as 0.25.
    const Case cases[] = {
        {TweenLoop::Loop, 1.25f, 0.5f},     {TweenLoop::Loop, 2.75f, 1.5f},
        {TweenLoop::PingPong, 1.25f, 1.5f}, {TweenLoop::PingPong, 2.25f, 0.5f},
    };
    Tween& tween = AddScale();
    for (const Case& c : cases) {
        tween.loop = c.loop;
        player->PutAtTime(c.time);
        EXPECT_FLOAT_EQ(ScaleX(), c.scale) << EnumName(c.loop) << " at " << c.time;
    }
    player->PutAtTime(0.0f);
    // The tween still has the last case's mode, PingPong. Forty steps are five seconds, five whole
    // rounds, and forty back bring the clock to exactly 0.
    player->PlayForward();
    Steps(40);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(finished, 0);
    player->PlayBackward();
    Steps(40);
    EXPECT_FALSE(player->IsPlaying()) << "back to the start ends even a loop";
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenPlayerTest, RotationBlendsEulerAnglesInDegrees) {
    // Both ends are the same orientation, so a blend between quaternions would not move at all.
    // Blending the angles gives 90 degrees at 0.25 s and 180 at 0.5 s.
    Add(TweenKind::Rotation, glm::vec4(0.0f), glm::vec4(0.0f, 360.0f, 0.0f, 0.0f));
    player->PutAtTime(0.25f);
    EXPECT_TRUE(Near(object->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f), 1e-5f));
    player->PutAtTime(0.5f);
    EXPECT_TRUE(Near(object->transform().forward(), glm::vec3(0.0f, 0.0f, -1.0f), 1e-5f)) << "a whole turn, not the short way";
}

TEST_F(TweenPlayerTest, PositionIsWorldAndLocalPositionIsLocal) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset parent separates the two kinds: the same numbers land at x = 1 when taken as
    // world and at 10 + 1 = 11 when taken as local.
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    object->transform().SetParent(&parent->transform());
    Tween& tween = Add(TweenKind::Position, glm::vec4(0.0f), glm::vec4(1.0f, 2.0f, 3.0f, 0.0f));
    player->PutAtTime(1.0f);
    EXPECT_TRUE(Near(object->transform().position(), {1.0f, 2.0f, 3.0f}, 1e-5f));
    tween.kind = TweenKind::LocalPosition;
    player->PutAtTime(1.0f);
    EXPECT_TRUE(Near(object->transform().position(), {11.0f, 2.0f, 3.0f}, 1e-5f));
}

TEST_F(TweenPlayerTest, ATargetedTweenDrivesItsTargetOnly) {
    GameObject* other = GameObject::Create("Other");
    AddScale().target = other;
    player->PutAtTime(0.5f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "own scale untouched (still the default 1)";
}

TEST_F(TweenPlayerTest, FirstTweenVectorsCanBeReadAndChanged) {
    AddScale();
    // Starts at 2 s, so it stays out of the way when the player is put at 1 s below and the first
    // tween's new end can be read.
    AddScale(1.0f, 2.0f);
    EXPECT_EQ(player->FirstStart(), glm::vec4(0.0f));
    EXPECT_EQ(player->FirstEnd(), glm::vec4(2.0f));
    player->SetFirst(glm::vec4(1.0f), glm::vec4(3.0f, 4.0f, 5.0f, 0.0f));
    EXPECT_EQ(player->FirstEnd(), glm::vec4(3.0f, 4.0f, 5.0f, 0.0f));
    EXPECT_EQ(player->tweens[1].to, glm::vec4(2.0f)) << "only the first changes";
    player->PutAtTime(1.0f);
    EXPECT_TRUE(Near(object->transform().localScale(), {3.0f, 4.0f, 5.0f}, 1e-5f));
}

TEST_F(TweenPlayerTest, ACopyDrivesItsOwnTargets) {
    GameObject* child = GameObject::Create("Child", &object->transform());
    AddScale().target = child;
    // Binding first matters: the copy must find its own child even though the original's target
    // had already been resolved.
    player->PutAtTime(0.5f);  // binds the original to its child
    GameObject* copy = GameObject::Instantiate(*object);
    copy->GetComponent<TweenPlayer>()->PutAtTime(1.0f);
    EXPECT_FLOAT_EQ(copy->transform().GetChild(0).localScale().x, 2.0f);
    // Still the value from the original's own half-time. It would be 2 if the copy had kept
    // pointing at the original's child.
    EXPECT_FLOAT_EQ(child->transform().localScale().x, 1.0f);
}

// A colour a renderer would show.
class Tinted : public Component, public ColorTarget {
public:
    glm::vec4 color{1.0f};
    // Reading the colour back is what allows an alpha tween to change the fourth component and
    // leave the other three as they were.
    glm::vec4 GetTweenColor() const override { return color; }
    void SetTweenColor(glm::vec4 c) override { color = c; }
};

const TestTypes kTintedType([](TypeRegistry& r) { r.Component<Tinted, Component>("Tinted"); });

TEST_F(TweenPlayerTest, UiAndColourKindsDriveTheirComponents) {
    auto* rect = object->AddComponent<RectTransform>();
    auto* group = object->AddComponent<UiGroup>();
    GameObject* pictured = GameObject::Create("Image");
    auto* image = pictured->AddComponent<Image>();
    GameObject* labelled = GameObject::Create("Label");
    auto* label = labelled->AddComponent<TextLabel>();
    GameObject* rendered = GameObject::Create("Renderer");
    auto* tinted = rendered->AddComponent<Tinted>();
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f), clear(0.0f);

    Add(TweenKind::AnchoredPosition, glm::vec4(0.0f), glm::vec4(100.0f, -50.0f, 0.0f, 0.0f));
    // Without a target it works on the player's own object, where the UiGroup takes the alpha.
    Add(TweenKind::Alpha, glm::vec4(1.0f), glm::vec4(0.0f));
    Add(TweenKind::Color, clear, red).target = pictured;
    Add(TweenKind::Color, clear, red).target = labelled;
    // Shares the label with the colour tween above. The two do not clash, because the label keeps
    // an alpha apart from its colour's fourth component.
    Add(TweenKind::Alpha, glm::vec4(0.0f), glm::vec4(1.0f)).target = labelled;
    Add(TweenKind::Alpha, glm::vec4(1.0f), glm::vec4(0.0f)).target = rendered;
    player->PutAtTime(0.5f);

    EXPECT_EQ(rect->anchoredPosition, glm::vec2(50.0f, -25.0f));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->color, glm::vec4(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(label->color, glm::vec4(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(label->alpha, 0.5f) << "a label fades through its own alpha";
    EXPECT_EQ(tinted->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)) << "a fade keeps the colour";
}

TEST_F(TweenPlayerTest, AKindWithNothingToDriveIsReportedOnce) {
    // The object has a transform but nothing with an alpha. This tween goes first in the list, so
    // the scale reaching 2 shows that the failure does not end the pass.
    Add(TweenKind::Alpha, glm::vec4(1.0f), glm::vec4(0.0f));
    AddScale();
    player->PlayForward();
    Steps(8);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f) << "the other tweens still run";
    // The tween is applied over many frames, so an error raised per application would flood the
    // log. The message has to name both the object and the kind.
    EXPECT_EQ(CountLog(LogLevel::Error, {"Tweened", "Alpha"}), 1);
}

TEST_F(TweenPlayerTest, LoadsFromAuthoredFields) {
    GameObject::Create("Panel", &object->transform());
    ScenePaths ctx;
    // Enums are written by name and the target as a scene path. The second entry leaves most
    // fields out, so loading has to accept partial tweens.
    FieldsOf<TweenPlayer>().LoadObject(*player, nlohmann::json::parse(R"({"tweens": [
        {"kind": "LocalPosition", "target": "Tweened/Panel", "from": [0, -300, 0, 0], "to": [0, 0, 0, 0],
         "duration": 0.5, "delay": 0.1, "ease": "OutBack", "loop": "PingPong", "unscaledTime": true},
        {"kind": "Scale", "useCurve": true, "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}
    ]})"), ctx);
    // An assert and not an expect, since the lines below index into the list.
    ASSERT_EQ(player->tweens.size(), 2u);
    const Tween& slide = player->tweens[0];
    EXPECT_EQ(slide.kind, TweenKind::LocalPosition);
    EXPECT_EQ(slide.target.TryGet(), GameObject::FindByPath("Tweened/Panel"));
    EXPECT_EQ(slide.from, glm::vec4(0.0f, -300.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(slide.delay, 0.1f);
    EXPECT_EQ(slide.ease, Ease::OutBack);
    EXPECT_EQ(slide.loop, TweenLoop::PingPong);
    EXPECT_TRUE(slide.unscaledTime);
    EXPECT_TRUE(player->tweens[1].useCurve);
    EXPECT_EQ(player->tweens[1].curve.keys.size(), 2u);
}

}  // namespace tween_player_test
