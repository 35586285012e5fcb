#pragma once

// Felt positions and names that the baccarat window's files share.

#include "baccarat/coup.h"
#include "chips/placement.h"

#include <array>

namespace jkv::baccarat {

// The felt and everything on it, in twips inside the felt.
inline constexpr TwipsRect kFelt{0, -405, 9600, 4500};
inline constexpr TwipsRect kShoe{6795, 330, 1245, 885};
inline constexpr TwipsPoint kShoeLabel{300, 180};
inline constexpr TwipsRect kShadowTemplate{6435, 750, 1155, 555};
// By area: PLAYER, BANKER, TIE.
inline constexpr std::array<TwipsRect, 3> kBet{{
    {3480, 2880, 2475, 1155},
    {3525, 1335, 2475, 1410},
    {3840, 135, 1935, 975},
}};
inline constexpr std::array<TwipsRect, 3> kBetCircle{{
    {3540, 2880, 2475, 1155},
    {3540, 1365, 2475, 1410},
    {3645, -825, 2250, 2145},
}};
// By hand: banker, player.
inline constexpr std::array<TwipsPoint, 2> kCountLabel{{{4680, 4050}, {960, 2040}}};
inline constexpr std::array<TwipsPoint, 2> kFirstCard{{{3800, 1000}, {600, 400}}};
// Each further card of a hand lands this far right of and below the one before.
inline constexpr double kCardStep = 200;
// The first element of each hand's cards: banker 1..3, player 21..23.
inline constexpr std::array<int, 2> kFirstElement{{1, 21}};

inline constexpr std::array<const char*, 2> kCountName{{"Banker count", "Player count"}};

constexpr TwipsRect bet_rect(Area area) {
    return kBet[area_index(area)];
}

} // namespace jkv::baccarat
