// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QLabel>
#include <functional>

namespace jkv {

class Picture;

// "Bankroll, 10000 dollars"
QString bankroll_accessible_name(Money bankroll);
// Paints a money bag when "moneybag.png" is missing.
void paint_fallback_moneybag(QPainter& p, const QRect& box);

// The bankroll figure `stake_label`: a label that sizes itself to its text; a double-click on it
// is reported. Screen readers read its figure as a value.
class FigureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FigureLabel(QWidget* parent = nullptr);
    std::function<void()> on_double_click;
    // The whole dollars the figure shows.
    qlonglong value() const { return value_; }
    void set_value(qlonglong value) { value_ = value; }

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    qlonglong value_ = 0;
};

// The bankroll figure and the money bag that frames it: whenever the figure changes, its left is
// the bag's left + 187.5 twips and the bag is 375 twips wider than the figure.
class BankrollDisplay {
  public:
    BankrollDisplay(FigureLabel* stake_label, Picture* moneybag);
    // Shows the whole-dollar part of the bankroll (the largest whole number not above it).
    void show_bankroll(Money bankroll);
    FigureLabel* stake_label() const { return label_; }
    Picture* moneybag() const { return bag_; }

  private:
    FigureLabel* label_;
    Picture* bag_;
};

} // namespace jkv
