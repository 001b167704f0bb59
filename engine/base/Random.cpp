// Random sources; see Random.h.
#include "engine/base/Random.h"

#include <chrono>
#include <cstdlib>

namespace tc {

namespace {
// Keeps one process-wide state whose optional seed decides, on each call, whether the system value
// and the clock seed are derived from it or come from the platform. crand() ignores that state and
// always reads the C library's generator, which setSeed() reseeds and clearSeed() leaves as it is.
struct State {
    std::optional<uint32_t> seed;
    std::mt19937 system{0u};
    uint32_t clockCalls = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Random::setSeed(uint32_t n) {
    State& s = state();
    s.seed = n;
    s.system.seed(n ^ 0x9e3779b9u);
    // Restarts the count, so setting the same seed again replays the same clock seeds.
    s.clockCalls = 0;
    std::srand(n);
}

void Random::clearSeed() {
    state().seed.reset();
}

std::optional<uint32_t> Random::seed() {
    return state().seed;
}

int Random::crand() {
    return std::rand();
}

int Random::crandMax() {
    return RAND_MAX;
}

uint32_t Random::systemRandom32() {
    State& s = state();
    if (s.seed) return static_cast<uint32_t>(s.system());
    static std::random_device device;
    return device();
}

uint32_t Random::clockSeed() {
    State& s = state();
    // Unsigned arithmetic wraps at 2^32. Seed 0 gives 1, 2, 3 on successive calls.
    if (s.seed) return *s.seed * 2654435761u + ++s.clockCalls;
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(now);
}

}  // namespace tc
