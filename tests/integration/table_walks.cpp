// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_walks.h"

#include "chips/advice_panel.h"

#include "baccarat/baccarat_window.h"
#include "baccarat/baccarat_window_layout.h"
#include "blackjack/blackjack_window.h"
#include "poker/poker_window.h"
#include "roulette/bet_menu.h"
#include "roulette/layout.h"
#include "roulette/roulette_window.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/table_frame.h"
#include "shell/twips.h"
#include "slots/outcome.h"
#include "slots/slot_machine_window.h"
#include "support/cards.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace jkv::testing {

namespace {

// Codes run from 0 to 51, thirteen to a suit with the ace first: card(2, 1) is 13 + 2 - 1 = 14,
// and card(5, 3) is 39 + 5 - 1 = 43. The rank counts from 1 and the suit from 0.
constexpr int card(int rank, int suit = 0) {
    return 13 * suit + rank - 1;
}
// Each code is queued as the answer to one draw below 52, so the list must stand in the order in
// which the table draws its cards.
void deal_next(ProgramFixture& fx, std::initializer_list<int> codes) {
    for (int c : codes)
        fx.random.push_below(52, c);
}
// Clicks nothing: the scripted clock runs on until the message window has gone by itself.
void let_messages_close(ProgramFixture& fx) {
    fx.clock.run_until([] { return !message_window_open(); });
}
// Events are processed before returning, so that what the key opens is there for the next step or
// the picture.
void press(TableWindow& t, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&t, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}
// Finds a control by object name and type together, and gives null when either differs. The walks
// use the result unchecked, so the names they pass must match exactly, down to the mixed case of
// "c_bet_player" and "C_bet_banker".
template <class T> T* named(TableWindow& t, const char* name) {
    return t.findChild<T*>(QString::fromLatin1(name));
}

// Each state goes on from the one before: the deal needs the wagers placed earlier, and a chart
// state needs the message before it closed. The states therefore run in order on one table, with
// none left out.
std::vector<TableState> baccarat_walk() {
    using baccarat::Area;
    using baccarat::BaccaratWindow;
    // The amount is queued before the click, because the click is what asks for it.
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
                 // The cast to a reference throws std::bad_cast if this walk is ever run on
                 // another kind of table.
                 auto& w = dynamic_cast<BaccaratWindow&>(t);
                 ChipWidget* chip = w.chips().coin(w.chips().top_red());
                 w.chips().coin(w.chips().top_red());
                 const QRect target = w.area(a).target()->rect();
                 QWidget* window = t.window();
                 // One drag made of press, move and release. The events go to the native window,
                 // so both points are mapped into its coordinates; a position within the chip or
                 // the area would land elsewhere.
                 QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                                   chip->mapTo(window, chip->rect().center()));
                 QTest::mouseMove(window->windowHandle(),
                                  w.area(a).target()->mapTo(window, target.center()));
                 QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                                     w.area(a).target()->mapTo(window, target.center()));
             }
         }},
        {QStringLiteral("three cards each, result message up"),
         [](ProgramFixture& fx, TableWindow& t) {
             // Player 2, 3 draws a 4: 9; banker 2, 2 draws on the four a 5: 9, a tie.
             deal_next(fx, {card(2), card(2, 1), card(3), card(2, 2), card(4), card(5, 3)});
             // The six codes go by turns to player and banker: 2, 3 and 4 to the player, 2, 2 and
             // 5 to the banker. They must be queued before this click.
             named<QPushButton>(t, "C_deal")->click();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("next coup"),
         [](ProgramFixture& fx, TableWindow&) { let_messages_close(fx); }},
        {QStringLiteral("two cards each, counts shown"),
         [](ProgramFixture& fx, TableWindow& t) {
             // The coup before has settled its wagers, so this one needs a wager of its own before
             // the deal.
             fx.prompts.answer(QStringLiteral("10"));
             named<QPushButton>(t, "c_bet_player")->click();
             // Player 7 stands; banker king-five draws a four: banker 9.
             deal_next(fx, {card(7), card(13), card(13, 1), card(5), card(4)});
             // Again by turns: the player gets 7 and a king, the banker a king and 5. As the
             // player stands on 7, the fifth code is the banker's: 5 + 4 = 9.
             named<QPushButton>(t, "C_deal")->click();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("player rules chart open"),
         [](ProgramFixture& fx, TableWindow& t) {
             // The state before stopped with its message still up, so that has to go before the
             // chart is opened.
             let_messages_close(fx);
             press(t, Qt::Key_F7);
         }},
        {QStringLiteral("banker rules chart (player stood) open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F8); }},
        {QStringLiteral("banker rules chart (player drew) open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F9); }},
    };
}

// The advice is worked out on a thread of its own: waits for it on the real clock.
void wait_for_advice(TableWindow& t) {
    // The wait ends as soon as the panel holds any advice, so it relies on the panel being empty
    // until the new advice comes.
    auto* panel = named<AdvicePanel>(t, "advice_panel");
    QElapsedTimer waited;
    waited.start();
    // The scripted clock cannot hurry another thread, so this polls in real time, handling events
    // for up to 5 ms a turn so that the answer can be delivered. The limit is 60,000 ms.
    while (panel->advice().empty() && waited.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Tested again because the loop also ends on the time limit; throwing stops the walk instead
    // of showing a state without its advice.
    if (panel->advice().empty())
        throw std::runtime_error("the advice never came");
}

std::vector<TableState> roulette_walk() {
    // Wagers go through the bet menu's own items, so no amount has to be queued for a prompt.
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
             // Both draws are queued before the spin is triggered, the wheel frame ahead of the
             // number.
             fx.random.push_upto(3, 0); // first wheel frame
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

// Three games in a row on one table: a soft hand played to its result, a pair of eights split, and
// an insurance offer. Later states use cards and wagers left by earlier ones, so changing a card
// means following the hands through to the end of that game.
std::vector<TableState> blackjack_walk() {
    auto item = [](TableWindow& t, const char* name) { named<QAction>(t, name)->trigger(); };
    // Both conditions must hold at once: a message may be up while a step still runs, and either
    // one left over would get in the way of the next command.
    auto settle = [](ProgramFixture& fx, TableWindow& t) {
        fx.clock.run_until([&] { return !message_window_open() && !t.step_running(); });
    };
    auto wager = [item](ProgramFixture& fx, TableWindow& t, const char* amount) {
        fx.prompts.answer(QString::fromLatin1(amount));
        item(t, "M_Bet");
    };
    // Cards go by turns to player and dealer, the dealer's second one face up. Any codes beyond
    // the first four stay queued for later draws.
    auto deal = [item, settle](ProgramFixture& fx, TableWindow& t, const char* codes) {
        fx.random.push_cards(cards(codes));
        item(t, "M_Deal");
        settle(fx, t);
    };
    // Settles twice: first to let the old game's message and steps finish, then to let the new
    // game get ready for a wager.
    auto next_game = [settle](ProgramFixture& fx, TableWindow& t) {
        settle(fx, t);
        t.new_item()->trigger();
        settle(fx, t);
    };
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("wager placed"),
         [wager](ProgramFixture& fx, TableWindow& t) { wager(fx, t, "35"); }},
        // Ace and two: the soft score "3 <-> 13"; the dealer shows an eight.
        {QStringLiteral("dealt, a soft score"),
         [deal](ProgramFixture& fx, TableWindow& t) { deal(fx, t, "Ac 9h 2d 8s"); }},
        {QStringLiteral("advice asked for"),
         [item](ProgramFixture&, TableWindow& t) {
             item(t, "M_Hint");
             wait_for_advice(t);
         }},
        {QStringLiteral("five cards"),
         [item, settle](ProgramFixture& fx, TableWindow& t) {
             // Ace and two grow by 2, 2 and 3 to 10 or 20, so no hit goes bust and the hand is
             // still open for the stand that follows.
             for (const char* c : {"2c", "2h", "3s"}) {
                 fx.random.push_cards(cards(c));
                 item(t, "M_Hit");
                 settle(fx, t);
             }
         }},
        {QStringLiteral("result message up"),
         [item](ProgramFixture& fx, TableWindow& t) {
             // No card is queued for the dealer, whose 9 and 8 make 17 and need no draw.
             item(t, "M_Stand");
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("split, both hands"),
         [wager, deal, item, settle, next_game](ProgramFixture& fx, TableWindow& t) {
             next_game(fx, t);
             wager(fx, t, "35");
             // Eights split: hand one 8 and 3, hand two 8 and 4 (12).
             deal(fx, t, "8c Th 8d 7h 3c 4d");
             // The deal used the first four codes; the 3 and the 4 were queued with them for the
             // two split hands.
             item(t, "m_split");
             settle(fx, t);
         }},
        {QStringLiteral("advice for hand one of a split"),
         [item](ProgramFixture&, TableWindow& t) {
             item(t, "M_Hint");
             wait_for_advice(t);
         }},
        {QStringLiteral("hand two in play"),
         [item, settle](ProgramFixture& fx, TableWindow& t) {
             // Hand one holds 8 and 3, so the king makes 21. The stand then passes play to hand
             // two.
             fx.random.push_cards(cards("Kh"));
             item(t, "M_Hit");
             settle(fx, t);
             item(t, "M_Stand");
             settle(fx, t);
         }},
        {QStringLiteral("both hands settled"),
         [item, settle](ProgramFixture& fx, TableWindow& t) {
             // Hand two stands on 12 against the dealer's ten and 7, so one hand wins and the
             // other loses, and again the dealer needs no card.
             item(t, "M_Stand");
             settle(fx, t);
         }},
        {QStringLiteral("insurance offered"),
         [wager, item, next_game](ProgramFixture& fx, TableWindow& t) {
             next_game(fx, t);
             wager(fx, t, "25");
             // The yes is queued ahead of the deal because the offer comes while the deal is still
             // running.
             fx.prompts.answer_yes_no(true);
             // The player has 18. The dealer's ace brings the offer, and with the 9 beneath it
             // makes 20, not a blackjack.
             fx.random.push_cards(cards("Tc 9h 8c Ah"));
             item(t, "M_Deal");
             auto* insurance = named<QLabel>(t, "insurance_label");
             // Stops in the middle of the deal, once the label has text; settling here would run
             // past the state to be shown.
             fx.clock.run_until([&] { return !insurance->text().isEmpty(); });
         }},
        {QStringLiteral("strategy chart open"),
         [settle](ProgramFixture& fx, TableWindow& t) {
             // Finishes the deal that the insurance state left half done.
             settle(fx, t);
             press(t, Qt::Key_F7);
         }},
        {QStringLiteral("another strategy chart open"),
         [](ProgramFixture&, TableWindow& t) { press(t, Qt::Key_F9); }},
    };
}

std::vector<TableState> slots_walk() {
    auto settle = [](ProgramFixture& fx, TableWindow& t) {
        fx.clock.run_until([&] { return !message_window_open() && !t.step_running(); });
    };
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("a long wager"),
         [](ProgramFixture& fx, TableWindow& t) {
             fx.prompts.answer(QStringLiteral("20037.5"));
             named<QPushButton>(t, "c_bet")->click();
         }},
        {QStringLiteral("win message up"),
         [](ProgramFixture& fx, TableWindow& t) {
             // "Two Cherries.", twice the wager.
             const int r = 57;
             // The range of the second draw depends on the first, so it is worked out from r and
             // not written as a number. The five draws are queued in the order of the pull.
             fx.random.push_upto(slot_machine::kOutcomeDraw, r);
             fx.random.push_upto(slot_machine::second_draw_range(r), 0);
             for (int delay : {0, 2, 5})
                 fx.random.push_upto(5, delay);
             named<QPushButton>(t, "c_pull")->click();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("chips in the tray"),
         // They drop after the win's jingle, while its message is still up.
         [](ProgramFixture& fx, TableWindow& t) {
             QWidget* tray = named<QWidget>(t, "well");
             // Stops at the first visible chip with a placed index. The search starts from the
             // tray's parent, so chips lying beside the tray widget count too. The step's end is
             // the way out if no chip appears.
             fx.clock.run_until([&] {
                 int n = 0;
                 for (ChipWidget* c : tray->parentWidget()->findChildren<ChipWidget*>())
                     n += c->isVisible() && c->index() >= kFirstPlaced ? 1 : 0;
                 return n > 0 || !t.step_running();
             });
         }},
        {QStringLiteral("payoff chart open"),
         [settle](ProgramFixture& fx, TableWindow& t) {
             settle(fx, t);
             press(t, Qt::Key_F11);
         }},
    };
}

std::vector<TableState> poker_walk() {
    auto settle = [](ProgramFixture& fx, TableWindow& t) {
        fx.clock.run_until([&] { return !message_window_open() && !t.step_running(); });
    };
    auto poker = [](TableWindow& t) -> poker::PokerWindow& {
        return dynamic_cast<poker::PokerWindow&>(t);
    };
    return {
        {QStringLiteral("empty"), [](ProgramFixture&, TableWindow&) {}},
        {QStringLiteral("wager placed"),
         [](ProgramFixture& fx, TableWindow& t) {
             fx.prompts.answer(QStringLiteral("25"));
             named<QAction>(t, "M_Bet")->trigger();
         }},
        {QStringLiteral("dealt"),
         [poker, settle](ProgramFixture& fx, TableWindow& t) {
             fx.random.push_cards(cards("Jc Jd 2h 7s 9c"));
             // The hand is dealt by calling the window directly, not through a control, so the
             // five cards must already be queued.
             poker(t).deal_hand();
             settle(fx, t);
         }},
        {QStringLiteral("best hold asked for"),
         [](ProgramFixture&, TableWindow& t) {
             named<QAction>(t, "M_Best_hold")->trigger();
             wait_for_advice(t);
         }},
        {QStringLiteral("jacks held, three to draw"),
         [poker](ProgramFixture&, TableWindow& t) {
             // Places count from 0: the jacks lie at 0 and 1, and the 2, 7 and 9 at 2 to 4. Each
             // is toggled once, since a second toggle would undo the first.
             for (int place : {2, 3, 4})
                 poker(t).toggle_hold(place);
         }},
        {QStringLiteral("drawn, result message up"),
         [poker](ProgramFixture& fx, TableWindow& t) {
             // One card for each of the three places given up; the third jack makes three of a
             // kind.
             fx.random.push_cards(cards("Jh 4d 5c"));
             poker(t).draw_and_evaluate();
             fx.clock.run_until([] { return message_window_open(); });
         }},
        {QStringLiteral("result shown"),
         [settle](ProgramFixture& fx, TableWindow& t) { settle(fx, t); }},
        {QStringLiteral("payoff frame open"),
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

// The tables with a walk written out above; keep the list in step with the branches of table_walk.
QStringList walked_tables() {
    return {QStringLiteral("form50"), QStringLiteral("form40"), QStringLiteral("form1"),
            QStringLiteral("form10"), QStringLiteral("form30")};
}

QStringList pictured_tables() {
    return kTableIds;
}

// Ids without a written walk fall back to their driver's steps. An id that is not in kTableIds
// gives an empty walk, which callers can test for.
std::vector<TableState> table_walk(const QString& id) {
    std::vector<TableState> walk;
    if (id == QLatin1String("form40"))
        walk = baccarat_walk();
    else if (id == QLatin1String("form50"))
        walk = roulette_walk();
    else if (id == QLatin1String("form1"))
        walk = blackjack_walk();
    else if (id == QLatin1String("form10"))
        walk = slots_walk();
    else if (id == QLatin1String("form30"))
        walk = poker_walk();
    else if (kTableIds.contains(id))
        walk = driver_walk(id);
    return walk;
}

// Scoring is switched on before the table opens and stays on afterwards. The panel's item is
// triggered only while the panel is hidden, because it is a toggle and would otherwise close it.
// Gives null if the table does not open.
TableWindow* open_for_walk(ProgramFixture& fx, const QString& id) {
    shared().Card_Scoring = true;
    TableWindow* t = fx.open(id);
    if (t && t->control_panel() && !t->control_panel()->isVisible())
        t->control_panel_item()->trigger();
    return t;
}

// A size from the View menu is set before opening. Any other size is reached as a player would, by
// opening at 100 % and resizing the frame, so the table returned is then not the one first opened.
TableWindow* open_for_walk(ProgramFixture& fx, const QString& id, double scale) {
    const bool preset = std::find(std::begin(kTableScales), std::end(kTableScales), scale) !=
                        std::end(kTableScales);
    set_table_scale(preset ? scale : 1.0);
    TableWindow* t = open_for_walk(fx, id);
    TableFrame* frame = t ? table_frame(t) : nullptr;
    if (preset || !frame)
        return t;
    // The height outside the client area, such as the menu bar, is added unscaled.
    const int bars = t->height() - t->background()->height();
    // Rounded up so that the size wanted still fits. At 1.56 the width is 640 * 1.56 = 998.4: 999
    // pixels hold it, while 998 / 640 is 1.559 and would fall short.
    frame->resize(static_cast<int>(std::ceil(kTableClientWidthPx * scale)),
                  static_cast<int>(std::ceil(kTableClientHeightPx * scale)) + bars);
    // The table opened again draws what the first one drew, as a table opened at that size does.
    fx.random.restart_sequence();
    // The frame acts only after its edge has been still for this long, and the flush lets the old
    // table go and the new one open.
    fx.clock.advance(TableFrame::kSettleMs);
    ProgramFixture::flush();
    // The earlier pointer belonged to the table that was replaced, so it must be fetched anew.
    t = fx.only_table();
    // Compared with a small tolerance because the frame works out its scale by itself. Null tells
    // the caller that the size was not reached.
    return t && std::abs(table_scale() - scale) < 1e-9 ? t : nullptr;
}

// Builds on the common rules with this table's wager labels. The result refers to the table, so it
// must not outlive it.
CoverRules cover_rules(TableWindow& table) {
    std::vector<QWidget*> labels;
    for (const WagerArea& a : table.wager_areas())
        labels.push_back(a.display());
    CoverRules rules = table_cover_rules(labels);
    // A chart opened over its table is the player's own choice; it goes with a key.
    rules.allowed = [inner = rules.allowed, &table](const QWidget* read, const QWidget* cover) {
        // The chart is looked up at each check, so one opened after the rules were made is allowed
        // too. The former rule is held as a copy, since asking rules.allowed here would call this
        // same function again.
        return cover == table.chart_window() || inner(read, cover);
    };
    if (auto* w = dynamic_cast<baccarat::BaccaratWindow*>(&table)) {
        // These captions are painted on the felt and are no widgets of their own, so each is
        // listed by its text and its box, converted from twips to pixels.
        QWidget* felt = w->findChild<QWidget*>(QStringLiteral("table"));
        for (const baccarat::PrintedCaption& c : baccarat::kPrintedCaptions) {
            const TwipsRect& r = c.box;
            rules.printed.push_back({felt, QString::fromLatin1(c.text),
                                     px_rect(r.left, r.top, r.width, r.height), c.in_wager_area});
        }
    }
    return rules;
}

std::vector<Covering> coverings_on_screen(TableWindow& table) {
    std::vector<Covering> all = find_coverings(&table, cover_rules(table));
    // The first pass lets the chart lie over the table but does not look inside it. A visible
    // chart is therefore searched as a window of its own, with no wager labels.
    if (ChartWindow* chart = table.chart_window(); chart && chart->isVisible()) {
        std::vector<Covering> more = find_coverings(chart, table_cover_rules({}));
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

// Expects a freshly opened table, as the walk begins at the empty state. An empty result means
// nothing was found covered, so a missing walk is reported as an entry and cannot pass for
// success.
QStringList coverings_over_walk(ProgramFixture& fx, TableWindow& table, const QString& id) {
    const std::vector<TableState> walk = table_walk(id);
    if (walk.empty())
        return {QStringLiteral("no walk for %1").arg(id)};
    QStringList found;
    for (const TableState& state : walk) {
        state.reach(fx, table);
        if (const QString covered = describe(coverings_on_screen(table)); !covered.isEmpty())
            found << state.name + QStringLiteral(": ") + covered;
    }
    return found;
}

} // namespace jkv::testing
