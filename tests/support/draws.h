// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks of the draws that turn a random r in [0, 1) into one of n values.

#include <cmath>

namespace jkv::testing {

// The smallest r for which draw(r) gives `value` or more, searched from r = start (the nominal
// edge of that value's bucket) one double at a time.
template <class Draw> double first_r_of(int value, double start, Draw draw) {
    double r = start;
    while (r > 0.0 && draw(std::nextafter(r, 0.0)) >= value)
        r = std::nextafter(r, 0.0);
    while (draw(r) < value)
        r = std::nextafter(r, 1.0);
    return r;
}

} // namespace jkv::testing
