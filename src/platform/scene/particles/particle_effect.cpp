/*
 * Runs a timeline of particle bursts over a pool whose first count_ entries are the live
 * particles. Play rewinds the timeline and emits what is due at once; after that LateUpdate moves
 * the live particles, advances the clock and emits the bursts it has reached. Spawn and Step write
 * the simulation state, and both end in Dress, which derives the drawn fields from it. The
 * component sleeps once no burst is pending and no particle lives, and Play wakes it.
 */
#include "platform/scene/particles/particle_effect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace {
constexpr float kTwoPi = glm::two_pi<float>();

// Confetti: paper falls slowly and sways, so it reads as confetti rather than sparks.
constexpr float kConfettiGravityScale = 0.35f;
// Gives paper a low final fall speed, the pull divided by the drag: with gravity 10 and no larger
// authored drag that is 10 * 0.35 / 1.5, about 2.3 units per second.
constexpr float kConfettiMinDrag = 1.5f;
constexpr float kConfettiSway = 0.12f;  // world units
constexpr float kConfettiSpin = 8.0f;   // radians per second, either way
const glm::vec4 kConfettiPalette[] = {
    {1.00f, 0.27f, 0.33f, 1.0f}, {1.00f, 0.80f, 0.18f, 1.0f}, {0.30f, 0.85f, 0.40f, 1.0f},
    {0.22f, 0.60f, 1.00f, 1.0f}, {1.00f, 0.45f, 0.80f, 1.0f}, {1.00f, 0.55f, 0.15f, 1.0f},
    {0.62f, 0.42f, 1.00f, 1.0f},
};

// Draws again when the point lies almost at the centre, where dividing by its length would give a
// meaningless direction or a division by zero.
glm::vec3 RandomDirection(Random& random) {
    for (;;) {
        glm::vec3 v = random.InsideUnitSphere();
        float length = glm::length(v);
        if (length > 1e-3f) return v / length;
    }
}
}  // namespace

void ParticleEffect::Burst::Describe(Fields& f) {
    f.Add("time", &Burst::time)
        .Doc("seconds after Play").Add("count", &Burst::count)
        .Doc("particles emitted at once"); }

// Emits before returning, so a burst at time 0 is visible without waiting for the next LateUpdate.
// count_ is left alone, which is why particles of an earlier Play live on.
void ParticleEffect::Play() {
    EnsurePool();
    elapsed_ = 0.0f;
    nextBurst_ = 0;
    emitting_ = true;
    Wake();
    EmitDueBursts();
}

void ParticleEffect::PlayAt(glm::vec3 position) {
    transform().SetPosition(position);
    Play();
}

// Only the count is cleared; the pool keeps its storage for the next Play.
void ParticleEffect::Stop() {
    emitting_ = false;
    count_ = 0;
}

void ParticleEffect::LateUpdate() {
    if (!IsAlive()) {
        Sleep();  // until the next Play
        return;
    }
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Stepping comes before emitting, so particles born this frame are not aged by a frame they
    // did not live through.
    Step(dt);
    if (emitting_) {
        elapsed_ += dt;
        EmitDueBursts();
    }
}

// Does nothing while the size is unchanged, so repeated Plays do not reallocate. A capacity
// changed at run time takes hold at the next Play; a negative one counts as 0. Resizing can
// invalidate a span obtained earlier from Particles().
void ParticleEffect::EnsurePool() {
    size_t size = static_cast<size_t>(std::max(0, capacity));
    if (pool_.size() == size) return;
    pool_.assign(size, Particle{});
    count_ = std::min(count_, size);
}

// One long frame can release several bursts. The loop stops at the first burst not yet due, so the
// list must be in time order: with times 1.0 and 0.5, the second waits until 1.0 as well. With no
// bursts left, or none authored, emitting_ drops and only living particles keep the effect awake.
void ParticleEffect::EmitDueBursts() {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) Emit(bursts[nextBurst_++].count);
    if (nextBurst_ >= bursts.size()) emitting_ = false;
}

// With 60 of 64 slots taken, a burst of 10 spawns 4 and drops the other 6. A count of zero or less
// spawns nothing.
void ParticleEffect::Emit(int count) {
    Random& random = World::Current().random();
    for (int i = 0; i < count && count_ < pool_.size(); ++i) Spawn(pool_[count_++], random);
}

