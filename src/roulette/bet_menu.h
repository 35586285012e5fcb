// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <functional>
#include <map>

namespace jkv::roulette {

// The menu of fixed $50 bets, "&Bet  -  $50": every item names the spot it bets on.
class BetMenu : public QMenu {
    Q_OBJECT
  public:
    using Choose = std::function<void(int spot)>;
    BetMenu(Choose choose, QWidget* parent = nullptr);

    // Adds the straight-bet items "1" to "18", "20" to "36" and "00" beside the designed "0" and
    // "19"; the window does this when it loads.
    void add_straight_items();
    // The item that bets on the spot, if it exists.
    QAction* item_for(int spot) const;

  private:
    QAction* add_item(QMenu* menu, const QString& caption, int spot,
                      const QKeySequence& shortcut = {});
    Choose choose_;
    QMenu* low_straights_;
    QMenu* high_straights_;
    std::map<int, QAction*> items_;
};

} // namespace jkv::roulette
