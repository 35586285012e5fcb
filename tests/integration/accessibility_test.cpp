// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_picture.h"
#include "chips/chip_rack.h"
#include "chips/keyboard_play.h"
#include "program_fixture.h"
#include "shell/shared_state.h"
#include "support/accessibility_spy.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace jkv::testing {
namespace {

// Plays a game at each table and checks what assistive software would learn from it. The tests
// look from three sides: audit goes through the widgets a player meets, audit_tree through the
// accessibility tree, and the spy collects the events sent during play. The table's driver places
// the wager, starts the game and finishes it, in that order, with checks in between.
// accessible_name serves the widget checks by asking the accessibility interface first and falling
// back to the widget's own property when that gives nothing.
QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const QString name = a ? a->text(QAccessible::Name) : QString();
    return name.isEmpty() ? w->accessibleName() : name;
}

// Gives class, object name and spoken name, so a failure can be traced to one widget among many.
std::string describe(QWidget* w) {
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() +
           "' named '" + accessible_name(w).toStdString() + "'";
}

// What a player meets on the window: every visible, enabled widget but the client area itself,
// the menu bar (its items carry their own texts) and what lets the mouse through to what lies
// under it (painted layers, frames and drop markers) or only holds other controls.
bool player_meets(QWidget* w, TableWindow& t) {
    // isVisibleTo asks whether the widget would show if the table did, so the answer does not
    // depend on the window being on screen.
    if (!w->isVisibleTo(&t) || !w->isEnabled() || w == t.background())
        return false;
    if (qobject_cast<QMenuBar*>(w) || w->window() != t.window())
        return false;
    // Labels and key controls stay in even when they let the mouse through, since a player still
    // reads or reaches them.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && !qobject_cast<QLabel*>(w) &&
        !is_key_control(w))
        return false;
    // Compares the exact class: a bare QWidget with children is a mere holder, while a subclass
    // with its own meta-object still counts as a control.
    return !(w->metaObject() == &QWidget::staticMetaObject && !w->children().isEmpty());
}

// The optional tail after a comma leaves room for a remark on the card. "10 of Hearts" matches, "1
// of Hearts" does not.
const QRegularExpression
    kCardName(QStringLiteral("^((Ace|[2-9]|10|Jack|Queen|King) of (Clubs|Diamonds|Hearts|Spades)|"
                             "Face-down card|Shoe)(, .+)?$"));
// Colour and value are tied together, so a red chip named with 10 dollars fails.
const QRegularExpression
    kChipName(QStringLiteral("^(White chip, 10|Red chip, 25|Blue chip, 50) dollars$"));
// The second group captures the number of chips left, which audit compares with the real count.
const QRegularExpression kStackName(
    QStringLiteral("^(White chips, 10|Red chips, 25|Blue chips, 50) dollars, (\\d+) left$"));

// Every widget the player meets has a name; chips and cards say which they are. Returns the
// widgets audited.
std::set<QWidget*> audit(TableWindow& t, const std::string& moment) {
    // Adds the table and the moment to each failure below, as the same widgets are audited several
    // times in a game.
    SCOPED_TRACE(t.table_id().toStdString() + ", " + moment);
    std::set<QWidget*> audited;
    for (QWidget* w : t.findChildren<QWidget*>()) {
        if (!player_meets(w, t))
            continue;
        audited.insert(w);
        const QString name = accessible_name(w);
        EXPECT_FALSE(name.trimmed().isEmpty()) << describe(w);
        if (auto* chip = qobject_cast<ChipWidget*>(w)) {
            EXPECT_TRUE(kChipName.match(name).hasMatch()) << describe(w);
            // The name must agree with the chip's value in the rack, not just with the pattern.
            EXPECT_TRUE(
                name.contains(QString::number(t.chips().value(chip->index()).floor_dollars())))
                << describe(w);
        }
        if (auto* stack = qobject_cast<ChipStack*>(w)) {
            const QRegularExpressionMatch m = kStackName.match(name);
            EXPECT_TRUE(m.hasMatch()) << describe(w);
            // Catches a name that was right when the table opened but was not renewed as chips
            // left the stack.
            EXPECT_EQ(m.captured(2).toInt(), t.chips().count(stack->colour())) << describe(w);
        }
        if (qobject_cast<CardPicture*>(w)) {
            EXPECT_TRUE(kCardName.match(name).hasMatch()) << describe(w);
        }
    }
    return audited;
}

class Accessibility : public ::testing::TestWithParam<QString> {};

TEST_P(Accessibility, EveryControlSaysWhatItShowsThroughAWholeGame) {
    ProgramFixture fx;
    shared().Control_Panel_Visible = true;
    shared().Card_Scoring = true;
    shared().Poker_Buttons_Visible = true;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    const TableDriver& d = driver(GetParam());
    // Audits in the middle of the game too, at each announcement. With the table as context object
    // the connection ends when the table does.
    QObject::connect(t, &TableWindow::announced, t, [&] { audit(*t, "announcing"); });

    // Kept so that the checks below can show that the walk found the shared controls; an audit
    // that met no widgets would pass as well.
    const std::set<QWidget*> at_start = audit(*t, "opened");
    // The walk reaches the shared controls.
    EXPECT_TRUE(at_start.count(t->bankroll_figure()));
    EXPECT_TRUE(at_start.count(t->control_panel()));
    EXPECT_TRUE(at_start.count(t->chips().coin(t->chips().top_white())));
    EXPECT_TRUE(at_start.count(t->chips().stack(ChipColour::White)));
    d.wager(fx, *t);
    audit(*t, "after the wager");
    d.start(fx, *t);
    audit(*t, "game under way");
    d.finish(fx, *t);
    audit(*t, "settled");
}

