// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as the player reads them on the screen: in the program's own English the texts are
// those of number_text and Money::to_text ("10000", "12.5", "12.50 %"); in a translated language
// the locale's separators ("10.000", "12,5", "12,50 %"). Only for what is shown or spoken: the
// settings file, the history and the exported files keep the plain format.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace jkv {

class Money;

// The locale whose separators the shown numbers take; none: the program's own plain format.
void set_display_locale(std::optional<QLocale> locale);
const std::optional<QLocale>& display_locale();

// A whole number: "10000" plain, "10.000" in German, "10 000" (a narrow no-break space) in French.
QString display_integer(std::int64_t n);
// An amount without trailing zeros: "12.5" plain, "12,5" in German and French.
QString display_amount(Money m);
// A percentage with that many decimals, its sign after a space: "12.50 %", "12,50 %".
QString display_percent(double percent, int decimals);
// A fraction with that many decimals ("0.9472", "0,9472").
QString display_decimal(double value, int decimals);

// The same as the round texts of the rules put them: one leading blank when not negative, as
// amount_text and number_text do (" 12.5", " 12,5").
std::string display_amount_text(Money m);
std::string display_number_text(std::int64_t n);

} // namespace jkv
