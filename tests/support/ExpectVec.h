#pragma once

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

/// Both coordinates of a point within `tolerance` of the expected ones.
inline void expectVec(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
