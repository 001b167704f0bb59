// The mini games' short shuffles: the standard forward shuffle (each position from the first to
// the second-to-last swapped with a uniformly drawn later-or-same position) driven by the
// minimal-standard generator seeded from the clock, so each game deals its kinds afresh.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <utility>

#include "engine/base/Random.h"

template <class T, size_t N>
void shuffleWithClock(std::array<T, N>& list) {
    // The generator takes the clock's tick count modulo 2^31 - 1 and replaces 0 by 1 itself.
    std::minstd_rand generator = tc::Random::makeMinstd();
    for (size_t i = 0; i + 1 < N; ++i) {
        std::uniform_int_distribution<size_t> later(i, N - 1);
        std::swap(list[i], list[later(generator)]);
    }
}
