// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/typed_wager.h"

#include "shell/number_display.h"
#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv {

namespace {
// Reads what a player types as a wager and builds the texts of the wager prompts and of the
// too-large refusal. The answer's leading number is first rewritten without group marks and with a
// point as its decimal mark, then parsed as Money and sorted by size and sign. Without a locale
// the rewriting is skipped and the answer is parsed as typed. Nothing here knows the bankroll, so
// an Amount result only means that the number can be held and is above 0.
constexpr Money kLargest = Money::dollars(Money::kMaxDollars);

// The texts of typed_wager.h, translated where they are shown.
[[maybe_unused]] constexpr const char* kHeaderTexts[] = {
    QT_TRANSLATE_NOOP("TypedWager", "Enter your wager in dollars."),
    QT_TRANSLATE_NOOP("TypedWager", "No Wager Placed!"),
    QT_TRANSLATE_NOOP("TypedWager", "A wager cannot be negative."),
};
} // namespace

namespace {
// Takes only 0 to 9, so a digit of another script ends the number.
bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool is_blank(QChar c) {
    return c == u' ' || c == u'\t';
}
// A space of any width separates groups where the locale groups with one.
bool is_group_mark(QChar c, const QString& group) {
    // An ordinary, a no-break and a narrow no-break space all count, since the locale may name one
    // and the player type another.
    if (group.size() == 1 && group[0].isSpace())
        return c == u' ' || c == u'\u00a0' || c == u'\u202f';
    // A separator that is empty or longer than one character matches nothing, so no text counts as
    // grouped.
    return group.size() == 1 && c == group[0];
}
// The digits of a whole part written in groups of three ("1.000", "10 000") from i, and where
// they end; none when the text there is not so grouped.
std::optional<std::pair<QString, qsizetype>> grouped_whole(const QString& text, qsizetype i,
                                                           const QString& group) {
    QString digits;
    qsizetype j = i;
    // Reads up to four digits, one more than a first group may have, so that "1234.567" is seen to
    // be ungrouped.
    while (j < text.size() && is_digit(text[j]) && j - i < 4)
        digits += text[j++];
    // A leading 0 rules grouping out: where the point is the group mark, "0.125" stays a fraction
    // and does not become 125.
    if (digits.isEmpty() || digits.size() > 3 || digits[0] == u'0')
        return std::nullopt;
    int groups = 0;
    const auto digit_at = [&](qsizetype k) { return k < text.size() && is_digit(text[k]); };
    // Each mark needs exactly three digits after it. With the point as group mark "1.000" passes,
    // while "1.00" and "1.0000" do not.
    while (j < text.size() && is_group_mark(text[j], group) && digit_at(j + 1) && digit_at(j + 2) &&
           digit_at(j + 3) && !digit_at(j + 4)) {
        digits += text.mid(j + 1, 3);
        j += 4;
        ++groups;
    }
    if (groups == 0)
        return std::nullopt;
    return std::pair{digits, j};
}
} // namespace

// Copies blanks and sign, then the whole part without marks, then a point for the decimal mark,
// then the rest untouched. In German "-1.234,50 each" becomes "-1234.50 each".
std::string plain_number_text(const std::string& answer, const QLocale& locale) {
    const QString text = QString::fromStdString(answer);
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    qsizetype i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    QString plain = text.left(i);
    // Grouping is tried before the decimal mark, because a German "1.000" would otherwise be read
    // as 1.
    if (const auto whole = grouped_whole(text, i, group)) {
        plain += whole->first;
        i = whole->second;
    } else {
        while (i < text.size() && is_digit(text[i]))
            plain += text[i++];
    }
    // The point is taken in every locale, so "12.5" still reads as 12.5 where the comma is the
    // decimal mark.
    if (i < text.size() && (text[i] == u'.' || (decimal.size() == 1 && text[i] == decimal[0]))) {
        plain += u'.';
        ++i;
    }
    plain += text.mid(i);
    return plain.toStdString();
}

TypedWager read_typed_wager(const std::optional<std::string>& answer) {
    return read_typed_wager(answer, display_locale());
}

TypedWager read_typed_wager(const std::optional<std::string>& answer,
                            const std::optional<QLocale>& locale) {
    TypedWager result;
    if (!answer)
        return result;
    const std::string read = locale ? plain_number_text(*answer, *locale) : *answer;
    const std::optional<Money> value = Money::parse_leading(read);
    if (!value) {
        // Parsing gives nothing both for text without a number and for a number Money cannot hold;
        // only the second has a leading number.
        if (leading_number(read))
            result.kind = TypedWager::Kind::TooLarge;
        return result;
    }
    // Zero leaves before the sign test, which would otherwise class it as an Amount.
    if (value->is_zero())
        return result;
    result.kind = *value < Money() ? TypedWager::Kind::Negative : TypedWager::Kind::Amount;
    result.amount = *value;
    return result;
}

std::string too_large_wager_text() {
    return QCoreApplication::translate("TypedWager",
                                       "That wager is too large. The largest wager is %1 dollars.")
        .arg(display_amount(kLargest))
        .toStdString();
}

// The text has no space before %1, so area_piece must bring its own, as " the SLOT or" does.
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
    // The copy supplies the ending null that translate() needs and a string_view does not promise.
    // An opening without a translation appears as it stands.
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
