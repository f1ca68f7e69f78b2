#pragma once

#include <vector>

#include "Random.h"

// Hands out the given draws in order, then repeats them.
class ScriptedRandom final : public core::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Below(int n) override {
    const int value = draws_[next_++ % draws_.size()];
    return value < n ? value : n - 1;
  }

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};