TEST_P(Accessibility, AWagerAreaNamesItsAmount) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    const TableDriver& d = driver(GetParam());
    d.wager(fx, *t);
    // Makes sure the wager was taken before its name is judged.
    ASSERT_EQ(d.staked(*t), Money::dollars(d.wager_dollars));
    const QString amount = QStringLiteral("%1 dollars").arg(d.wager_dollars);
    // With a wager of 10, each widget showing it must have "10 dollars" in its name.
    for (QWidget* w : d.wager_shown(*t)) {
        SCOPED_TRACE(describe(w));
        EXPECT_TRUE(accessible_name(w).contains(amount));
    }
}

TEST_P(Accessibility, AWholeGameIsSpokenAsItHappens) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    const TableDriver& d = driver(GetParam());
    int messages = 0;
    QObject::connect(t, &TableWindow::announced, t, [&] { ++messages; });
    // Created after the table has opened and before the wager, so its events are those of the play
    // alone.
    AccessibilitySpy spy;
    d.wager(fx, *t);
    d.play(fx, *t);

    const std::vector<QVariant> values = spy.values_of(t->bankroll_figure());
    ASSERT_FALSE(values.empty()) << "the wager changed the bankroll";
    // The first value spoken is the bankroll with the whole wager gone: 9950 for a wager of 50.
    EXPECT_EQ(values.front().toLongLong(), 10000 - d.wager_dollars);
    // Whole dollars are compared, because a payout can leave cents in the balance.
    EXPECT_EQ(values.back().toLongLong(), fx.player.bankroll.balance().floor_dollars());

    int alerts = 0;
    int cards_landed = 0;
    for (const AccessibilitySpy::Event& e : spy.events) {
        if (e.type == QAccessible::Alert) {
            EXPECT_EQ(e.role, QAccessible::AlertMessage);
            // Said as one trimmed line, whatever the layout of the text on screen.
            EXPECT_FALSE(e.name.isEmpty());
            // Equal to its simplified form means no line breaks, no double blanks and none at the
            // ends.
            EXPECT_EQ(e.name, e.name.simplified());
            ++alerts;
        }
        // A card picture that changes its name counts as a card shown to the listener.
        if (e.type == QAccessible::NameChanged &&
            e.class_name == QLatin1String(CardPicture::staticMetaObject.className()))
            ++cards_landed;
    }
    EXPECT_EQ(alerts, messages) << "every message window is an alert";
    const bool card_table = GetParam() == QStringLiteral("form40") ||
                            GetParam() == QStringLiteral("form1") ||
                            GetParam() == QStringLiteral("form30");
    if (card_table) {
        // A lower bound, since the number of cards depends on how the game runs; four are dealt at
        // the start of baccarat and blackjack, five in poker.
        EXPECT_GE(cards_landed, 4);
    }
}

// Every element of the accessibility tree below the window that is not part of a menu or the
// cells of a grid: each has a name, and its parent lists it.
void audit_tree(QAccessibleInterface* a, const std::string& moment) {
    // A null element ends the walk at once.
    for (int i = 0; a && i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        ASSERT_NE(c, nullptr) << moment;
        const QAccessible::Role role = c->role();
        // Skips the menu together with what lies below it.
        if (role == QAccessible::MenuBar || role == QAccessible::PopupMenu)
            continue;
        // An element need not have a QObject behind it, so the message allows for null.
        QObject* o = c->object();
        EXPECT_FALSE(c->text(QAccessible::Name).trimmed().isEmpty())
            << moment << ": " << (o ? o->metaObject()->className() : "no object") << " '"
            << (o ? o->objectName().toStdString() : "") << "'";
        // Going up from the child and down again must lead to the same position; a child without a
        // parent gives -1 and fails.
        EXPECT_EQ(c->parent() ? c->parent()->indexOfChild(c) : -1, i) << moment;
        // A grid's own name has been checked above, but its cells are not entered.
        if (role != QAccessible::Table)
            audit_tree(c, moment);
    }
}

// Looks at the tree and not at the widgets, so a nameless element between the window and a control
// is found too.
TEST_P(Accessibility, TheTreeHoldsNoUnnamedFillersThroughAWholeGame) {
    ProgramFixture fx;
    shared().Control_Panel_Visible = true;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    const TableDriver& d = driver(GetParam());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(t);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), t->windowTitle());
    // The same window element is walked at three moments, as controls appear and disappear during
    // play.
    audit_tree(window, "opened");
    d.wager(fx, *t);
    d.start(fx, *t);
    audit_tree(window, "game under way");
    d.finish(fx, *t);
    audit_tree(window, "settled");
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Accessibility, ::testing::ValuesIn(kTableIds),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace jkv::testing
