// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/placement.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "chips/stacks.h"
#endif
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace jkv {

// Paints a chip of that colour when its picture file is missing.
void paint_fallback_chip(QPainter& p, const QRectF& box, ChipColour colour);
// "White chip, 10 dollars"
QString chip_accessible_name(ChipColour colour);
// What a stack says of itself: "White chips, 10 dollars, 12 left".
QString chip_stack_accessible_name(ChipColour colour, int left);

// One element of the `Coin` collection as it shows: a chip picture of its colour. What the chip
// is worth is the rack's to say (ChipRack::value).
class ChipWidget : public QWidget {
    Q_OBJECT
  public:
    ChipWidget(int index, ChipColour colour, const QPixmap& picture, QWidget* parent);
    int index() const { return index_; }
    // The colour it shows.
    ChipColour colour() const { return colour_; }
    void set_colour(ChipColour colour, const QPixmap& picture);
    // The chip picked for keyboard play shows a gold ring.
    void set_picked(bool picked);
    bool picked() const { return picked_; }

    std::function<void(int index)> on_press;
    std::function<void(int index)> on_double_click;

    // Whether one of the chip's own events is being handled (it may then not be deleted at once).
    bool handling_event() const { return event_depth_ > 0; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void paint_pick_ring(QPainter& p);

    int index_;
    ChipColour colour_;
    QPixmap picture_;
    int event_depth_ = 0;
    bool picked_ = false;
};

// One stack as the keyboard and a screen reader meet it: a control lying over the stack's top
// chip that Enter, Space and the reader's press work to pick that chip, named by its colour,
// value and what is left of it. The chips themselves are pictures the accessibility tree leaves
// out; it lets the mouse through to them.
class ChipStack : public QWidget {
    Q_OBJECT
  public:
    ChipStack(ChipColour colour, QWidget* parent);
    ChipColour colour() const { return colour_; }

  private:
    ChipColour colour_;
};

// The `Coin` collection of one table window: the three stacks (0-29) and the chips lying on the
// table (100 + n), created and destroyed at run time; beside it the hidden template `Coin` where
// the stacks start.
class ChipRack {
  public:
    // Stack chips live in stack_parent; the template's rectangle (twips in stack_parent) anchors
    // the stacks. Stack chips are chip_height twips high (375; roulette 390); placed chips take
    // placed_height (the template's 480 unless a table says otherwise).
    ChipRack(QWidget* stack_parent, TwipsRect template_rect, int chip_height,
             int placed_height = 480);
    ~ChipRack();
    ChipRack(const ChipRack&) = delete;
    ChipRack& operator=(const ChipRack&) = delete;
    // The chips' picture files.
    static QStringList picture_files();

    // Removes the stack chips and builds the three stacks from the bankroll.
    void build_chip_stacks(Money bankroll);
    // After stack chip k went into a wager: k is hidden and disabled, the chip below becomes the
    // enabled top. True when k was the last chip of its stack, so that the caller rebuilds all
    // three.
    bool chip_used(int k);
    // Enables the top chip of every stack that still has one.
    void enable_top_chips();
    // Enables or disables every top chip (a table that locks its chips during play).
    void set_top_chips_enabled(bool enabled);

    // A new chip 100 + placed_count (before the count grows by one), template-sized, hidden.
    ChipWidget* add_placed(QWidget* parent, ChipColour colour);
    // Removes chips 100 to 100 + placed_count - 1; placed_count = 0.
    void remove_placed();

    ChipWidget* coin(int k) const; // nullptr when element k does not exist
    // The hidden chip where the stacks start (the template of their size).
    ChipWidget* template_chip() const { return template_chip_; }
    // The colour and value of element k by the rack's own record; none (0) when it does not
    // exist.
    std::optional<ChipColour> colour(int k) const;
    Money value(int k) const;
    int stack_count() const { return stack_count_; }
    int top_white() const { return top_white_; }
    int top_red() const { return top_red_; }
    int top_blue() const { return top_blue_; }
    int placed_count() const { return placed_count_; }
    int chip_height() const { return chip_height_; }
    TwipsRect template_rect() const { return template_; }
    const QPixmap& picture(ChipColour colour) const;

    // What the window does when a top stack chip is pressed or double-clicked, and when one is
    // picked from the keyboard (Enter, Space, a screen reader's press).
    std::function<void(int index)> on_press;
    std::function<void(int index)> on_double_click;
    std::function<void(int index)> on_pick;
    // The top stack chip of a colour (kNoChip: none; a colour without chips may name another's
    // top).
    int top(ChipColour colour) const;
    // The chips left in a colour's stack.
    int count(ChipColour colour) const;
    // The control of a colour's stack; shown while the stack has a chip, enabled with its top.
    ChipStack* stack(ChipColour colour) const;
    // Keyboard play's pick: the ring on that colour's top chip, its stack checked.
    void set_picked(std::optional<ChipColour> colour);
    std::optional<ChipColour> picked() const { return picked_; }

  private:
    ChipWidget* make(int k, ChipColour colour, QWidget* parent);
    void remove(int k);
    // Puts each stack's control over its top chip, as shown and enabled as it is, and names it.
    void update_stacks();

    QPointer<QWidget> stack_parent_;
    TwipsRect template_;
    int chip_height_;
    int placed_height_;
    QPixmap pictures_[3];
    std::map<int, QPointer<ChipWidget>> coins_;
    QPointer<ChipWidget> template_chip_;
    std::map<int, ChipColour> colours_; // what each element of the collection is
    int stack_count_ = 0;
    int top_white_ = kNoChip;
    int top_red_ = kNoChip;
    int top_blue_ = kNoChip;
    int placed_count_ = 0;
    std::map<ChipColour, QPointer<ChipStack>> stacks_;
    std::optional<ChipColour> picked_;
};

} // namespace jkv
