// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keyboard and screen-reader play, shared by every table.
//
// A control of keyboard play is a widget Tab reaches that Enter or Space works, and that a screen
// reader presses through its accessible press action:
//
//     make_key_control(stack, {.activate = [this, c] { pick(c); },
//                              .checked = [this, c] { return picked_ == c; },
//                              .role = QAccessible::RadioButton});
//
// A control may also take the arrow keys (roulette's layout moves over its bet places) and show
// its focus mark around a part of itself (the bet place it is on). The table window draws the one
// focus mark (FocusMark) around whatever control has the focus.
//
// install_table_accessibility() also keeps the unnamed widgets that only paint or hold others
// (pictures under the controls, shadows of captions, drop markers) out of the accessibility
// tree: their named children take their place.

#include <QAccessible>
#include <QFocusFrame>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace jkv {

struct KeyControl {
    // Enter, Space and the accessible press action.
    std::function<void()> activate = {};
    // An arrow key (Qt::Key_Left ...): whether the control took it. Empty: arrows pass on.
    std::function<bool(int key)> arrow = {};
    // Where the focus mark goes, in the control's own pixels. Empty: around the whole control.
    std::function<QRect()> focus_rect = {};
    // A control that shows a choice (the chip picked): whether it is checked now.
    std::function<bool()> checked = {};
    QAccessible::Role role = QAccessible::Button;
};

// Makes w a control of keyboard play (Tab focus, keys, press action). Once per widget.
void make_key_control(QWidget* w, KeyControl control);
bool is_key_control(const QWidget* w);
// Every control of keyboard play under root forgets what it does, before what it calls goes (a
// table's destruction): keys and readers find it inert.
void disarm_key_controls(QWidget* root);

// Leaves w and what it holds out of the accessibility tree: a picture that another control
// speaks for (a chip of a stack).
void leave_out_of_accessibility_tree(QWidget* w);

// A group of the accessibility tree that is no widget: the cards of one owner (the dealer, a
// hand, a card place), listed under it instead of under the felt they lie on. It sits among its
// widget's children where it was made; its members, children of that widget, are asked afresh
// each time, as cards come and go, and each member names the group as its parent.
//
//     auto* dealer = new AccessibleGroup(felt, [this] { return dealer_cards(); });
//     dealer->set_name(tr("Dealer, %1").arg(total)); // one name change, and only when it differs
class AccessibleGroup : public QObject {
    Q_OBJECT
  public:
    using Members = std::function<std::vector<QWidget*>()>;
    AccessibleGroup(QWidget* parent, Members members);

    QWidget* parent_widget() const { return parent_; }
    QString name() const { return name_; }
    void set_name(const QString& name);
    // The members that exist now, children of parent_widget(), in order.
    std::vector<QWidget*> members() const;
    bool has(const QWidget* w) const;

  private:
    QPointer<QWidget> parent_;
    Members members_;
    QString name_;
};

// Installs the program's accessibility factory (press actions, fillers left out). Idempotent.
void install_table_accessibility();

// The focus mark of a table window: a gold frame edged dark around the control that has the
// focus, drawn over the table (one of its tones stands out at 3:1 or more on gold, light and dark
// areas alike); hidden while the focus is on no control of keyboard play or panel button.
class FocusMark : public QFocusFrame {
    Q_OBJECT
  public:
    // surface: the widget the mark is drawn on (the window's client area).
    explicit FocusMark(QWidget* surface);
    // The control it marks now (nullptr while hidden).
    QWidget* marked() const { return marked_; }
    // Puts the mark where the focused control says (after its focus_rect moved).
    void follow();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focus_changed(QWidget* now);
    void watch(QWidget* w);

    QPointer<QWidget> surface_;
    QPointer<QWidget> marked_;
    std::vector<QPointer<QWidget>> watched_;
};

// Moves the focus mark of w's window to where w says now (a control whose focus_rect moved).
void update_focus_mark(QWidget* w);

} // namespace jkv
