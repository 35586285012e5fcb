// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/spot_label.h"

#include "shell/accessible_event.h"
#include "shell/twips.h"

namespace jkv::roulette {

SpotLabel::SpotLabel(const Spot& spot, QWidget* parent)
    : QLabel(QStringLiteral(" "), parent), index_(spot.index),
      name_(QString::fromStdString(spot.name)) {
    setObjectName(QStringLiteral("bet_%1").arg(spot.index));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setGeometry(px_rect(spot.rect.left, spot.rect.top, spot.rect.width, spot.rect.height));
    show_stake({});
}

void SpotLabel::show_stake(const QString& description) {
    set_accessible_name(this, name_ + QStringLiteral(", ") +
                                  (description.isEmpty() ? QStringLiteral("no bet") : description));
}

} // namespace jkv::roulette
