// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shared_state.h"

namespace jkv {

namespace {
// Keeps the one SharedState, built on first use; a reset assigns over it, so references stay
// valid.
SharedState& instance() {
    static SharedState state;
    return state;
}
} // namespace

SharedState& shared() {
    return instance();
}

void reset_shared_state() {
    instance() = SharedState{};
}

} // namespace jkv
