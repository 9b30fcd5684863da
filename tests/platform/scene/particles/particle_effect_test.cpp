/*
 * Drives a particle effect through its life and checks the particles it holds. The fixture
 * prepares an effect with one burst of 20 particles that live exactly one second; a test changes
 * the fields it is about, calls Play and then steps the engine. Play emits what is due at time
 * zero before any frame runs, so start positions, directions and colours can be read straight
 * after it, while later bursts, motion and expiry need frames.
 */
#include "platform/scene/particles/particle_effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/core/fields.h"
#include "platform/core/scene_paths.h"
#include "platform/scene/game_object.h"
#include "platform/scene/spline/glm_near.h"

namespace particle_effect_test {

// An eighth of a second is exact in binary, so steps add up to times such as 0.25 and 0.75 without
// rounding, and bursts and expiry fall on a known step.
constexpr double kDt = 0.125;

class ParticleEffectTest : public EngineFixture {
protected:
    ParticleEffectTest() {
        object = GameObject::Create("Effect");
        effect = object->AddComponent<ParticleEffect>();
        effect->bursts = {ParticleEffect::Burst(0.0f, 20)};
        // Equal limits leave nothing to chance: every particle lives one second unless a test says
        // otherwise.
        effect->lifetimeMin = effect->lifetimeMax = 1.0f;
    }
    void Steps(int count) { Frames(count, kDt); }

