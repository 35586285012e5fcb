// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Captions and felt positions that the table window's files share.

#include <QString>

namespace jkv::blackjack::blackjack_layout {

inline const QString kCaption = QStringLiteral("BlackJack");
inline const QString kHandOneCaption = QStringLiteral("BlackJack    Hand-One");
inline const QString kHandTwoCaption = QStringLiteral("BlackJack    Hand-Two");
inline const QString kPanelCaption = QStringLiteral("<<< Control Panel");
inline const QString kPanelHandTwoCaption = QStringLiteral("Control Panel >>>");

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
