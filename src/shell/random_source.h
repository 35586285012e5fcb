// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The random source every draw of the program takes from: uniform in [0, 1), reseedable from the
// clock. Plain C++, so that the rules and round models can draw without the services.

#include <cstdint>
#include <random>

namespace jkv {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseed() = 0;
};

// The program's own source: a 64-bit Mersenne twister, 53 random bits a value.
class MersenneRandom final : public RandomSource {
  public:
    MersenneRandom() { reseed(); }
    explicit MersenneRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;
    // From the wall clock and the steady clock.
    void reseed() override;

  private:
    std::mt19937_64 engine_;
};

// floor(n * r + 0.5) for the given r: 0..n, with 0 and n half as likely as each value between.
// The slot machine's outcome table is built on this draw; fair draws use draw_below.
int round_upto(int n, double r);
// floor(n * r) for the given r, kept within 0..n-1: each of the n values equally likely for a
// uniform r. An r outside [0, 1) gives nothing.
int bucket_below(int n, double r);

} // namespace jkv
