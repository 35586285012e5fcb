// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The five strategy charts of the Window menu: fixed text grids, player's hand down the rows,
// dealer's up card across the columns. Advice only; no rule of the table reads them.
namespace jkv::blackjack {

constexpr int kChartCount = 5;
constexpr int kChartColumns = 11;

// The chart of that name ("HS Hard", "HS Soft", "Split", "DD Hard", "DD Soft"); any other name 0.
int chart_index(std::string_view name);
std::string_view chart_name(int k);
// The caption shown below chart k.
std::string_view chart_caption(int k);
// Rows of chart k, the header row included.
int chart_rows(int k);
// The text of a cell, headers included: "P / D" in the corner, " 2" .. " 10" and "A" across,
// totals (" 12") or pairs (" 8's") down, "Hit", "Split", "DD" or "" in the body.
std::string chart_cell(int k, int row, int column);

} // namespace jkv::blackjack
