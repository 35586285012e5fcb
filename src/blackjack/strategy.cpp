// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/strategy.h"

#include <QCoreApplication>
#include <array>

namespace jkv::blackjack {

namespace {
// Keeps the five charts as constant letter grids and answers questions about them by index.
// chart_index turns a name into that index, and the other public functions check it through valid,
// giving an empty result or zero rows when it is out of range. chart_cell makes up the header row
// and column as it is asked for them and reads the grid only for the rest, so its rows and columns
// run one ahead of the stored ones.
struct Chart {
    std::string_view name;
    std::string_view caption;
    int first_row; // the player's total (or pair value) of row 1
    bool pairs;
    // One string per body row, one letter per dealer card 2..10, A: H Hit, S Split, D DD, . empty.
    std::array<std::string_view, 10> body;
    // Body strings in use. The rest of the ten stay empty views, so reading a letter from a row
    // past this count would be out of bounds.
    int body_rows;
};

// clang-format off
constexpr std::array<Chart, kChartCount> kCharts{{
    {"HS Hard", QT_TRANSLATE_NOOP("StrategyChart", "Strategy for Hitting or Standing on Hard Hands"), 12, false,
     {"HHH..HHHHH",
      ".....HHHHH",
      ".....HHHHH",
      ".....HHHHH",
      ".....HHH..",
      ".........."}, 6},
    {"HS Soft", QT_TRANSLATE_NOOP("StrategyChart", "Strategy for Hitting or Standing on Soft Hands"), 17, false,
     {"HHHHHHHHHH",
      "......HHHH",
      ".........."}, 3},
    {"Split", QT_TRANSLATE_NOOP("StrategyChart", "Strategy for Splitting Pairs"), 2, true,
     {"SSSSSS....",
      "SSSSSS....",
      "..........",
      "..........",
      "..........",
      "...SSS....",
      "SSSSSSS...",
      "SSSSSSSS..",
      "..........",
      "SSSSSSSSSS"}, 10},
    {"DD Hard", QT_TRANSLATE_NOOP("StrategyChart", "Strategy for Doubling Down on Hard Hands"), 8, false,
     {"DDDDD.....",
      "DDDDD.....",
      "DDDDDDDD.D",
      "DDDDDDDDDD"}, 4},
    {"DD Soft", QT_TRANSLATE_NOOP("StrategyChart", "Strategy for Doubling Down on Soft Hands"), 13, false,
     {"..DDD.....",
      "..DDD.....",
      "..DDD.....",
      "..DDD.....",
      ".DDDD.....",
      ".DDDD.....",
      "...DD.....",
      ".........."}, 8},
}};
// clang-format on

bool valid(int k) {
    return k >= 0 && k < kChartCount;
}
} // namespace

int chart_index(std::string_view name) {
    for (int k = 0; k < kChartCount; ++k)
        if (kCharts[k].name == name)
            return k;
    return 0;
}

std::string_view chart_name(int k) {
    return valid(k) ? kCharts[k].name : std::string_view();
}
std::string_view chart_caption(int k) {
    return valid(k) ? kCharts[k].caption : std::string_view();
}
int chart_rows(int k) {
    return valid(k) ? kCharts[k].body_rows + 1 : 0;
}

std::string chart_cell(int k, int row, int column) {
    // The row limit is the chart's own: HS Soft has 3 body rows, so rows 0 to 3 pass and row 4
    // gives an empty string.
    if (!valid(k) || row < 0 || row >= chart_rows(k) || column < 0 || column >= kChartColumns)
        return {};
    const Chart& c = kCharts[k];
    if (row == 0 && column == 0)
        return QT_TRANSLATE_NOOP("StrategyChart", "P / D");
    // Column 1 is dealer card 2, so column 9 gives " 10" and column 10 the ace.
    if (row == 0)
        return column == 10 ? "A" : " " + std::to_string(column + 1);
    // In Split, row 7 gives 2 + 7 - 1, " 8's".
    if (column == 0)
        return " " + std::to_string(c.first_row + row - 1) + (c.pairs ? "'s" : "");
    switch (c.body[row - 1][column - 1]) {
    case 'H':
        // The macro only marks the text for translation; the English word is returned and the
        // caller translates it.
        return QT_TRANSLATE_NOOP("StrategyChart", "Hit");
    case 'S':
        return QT_TRANSLATE_NOOP("StrategyChart", "Split");
    case 'D':
        return QT_TRANSLATE_NOOP("StrategyChart", "DD");
    default:
        return {};
    }
}

} // namespace jkv::blackjack
