#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Random.h"

// Hands out the given draws in order, then repeats them, and notes every bound it is
// asked for, so that a test sees the ranges a recipe draws from, not only the results.
class ScriptedRandom final : public core::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Below(int n) override {
    bounds.push_back(n);
    const int value = draws_[next_++ % draws_.size()];
    if (value >= n) ADD_FAILURE() << "the script draws " << value << " where the caller asked for one below " << n;
    return value;
  }

  std::vector<int> bounds;  // every n asked for, in order

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};
