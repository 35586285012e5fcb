// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which commands a round model takes in each of its states, and that a refused one changes
// nothing and reports nothing. The machine is a test's own struct with the model as `round`
// (which hands out its events by take_events()); a fresh one is made for every state and command.
//
//     check_commands_by_state<Machine>(commands, states, [](Machine& m) {
//         return std::tuple(m.round.phase(), m.round.stake());
//     });

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace jkv::testing {

template <class Machine> struct RoundCommand {
    const char* name;
    std::function<bool(Machine&)> run; // true when the model took the command
};

template <class Machine> struct RoundState {
    const char* name;
    std::function<void(Machine&)> reach;
    std::vector<int> accepted; // places in the list of commands
};

// `snapshot` gives what a refused command must leave as it was, comparable with ==.
template <class Machine, class Snapshot>
void check_commands_by_state(const std::vector<RoundCommand<Machine>>& commands,
                             const std::vector<RoundState<Machine>>& states, Snapshot snapshot) {
    for (const RoundState<Machine>& s : states) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            SCOPED_TRACE(std::string(s.name) + ": " + commands[c].name);
            Machine m;
            s.reach(m);
            m.round.take_events();
            const auto before = snapshot(m);
            const bool expected = std::find(s.accepted.begin(), s.accepted.end(),
                                            static_cast<int>(c)) != s.accepted.end();
            const bool accepted = commands[c].run(m);
            EXPECT_EQ(accepted, expected);
            if (!accepted) {
                EXPECT_EQ(snapshot(m), before) << "a refused command changed the round";
                EXPECT_TRUE(m.round.take_events().empty());
            }
        }
    }
}

} // namespace jkv::testing
