// Seeded random numbers: the same sequence for the same seed, values inside their ranges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/random.h"
#include "platform/scene/world.h"

namespace random_test {

// Checks a seeded generator: equal seeds must replay equal sequences, and integer, float and
// sphere draws must stay within their bounds. Draw advances the generator it is given by n steps,
// so a second call on it continues the sequence rather than repeating it. The range tests use
// fixed seeds, so their outcome does not vary from run to run.
std::vector<uint32_t> Draw(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextU32());
    return out;
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(42), b(42), c(43);
    std::vector<uint32_t> first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));
    a.Seed(42);
    EXPECT_EQ(Draw(a, 100), first);
    EXPECT_GT(std::set<uint32_t>(first.begin(), first.end()).size(), 95u);
}

TEST(RandomTest, EngineGeneratorFollowsTheEngineSeed) {
    Engine engine(7);
    Random expected(7);
    EXPECT_EQ(World::Current().random().NextU32(), expected.NextU32());
    EXPECT_EQ(&World::Current().random(), &engine.random());
}

TEST(RandomTest, IntegerRangeExcludesItsEndAndReachesEveryValue) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The range -3 to 4 holds seven values, -3 to 3; with 2000 draws the chance of missing one is
    // negligible.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);  // empty ranges give their start
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width here is 2^32 - 1, more than an int holds, so computing it in signed arithmetic
        // would overflow.
        int wide = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(wide, INT32_MAX);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndSpreads) {
    Random r(5);
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
        float u = r.Value();
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    for (int i = 0; i < 200; ++i) EXPECT_LE(glm::length(r.InsideUnitSphere()), 1.0f);
}

}  // namespace random_test
