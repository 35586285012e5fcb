// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include <gtest/gtest.h>

using jkv::format_settings;
using jkv::parse_settings;
using jkv::Settings;

namespace {

// Checks the settings text format in memory: format_settings turns a table identifier and a
// Settings into fifteen lines, and parse_settings turns text back into an identifier, values and a
// list of failures. The Settings passed to parse_settings supplies the value of any field whose
// line cannot be read. Tests commonly format this sample, replace one line by position and parse
// the result, comparing fields and failure counts. Its four numbers, 5, 7, 3 and 6, all differ, so
// values swapped between lines would be noticed.
Settings sample() {
    Settings s;
    s.Volume = 5;
    s.Speed = 7;
    s.Pitch = 3;
    s.Sound_Active = true;
    s.Use_Auto_Bet = true;
    s.Auto_Bet_Dollar = "25";
    s.Auto_Deal_Use = true;
    s.Bet_On_Player = true;
    s.Bet_On_Banker = false;
    s.Bet_On_Tie = true;
    s.Control_Panel_Visible = true;
    s.Card_Scoring = true;
    s.Poker_Buttons_Visible = false;
    s.Cardback = 6;
    return s;
}

// A file's text with line n (1-based) replaced.
std::string with_line(std::string text, int n, const std::string& line) {
    // Each step lands just past a CRLF, hence the 2. The line asked for must exist: a failed
    // search returns npos, and adding 2 to that wraps round to 1.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = text.find("\r\n", start) + 2;
    // The replaced stretch stops before the CRLF, so the new line keeps the old line end and later
    // lines keep their numbers.
    const std::size_t end = text.find("\r\n", start);
    return text.replace(start, end - start, line);
}

} // namespace

TEST(SettingsFile, WritesTheFixedLinesWithCrLf) {
    // Numbers carry a place for the sign in front and a blank behind, as in " 5 " and "-1 ", while
    // the amount is text and gets neither. A set flag is -1 or 1 depending on its line.
    EXPECT_EQ(format_settings("form50", sample()),
              "form50\r\nVolume =  5 \r\nSpeed =  7 \r\nPitch =  3 \r\nSound Active = -1 \r\n"
              "Use Auto Bet = -1 \r\nAuto Bet Dollar = 25\r\nAuto Deal Use =  1 \r\n"
              "Bet On Player =  1 \r\nBet On Banker =  0 \r\nBet On Tie =  1 \r\n"
              "Control Panel Visible = -1 \r\nCard Scoring =  1 \r\n"
              "Poker Buttons Visible =  0 \r\nCardback =  6 \r\n");
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
    const auto read = parse_settings(format_settings("form40", sample()), Settings{});
    EXPECT_EQ(read.start_table, "form40");
    EXPECT_EQ(read.values, sample());
    EXPECT_TRUE(read.failures.empty());
}

TEST(SettingsFile, ReadsValuesByPositionNotByKey) {
    const std::string base = format_settings("form10", sample());
    struct Case {
        int line;
        std::string text;
        int Settings::*field;
        int expected;
    } cases[] = {
        {3, "Speed=7", &Settings::Speed, 7},
        {3, "7", &Settings::Speed, 7},
        {3, "abc", &Settings::Speed, 0},
        {2, "Wrong key =  4 ", &Settings::Volume, 4},
        {15, "Cardback = 2.5", &Settings::Cardback, 2}, // a half to the even neighbour
    };
    for (const auto& c : cases) {
        const auto read = parse_settings(with_line(base, c.line, c.text), Settings{});
        EXPECT_EQ(read.values.*(c.field), c.expected) << c.text;
        EXPECT_TRUE(read.failures.empty()) << c.text;
    }
}

