#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jkv {

// The shared settings that the settings file keeps, in the order of its lines 2 to 15.
// Flags set from option buttons or menu check marks hold -1 / 0; flags set from check boxes 1 / 0.
struct Settings {
    int Volume = 0;
    int Speed = 0;
    int Pitch = 0;
    int Sound_Active = 0;
    int Use_Auto_Bet = 0;
    std::string Auto_Bet_Dollar;
    int Auto_Deal_Use = 0;
    int Bet_On_Player = 0;
    int Bet_On_Banker = 0;
    int Bet_On_Tie = 0;
    int Control_Panel_Visible = 0;
    int Card_Scoring = 0;
    int Poker_Buttons_Visible = 0;
    int Cardback = 0;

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
// even. A missing line, or a value outside its field's range, is a failed step.
SettingsRead parse_settings(std::string_view text, const Settings& current);

// The settings file's text: first_line, then lines 2 to 15, each ended by CR LF. Line breaks
// inside first_line or the amount text are left out.
std::string format_settings(std::string_view first_line, const Settings& settings);

} // namespace jkv
