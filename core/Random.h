#pragma once
// The emission recipe only needs uniform whole numbers; the generator sits behind
// this interface so that tests can seed it or script it.

#include <cstdint>

namespace core {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from 0 to n - 1; n >= 1.
  virtual int Below(int n) = 0;
};

// splitmix64 with an unbiased range reduction: small, fast and identical on every
// platform, so a seeded run is reproducible bit for bit.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  static SeededRandom FromClock();
  void Reseed(std::uint64_t seed) { state_ = seed; }
  int Below(int n) override;

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

}  // namespace core
