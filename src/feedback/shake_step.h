#pragma once
#include <glm/glm.hpp>

class Transform;

// One frame of a shake, shared by the world and the interface shakers: jitter around the
// rest position while time is left, then settle exactly on it.
void ShakeStep(Transform& shaken, glm::vec3 rest, float& duration, float amount, float decreaseFactor);
