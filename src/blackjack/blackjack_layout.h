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
inline constexpr double kDealerLeft = 4400, kDealerTop = 1150;
inline constexpr double kHandOneLeft = 500, kHandOneTop = 400;
inline constexpr double kCardStep = 200;
inline constexpr double kHandTwoOffset = 7450; // hand two's first card, right of hand one's
inline constexpr double kPanelBesideHandTwo = 2000;
// A score's top above its hand's first card.
inline constexpr double kScoreAbove = 345;

} // namespace jkv::blackjack::blackjack_layout
