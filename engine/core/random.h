// Random numbers: the platform's arc4random behind a seam tests can replace.
#pragma once
#include <cstdint>
#include <functional>

namespace wok {

uint32_t random32();
// Replace the source (tests); an empty function restores arc4random.
void setRandomSource(std::function<uint32_t()> src);
// A small deterministic source for tests and the monkey.
std::function<uint32_t()> seededRandom(uint64_t seed);

}  // namespace wok
