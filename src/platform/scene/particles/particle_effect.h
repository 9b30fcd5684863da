#pragma once
// Bursts of short-lived particles from a fixed-size pool: emitted from a shape around the
// object (or from points on a mesh), pulled by gravity, slowed by drag, sized and coloured
// over their life. Emission draws from the engine's random numbers, so a seed replays it.
// The pool is allocated once; a burst that does not fit drops the particles that do not.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/enum_names.h"
#include "platform/scene/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/particles/particle.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;
class MethodTable;
class Random;

// Where particles start and which way they fly: Point and Sphere in every direction (Sphere
// from inside `radius`), Cone within `coneAngle` of the object's forward from a disc of
// `radius`, Box from inside `boxSize` along the forward.
enum class EmissionShape { Point, Sphere, Cone, Box };
template <>
struct EnumNames<EmissionShape> {
    static constexpr std::pair<EmissionShape, std::string_view> values[] = {
        {EmissionShape::Point, "Point"}, {EmissionShape::Sphere, "Sphere"},
        {EmissionShape::Cone, "Cone"}, {EmissionShape::Box, "Box"}};
};

// World: particles stay where they were emitted when the object moves. Local: they move with it.
enum class SimulationSpace { World, Local };
template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::pair<SimulationSpace, std::string_view> values[] = {
        {SimulationSpace::World, "World"}, {SimulationSpace::Local, "Local"}};
};

// Confetti: a colour of the palette each (a bright one when none is authored), spinning and
// swaying, falling slowly under a fraction of the gravity and at least some drag.
enum class ParticleLook { Standard, Confetti };
template <>
struct EnumNames<ParticleLook> {
    static constexpr std::pair<ParticleLook, std::string_view> values[] = {
        {ParticleLook::Standard, "Standard"}, {ParticleLook::Confetti, "Confetti"}};
};

class ParticleEffect : public Component {
public:
    // `count` particles at `time` seconds after Play.
    struct Burst : Describable {
        float time = 0.0f;
        int32_t count = 10;
        Burst() = default;
        Burst(float t, int32_t n) : time(t), count(n) {}
        static void Describe(Fields& f);
    };

    int32_t capacity = 64;
    std::vector<Burst> bursts{Burst(0.0f, 10)};
    float lifetimeMin = 0.8f;
    float lifetimeMax = 1.2f;
    float speedMin = 2.0f;
    float speedMax = 4.0f;
    float sizeMin = 0.2f;
    float sizeMax = 0.3f;
    AnimationCurve sizeOverLife{{Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)}};
    std::vector<glm::vec4> colorOverLife{glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
    std::vector<glm::vec4> palette;
    float gravity = 0.0f;
    float drag = 0.0f;
    EmissionShape shape = EmissionShape::Sphere;
    float radius = 0.25f;
    float coneAngle = 25.0f;
    glm::vec3 boxSize{1.0f};
    SimulationSpace space = SimulationSpace::World;
    ParticleLook look = ParticleLook::Standard;
    bool unscaledTime = false;

    // Starts the bursts again from time 0; particles still alive go on.
    void Play();
    // Moves the object to `position` (world) and plays.
    void PlayAt(glm::vec3 position);
    // Ends the bursts and removes every particle.
    void Stop();
    // Bursts still to come or particles alive.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    // Start positions in the object's frame (points of a mesh's surface) in place of the shape's;
    // an empty list gives the shape back. The shape still chooses the direction.
    void SetEmitPoints(std::vector<glm::vec3> points) { emitPoints_ = std::move(points); }
    std::span<const Particle> Particles() const { return {pool_.data(), count_}; }

    void Awake() override { EnsurePool(); }
    void LateUpdate() override;
    ~ParticleEffect() override;
    void OnEnable() override;
    void OnDisable() override;
    // The enabled effects of `engine`, for the renderer.
    template <class F>
    static void ForEachEnabled(const Engine& engine, F&& visit) {
        Registry(engine).ForEach(visit);
    }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    static EnabledRegistry<ParticleEffect>& Registry(const Engine& engine);
    EnabledRegistry<ParticleEffect>::Slot registrySlot_;
    void EnsurePool();
    void EmitDueBursts();
    void Emit(int count);
    void Spawn(Particle& p, Random& random) const;
    // A start position and unit direction in the object's frame.
    void SampleShape(Random& random, glm::vec3& position, glm::vec3& direction) const;
    void Step(float dt);
    // The drawn fields from the simulation state.
    void Dress(Particle& p, const glm::mat4& toWorld) const;
    glm::vec4 ColorAt(float life) const;
    bool Confetti() const { return look == ParticleLook::Confetti; }

    std::vector<Particle> pool_;
    size_t count_ = 0;
    std::vector<glm::vec3> emitPoints_;
    float elapsed_ = 0.0f;
    size_t nextBurst_ = 0;
    bool emitting_ = false;
};
