// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bankroll_account.h"
#include "shell/money.h"

#include <QLocale>
#include <optional>
#include <string>
#include <string_view>

namespace jkv {

// What a typed answer to the wager prompt comes to.
struct TypedWager {
    enum class Kind {
        Amount,   // a wager of `amount` (above 0)
        None,     // 0, empty, not a number, or cancelled: "No Wager Placed!"
        Negative, // refused
        TooLarge, // beyond the largest amount the program keeps: refused
    };
    Kind kind = Kind::None;
    Money amount;
};

// The leading number of the answer, read exactly ("12.5" is 12.5, "30 dollars" is 30), as the
// player writes it in the language shown (display_locale()).
TypedWager read_typed_wager(const std::optional<std::string>& answer);
// The same as written in a locale: besides the point, its decimal separator ("12,5" is 12.5 in
// German and French), and its grouping where the groups are whole ("1.000" is 1000 in German,
// "10 000" in French, while "12.5" stays 12.5). None: the plain reading, the point alone.
TypedWager read_typed_wager(const std::optional<std::string>& answer,
                            const std::optional<QLocale>& locale);
// The answer with its leading number rewritten in the plain form that reading takes.
std::string plain_number_text(const std::string& answer, const QLocale& locale);

// wager_fits, the largest bankroll and its cut are the bankroll's (shell/bankroll_account.h).

// The messages of a refused typed wager.
inline constexpr const char* kNoWagerText = "No Wager Placed!";
inline constexpr const char* kNegativeWagerText = "A wager cannot be negative.";
std::string too_large_wager_text(); // names the largest wager

// The Bet prompt of the slot machine's form; area_piece names the wager area (" the SLOT or").
std::string wager_prompt_text(std::string_view area_piece);
// The Bet prompt of the card tables: the opening names the wager ("Enter your wager on the
// PLAYER in dollars."); blackjack and poker keep the plain one.
inline constexpr const char* kPlainWagerOpening = "Enter your wager in dollars.";
std::string card_table_wager_prompt_text(std::string_view opening = kPlainWagerOpening);

inline constexpr const char* kWagerPromptDefault = "25";

} // namespace jkv
