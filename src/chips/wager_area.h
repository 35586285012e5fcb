// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QLabel>
#include <QPointer>
#include <QString>

namespace jkv {

// A wager area: the control that takes dropped chips, and the label whose tag holds the amount
// staked as decimal text (empty text counts 0) and whose caption shows it. At the card tables
// both are one label, captioned "Bet = " + amount; at the slot machine chips go into the coin
// slot `bet` while the label `wager` shows the amount alone.
class WagerArea {
  public:
    // name says what the area is, for its accessible name ("Player wager, 25 dollars").
    WagerArea(int index, QWidget* target, QLabel* display, QString caption_prefix, QString name);

    int index() const { return index_; }
    QWidget* target() const { return target_; }
    QLabel* display() const { return display_; }

    QString tag() const { return tag_; }
    // The amount the tag holds, 0 for an empty tag.
    Money amount() const;
    // Adds to the amount: tag and caption show the new amount.
    void add(Money value);
    // Sets the amount: tag and caption show it.
    void set_amount(Money value);
    // Clears caption and tag.
    void clear();

  private:
    void show();

    int index_;
    QPointer<QWidget> target_;
    QPointer<QLabel> display_;
    QString prefix_;
    QString name_;
    QString tag_;
};

} // namespace jkv
