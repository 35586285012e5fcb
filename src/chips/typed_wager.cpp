// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/typed_wager.h"

#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv {

namespace {
constexpr Money kLargest = Money::dollars(Money::kMaxDollars);

// The texts of typed_wager.h, translated where they are shown.
[[maybe_unused]] constexpr const char* kHeaderTexts[] = {
    QT_TRANSLATE_NOOP("TypedWager", "Enter your wager in dollars."),
    QT_TRANSLATE_NOOP("TypedWager", "No Wager Placed!"),
    QT_TRANSLATE_NOOP("TypedWager", "A wager cannot be negative."),
};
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
    return QCoreApplication::translate("TypedWager",
                                       "That wager is too large. The largest wager is %1 dollars.")
        .arg(QString::fromStdString(kLargest.to_text()))
        .toStdString();
}

std::string wager_prompt_text(std::string_view area_piece) {
    //: %1 names the wager area and ends with the word before the second way (" the SLOT or").
    return QCoreApplication::translate(
               "TypedWager", "Enter your wager in dollars.You may also place a bet by 'DRAGGING' a "
                             "TOP CHIP into%1 'DOUBLE CLICKING' a TOP CHIP. \r\nWhite = 10; Red = "
                             "25; Blue = 50")
        .arg(QString::fromUtf8(area_piece.data(), static_cast<qsizetype>(area_piece.size())))
        .toStdString();
}

std::string card_table_wager_prompt_text(std::string_view opening) {
    const std::string opening_text(opening);
    //: %1 is the prompt's first sentence ("Enter your wager in dollars.").
    return QCoreApplication::translate(
               "TypedWager", "%1 You may also place a bet by 'DRAGGING' a TOP CHIP into the WAGER "
                             "AREA or 'DOUBLE CLICKING' a TOP CHIP.\r\n White = 10; Red = 25; "
                             "Blue = 50")
        .arg(QCoreApplication::translate("TypedWager", opening_text.c_str()))
        .toStdString();
}

} // namespace jkv
