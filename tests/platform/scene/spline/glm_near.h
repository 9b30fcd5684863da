/*
 * The spline tests share these checks: vectors are compared by distance and rotations by the size
 * of their dot product.
 */
#pragma once
// Near-equality checks for GLM values that print both sides when they fail.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

inline std::string ToText(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

inline testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    // A NaN in either vector makes this comparison false, so it counts as a failure.
    if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(actual) << " is not within " << tolerance << " of "
                                       << ToText(expected);
}

// q and -q are the same rotation.
inline testing::AssertionResult SameRotation(glm::quat actual, glm::quat expected, float tolerance) {
    // The dot of two unit quaternions is the cosine of half the angle between them, so a tolerance
    // of 1e-6 lets through about 0.16 degrees.
    if (1.0f - std::abs(glm::dot(actual, expected)) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ: (" << actual.w << ", " << ToText({actual.x, actual.y, actual.z})
                                       << ") vs (" << expected.w << ", " << ToText({expected.x, expected.y, expected.z}) << ")";
}
