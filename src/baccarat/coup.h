// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one baccarat coup over card codes (0..51), totals and stakes; no widgets.

#include "cards/card.h"
#include "shell/money.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace jkv::baccarat {

// Hand 0 is the banker, hand 1 the player.
enum Hand { kBanker = 0, kPlayer = 1 };

// The three wager areas, in the order of the wager labels `bet`(1..3).
enum class Area { Player, Banker, Tie };
inline constexpr std::array<Area, 3> kAreas{Area::Player, Area::Banker, Area::Tie};
constexpr std::size_t area_index(Area area) {
    return static_cast<std::size_t>(area);
}

// The baccarat total 0..9 of the cards in dealing order: ten-valued cards count 0 and the total
// drops by ten whenever it reaches ten.
int hand_total(std::span<const int> codes);

// The count label's caption: the total left-aligned in five characters ("7    ").
std::string count_caption(int total);

// A two-card 8 or 9.
bool is_natural(int card_count, int total);

// True while the two-card totals stop all drawing (a natural on either side).
bool natural_stops_drawing(int banker_total, int player_total);
bool player_draws(int player_total);
// The banker's rule when the player stood.
bool banker_draws_player_stood(int banker_total);
// The banker's rule when the player drew; third_card_value is 1..10.
bool banker_draws(int banker_total, int third_card_value);

// Which hand takes the next card of a coup whose first four cards are out, or nothing when the
// drawing is over. Each span holds that hand's cards in dealing order.
std::optional<Hand> next_draw(std::span<const int> banker, std::span<const int> player);

enum class Winner { Banker, Player, Tie };
Winner winner(int banker_total, int player_total);
// The area whose wager a result pays.
Area winning_area(Winner winner);

// The three wagers of the coup.
struct Wagers {
    Money player;
    Money banker;
    Money tie;

    Money& of(Area area) {
        return area == Area::Player ? player : area == Area::Banker ? banker : tie;
    }
    const Money& of(Area area) const {
        return area == Area::Player ? player : area == Area::Banker ? banker : tie;
    }
    bool operator==(const Wagers&) const = default;
};

// Everything the table does to announce and settle one coup.
struct Settlement {
    Winner winner = Winner::Tie;
    std::string pending_cue; // set just before the message
    std::string text;        // the message's text
    std::string sound;       // the cue played after the message returns
    Money payment;           // stake and winnings going back to the bankroll (0 when none)
    bool pay_before_sound = false;
};

struct CoupHands {
    int banker_count; // cards in the banker's hand (2 or 3)
    int banker_total;
    int player_count;
    int player_total;
};

Settlement settle(const CoupHands& hands, const Wagers& wagers);

// The rules chart: its three grids, cell by cell, as the chart window writes them.
struct ChartGrid {
    int rows;
    int columns;
    std::span<const char* const> cells; // row by row
    const char* cell(int row, int column) const { return cells[row * columns + column]; }
};

enum class ChartMode { Player, BankerStood, BankerDrew };

ChartGrid chart_grid(ChartMode mode);
// The caption of the chart's title label for that grid.
const char* chart_title(ChartMode mode);

// The texts of the chart's banker-drew grid for drawing and standing.
inline constexpr const char* kChartDraw = "Draw 1";
inline constexpr const char* kChartStand = "Stand";

} // namespace jkv::baccarat
