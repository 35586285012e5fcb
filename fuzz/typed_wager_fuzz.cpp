// SPDX-License-Identifier: GPL-3.0-or-later
// Typed amounts against a decimal reference of its own: the answer's leading number is written
// out in full as decimal digits, rounded half to even at the fourth decimal by hand and compared
// with the largest amount as text. The reader must agree to the last unit (and so must the German
// and French readings of a text without their separators), and leading_value must
// give the C library's reading of the same leading number.
#include "chips/typed_wager.h"
#include "shell/number_text.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Kind = jkv::TypedWager::Kind;

struct Reference {
    Kind kind = Kind::None;
    std::int64_t units = 0;
    std::string number; // the characters of the leading number, blanks left out
};

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// "12" + 1 = "13", "99" + 1 = "100".
std::string plus_one(std::string s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return "1" + s;
}

Reference reference(std::string_view t) {
    Reference r;
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    const std::size_t begin = i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    std::string whole, fraction;
    while (i < t.size() && digit(t[i]))
        whole += t[i++];
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && digit(t[i]))
            fraction += t[i++];
    }
    if (whole.empty() && fraction.empty())
        return r; // no number: nothing, not even too large
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            exp_negative = t[j++] == '-';
        if (j < t.size() && digit(t[j])) {
            // Past the text's own length in either direction the outcome no longer changes.
            const long long bound = static_cast<long long>(t.size()) + 40;
            while (j < t.size() && digit(t[j])) {
                exponent = exponent * 10 + (t[j] - '0');
                if (exponent > bound)
                    exponent = bound;
                ++j;
            }
            if (exp_negative)
                exponent = -exponent;
            i = j;
        }
    }
    r.number = std::string(t.substr(begin, i - begin));

    // Move the decimal point by the exponent, padding with zeros.
    std::string all = whole + fraction;
    long long point = static_cast<long long>(whole.size()) + exponent;
    if (point < 0) {
        all.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<long long>(all.size()))
        all.append(static_cast<std::size_t>(point) - all.size(), '0');
    std::string int_part = all.substr(0, static_cast<std::size_t>(point));
    std::string frac_part = all.substr(static_cast<std::size_t>(point));
    frac_part.append(frac_part.size() < 4 ? 4 - frac_part.size() : 0, '0');

    std::string units = int_part + frac_part.substr(0, 4);
    const std::string rest = frac_part.substr(4);
    const bool rest_nonzero_after_first =
        rest.size() > 1 && rest.find_first_not_of('0', 1) != std::string::npos;
    bool up = false;
    if (!rest.empty()) {
        if (rest[0] > '5')
            up = true;
        else if (rest[0] == '5')
            up = rest_nonzero_after_first || ((units.back() - '0') % 2 == 1);
    }
    if (up)
        units = plus_one(units);
    const std::size_t nz = units.find_first_not_of('0');
    units = nz == std::string::npos ? "0" : units.substr(nz);

    const std::string largest = "1000000000000000"; // 100000000000 dollars in units
    if (units.size() > largest.size() || (units.size() == largest.size() && units > largest)) {
        r.kind = Kind::TooLarge;
        return r;
    }
    r.units = std::stoll(units);
    if (r.units == 0)
        r.kind = Kind::None;
    else
        r.kind = negative ? Kind::Negative : Kind::Amount;
    if (negative)
        r.units = -r.units;
    return r;
}

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "typed_wager_fuzz: %s for \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Reference expected = reference(text);
    const jkv::TypedWager got = jkv::read_typed_wager(text);
    if (got.kind != expected.kind)
        fail("another kind of wager", text);
    const std::int64_t got_units = got.kind == Kind::None ? 0 : got.amount.units();
    if (got.kind != Kind::TooLarge && got_units != expected.units)
        fail("another amount", text);
    // The text of a refused or accepted amount must not throw.
    (void)jkv::too_large_wager_text();
    if (got.kind == Kind::Amount)
        (void)got.amount.to_text();

    // As a German or French player writes it: where the text has no separator of theirs to read,
    // the same wager as the plain reading.
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)}) {
        const jkv::TypedWager local = jkv::read_typed_wager(text, locale);
        const bool separators = text.find_first_of(".,\t ") != std::string::npos ||
                                text.find('\xc2') != std::string::npos ||
                                text.find('\xe2') != std::string::npos;
        if (!separators && (local.kind != got.kind || local.amount != got.amount))
            fail("a locale reads a text without separators otherwise", text);
    }

    const double v = jkv::leading_value(text);
    const double c = expected.number.empty() ? 0.0 : std::strtod(expected.number.c_str(), nullptr);
    if (!(v == c) && !(v != v && c != c))
        fail("leading_value differs from the C library", text);
    return 0;
}
