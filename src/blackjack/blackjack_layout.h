// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Captions and felt positions that the table window's files share.

#include <QString>

namespace jkv::blackjack::blackjack_layout {

// Translated where they are shown, in the window's context.
inline constexpr const char* kCaption = "BlackJack";
inline constexpr const char* kHandOneCaption =
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "BlackJack    Hand-One");
inline constexpr const char* kHandTwoCaption =
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "BlackJack    Hand-Two");
inline constexpr const char* kPanelCaption =
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "<<< Control Panel");
inline constexpr const char* kPanelHandTwoCaption =
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "Control Panel >>>");

// Felt positions, twips inside `table`.
inline constexpr double kFeltHeight = 4875;
// The dealer's cards fan out to the right along one line, above the felt's printed rules and
// left of the shoe.
inline constexpr double kDealerLeft = 3450, kDealerTop = 1150;
inline constexpr double kHandOneLeft = 500, kHandOneTop = 400;
inline constexpr double kCardStep = 200;
inline constexpr double kHandTwoOffset = 7450; // hand two's first card, right of hand one's
// The panel's left edge this far left of hand two's second card: clear of the discard holder.
inline constexpr double kPanelBesideHandTwo = 2250;
// The insurance amount, right of the felt's "INSURANCE PAYS 1 TO 1" (twips inside `table`).
inline constexpr double kInsuranceLeft = 4950, kInsuranceTop = 3060;
// The discard holder on the dealer's rail, twips of the window background, its shadow included.
inline constexpr double kDiscardLeft = 7290, kDiscardTop = 1335, kDiscardWidth = 900,
                        kDiscardHeight = 645;
// A score's top above its hand's first card.
inline constexpr double kScoreAbove = 345;

} // namespace jkv::blackjack::blackjack_layout
