// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/typed_wager.h"

#include "shell/number_text.h"

namespace jkv {

namespace {
constexpr Money kLargest = Money::dollars(Money::kMaxDollars);
} // namespace

TypedWager read_typed_wager(const std::optional<std::string>& answer) {
    TypedWager result;
    if (!answer)
        return result;
    const std::optional<Money> value = Money::parse_leading(*answer);
    if (!value) {
        if (leading_number(*answer))
            result.kind = TypedWager::Kind::TooLarge;
        return result;
    }
    if (value->is_zero())
        return result;
    result.kind = *value < Money() ? TypedWager::Kind::Negative : TypedWager::Kind::Amount;
    result.amount = *value;
    return result;
}

std::string too_large_wager_text() {
    return "That wager is too large. The largest wager is " + kLargest.to_text() + " dollars.";
}

std::string wager_prompt_text(std::string_view area_piece) {
    std::string text = "Enter your wager in dollars.";
    text += "You may also place a bet by";
    text += " 'DRAGGING' a TOP CHIP into";
    text += area_piece;
    text += " 'DOUBLE CLICKING' a TOP CHIP. ";
    text += "\r\n";
    text += "White = 10; Red = 25; Blue = 50";
    return text;
}

std::string card_table_wager_prompt_text(std::string_view opening) {
    std::string text(opening);
    text += " You may also place a bet by";
    text += " 'DRAGGING' a TOP CHIP into";
    text += " the WAGER AREA or";
    text += " 'DOUBLE CLICKING' a TOP CHIP.";
    text += "\r\n";
    text += " White = 10; Red = 25; Blue = 50";
    return text;
}

} // namespace jkv
