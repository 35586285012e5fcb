// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace jkv {

namespace {

enum class FieldKind {
    Number,
    OptionFlag, // on is -1; any value but 0 reads as on
    CheckFlag,  // on is 1
    Amount,     // the amount text, Auto_Bet_Dollar
};

// Which pointer is set follows from kind: number for Number, flag for the two flag kinds, neither
// for Amount, which value_text and store send to Auto_Bet_Dollar. low and high apply to the value
// after rounding.
struct Field {
    const char* key; // as written, "Volume = "
    FieldKind kind;
    int low;
    int high;
    int Settings::*number = nullptr;
    bool Settings::*flag = nullptr;
};

constexpr Field number(const char* key, int high, int Settings::*field) {
    return {key, FieldKind::Number, 0, high, field, nullptr};
}
// Reads -1, 0 and 1 but writes -1 or 0: a flag read as 1 is saved as -1.
constexpr Field option_flag(const char* key, bool Settings::*field) {
    return {key, FieldKind::OptionFlag, -1, 1, nullptr, field};
}
constexpr Field check_flag(const char* key, bool Settings::*field) {
    return {key, FieldKind::CheckFlag, 0, 1, nullptr, field};
}

// Lines 2 to 15 in file order.
const Field kFields[] = {
    number("Volume = ", 9, &Settings::Volume),
    number("Speed = ", 9, &Settings::Speed),
    number("Pitch = ", 9, &Settings::Pitch),
    option_flag("Sound Active = ", &Settings::Sound_Active),
    option_flag("Use Auto Bet = ", &Settings::Use_Auto_Bet),
    {"Auto Bet Dollar = ", FieldKind::Amount, 0, 2147483647},
    check_flag("Auto Deal Use = ", &Settings::Auto_Deal_Use),
    check_flag("Bet On Player = ", &Settings::Bet_On_Player),
    check_flag("Bet On Banker = ", &Settings::Bet_On_Banker),
    check_flag("Bet On Tie = ", &Settings::Bet_On_Tie),
    option_flag("Control Panel Visible = ", &Settings::Control_Panel_Visible),
    check_flag("Card Scoring = ", &Settings::Card_Scoring),
    check_flag("Poker Buttons Visible = ", &Settings::Poker_Buttons_Visible),
    number("Cardback = ", 7, &Settings::Cardback),
};

// The lines are views into text, which must outlive them. An "a", two CR LF and a "b" give "a", an
// empty line and "b"; a break at the very end adds no empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Taken as two breaks, CR LF would add an empty line and shift the fields after it.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A text written on one line of the file: a line break inside it would shift every later line.
std::string one_line(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != '\r' && ch != '\n')
            out += ch;
    return out;
}

// A file saved as UTF-16 (it starts with the byte-order mark) as the 8-bit text it holds: the
// settings are plain ASCII, so a code unit above 255 is no character of ours.
std::string from_utf16(std::string_view text) {
    // Needs the two mark bytes that is_utf16 has checked. FF FE 39 00 and FE FF 00 39 both give
    // "9".
    const bool little = static_cast<unsigned char>(text[0]) == 0xFF;
    std::string out;
    out.reserve(text.size() / 2);
    // Starts past the mark; an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(text[little ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(text[little ? i + 1 : i]);
        out += hi == 0 ? static_cast<char>(lo) : '?';
    }
    return out;
}

bool is_utf16(std::string_view text) {
    return text.size() >= 2 &&
           ((text.substr(0, 2) == "\xFF\xFE") || text.substr(0, 2) == "\xFE\xFF");
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}

