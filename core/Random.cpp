/*
 * Supplies the whole numbers the emission recipe draws: each draw advances a 64-bit state,
 * scrambles it, and scales the upper 32 bits to the wanted range.
 */
#include "Random.h"

#include <chrono>

namespace core {

SeededRandom SeededRandom::FromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return SeededRandom(static_cast<std::uint64_t>(ticks));
}

std::uint64_t SeededRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int SeededRandom::Below(int n) {
  // Lemire's multiply-and-reject on 32-bit draws: exactly uniform, no division per draw.
  const auto range = static_cast<std::uint32_t>(n);
  // 2^32 mod n, 16 for n = 80: draws whose product has a smaller low half are repeated, so every
  // result keeps equally many draws.
  const std::uint32_t threshold = (0u - range) % range;
  for (;;) {
    const auto draw = static_cast<std::uint32_t>(Next() >> 32);
    const std::uint64_t product = static_cast<std::uint64_t>(draw) * range;
    if (static_cast<std::uint32_t>(product) >= threshold) {
      return static_cast<int>(product >> 32);
    }
  }
}

}  // namespace core
