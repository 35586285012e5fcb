// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a table window shows of the money: the bankroll figure with its money bag, the wager
// areas, and the ways a wager goes on without a chip (the typed wager of the Bet command, the
// automatic wager, Repeat) or comes back (Clear). Every wager goes to the table's round model,
// which moves the money; these views show what the round reports and never change an amount.

#include "chips/bankroll.h"
#include "chips/placement.h"
#include "chips/wager_area.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/bankroll_account.h"
#include "shell/money.h"
#endif
#include "shell/task.h"

#include <QFont>
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class QLabel;
class QWidget;

namespace jkv {

class Picture;
class TableWindow;
enum class WagerSource;

class WagerViews {
  public:
    explicit WagerViews(TableWindow& table);
    ~WagerViews();
    WagerViews(const WagerViews&) = delete;
    WagerViews& operator=(const WagerViews&) = delete;

    // --- the bankroll figure ---------------------------------------------------------------------

    // stake_label at figure_pos (left, top) and moneybag, both in holder; a double-click on the
    // figure rebuilds the stacks.
    void make_bankroll(TwipsPoint figure_pos, TwipsRect bag_rect, const QFont& font,
                       QWidget* holder);
    FigureLabel* figure() const { return figure_; }
    Picture* money_bag() const { return bag_; }
    void show_bankroll(Money bankroll);
    // What the round reported of the bankroll: the figure after it; a win cut at the largest
    // bankroll says so in a message (without holding up the step that paid). shown: false when
    // the table shows the figure later in its own step.
    void show_money(const Charged& charged);
    void show_money(const Paid& paid, bool shown);

    // --- the wager areas -------------------------------------------------------------------------

    // The control that takes chips, the label holding tag and caption, the caption prefix
    // ("Bet = " or ""), and what the area is called ("Player wager"); Enter on it places the
    // key chip.
    WagerArea& add_area(QWidget* target, QLabel* display, const QString& caption_prefix,
                        const QString& name);
    const std::deque<WagerArea>& areas() const { return areas_; }
    WagerArea& area(int i) { return areas_.at(static_cast<std::size_t>(i)); }

    // --- wagers without a chip -------------------------------------------------------------------

    // The round takes the amount on the area, and the table renders what it reported.
    bool stake_on(WagerArea& area, Money amount, bool automatic);
    // The same, then the table's wager_placed(). Gives whether the round took it.
    bool add_wager(WagerArea& area, Money amount, WagerSource how);
    // The Bet command as a step: asks for an amount (title = caption, default "25"). 0, empty,
    // no number or Cancel: "No Wager Placed!"; a negative or too large amount is refused;
    // otherwise the amount goes onto the area as add_wager(…, Typed).
    Task<bool> ask_wager(WagerArea& area, QString prompt);
    // "Use Auto Bet" on and an auto-bet amount above 0 that the bankroll may take.
    Money auto_wager_amount() const;
    bool auto_wager_fits() const;
    // With the window disabled, the auto-bet amount goes onto the area as if typed.
    void place_auto_wager(WagerArea& area);
    // Clear: the round takes back the wagers not yet played; areas and placed chips cleared,
    // stacks rebuilt. Repeat: the round places last round's wagers again, refused whole with the
    // typed wager's message when one is too large. Both only while wagers are open.
    void clear_wagers();
    void repeat_wagers();

  private:
    // Typed-wager outcome: the message for a refused kind, or the wager placed.
    bool settle_typed_wager(WagerArea& area, const std::optional<QString>& answer, QString& refusal,
                            int& refusal_style);

    TableWindow& table_;
    FigureLabel* figure_ = nullptr; // `stake_label`
    Picture* bag_ = nullptr;        // `moneybag`
    std::unique_ptr<BankrollDisplay> display_;
    std::deque<WagerArea> areas_;
};

} // namespace jkv
