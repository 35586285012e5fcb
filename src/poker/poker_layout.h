// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places on the draw poker felt that the machine and the artwork generator share.

#include "chips/placement.h"

namespace jkv::poker {

// The shoe, in twips inside the felt: between the wager and the payoff frame, which opens
// over the marquee's right and would hide it further right.
inline constexpr TwipsRect kShoe{3030, 330, 1245, 885};

// The advice screen at the machine's foot, in twips of the table below the felt: the artwork
// paints its dark glass here in a gold rim, and the advice panel lies on that glass.
inline constexpr TwipsRect kAdviceScreen{450, 5490, 8700, 1380};

} // namespace jkv::poker
