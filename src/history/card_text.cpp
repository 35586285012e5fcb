// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/card_text.h"

#include "cards/card.h"

#include <QStringList>

namespace jkv::history {

// Splits a card code into suit (code / 13) and rank (1 to 13): 22 is suit 1, rank 10. An empty
// suit name adds no letter.
QString cards_text(std::span<const int> codes) {
    QStringList parts;
    for (int code : codes) {
        const std::string suit = suit_name(code / 13);
        parts << QString::fromStdString(rank_symbol(code % 13 + 1)) +
                     (suit.empty() ? QString() : QString(QLatin1Char(suit[0])));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace jkv::history