    GameObject* object = nullptr;
    ParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, PlayEmitsTheBurstAtOnce) {
    EXPECT_FALSE(effect->IsAlive());
    effect->Play();
    EXPECT_EQ(effect->Particles().size(), 20u);
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(ParticleEffectTest, LaterBurstsComeOnTime) {
    effect->bursts = {ParticleEffect::Burst(0.0f, 5), ParticleEffect::Burst(0.25f, 7)};
    effect->Play();
    EXPECT_EQ(effect->Particles().size(), 5u);
    // The first step reaches 0.125, too early for the burst at 0.25; the second one lands on it
    // exactly.
    Steps(1);
    EXPECT_EQ(effect->Particles().size(), 5u);
    Steps(1);
    EXPECT_EQ(effect->Particles().size(), 12u);
}

TEST_F(ParticleEffectTest, PoolCapacityIsNeverExceeded) {
    effect->capacity = 16;
    effect->bursts = {ParticleEffect::Burst(0.0f, 100)};
    effect->Play();
    EXPECT_EQ(effect->Particles().size(), 16u);
    // Kept to compare with the address after more plays: if the vector had grown into new memory,
    // the pointer would differ.
    const Particle* storage = effect->Particles().data();
    effect->Play();
    // Only 0.25 of the one-second life passes, so the next Play meets a pool that is still full.
    Steps(2);
    effect->Play();
    EXPECT_EQ(effect->Particles().size(), 16u);
    EXPECT_EQ(effect->Particles().data(), storage) << "the pool is allocated once";
}

TEST_F(ParticleEffectTest, ParticlesExpireAtTheEndOfTheirLife) {
    effect->lifetimeMin = 0.5f;
    effect->lifetimeMax = 0.75f;
    effect->Play();
    // Three steps make 0.375, under the shortest life of 0.5. Six make 0.75, the longest one, so a
    // particle must be gone by the step that reaches its lifetime.
    Steps(3);
    EXPECT_EQ(effect->Particles().size(), 20u);
    Steps(3);
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleEffectTest, StopRemovesEverything) {
    effect->bursts.push_back(ParticleEffect::Burst(0.5f, 10));
    effect->Play();
    effect->Stop();
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_FALSE(effect->IsAlive());
    // Eight steps make one second, well past the burst that was due at 0.5.
    Steps(8);
    EXPECT_TRUE(effect->Particles().empty()) << "the later burst was cancelled too";
}

TEST_F(ParticleEffectTest, GravityPullsRestingParticlesDown) {
    effect->speedMin = effect->speedMax = 0.0f;
    effect->shape = EmissionShape::Point;
    effect->gravity = 10.0f;
    effect->Play();
    Frames(30, 1.0 / 60.0);
    for (const Particle& p : effect->Particles()) {
        EXPECT_NEAR(p.position.x, 0.0f, 1e-6f);
        // Half a second of fall: close to g t^2 / 2 = 1.25.
        EXPECT_NEAR(p.position.y, -1.25f, 0.1f);
        // The speed is a plain sum of thirty steps of 10 / 60, so it must be nearly exact. The
        // position may be off by about g t dt / 2 = 10 * 0.5 / 60 / 2 = 0.04 when it is summed
        // frame by frame, hence its wider tolerance.
        EXPECT_NEAR(p.velocity.y, -5.0f, 1e-3f);
    }
}

TEST_F(ParticleEffectTest, DragSlowsParticlesDown) {
    effect->shape = EmissionShape::Cone;
    // With no angle and no radius the cone becomes a single ray, so all the speed lies along the
    // object's forward, +z here.
    effect->coneAngle = 0.0f;
    effect->radius = 0.0f;
    effect->speedMin = effect->speedMax = 4.0f;
    effect->drag = 2.0f;
    effect->Play();
    Steps(4);
    // Four steps are half a second, and drag 2 over that time leaves exp(-1) of the speed, about
    // 1.47. Taking off a quarter of it each step would leave 4 * 0.75^4 = 1.27 and fail, so the
    // decay must be exponential.
    for (const Particle& p : effect->Particles()) EXPECT_NEAR(p.velocity.z, 4.0f * std::exp(-1.0f), 1e-3f);
}

TEST_F(ParticleEffectTest, PlayAtMovesTheEffectAndEmitsThere) {
    effect->shape = EmissionShape::Point;
    effect->PlayAt({3.0f, 1.0f, -2.0f});
    EXPECT_TRUE(Near(object->transform().position(), {3.0f, 1.0f, -2.0f}, 1e-6f));
    for (const Particle& p : effect->Particles()) EXPECT_TRUE(Near(p.position, {3.0f, 1.0f, -2.0f}, 1e-6f));
}

// Positions of the particles after a play and a few frames on a fresh engine with `seed`.
std::vector<glm::vec3> PlayOnce(uint32_t seed) {
    // The engine lives only as long as this call, so the positions are copied out before it goes.
    Engine engine(seed);
    ParticleEffect* effect = GameObject::Create("Effect")->AddComponent<ParticleEffect>();
    effect->look = ParticleLook::Confetti;
    effect->gravity = 9.81f;
    effect->Play();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);
    std::vector<glm::vec3> out;
    for (const Particle& p : effect->Particles()) out.push_back(p.position);
    return out;
}

// A plain TEST without the fixture, since PlayOnce makes an engine of its own for each seed.
TEST(ParticleEffectSeed, TheSameSeedReplaysTheSameParticles) {
    std::vector<glm::vec3> first = PlayOnce(42);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(PlayOnce(42), first);
    // Another seed must give other positions, or the equality above would also hold for an effect
    // that ignores the seed.
    EXPECT_NE(PlayOnce(43), first);
}

TEST_F(ParticleEffectTest, ShapesPlaceAndAimTheParticles) {
    object->transform().SetPosition({0.0f, 5.0f, 0.0f});
    // Forward along +x.
    object->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 centre(0.0f, 5.0f, 0.0f), forward(1.0f, 0.0f, 0.0f);
    effect->speedMin = effect->speedMax = 1.0f;
    effect->radius = 0.5f;
    effect->coneAngle = 30.0f;
    effect->boxSize = {2.0f, 1.0f, 4.0f};

    effect->shape = EmissionShape::Sphere;
    effect->Play();
    for (const Particle& p : effect->Particles()) {
        EXPECT_LE(glm::length(p.position - centre), 0.5f + 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
    }
    // Clears the particles between shapes, so that each loop sees only those of the shape under
    // test.
    effect->Stop();
    effect->shape = EmissionShape::Cone;
    effect->Play();
    for (const Particle& p : effect->Particles()) {
        // The speed is 1, so the dot product is the cosine of the angle to the forward; within 30
        // degrees it is at least 0.866.
        EXPECT_GE(glm::dot(p.velocity, forward), std::cos(glm::radians(30.0f)) - 1e-4f);
        EXPECT_NEAR(p.position.x, 0.0f, 1e-5f) << "the cone starts from a disc across the forward";
    }
    effect->Stop();
    effect->shape = EmissionShape::Box;
    effect->Play();
    for (const Particle& p : effect->Particles()) {
        // The box's local z (4 long) lies along world x.
        EXPECT_LE(std::abs(p.position.x), 2.0f + 1e-5f);
        // The turn puts the box's local x, 2 long, along world z, so half of that is the limit.
        EXPECT_LE(std::abs(p.position.z), 1.0f + 1e-5f);
        EXPECT_TRUE(Near(p.velocity, forward, 1e-5f));
    }
}

TEST_F(ParticleEffectTest, EmitPointsReplaceTheShapesStart) {
    object->transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The points are local to the object: (0, 1, 0) is doubled by the scale and then moved by 10
    // along x, giving (10, 2, 0).
    object->transform().SetLocalScale(glm::vec3(2.0f));
    effect->SetEmitPoints({{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    effect->Play();
    bool sawFirst = false, sawSecond = false;
    for (const Particle& p : effect->Particles()) {
        bool first = Near(p.position, {10.0f, 2.0f, 0.0f}, 1e-5f);
        bool second = Near(p.position, {10.0f, 0.0f, 2.0f}, 1e-5f);
        EXPECT_TRUE(first || second) << ToText(p.position);
        sawFirst = sawFirst || first;
        sawSecond = sawSecond || second;
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}

TEST_F(ParticleEffectTest, WorldParticlesStayBehindLocalOnesFollow) {
    effect->shape = EmissionShape::Point;
    effect->speedMin = effect->speedMax = 0.0f;
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        SCOPED_TRACE(std::string(EnumName(space)));
        object->transform().SetPosition(glm::vec3(0.0f));
        effect->space = space;
        effect->Play();
        // The object moves after the particles were emitted, so this tells whether they are tied
        // to it. The positions read below are world ones in both spaces: local particles are
        // expected at z = 6, not at 0.
        object->transform().SetPosition({0.0f, 0.0f, 6.0f});
        Steps(1);
        glm::vec3 expected = space == SimulationSpace::World ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, 6.0f);
        for (const Particle& p : effect->Particles()) EXPECT_TRUE(Near(p.position, expected, 1e-5f));
        effect->Stop();
    }
}

TEST_F(ParticleEffectTest, SizeAndColourFollowTheLife) {
    effect->sizeMin = effect->sizeMax = 0.5f;
    // The curve is a factor on the particle's own size and runs from 1 at birth to 3 at death.
    // After a quarter of the life it is 1.5, and 0.5 * 1.5 = 0.75.
    effect->sizeOverLife = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    effect->colorOverLife = {glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)};
    effect->palette = {glm::vec4(0.5f)};
    effect->Play();
    EXPECT_FLOAT_EQ(effect->Particles()[0].size, 0.5f);
    Steps(2);  // a quarter of the life
    for (const Particle& p : effect->Particles()) {
        EXPECT_FLOAT_EQ(p.size, 0.75f);
        // The three colours are spread evenly over the life, with green at one half, so a quarter
        // is midway between the first two: (0.5, 0.5, 0, 1). The palette halves every channel,
        // alpha included.
        EXPECT_EQ(p.color, glm::vec4(0.25f, 0.25f, 0.0f, 0.5f)) << "half way from red to green, times the palette grey";
    }
}

TEST_F(ParticleEffectTest, ConfettiIsColourfulSpinsAndFallsSlowly) {
    effect->speedMin = effect->speedMax = 0.0f;
    effect->shape = EmissionShape::Point;
    effect->gravity = 9.81f;
    effect->bursts = {ParticleEffect::Burst(0.0f, 60)};
    // A second effect with the same gravity, no starting speed and the default look, as a measure
    // for how far a particle falls without the confetti's slowdown.
    GameObject* plainObject = GameObject::Create("Plain");
    auto* plain = plainObject->AddComponent<ParticleEffect>();
    plain->speedMin = plain->speedMax = 0.0f;
    plain->shape = EmissionShape::Point;
    plain->gravity = 9.81f;
    plain->lifetimeMin = plain->lifetimeMax = 1.0f;

    effect->look = ParticleLook::Confetti;
    effect->Play();
    plain->Play();
    std::vector<float> startAngles;
    std::vector<glm::vec4> colours;
    for (const Particle& p : effect->Particles()) {
        startAngles.push_back(p.rotation);
        if (std::find(colours.begin(), colours.end(), p.color) == colours.end()) colours.push_back(p.color);
    }
    EXPECT_GE(colours.size(), 4u) << "the built-in palette";
    Steps(4);
    float plainDrop = -plain->Particles()[0].position.y;
    int turned = 0;
    // Angles are matched by index, which works because only half of the one-second life has passed
    // and no particle has left the pool.
    for (size_t i = 0; i < effect->Particles().size(); ++i) {
        const Particle& p = effect->Particles()[i];
        EXPECT_GT(-p.position.y, 0.0f);
        EXPECT_LT(-p.position.y, plainDrop * 0.5f);
        turned += std::abs(p.rotation - startAngles[i]) > 0.1f ? 1 : 0;
    }
    // Not every piece has to turn by more than 0.1 radians in half a second, but over two thirds
    // of the 60 must.
    EXPECT_GT(turned, 40);
}

TEST_F(ParticleEffectTest, LoadsFromAuthoredFields) {
    ScenePaths ctx;
    FieldsOf<ParticleEffect>().LoadObject(*effect, nlohmann::json::parse(R"({
        "capacity": 8, "bursts": [{"time": 0, "count": 3}, {"time": 0.5, "count": 2}],
        "shape": "Cone", "coneAngle": 10, "space": "Local", "look": "Confetti",
        "colorOverLife": ["#FF0000", "#00FF0000"], "palette": ["#FFFFFF"],
        "sizeOverLife": {"keys": [{"time": 0, "value": 2}]}
    })"), ctx);
    EXPECT_EQ(effect->capacity, 8);
    ASSERT_EQ(effect->bursts.size(), 2u);
    EXPECT_EQ(effect->bursts[1].count, 2);
    EXPECT_EQ(effect->shape, EmissionShape::Cone);
    EXPECT_EQ(effect->space, SimulationSpace::Local);
    EXPECT_EQ(effect->look, ParticleLook::Confetti);
    // A colour of eight digits ends in its alpha, so "#00FF0000" is a fully transparent green; the
    // six-digit form has none.
    EXPECT_EQ(effect->colorOverLife[1], glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    // A curve with a single key has the same value everywhere, so 2 is expected far from the key's
    // own time.
    EXPECT_FLOAT_EQ(effect->sizeOverLife.Evaluate(0.5f), 2.0f);
}

}  // namespace particle_effect_test