// Line 1 as a table identifier: past byte-order marks, without blanks (spaces, tabs, NULs)
// around it, as editors leave them.
std::string table_identifier(std::string_view line) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Marks and blanks may alternate, so each pass takes one off the front and looks again until
    // neither is left.
    for (;;) {
        if (line.substr(0, kBom.size()) == kBom)
            line.remove_prefix(kBom.size());
        else if (is_utf16(line)) // a mark left over from a second conversion
            line.remove_prefix(2);
        else if (!line.empty() && is_blank(line.front()))
            line.remove_prefix(1);
        else
            break;
    }
    while (!line.empty() && is_blank(line.back()))
        line.remove_suffix(1);
    return std::string(line);
}

// A field's value as the file writes it.
std::string value_text(const Field& f, const Settings& s) {
    switch (f.kind) {
    case FieldKind::Number:
        return settings_number(s.*(f.number));
    case FieldKind::OptionFlag:
        return settings_number(s.*(f.flag) ? -1 : 0);
    case FieldKind::CheckFlag:
        return settings_number(s.*(f.flag) ? 1 : 0);
    case FieldKind::Amount:
        break;
    }
    // Reached for Amount alone. The text goes out without a range check.
    return one_line(s.Auto_Bet_Dollar);
}

// Stores a value already known to lie in the field's range.
void store(const Field& f, std::int32_t value, Settings& s) {
    switch (f.kind) {
    case FieldKind::Number:
        s.*(f.number) = value;
        return;
    case FieldKind::OptionFlag:
    case FieldKind::CheckFlag:
        s.*(f.flag) = value != 0;
        return;
    case FieldKind::Amount:
        // The amount is kept as text but normalised by reading: 12.5 is rounded to 12 and stored
        // as "12".
        s.Auto_Bet_Dollar = std::to_string(value);
        return;
    }
}

std::string key_name(const Field& f) {
    std::string k = f.key;
    // Cuts the closing " = ", so "Volume = " gives "Volume" for the failure texts; a key in
    // kFields must end in those three characters.
    return k.substr(0, k.size() - 3);
}

} // namespace

SettingsRead parse_settings(std::string_view text, const Settings& current) {
    SettingsRead read;
    read.values = current;
    std::string decoded;
    if (is_utf16(text)) {
        decoded = from_utf16(text);
        // text and the lines cut from it now point into decoded, which is why that is declared
        // outside this block.
        text = decoded;
    }
    const auto lines = split_lines(text);
    if (lines.empty()) {
        read.failures.push_back(
            QCoreApplication::translate("Settings", "line 1 (the start table) is missing")
                .toStdString());
    } else {
        read.start_table = table_identifier(lines[0]);
    }
    int line_number = 2;
    for (const Field& f : kFields) {
        const std::size_t index = static_cast<std::size_t>(line_number - 1);
        const QString where = QString::number(line_number);
        const QString key = QString::fromStdString(key_name(f));
        // Advanced before the checks, so a field that fails still uses up its line.
        ++line_number;
        if (index >= lines.size()) {
            read.failures.push_back(
                QCoreApplication::translate("Settings", "line %1 (%2) is missing")
                    .arg(where, key)
                    .toStdString());
            continue;
        }
        std::string_view line = lines[index];
        const std::size_t eq = line.find('=');
        std::string_view value_text = eq == std::string_view::npos ? line : line.substr(eq + 1);
        const auto value = round_half_even(leading_value(value_text));
        // The range is checked after rounding. For Volume, 0 to 9, a value of 8.5 rounds to 8 and
        // is stored, while 9.5 rounds to 10 and fails.
        if (!value || *value < f.low || *value > f.high) {
            read.failures.push_back(
                QCoreApplication::translate("Settings", "line %1 (%2) holds no value in %3 to %4")
                    .arg(where, key, QString::number(f.low), QString::number(f.high))
                    .toStdString());
            continue;
        }
        store(f, *value, read.values);
    }
    return read;
}

std::string format_settings(std::string_view first_line, const Settings& s) {
    std::string out = one_line(first_line);
    out += "\r\n";
    for (const Field& f : kFields) {
        out += f.key;
        out += value_text(f, s);
        out += "\r\n";
    }
    return out;
}

} // namespace jkv