// Reordering, adding or removing a random draw here changes what a given seed replays.
void ParticleEffect::Spawn(Particle& p, Random& random) const {
    glm::vec3 position, direction;
    // Sampled even when emit points replace the position, because the direction still comes from
    // the shape.
    SampleShape(random, position, direction);
    if (!emitPoints_.empty()) position = emitPoints_[static_cast<size_t>(random.Range(0, static_cast<int>(emitPoints_.size())))];
    float speed = random.Range(speedMin, speedMax);
    if (space == SimulationSpace::Local) {
        p.simPosition = position;
        p.velocity = direction * speed;
    } else {
        p.simPosition = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speed;
    }
    p.age = 0.0f;
    // The floor keeps Dress from dividing by zero when the authored lifetimes are 0.
    p.lifetime = std::max(1e-3f, random.Range(lifetimeMin, lifetimeMax));
    p.startSize = random.Range(sizeMin, sizeMax);
    if (!palette.empty()) p.tint = palette[static_cast<size_t>(random.Range(0, static_cast<int>(palette.size())))];
    else if (Confetti()) p.tint = kConfettiPalette[random.Range(0, static_cast<int>(std::size(kConfettiPalette)))];
    else p.tint = glm::vec4(1.0f);
    // Pool slots are reused, so both branches set every spin and flutter field; otherwise a
    // Standard particle could inherit the sway of confetti that held the slot before. A
    // flutterRate of 0 is what tells Dress not to sway.
    if (Confetti()) {
        p.rotation = random.Range(0.0f, kTwoPi);
        p.spin = random.Range(-kConfettiSpin, kConfettiSpin);
        p.flutterPhase = random.Range(0.0f, kTwoPi);
        p.flutterRate = random.Range(6.0f, 12.0f);
    } else {
        p.rotation = p.spin = p.flutterPhase = p.flutterRate = 0.0f;
    }
    // Fills the drawn fields now, since a particle emitted in LateUpdate is not stepped until the
    // next one.
    Dress(p, transform().LocalToWorld());
}

void ParticleEffect::SampleShape(Random& random, glm::vec3& position, glm::vec3& direction) const {
    switch (shape) {
        case EmissionShape::Point:
            position = glm::vec3(0.0f);
            direction = RandomDirection(random);
            return;
        case EmissionShape::Sphere: {
            glm::vec3 inside = random.InsideUnitSphere();
            position = inside * radius;
            float length = glm::length(inside);
            // The particle flies outward from the centre through its start point; too near the
            // centre there is no usable outward direction, so a random one is drawn.
            direction = length > 1e-3f ? inside / length : RandomDirection(random);
            return;
        }
        case EmissionShape::Cone: {
            // Even over the cap of directions: the cosine of the angle off the axis is uniform.
            float cosTheta = random.Range(std::cos(glm::radians(coneAngle)), 1.0f);
            // With a coneAngle of 25 the cosine is drawn from about 0.906 to 1, and this is the
            // matching sine. The max guards the root against a slightly negative value from
            // rounding.
            float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
            float phi = random.Range(0.0f, kTwoPi);
            direction = glm::vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
            // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
            // radius, and the inner half of the radius holds a quarter of the area. Without it
            // they would crowd the centre.
            float r = radius * std::sqrt(random.Value());
            float psi = random.Range(0.0f, kTwoPi);
            position = glm::vec3(r * std::cos(psi), r * std::sin(psi), 0.0f);
            return;
        }
        case EmissionShape::Box:
            position = glm::vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) * boxSize;
            direction = glm::vec3(0.0f, 0.0f, 1.0f);
            return;
    }
}

void ParticleEffect::Step(float dt) {
    float fall = gravity * (Confetti() ? kConfettiGravityScale : 1.0f);
    glm::vec3 pull(0.0f, -fall, 0.0f);
    // Local velocities are in the effect's frame, so the world's downward pull is turned into that
    // frame; otherwise a tilted effect would make its particles fall sideways.
    if (space == SimulationSpace::Local) pull = glm::inverse(transform().rotation()) * pull;
    // Exponential decay makes drag independent of the frame rate: at drag 1, two steps of 0.5 s
    // keep 0.607 * 0.607, the same 0.368 as one step of 1 s.
    float keep = std::exp(-(Confetti() ? std::max(drag, kConfettiMinDrag) : drag) * dt);
    const glm::mat4& toWorld = transform().LocalToWorld();
    size_t i = 0;
    while (i < count_) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Keeps the live particles packed at the front without shifting the rest, at the cost
            // of their order. i stays put because the particle moved in has not been stepped yet;
            // if the expired one was itself the last, the smaller count ends the loop.
            p = pool_[--count_];  // the last live particle takes the place
            continue;
        }
        p.velocity = (p.velocity + pull * dt) * keep;
        p.simPosition += p.velocity * dt;
        p.rotation += p.spin * dt;
        Dress(p, toWorld);
        ++i;
    }
}

