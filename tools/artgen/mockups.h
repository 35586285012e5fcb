// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paint_kit.h"

#include <utility>
#include <vector>

namespace artgen {

// The tables composed from the pictures as the windows place them (only for looking).
std::vector<std::pair<QString, QImage>> mockups(const Pictures& all);

} // namespace artgen
