// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roulette/layout.h"

#include <QLabel>
#include <string>

namespace jkv::roulette {

// One bet spot `bet`(k): a transparent label over the table picture that takes drops and holds
// a stake. Its accessible name says the spot and what lies on it.
// A bet place's name (layout.h: "Straight 17", "Red") in the player's language.
QString place_text(const std::string& name);

class SpotLabel : public QLabel {
    Q_OBJECT
  public:
    SpotLabel(const Spot& spot, QWidget* parent);
    int index() const { return index_; }
    // Describes the stake on the spot and, on a number, the per-number bets covering it.
    void show_stake(const QString& description);

  private:
    int index_;
    QString name_;
};

} // namespace jkv::roulette
