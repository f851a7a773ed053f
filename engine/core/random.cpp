// Random numbers: glibc's arc4random unless a test installs its own source.
#include "engine/core/random.h"

#include <stdlib.h>

namespace wok {

namespace {
std::function<uint32_t()>& source() {
    static std::function<uint32_t()> s;
    return s;
}
}  // namespace

uint32_t random32() {
    auto& s = source();
    return s ? s() : arc4random();
}

void setRandomSource(std::function<uint32_t()> src) { source() = std::move(src); }

std::function<uint32_t()> seededRandom(uint64_t seed) {
    // splitmix64: tiny, deterministic, good enough for game choices in tests.
    return [state = seed]() mutable {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (uint32_t)((z ^ (z >> 31)) >> 32);
    };
}

}  // namespace wok
