// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of jackvale-odds: which figures to print and with which payoff table.
// Plain C++; the program's main only passes its arguments and streams in.

#include "poker/hold_advice.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jkv::odds {

// A card's code (cards/card.h) from its two letters, rank then suit: a, 2-9, t, j, q, k and c,
// d, h, s, in either case ("Ah", "tc").
std::optional<int> parse_card(std::string_view text);
// The two letters of a card code, in lower case: "ah", "tc".
std::string card_letters(int code);

// "RF,SF,4K,FH,FL,ST,3K,2P,JB": nine whole amounts from 0 to kMaxPay, royal flush first.
std::optional<poker::PayTable> parse_pays(std::string_view text);

// Runs the tool on its arguments (the program name left out) and returns its exit status:
// 0 done, 2 for a wrong command line (explained on err). Progress of a long analysis goes to
// err when it is a terminal, the figures to out.
int run_odds_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool err_is_terminal = false);

// The text of --help.
std::string usage();

} // namespace jkv::odds
