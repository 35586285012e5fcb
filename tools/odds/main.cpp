// SPDX-License-Identifier: GPL-3.0-or-later
// jackvale-odds: the true return of every bet of the casino, and draw poker under best play.
#include "odds/odds_tool.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return jkv::odds::run_odds_tool(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
