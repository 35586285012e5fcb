// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

namespace jkv::history {

// Cards as a record shows them: rank symbol and suit letter, "AS 10H KD".
QString cards_text(std::span<const int> codes);

} // namespace jkv::history
