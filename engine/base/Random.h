// The game's three sources of randomness in one place, so that a seed can make a whole run
// reproducible (replays, tests):
//  - crand(): the C library's generator, which the game never seeds itself;
//  - systemRandom32(): a 32-bit value from the system's random source;
//  - clockSeed(): the seed for the minimal-standard generator (multiplier 48271, modulus
//    2^31 - 1) that the mini games seed from the system clock.
// Without a seed they behave as the platform does. With setSeed(n) all three are reproducible.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace tc {

class Random {
public:
    // Makes all three sources reproducible from n (also reseeds the C library's generator).
    static void setSeed(uint32_t n);
    // Back to platform behaviour for the system source and the clock seed.
    static void clearSeed();
    static std::optional<uint32_t> seed();

    // The C library's rand(): 0 to RAND_MAX.
    static int crand();
    static int crandMax();
    static uint32_t systemRandom32();
    // The value the clock would give to seed the minimal-standard generator (with a seed set, a
    // value derived from it that changes on each call, as the clock would).
    static uint32_t clockSeed();
    static std::minstd_rand makeMinstd() { return std::minstd_rand(clockSeed()); }
};

}  // namespace tc
