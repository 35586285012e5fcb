// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace jkv {

namespace {
// Turns ranks, suits and card codes into words by way of three constant tables. The translatable
// entries are only marked, so rank_name and suit_name return English and card_name translates when
// it is called. Ranks count from 1 and are shifted down by one for the lookup, while suits already
// count from 0. A number out of range gives an empty string instead of a read outside the table.
constexpr std::array<const char*, 13> kRankNames = {QT_TRANSLATE_NOOP("Card", "Ace"),
                                                    "2",
                                                    "3",
                                                    "4",
                                                    "5",
                                                    "6",
                                                    "7",
                                                    "8",
                                                    "9",
                                                    "10",
                                                    QT_TRANSLATE_NOOP("Card", "Jack"),
                                                    QT_TRANSLATE_NOOP("Card", "Queen"),
                                                    QT_TRANSLATE_NOOP("Card", "King")};
constexpr std::array<const char*, 13> kRankSymbols = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
// The order must match the Suit enum, whose values are the indexes here.
constexpr std::array<const char*, 4> kSuitNames = {
    QT_TRANSLATE_NOOP("Card", "Clubs"), QT_TRANSLATE_NOOP("Card", "Diamonds"),
    QT_TRANSLATE_NOOP("Card", "Hearts"), QT_TRANSLATE_NOOP("Card", "Spades")};
} // namespace

std::string rank_name(int rank) {
    return rank >= 1 && rank <= 13 ? kRankNames[static_cast<std::size_t>(rank - 1)] : "";
}

std::string rank_symbol(int rank) {
    return rank >= 1 && rank <= 13 ? kRankSymbols[static_cast<std::size_t>(rank - 1)] : "";
}

std::string suit_name(int suit) {
    return suit >= 0 && suit <= 3 ? kSuitNames[static_cast<std::size_t>(suit)] : "";
}

std::string card_name(int code) {
    // Without this check code 52 would become rank 1 of suit 4, an ace with an empty suit.
    if (!is_card_code(code))
        return {};
    // Code 50 has rank 50 mod 13 + 1 = 12 and suit 50 div 13 = 3, the Queen of Spades.
    const std::string rank = rank_name(card_rank(code));
    const std::string suit = suit_name(card_suit(code));
    //: A card's spoken name: %1 is its rank ("Ace", "10"), %2 its suit ("Spades").
    return QCoreApplication::translate("Card", "%1 of %2")
        .arg(QCoreApplication::translate("Card", rank.c_str()),
             QCoreApplication::translate("Card", suit.c_str()))
        .toStdString();
}

} // namespace jkv
