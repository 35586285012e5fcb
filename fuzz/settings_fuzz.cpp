// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's reader and writer: whatever the file holds, reading it gives values in
// their ranges, and writing them and reading the result again gives the same start table and
// values with no failed step.
#include "shell/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

jkv::Settings before_reading() {
    jkv::Settings s;
    s.Volume = 5;
    s.Speed = 5;
    s.Pitch = 5;
    s.Sound_Active = true;
    s.Auto_Bet_Dollar = "25";
    s.Cardback = 3;
    return s;
}

// Both ends count: in(9, 0, 9) holds and in(10, 0, 9) does not.
bool in(int v, int low, int high) {
    return v >= low && v <= high;
}

// The flags are bool and so on or off; the numbers must lie in their ranges.
bool in_ranges(const jkv::Settings& s) {
    return in(s.Volume, 0, 9) && in(s.Speed, 0, 9) && in(s.Pitch, 0, 9) && in(s.Cardback, 0, 7);
}

// Every flag line of a written file holds its flag as the file writes it: option-button flags
// -1 or 0, check-box flags 1 or 0.
bool flags_written_as_numbers(const std::string& written, const jkv::Settings& s) {
    const struct {
        const char* line;
        bool on;
        const char* on_text;
    } flags[] = {
        {"Sound Active = ", s.Sound_Active, "-1 "},
        {"Use Auto Bet = ", s.Use_Auto_Bet, "-1 "},
        {"Auto Deal Use = ", s.Auto_Deal_Use, " 1 "},
        {"Bet On Player = ", s.Bet_On_Player, " 1 "},
        {"Bet On Banker = ", s.Bet_On_Banker, " 1 "},
        {"Bet On Tie = ", s.Bet_On_Tie, " 1 "},
        {"Control Panel Visible = ", s.Control_Panel_Visible, "-1 "},
        {"Card Scoring = ", s.Card_Scoring, " 1 "},
        {"Poker Buttons Visible = ", s.Poker_Buttons_Visible, " 1 "},
    };
    for (const auto& f : flags) {
        const std::string line = "\r\n" + std::string(f.line) + (f.on ? f.on_text : " 0 ") + "\r\n";
        if (written.find(line) == std::string::npos)
            return false;
    }
    return true;
}

// The abort is what makes the fuzzer stop and report the input as a crash; returning would let the
// run go on.
void fail(const char* what) {
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const jkv::Settings start = before_reading();
    const jkv::SettingsRead first = jkv::parse_settings(text, start);
    if (!in_ranges(first.values))
        fail("a value outside its range was taken");
    if (first.failures.size() > 15)
        fail("more failed steps than lines");
    const std::string written = jkv::format_settings(first.start_table, first.values);
    if (!flags_written_as_numbers(written, first.values))
        fail("a flag is written as another number");
    const jkv::SettingsRead again = jkv::parse_settings(written, jkv::Settings{});
    if (!again.failures.empty())
        fail("the written file does not read back without failures");
    if (again.start_table != first.start_table)
        fail("the start table changed on the way through the file");
    if (!(again.values == first.values))
        fail("a value changed on the way through the file");
    if (jkv::format_settings(again.start_table, again.values) != written)
        fail("writing what was read back gives another file");
    return 0;
}
