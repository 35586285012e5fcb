// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/spot_label.h"

#include "odds/true_return.h"
#include "shell/accessible_event.h"
#include "shell/advice_text.h"
#include "shell/twips.h"

#include <QCoreApplication>

namespace jkv::roulette {

namespace {

// What a bet of the kind returns over the 38 pockets, worked out once.
double kind_return(BetKind kind) {
    static const std::vector<odds::RouletteBetOdds> all = odds::roulette_odds();
    for (const odds::RouletteBetOdds& o : all)
        if (o.kind == kind)
            return o.lowest;
    return 0;
}

} // namespace

SpotLabel::SpotLabel(const Spot& spot, QWidget* parent)
    : QLabel(QStringLiteral(" "), parent), index_(spot.index),
      name_(QString::fromStdString(spot.name)) {
    setObjectName(QStringLiteral("bet_%1").arg(spot.index));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setGeometry(px_rect(spot.rect.left, spot.rect.top, spot.rect.width, spot.rect.height));
    const QString returns = bet_return_text(
        QCoreApplication::translate("Advice", "%1 to 1").arg(spot.credit_factor - 1),
        per_dollar(kind_return(spot.kind)));
    setToolTip(returns);
    setAccessibleDescription(returns);
    show_stake({});
}

void SpotLabel::show_stake(const QString& description) {
    set_accessible_name(this, name_ + QStringLiteral(", ") +
                                  (description.isEmpty() ? QStringLiteral("no bet") : description));
}

} // namespace jkv::roulette
