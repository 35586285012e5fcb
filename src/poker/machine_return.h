// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole draw poker machine under best play: every one of the 2,598,960 deals, each held
// the way that returns most, with the final hands this play ends in.
//
// Deals that differ only by a renaming of the suits have the same best return, so one deal of
// each such class is analysed and weighted by the size of its class (134,459 classes). The
// full-deck counts of every set of up to four cards are tabulated once per analysis, so that a
// deal's 32 holds cost 32 look-ups and one inclusion-exclusion pass. The work is shared among
// threads.
//
// Plain C++ and std::thread; no widgets.

#include "poker/hold_advice.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace jkv::poker {

inline constexpr std::int64_t kDeals = 2'598'960;

struct MachineFigures {
    // Every deal's best return, summed exactly: return per unit wagered = total / denominator.
    // The denominator is the number of deals times a common multiple of every C(47, k).
    Int128 total = 0;
    // How often best play ends in each hand (indexed by Hand), over the same denominator.
    std::array<Int128, kHandKinds> finals{};
    Int128 denominator = 0;
    std::int64_t classes = 0; // deal classes analysed

    double expected_return() const {
        return static_cast<double>(total) / static_cast<double>(denominator);
    }
    double frequency(Hand hand) const {
        return static_cast<double>(finals[static_cast<std::size_t>(hand)]) /
               static_cast<double>(denominator);
    }
};

// Called on the calling thread with the share of the work done, 0 to 1, now and then.
using Progress = std::function<void(double done)>;

// threads: how many to use, the calling thread included; 0 for one per core.
MachineFigures analyse_machine(const PayTable& pays = machine_pays(), unsigned threads = 0,
                               const Progress& progress = {});

// One deal of each suit-renaming class: codes ascending, and the number of deals in its class.
struct DealClass {
    std::array<std::uint8_t, 5> codes;
    std::uint32_t weight;
};
std::vector<DealClass> deal_classes();

} // namespace jkv::poker
