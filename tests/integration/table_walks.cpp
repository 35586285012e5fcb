/*
 * Builds the ordered states that an integration test drives one table window through, and finds
 * which widgets cover others in a given state. table_walk picks the steps by table identifier:
 * hand-written ones for baccarat and roulette, the table's driver for the rest. Each step carries
 * on from the wagers, open messages and windows left by the step before, so the steps must run in
 * order on one window and one fixture. cover_rules and coverings_on_screen then judge what is on
 * the screen at that moment.
 */
#include "table_walks.h"

#include "baccarat/baccarat_window.h"
#include "baccarat/baccarat_window_layout.h"
#include "roulette/bet_menu.h"
#include "roulette/layout.h"
#include "roulette/roulette_window.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace jkv::testing {

namespace {

// Codes run in blocks of thirteen per suit with the ace first, so card(5, 3) is 39 + 5 - 1 = 43. A
// rank outside 1 to 13 would spill into another suit.
constexpr int card(int rank, int suit = 0) {
    return 13 * suit + rank - 1;
}
// Queues the codes as results of draws below 52, in dealing order rather than hand by hand. In the
// baccarat coups below the codes alternate player, banker, player, banker, and third cards follow.
void deal_next(ProgramFixture& fx, std::initializer_list<int> codes) {
    for (int c : codes)
        fx.random.push_below(52, c);
}
void let_messages_close(ProgramFixture& fx) {
    fx.clock.run_until([] { return !message_window_open(); });
}
// The events still queued after the key click are handled here, so that what the key sets off is
// not left over for the next step.
void press(TableWindow& t, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&t, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}
// Gives null when no child has this type and exact name, capitals included. The callers use the
// result unchecked.
template <class T> T* named(TableWindow& t, const char* name) {
    return t.findChild<T*>(QString::fromLatin1(name));
}

std::vector<TableState> baccarat_walk() {
    using baccarat::Area;
    using baccarat::BaccaratWindow;
    // The amount is queued before the click, because click() runs the button's handler at once and
    // the prompt needs its answer by then.
    auto typed = [](ProgramFixture& fx, TableWindow& t, const char* button, const char* amount) {
        fx.prompts.answer(QString::fromLatin1(amount));
        named<QPushButton>(t, button)->click();
    };
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("wagers placed"),
         [typed](ProgramFixture& fx, TableWindow& t) {
             typed(fx, t, "c_bet_player", "2500");
             typed(fx, t, "C_bet_banker", "1000");
             typed(fx, t, "C_bet_Tie", "10");
             // And a chip on each area by a double click after a drop there.
             for (Area a : baccarat::kAreas) {
                 // The reference cast throws for a window of another class, so these steps fit the
                 // baccarat window alone.
                 auto& w = dynamic_cast<BaccaratWindow&>(t);
                 ChipWidget* chip = w.chips().coin(w.chips().top_red());
                 w.chips().coin(w.chips().top_red());
                 const QRect target = w.area(a).target()->rect();
                 // The mouse events go to the native window, and Qt finds the widget under each
                 // point. That is why chip and target positions are mapped to window coordinates
                 // first.
                 QTest::mousePress(t.windowHandle(), Qt::LeftButton, {},
                                   chip->mapTo(&t, chip->rect().center()));
                 QTest::mouseMove(t.windowHandle(), w.area(a).target()->mapTo(&t, target.center()));
                 QTest::mouseRelease(t.windowHandle(), Qt::LeftButton, {},
                                     w.area(a).target()->mapTo(&t, target.center()));
             }
         }},
        {QStringLiteral("three cards each, result message up"),
         [](ProgramFixture& fx, TableWindow& t) {
             // Player 2, 3 draws a 4: 9; banker 2, 2 draws on the four a 5: 9, a tie.
             deal_next(fx, {card(2), card(2, 1), card(3), card(2, 2), card(4), card(5, 3)});
             // The cards must be queued before this click starts the coup. The clock then stops
             // with the message still up, so that this state can be looked at; the next step lets
             // it close.
             named<QPushButton>(t, "C_deal")->click();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("next coup"),
         [](ProgramFixture& fx, TableWindow&) { let_messages_close(fx); }},
        {QStringLiteral("two cards each, counts shown"),
         [](ProgramFixture& fx, TableWindow& t) {
             fx.prompts.answer(QStringLiteral("10"));
             named<QPushButton>(t, "c_bet_player")->click();
             // Player 7 stands; banker king-five draws a four: banker 9.
             deal_next(fx, {card(7), card(13), card(13, 1), card(5), card(4)});
             named<QPushButton>(t, "C_deal")->click();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("player rules chart open"),
         [](ProgramFixture& fx, TableWindow& t) {
             // The result message of the last coup is still up at this point and has to go before
             // the chart key is pressed.
             let_messages_close(fx);
             press(t, Qt::Key_F7);
         }},
        {QStringLiteral("banker rules chart (player stood) open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F8); }},
        {QStringLiteral("banker rules chart (player drew) open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F9); }},
    };
}

std::vector<TableState> roulette_walk() {
    // Wagers through the menu item of the spot, so no chip has to be dragged.
    auto bet = [](TableWindow& t, int spot) {
        t.findChild<roulette::BetMenu*>(QStringLiteral("M_Bet"))->item_for(spot)->trigger();
    };
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("wagers placed"),
         [bet](ProgramFixture&, TableWindow& t) {
             for (int spot : {roulette::kBlackSpot, roulette::kFirstDozenSpot, 17, 0,
                              roulette::kFirstColumnSpot, roulette::kHighSpot})
                 bet(t, spot);
         }},
        {QStringLiteral("result message up"),
         [](ProgramFixture& fx, TableWindow& t) {
             fx.random.push_upto(3, 0); // first wheel frame
             // Both random results have to be waiting before the spin is triggered. 17 is also one
             // of the spots wagered on in the step before.
             fx.random.push_spin(17);
             named<QAction>(t, "M_Spin")->trigger();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("next spin"),
         [](ProgramFixture& fx, TableWindow&) { let_messages_close(fx); }},
        {QStringLiteral("payoff panel open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F11); }},
    };
}

// A table walked by its driver alone: the wager, the game started, the game finished.
std::vector<TableState> driver_walk(const QString& id) {
    const TableDriver& d = driver(id);
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("wagers placed"), d.wager},
        {QStringLiteral("in play"), d.start},
        {QStringLiteral("settled"), d.finish},
    };
}

} // namespace

// These are the identifiers for which table_walk has a hand-written walk; adding one means a
// branch there and an entry here.
QStringList walked_tables() {
    return {QStringLiteral("form50"), QStringLiteral("form40")};
}

QStringList pictured_tables() {
    return kTableIds;
}

// The two hand-written walks are tried first, since the kTableIds test would otherwise take them
// if they are listed there. An unknown identifier gives an empty walk, and a loop over it runs no
// step.
std::vector<TableState> table_walk(const QString& id) {
    std::vector<TableState> walk;
    if (id == QLatin1String("form40"))
        walk = baccarat_walk();
    else if (id == QLatin1String("form50"))
        walk = roulette_walk();
    else if (kTableIds.contains(id))
        walk = driver_walk(id);
    return walk;
}

TableWindow* open_for_walk(ProgramFixture& fx, const QString& id) {
    // Set before the window is opened, so that the table finds the setting in place from the
    // start.
    shared().Card_Scoring = 1;
    TableWindow* t = fx.open(id);
    if (t && t->control_panel() && !t->control_panel()->isVisible())
        t->control_panel_item()->trigger();
    return t;
}

CoverRules cover_rules(TableWindow& table) {
    std::vector<QWidget*> labels;
    for (const WagerArea& a : table.wager_areas())
        labels.push_back(a.display());
    CoverRules rules = table_cover_rules(labels);
    // A chart opened over its table is the player's own choice; it goes with a key.
    rules.allowed = [inner = rules.allowed, &table](const QWidget* read, const QWidget* cover) {
        return cover == table.chart_window() || inner(read, cover);
    };
    // Printed captions are part of a picture and not widgets, so they are handed over as text with
    // a rectangle on the felt, converted from twips to pixels.
    if (auto* w = dynamic_cast<baccarat::BaccaratWindow*>(&table)) {
        QWidget* felt = w->findChild<QWidget*>(QStringLiteral("table"));
        for (const baccarat::PrintedCaption& c : baccarat::kPrintedCaptions) {
            const TwipsRect& r = c.box;
            rules.printed.push_back({felt, QString::fromLatin1(c.text),
                                     px_rect(r.left, r.top, r.width, r.height), c.in_wager_area});
        }
    }
    return rules;
}

// The chart is searched on its own, with no wager labels in its rules, and its findings follow
// those of the table. A missing or hidden chart adds nothing.
std::vector<Covering> coverings_on_screen(TableWindow& table) {
    std::vector<Covering> all = find_coverings(&table, cover_rules(table));
    if (ChartWindow* chart = table.chart_window(); chart && chart->isVisible()) {
        std::vector<Covering> more = find_coverings(chart, table_cover_rules({}));
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

} // namespace jkv::testing
