// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scripted random source of the tests: plain C++, so that the rules tests need no Qt.

#include "shell/random_source.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace jkv::testing {

// Scripted random values; when the script is used up, a fixed sequence follows.
class FakeRandom final : public RandomSource {
  public:
    double next() override;
    void reseed() override { ++reseeds; }
    // Queues r values as they are.
    void push(double r) { script_.push_back(r); }
    // Queues the r for which random_upto(n) gives v.
    void push_upto(int n, int v) { script_.push_back(n == 0 ? 0.0 : static_cast<double>(v) / n); }
    // Queues the r for which random_below(n) gives v: the middle of v's bucket.
    void push_below(int n, int v) { script_.push_back((v + 0.5) / n); }
    // Queues the draws that make a deck deal these card codes in order (none dealt before).
    void push_cards(const std::vector<int>& codes) {
        for (int code : codes)
            push_below(52, code);
    }
    // Queues the draw that stops the roulette wheel on this code (1 to 38).
    void push_spin(int code) { push_below(38, code - 1); }
    std::size_t remaining() const { return script_.size(); }
    // The fixed sequence from its start again, as for a fresh program.
    void restart_sequence() { state_ = kFirstState; }
    int reseeds = 0;
    int draws = 0;

  private:
    std::deque<double> script_;
    static constexpr std::uint64_t kFirstState = 0x9E3779B97F4A7C15ULL;
    std::uint64_t state_ = kFirstState;
};

} // namespace jkv::testing
