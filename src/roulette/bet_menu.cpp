// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/bet_menu.h"

#include "roulette/layout.h"

#include <QCoreApplication>

namespace jkv::roulette {

// Builds the bet menu as a tree of submenus and direct items, each tied to a spot index. Every
// item goes through add_item, which records it by spot and makes a click pass that spot to the
// choose_ callback. The constructor creates only "0" and "19" of the straight bets;
// add_straight_items later appends the rest to the two submenus kept as members, and item_for
// looks items up in the shared map.
BetMenu::BetMenu(Choose choose, QWidget* parent)
    : QMenu(QCoreApplication::translate("BetMenu", "&Bet  -  $50"), parent),
      choose_(std::move(choose)) {
    setObjectName(QStringLiteral("M_Bet"));
    QMenu* straight = addMenu(QCoreApplication::translate("BetMenu", "&Straight"));
    low_straights_ = straight->addMenu(QStringLiteral("&0 - 18"));
    high_straights_ = straight->addMenu(QCoreApplication::translate("BetMenu", "&19 to 00"));
    add_item(low_straights_, QStringLiteral("0"), kZeroSpot);
    add_item(high_straights_, QStringLiteral("19"), 19);

    QMenu* column = addMenu(QCoreApplication::translate("BetMenu", "&Column "));
    // These are spot indices, not winning codes: spot 37 is the column of 1 to 34, while winning
    // code 37 stands for 0.
    add_item(column, QStringLiteral("&1 - 34"), 37);
    add_item(column, QStringLiteral("&2 - 35"), 38);
    add_item(column, QStringLiteral("&3 - 36"), 39);

    QMenu* dozens = addMenu(QCoreApplication::translate("BetMenu", "&Dozens"));
    add_item(dozens, QCoreApplication::translate("BetMenu", "&1st 12"), 101);
    add_item(dozens, QCoreApplication::translate("BetMenu", "&2nd 12"), 102);
    add_item(dozens, QCoreApplication::translate("BetMenu", "&3rd 12"), 103);

    QMenu* street = addMenu(QCoreApplication::translate("BetMenu", "Stree&t"));
    // The order fixes the bet: entry k covers 3k + 1 to 3k + 3, so "10 - 1&2" at k = 3 is the
    // street of 10 to 12. No mnemonic digit is used twice.
    const char* streets[] = {"&1 - 3",   "&4 - 6",  "&7 - 9",  "10 - 1&2", "13 - 1&5", "16 - 1&8",
                             "1&9 - 21", "22 - 24", "25 - 27", "28 - 3&0", "&31 - 33", "34 - 3&6"};
    for (int k = 0; k < 12; ++k)
        add_item(street, QString::fromLatin1(streets[k]), kFirstStreetSpot + k);

    add_item(this, QCoreApplication::translate("BetMenu", "&Low Numbers"), kLowSpot,
             QKeySequence(Qt::CTRL | Qt::Key_L));
    add_item(this, QCoreApplication::translate("BetMenu", "&Even"), kEvenSpot,
             QKeySequence(Qt::CTRL | Qt::Key_E));
    add_item(this, QCoreApplication::translate("BetMenu", "&Red"), kRedSpot,
             QKeySequence(Qt::CTRL | Qt::Key_R));
    add_item(this, QCoreApplication::translate("BetMenu", "&Black"), kBlackSpot,
             QKeySequence(Qt::CTRL | Qt::Key_B));
    add_item(this, QCoreApplication::translate("BetMenu", "&Odd"), kOddSpot,
             QKeySequence(Qt::CTRL | Qt::Key_O));
    add_item(this, QCoreApplication::translate("BetMenu", "&High Numbers"), kHighSpot,
             QKeySequence(Qt::CTRL | Qt::Key_H));
    add_item(this, QCoreApplication::translate("BetMenu", "&Five Way Bet"), kFiveNumberSpot,
             QKeySequence(Qt::CTRL | Qt::Key_F));
}

void BetMenu::add_straight_items() {
    // Item 1 is created only below, so its presence means the items were already added and a
    // second call does nothing.
    if (items_.count(1))
        return;
    for (int n = 1; n <= 18; ++n)
        add_item(low_straights_, QString::number(n), n);
    // Starts at 20 because the constructor has already put 19 at the head of this submenu.
    for (int n = 20; n <= 36; ++n)
        add_item(high_straights_, QString::number(n), n);
    add_item(high_straights_, QStringLiteral("00"), kDoubleZeroSpot);
}

QAction* BetMenu::item_for(int spot) const {
    const auto it = items_.find(spot);
    return it == items_.end() ? nullptr : it->second;
}

QAction* BetMenu::add_item(QMenu* menu, const QString& caption, int spot,
                           const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("bet_item_%1").arg(spot));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    // The callback must hold a target, since calling an empty std::function throws.
    connect(item, &QAction::triggered, this, [this, spot] { choose_(spot); });
    // A second item for the same spot would replace the first in lookups, though both would stay
    // in the menu.
    items_[spot] = item;
    return item;
}

} // namespace jkv::roulette
