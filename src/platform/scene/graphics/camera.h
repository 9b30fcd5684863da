#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"

// A perspective camera looking along its object's forward (+z). The main camera is the first
// active one tagged "MainCamera", else the first active camera; it is chosen again whenever a
// camera is enabled, so a tagged camera that comes later takes over from an untagged one.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 500.0f;

    static constexpr const char* kMainTag = "MainCamera";
    static Camera* main();
    void OnEnable() override;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    float aspect() const;
    // (0, 0) at the lower left of the view, (1, 1) at the upper right; z is the distance
    // in front of the camera.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // True when no part of the sphere can show: wholly behind the camera, or past the fog's end
    // (where fogged surfaces are the fog colour). Lets far objects skip work nobody sees.
    bool CannotSee(glm::vec3 center, float radius) const;
    // A far object may skip this much game time (Component::Sleep) when it is out of sight
    // by kNapMargin: the camera cannot close in that far in one nap.
    static constexpr double kFarNap = 0.5;      // seconds
    static constexpr float kNapMargin = 15.0f;  // units
    static constexpr int kMostNaps = 8;         // naps slept at once at most, however far
    // How long the sphere may sleep, in seconds: 0 while the main camera (or no camera) could see
    // it within one nap, else one nap per kNapMargin it lies beyond the fog's reach (at least
    // one), so the objects of a long level cost no more per second the farther they are.
    static double FarNap(glm::vec3 center, float radius);

    static void Describe(Fields& f);
};
