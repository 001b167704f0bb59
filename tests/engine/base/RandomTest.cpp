// The three random sources are reproducible under a seed, as replays and tests need.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

namespace tc {
namespace {

std::vector<uint32_t> drawAll() {
    std::vector<uint32_t> out;
    for (int i = 0; i < 5; ++i) out.push_back(static_cast<uint32_t>(Random::crand()));
    for (int i = 0; i < 5; ++i) out.push_back(Random::systemRandom32());
    auto lcg = Random::makeMinstd();
    std::vector<int> kinds = {0, 1, 2, 3, 4, 5, 6};
    std::shuffle(kinds.begin(), kinds.end(), lcg);
    for (int k : kinds) out.push_back(static_cast<uint32_t>(k));
    return out;
}

TEST(Random, SeedMakesEverySourceReproducible) {
    Random::setSeed(1234);
    auto first = drawAll();
    Random::setSeed(1234);
    EXPECT_EQ(drawAll(), first);
    Random::setSeed(99);
    EXPECT_NE(drawAll(), first);
    // Two clock seeds in a row differ, as two readings of the clock would.
    EXPECT_NE(Random::clockSeed(), Random::clockSeed());
    Random::clearSeed();
}

TEST(Random, MinimalStandardGeneratorHasTheClassicConstants) {
    std::minstd_rand g(1);
    EXPECT_EQ(g(), 48271u);
    EXPECT_EQ(std::minstd_rand::modulus, 2147483647u);
}

}  // namespace
}  // namespace tc
