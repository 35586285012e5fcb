/*
 * Turns numbers into text with a leading blank where a minus sign would stand, and text back into
 * numbers. Reading gathers the longest numeric prefix of the text by hand before converting it, so
 * trailing words do no harm, and narrowing to 32 bits rounds and then checks the range. The
 * functions share no state and need no order of calls.
 */
#include "shell/vbtext.h"

#include "shell/money.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace jkv {

std::string str_num(std::int64_t n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string str_money(Money m) {
    return m < Money() ? m.to_text() : " " + m.to_text();
}

std::string settings_number(std::int64_t n) {
    return str_num(n) + " ";
}

double val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // Collects the accepted characters, so that strtod sees a plain decimal number: "12abc" gives
    // 12 and "0x10" gives 0.
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number += text[i++];
            digits = true;
        }
    }
    // A sign or a point without digits, such as "-.", counts as zero.
    if (!digits)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Read ahead with a second index: in "3e+" no digit follows, so the exponent is dropped
        // and the value stays 3.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            exponent += text[j++];
        bool exp_digits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exponent += text[j++];
            exp_digits = true;
        }
        if (exp_digits)
            number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::optional<std::int32_t> cint(double value) {
    // NaN would pass both comparisons below, as each is false for it.
    if (!std::isfinite(value))
        return std::nullopt;
    double r = std::nearbyint(value); // the default rounding mode rounds half to even
    // Checked before the cast, which is undefined for a value out of range: 2147483647.5 rounds to
    // 2147483648 and gives nullopt.
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

} // namespace jkv
