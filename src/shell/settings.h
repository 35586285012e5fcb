// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jkv {

// The shared settings that the settings file keeps, in the order of its lines 2 to 15. Only the
// file writes the flags as numbers (see parse_settings).
struct Settings {
    int Volume = 0; // 0 to 9, like Speed and Pitch
    int Speed = 0;
    int Pitch = 0;
    bool Sound_Active = false;
    bool Use_Auto_Bet = false;
    std::string Auto_Bet_Dollar;
    bool Auto_Deal_Use = false;
    bool Bet_On_Player = false;
    bool Bet_On_Banker = false;
    bool Bet_On_Tie = false;
    bool Control_Panel_Visible = false;
    bool Card_Scoring = false;
    bool Poker_Buttons_Visible = false;
    int Cardback = 0; // the card-back design, 0 to 7

    bool operator==(const Settings&) const = default;
};

// What reading the file gave: the start table identifier, the settings (values that could not be
// read keep what they were), and one description per failed step.
struct SettingsRead {
    std::string start_table;
    Settings values;
    std::vector<std::string> failures;
};

// Reads the settings file's text by position (a file saved as UTF-16 with its byte-order mark is
// read as the text it holds). Line 1 is the start table identifier, read past a byte-order mark
// and without blanks around it. Lines end in CR LF, LF or CR; a value is the text
// after the first "=" (the whole line when there is none), read as a number and rounded half to
// even. A missing line, or a value outside its field's range, is a failed step. The flags of
// option buttons and menu check marks (Sound Active, Use Auto Bet, Control Panel Visible) are
// written -1 for on and 0 for off, and read -1 to 1, on when not 0; the flags of check boxes are
// written and read 1 for on and 0 for off.
SettingsRead parse_settings(std::string_view text, const Settings& current);

// The settings file's text: first_line, then lines 2 to 15, each ended by CR LF. Line breaks
// inside first_line or the amount text are left out.
std::string format_settings(std::string_view first_line, const Settings& settings);

} // namespace jkv