// Line n (1-based) of a file's text, without its line end.
std::string line_of(const std::string& text, int n) {
    // Walks to the line as with_line does and likewise needs a CRLF before and after it.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i)
        start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// A flag is on or off inside the program; only the file holds -1, 0 and 1. Option-button flags
// are on at any value but 0 and write -1; check-box flags read and write 1.
TEST(SettingsFile, FlagsReadAsOnOrOffAndWriteTheirOwnNumber) {
    // The number is rounded before it is judged: -0.6 becomes -1 and is on, 0.5 goes to the even 0
    // and is off, and 1.4 becomes 1. Writing does not repeat what was read: "Sound Active = 1"
    // comes back as -1.
    struct Case {
        int line;
        std::string text;
        bool Settings::*flag;
        bool on;
        std::string written;
    } cases[] = {
        {5, "Sound Active = -1", &Settings::Sound_Active, true, "Sound Active = -1 "},
        {5, "Sound Active = 1", &Settings::Sound_Active, true, "Sound Active = -1 "},
        {6, "Use Auto Bet = 0", &Settings::Use_Auto_Bet, false, "Use Auto Bet =  0 "},
        {6, "Use Auto Bet = -0.6", &Settings::Use_Auto_Bet, true, "Use Auto Bet = -1 "},
        {12, "Control Panel Visible = 0", &Settings::Control_Panel_Visible, false,
         "Control Panel Visible =  0 "},
        {12, "Control Panel Visible = 0.5", &Settings::Control_Panel_Visible, false,
         "Control Panel Visible =  0 "},
        {8, "Auto Deal Use = 1", &Settings::Auto_Deal_Use, true, "Auto Deal Use =  1 "},
        {9, "Bet On Player = 0", &Settings::Bet_On_Player, false, "Bet On Player =  0 "},
        {10, "Bet On Banker = 1", &Settings::Bet_On_Banker, true, "Bet On Banker =  1 "},
        {11, "Bet On Tie = 0.4", &Settings::Bet_On_Tie, false, "Bet On Tie =  0 "},
        {13, "Card Scoring = 0", &Settings::Card_Scoring, false, "Card Scoring =  0 "},
        {14, "Poker Buttons Visible = 1.4", &Settings::Poker_Buttons_Visible, true,
         "Poker Buttons Visible =  1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Settings before = sample();
        // Starts from the opposite state, so a flag that was merely left alone fails the check.
        before.*(c.flag) = !c.on;
        const auto read =
            parse_settings(with_line(format_settings("form10", before), c.line, c.text), before);
        EXPECT_TRUE(read.failures.empty());
        EXPECT_EQ(read.values.*(c.flag), c.on);
        EXPECT_EQ(line_of(format_settings("form10", read.values), c.line), c.written);
    }
}

// The two kinds of flag accept different numbers. Rounded to -1, the text -0.6 switches Use Auto
// Bet on in the test above, but for Poker Buttons Visible it is a failure.
TEST(SettingsFile, AFlagOutsideItsNumbersIsAFailedStepAndKeepsItsValue) {
    struct Case {
        int line;
        std::string text;
        bool Settings::*flag;
    } cases[] = {
        {5, "Sound Active = 2", &Settings::Sound_Active},
        {6, "Use Auto Bet = -2", &Settings::Use_Auto_Bet},
        {8, "Auto Deal Use = -1", &Settings::Auto_Deal_Use},
        {13, "Card Scoring = 2", &Settings::Card_Scoring},
        {14, "Poker Buttons Visible = -0.6", &Settings::Poker_Buttons_Visible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both starting states are tried, because a reader that stored a fixed value on failure
        // would pass with one of them.
        for (const bool was : {true, false}) {
            Settings before = sample();
            before.*(c.flag) = was;
            const auto read = parse_settings(
                with_line(format_settings("form10", before), c.line, c.text), before);
            EXPECT_EQ(read.failures.size(), 1u);
            EXPECT_EQ(read.values.*(c.flag), was);
        }
    }
}

TEST(SettingsFile, AmountIsStoredAsTheTextOfTheRoundedNumber) {
    const auto read = parse_settings(
        with_line(format_settings("form10", sample()), 7, "Auto Bet Dollar = 25.6"), Settings{});
    EXPECT_EQ(read.values.Auto_Bet_Dollar, "26");
}

TEST(SettingsFile, AcceptsLfAndCrLineEnds) {
    std::string text = format_settings("form1", sample());
    std::string lf;
    // Dropping the carriage returns leaves bare line feeds and changes nothing else in the text.
    for (char ch : text)
        if (ch != '\r')
            lf += ch;
    EXPECT_EQ(parse_settings(lf, Settings{}).values, sample());
    EXPECT_EQ(parse_settings(lf, Settings{}).start_table, "form1");
}

TEST(SettingsFile, EachUnreadableValueIsOneFailedStepAndKeepsTheOldValue) {
    const std::string base = format_settings("form10", sample());
    // Volume 2 and Cardback 4 differ from the sample's 5 and 6, so the checks can tell which of
    // the two sources a field was filled from.
    Settings current;
    current.Volume = 2;
    current.Cardback = 4;
    struct Case {
        int line;
        std::string text;
    } cases[] = {
        {2, "Volume = 99999999999999999999"}, // too large for its field
        {2, "Volume = -3"},                   // negative
        {2, "Volume = 12"},                   // beyond 0..9
        {15, "Cardback = 8"},                 // no such design
    };
    for (const auto& c : cases) {
        const auto read = parse_settings(with_line(base, c.line, c.text), current);
        ASSERT_EQ(read.failures.size(), 1u) << c.line;
        EXPECT_EQ(read.values.Volume, c.line == 2 ? 2 : 5);
        EXPECT_EQ(read.values.Cardback, c.line == 15 ? 4 : 6);
    }
}

TEST(SettingsFile, BinaryBytesReadAsNoNumber) {
    const std::string base = format_settings("form10", sample());
    // The length is given because the bytes include a zero, at which a plain C string would stop.
    // No number in the text means 0, not a failure.
    const auto read = parse_settings(
        with_line(base, 15, std::string("Cardback = \xff\xfe\x00\x01", 14)), Settings{});
    EXPECT_TRUE(read.failures.empty());
    EXPECT_EQ(read.values.Cardback, 0);
    EXPECT_EQ(read.values.Pitch, 3);
}

TEST(SettingsFile, AShortOrEmptyFileFailsOnceForEveryMissingLine) {
    Settings current;
    current.Speed = 3;
    const auto empty = parse_settings("", current);
    // The missing identifier line counts too, which makes fifteen.
    EXPECT_EQ(empty.failures.size(), 15u);
    EXPECT_EQ(empty.start_table, "");
    EXPECT_EQ(empty.values, current);

    const auto shortfile = parse_settings("form30\r\nVolume =  1 \r\n", current);
    // Two of the fifteen lines are there, so 13 fail; the CRLF after the second does not begin a
    // third. Speed keeps the 3 it had.
    EXPECT_EQ(shortfile.failures.size(), 13u);
    EXPECT_EQ(shortfile.values.Volume, 1);
    EXPECT_EQ(shortfile.values.Speed, 3);
}

TEST(SettingsFile, AVeryLongLineIsReadWithoutHarm) {
    const std::string base = format_settings("form10", sample());
    const auto read = parse_settings(with_line(base, 4, std::string(200000, '9')), Settings{});
    EXPECT_EQ(read.failures.size(), 1u);
    EXPECT_EQ(read.values.Speed, 7);
}

// Editors save a first line with a byte-order mark or blanks around it; the identifier is what
// lies between.
TEST(SettingsFile, TheStartTableIsReadPastAByteOrderMarkAndBlanks) {
    // With an empty identifier the text begins with a bare CRLF; cutting those two characters
    // leaves the Volume line first, ready for another first line.
    const std::string rest = format_settings("", sample()).substr(2);
    // The byte-order mark stands in a literal of its own where form10 follows directly, since the
    // f would be read as one more hex digit of the escape. A trailing zero byte is dropped like a
    // blank, and letter case is kept.
    struct Case {
        std::string first_line;
        std::string table;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "form10",
         "form10"},
        {"form10 ", "form10"},
        {" \tform10\t ", "form10"},
        {std::string("form10\0", 7), "form10"},
        {"\xEF\xBB\xBF form10 ", "form10"},
        {"\xEF\xBB\xBF", ""},
        {"form 10", "form 10"}, // blanks inside are the name's own
        {"FORM10", "FORM10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_line);
        const auto read = parse_settings(c.first_line + "\r\n" + rest, Settings{});
        EXPECT_EQ(read.start_table, c.table);
        EXPECT_EQ(read.values, sample());
        EXPECT_TRUE(read.failures.empty());
    }
}

TEST(SettingsFile, AFileSavedAsUtf16IsReadAsTheTextItHolds) {
    const std::string text = format_settings("form30", sample());
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        std::string utf16 = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char ch : text) {
            // The text is plain ASCII, so each character becomes two bytes, one of them zero: "f"
            // is 66 00 in little-endian order and 00 66 in big-endian. The mark at the front tells
            // the reader which order to use.
            utf16 += little ? ch : '\0';
            utf16 += little ? '\0' : ch;
        }
        const auto read = parse_settings(utf16, Settings{});
        EXPECT_EQ(read.start_table, "form30");
        EXPECT_EQ(read.values, sample());
        EXPECT_TRUE(read.failures.empty());
    }
}
