// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a step of the program to its end, for tests of the steps themselves: in virtual time with
// the fake clock, else in an event loop of the test's own.
//
//     run_to_end(cue("bj1"));
//     const int answer = run_to_end(message(text, kYesNoStyle, "Slots", table));

#include "shell/services.h"
#include "shell/task.h"
#include "support/fakes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

namespace jkv::testing {

template <class T> T run_to_end(Task<T> step) {
    bool finished = false;
    step.start([&finished] { finished = true; });
    if (!finished) {
        if (auto* clock = dynamic_cast<FakeClock*>(&game_clock())) {
            // Waits on the clock end at once; a message window closes when its timer runs out.
            EXPECT_TRUE(clock->run_until([&] { return finished; })) << "the step never ended";
        } else {
            while (!finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    return step.result();
}

} // namespace jkv::testing
