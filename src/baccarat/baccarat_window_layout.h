// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Felt positions and names that the baccarat window's files share, and that the artwork
// generator prints the felt by.

#include "baccarat/coup.h"
#include "chips/placement.h"

#include <array>

namespace jkv::baccarat {

// The felt and everything on it, in twips inside the felt. Across the top the two hands (the
// player's left, the banker's right) with their counts below, the shoe and the table's title at
// the right; a band for the result message; the three wager areas along the player's side,
// with the chip stacks and the bankroll at their left; the player's rail below the felt.
inline constexpr TwipsRect kFelt{0, 0, 9600, 5880};
inline constexpr TwipsRect kShoe{7740, 330, 1245, 885};
inline constexpr TwipsPoint kShoeLabel{300, 180};
inline constexpr TwipsRect kShadowTemplate{7380, 750, 1155, 555};
// By area: PLAYER, BANKER, TIE. The areas light up by kBetCircle; the labels write the
// amounts across their top.
inline constexpr std::array<TwipsRect, 3> kBetCircle{{
    {1650, 3330, 2490, 2250},
    {6960, 3330, 2490, 2250},
    {4305, 3330, 2490, 2250},
}};
inline constexpr std::array<TwipsRect, 3> kBet{{
    {1650, 3390, 2490, 2190},
    {6960, 3390, 2490, 2190},
    {4305, 3390, 2490, 2190},
}};
// By hand: banker, player.
inline constexpr std::array<TwipsPoint, 2> kCountLabel{{{5250, 2190}, {2940, 2190}}};
inline constexpr std::array<TwipsPoint, 2> kFirstCard{{{5250, 600}, {2940, 600}}};
// Each further card of a hand lands this far right of and below the one before.
inline constexpr double kCardStep = 200;
// The first element of each hand's cards: banker 1..3, player 21..23.
inline constexpr std::array<int, 2> kFirstElement{{1, 21}};
// The result message is centred here, between the hands and the wager areas.
inline constexpr TwipsPoint kMessageCentre{4800, 2850};
// The chip stacks' template and the bankroll (figure, bag), left of the wager areas.
inline constexpr TwipsRect kChipTemplate{60, 4980, 480, 480};
inline constexpr TwipsPoint kBankrollFigure{300, 3750};
inline constexpr TwipsRect kMoneyBag{120, 3540, 1095, 660};

// The captions the felt picture prints, each centred in its box.
struct PrintedCaption {
    const char* text;
    TwipsRect box;
    bool in_wager_area;
};
inline constexpr std::array<PrintedCaption, 8> kPrintedCaptions{{
    {"PLAYER", {2145, 4650, 1500, 240}, true},
    {"PAYS 1 TO 1", {2195, 5040, 1400, 120}, true},
    {"BANKER", {7455, 4650, 1500, 240}, true},
    {"PAYS 19 TO 20", {7505, 5040, 1400, 120}, true},
    {"TIE", {5200, 4650, 700, 240}, true},
    {"PAYS 9 TO 1", {4850, 5040, 1400, 120}, true},
    // Above each hand's cards.
    {"PLAYER", {3180, 315, 900, 150}, false},
    {"BANKER", {5490, 315, 900, 150}, false},
}};

inline constexpr std::array<const char*, 2> kCountName{
    {QT_TRANSLATE_NOOP("jkv::baccarat::BaccaratWindow", "Banker count"),
     QT_TRANSLATE_NOOP("jkv::baccarat::BaccaratWindow", "Player count")}};

constexpr TwipsRect bet_rect(Area area) {
    return kBet[area_index(area)];
}

} // namespace jkv::baccarat
