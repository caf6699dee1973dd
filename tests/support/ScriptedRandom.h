#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/services/RandomSource.h"

// A random source that answers from the test's script, in order, and records every range it
// was asked for. With its script used up it answers the lower bound.
class ScriptedRandom : public engine::RandomSource {
 public:
  std::deque<int> ints;
  std::deque<float> floats;
  std::vector<std::pair<int, int>> intRanges;
  std::vector<std::pair<float, float>> floatRanges;

  int Range(int from, int to) override {
    intRanges.emplace_back(from, to);
    if (ints.empty()) return from;
    int next = ints.front();
    ints.pop_front();
    return next;
  }

  float Range(float from, float to) override {
    floatRanges.emplace_back(from, to);
    if (floats.empty()) return from;
    float next = floats.front();
    floats.pop_front();
    return next;
  }
};