void ParticleEffect::Dress(Particle& p, const glm::mat4& toWorld) const {
    float life = p.age / p.lifetime;
    p.size = p.startSize * sizeOverLife.Evaluate(life);
    p.color = p.tint * ColorAt(life);
    p.position = space == SimulationSpace::Local ? glm::vec3(toWorld * glm::vec4(p.simPosition, 1.0f)) : p.simPosition;
    if (p.flutterRate > 0.0f) {
        float angle = p.flutterPhase + p.flutterRate * p.age;
        // The sway is added to the drawn position only. Adding it to simPosition would pile up
        // each frame and carry the particle away instead of circling it.
        p.position += kConfettiSway * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    }
}

// Interpolates between evenly spaced colours. With three colours and life 0.75, at is 1.5, giving
// an even mix of the second and third. At life 1 both indices are clamped to the last colour, and
// a single colour gives index 0 throughout.
glm::vec4 ParticleEffect::ColorAt(float life) const {
    if (colorOverLife.empty()) return glm::vec4(1.0f);
    float at = std::clamp(life, 0.0f, 1.0f) * static_cast<float>(colorOverLife.size() - 1);
    size_t i = std::min(static_cast<size_t>(at), colorOverLife.size() - 1);
    size_t j = std::min(i + 1, colorOverLife.size() - 1);
    return glm::mix(colorOverLife[i], colorOverLife[j], at - static_cast<float>(i));
}

// Takes the effect out of the registry at destruction too, so ForEachEnabled cannot reach a
// dangling pointer.
ParticleEffect::~ParticleEffect() { EnabledRegistry<ParticleEffect>::Remove(registrySlot_); }

EnabledRegistry<ParticleEffect>& ParticleEffect::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<ParticleEffect>>(); }

void ParticleEffect::OnEnable() { Registry(Engine::Current()).Add(this, registrySlot_); }

void ParticleEffect::OnDisable() { EnabledRegistry<ParticleEffect>::Remove(registrySlot_); }

void ParticleEffect::Describe(Fields& f) {
    f.Add("capacity", &ParticleEffect::capacity)
        .Doc("most particles alive at once; a burst past it emits fewer")
        .Add("bursts", &ParticleEffect::bursts)
        .Doc("in time order")
        .Add("lifetimeMin", &ParticleEffect::lifetimeMin)
        .Doc("seconds a particle lives, at least")
        .Add("lifetimeMax", &ParticleEffect::lifetimeMax)
        .Doc("seconds a particle lives, at most")
        .Add("speedMin", &ParticleEffect::speedMin)
        .Doc("start speed in world units per second, at least")
        .Add("speedMax", &ParticleEffect::speedMax)
        .Doc("start speed in world units per second, at most")
        .Add("sizeMin", &ParticleEffect::sizeMin)
        .Doc("start size in world units, at least")
        .Add("sizeMax", &ParticleEffect::sizeMax)
        .Doc("start size in world units, at most")
        .Add("sizeOverLife", &ParticleEffect::sizeOverLife)
        .Doc("multiplies the start size; read at the fraction of life lived (0..1)")
        .Add("colorOverLife", &ParticleEffect::colorOverLife)
        .Doc("colours spread evenly over the life; one colour holds throughout")
        .Add("palette", &ParticleEffect::palette)
        .Doc("each particle takes one of these at random, times the colour over life")
        .Add("gravity", &ParticleEffect::gravity)
        .Doc("downward acceleration, world units per second squared")
        .Add("drag", &ParticleEffect::drag)
        .Doc("speed falls by a factor e^-drag per second")
        .Add("shape", &ParticleEffect::shape)
        .Doc("where particles start and which way they fly")
        .Add("radius", &ParticleEffect::radius)
        .Doc("world units: the sphere's or the cone's base radius")
        .Add("coneAngle", &ParticleEffect::coneAngle)
        .Doc("degrees")
        .Add("boxSize", &ParticleEffect::boxSize)
        .Doc("world units: the box's edge lengths")
        .Add("space", &ParticleEffect::space)
        .Doc("World: particles stay where they were emitted; Local: they move with the object")
        .Add("look", &ParticleEffect::look)
        .Doc("Standard or Confetti")
        .Add("unscaledTime", &ParticleEffect::unscaledTime)
        .Doc("true: runs on real time, unslowed by the time scale")
        .ShowValue<ParticleEffect>("liveParticles", [](const ParticleEffect& e) { return e.count_; })
        .Doc("particles alive now");
}

// PlayAt is not offered by name, so authored events and scripts start the effect wherever its
// object stands.
void ParticleEffect::Methods(MethodTable& m) { m.Add("Play", &ParticleEffect::Play).Add("Stop", &ParticleEffect::Stop); }
