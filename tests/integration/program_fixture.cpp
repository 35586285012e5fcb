// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"

#include "baccarat/register.h"
#include "blackjack/blackjack_window.h"
#include "blackjack/register.h"
#include "poker/poker_window.h"
#include "poker/register.h"
#include "roulette/bet_menu.h"
#include "roulette/layout.h"
#include "roulette/register.h"
#include "roulette/roulette_window.h"
#include "roulette/spot_label.h"
#include "shell/data_folders.h"
#include "shell/message.h"
#include "shell/settings_file.h"
#include "shell/table_frame.h"
#include "shell/table_registry.h"
#include "slots/outcome.h"
#include "slots/register.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <map>

namespace jkv::testing {

namespace {
// Plays the five tables from a test with no player present: a driver queues typed amounts, cards,
// reels or the wheel on the fixture's fakes, then works the table, which uses up what was queued.
// The fixture points the working directory and the chosen data directory at the test's own,
// registers the tables, and leaves that directory again at the end. Within a driver the order is
// wager, start, finish, and finish runs the fake clock until steps and message windows are done.
// The map of drivers is built once and looked up by table identifier.
void register_all_tables() {
    register_slots_table();
    register_roulette_table();
    register_baccarat_table();
    register_blackjack_table();
    register_poker_table();
}

// Card codes by rank (1 ace ... 13 king) and suit block (clubs, diamonds, hearts, spades).
constexpr int card(int rank, int suit = 0) {
    // The codes run from 0 to 51, which fits the draws below 52 that they are queued for: the ten
    // of hearts, card(10, 2), is 26 + 10 - 1 = 35.
    return 13 * suit + rank - 1;
}
// Each code answers one draw out of 52, so the list has to follow the order in which the table
// takes its cards.
void deal_next(ProgramFixture& fx, std::initializer_list<int> codes) {
    for (int c : codes)
        fx.random.push_below(52, c);
}
// The amount must be queued before the command runs, because the command itself asks for it.
void type(ProgramFixture& fx, const QString& amount, const std::function<void()>& command) {
    fx.prompts.answer(amount);
    command();
}
void let_messages_close(ProgramFixture& fx) {
    fx.clock.run_until([] { return !message_window_open(); });
}
// The first wager area's chip target and display.
std::vector<QWidget*> first_area(TableWindow& t) {
    // An area is needed here, as front() on an empty list is undefined.
    const WagerArea& a = t.wager_areas().front();
    return {a.target(), a.display()};
}
Money sum_of_areas(TableWindow& t) {
    Money sum;
    for (const WagerArea& a : t.wager_areas())
        sum += a.amount();
    return sum;
}

void script_slots(ProgramFixture& fx) {
    // "Two Cherries.", the reels starting 0, 2 and 5 steps apart.
    const int r = 75;
    fx.random.push_upto(slot_machine::kOutcomeDraw, r);
    // The bound of the second draw is worked out from the first, so both lines have to use the
    // same r.
    fx.random.push_upto(slot_machine::second_draw_range(r), 0);
    for (int delay : {0, 2, 5})
        fx.random.push_upto(5, delay);
}
void script_roulette(ProgramFixture& fx) {
    fx.random.push_upto(3, 0); // first wheel frame
    fx.random.push_spin(8);    // black
}
// The codes alternate between player and banker, with the banker's third card last. Kings count
// nothing, so the player has 7 + 0 and the banker 0 + 5 + 4, and a wager on the player loses.
void script_baccarat(ProgramFixture& fx) {
    // Player 7 stands; banker king-five draws a four: banker 9.
    deal_next(fx, {card(7), card(13), card(13, 1), card(5), card(4)});
}
void script_blackjack(ProgramFixture& fx) {
    // Hand one 10 + 9 stands against the dealer's 10 + 8.
    deal_next(fx, {card(10), card(10, 2), card(9), card(8, 2)});
}
void script_poker(ProgramFixture& fx) {
    // A pair of tens: no win.
    deal_next(fx, {card(10), card(10, 1), card(2, 2), card(7, 3), card(9, 1)});
}

// The braces fill TableDriver in the order its members are declared, up to wager_shown; a new
// member placed before that one shifts the entries here. The script member is left empty and
// assigned at the end.
std::map<QString, TableDriver> make_drivers() {
    std::map<QString, TableDriver> d;
    d["form10"] = {"form10",
                   [](ProgramFixture& fx, TableWindow& t) {
                       type(fx, "10",
                            [&] { t.findChild<QPushButton*>(QStringLiteral("c_bet"))->click(); });
                   },
                   [](ProgramFixture& fx, TableWindow& t) {
                       // The reels are scripted before the click, since the pull is what draws the
                       // numbers.
                       script_slots(fx);
                       t.findChild<QPushButton*>(QStringLiteral("c_pull"))->click();
                   },
                   [](ProgramFixture& fx, TableWindow& t) {
                       // The steps have to end before the messages are waited for; a check made
                       // earlier could find no message open simply because the spin had not yet
                       // come to one.
                       fx.clock.run_until([&] { return !t.step_running(); });
                       let_messages_close(fx);
                   },
                   sum_of_areas,
                   10,
                   first_area};
    // Roulette types no amount: triggering the menu item for black places the bet, so its
    // wager_dollars is 50 where the other tables have 10.
    d["form50"] = {
        "form50",
        [](ProgramFixture&, TableWindow& t) {
            t.findChild<roulette::BetMenu*>(QStringLiteral("M_Bet"))
                ->item_for(roulette::kBlackSpot)
                ->trigger();
        },
        [](ProgramFixture& fx, TableWindow& t) {
            script_roulette(fx);
            t.findChild<QAction*>(QStringLiteral("M_Spin"))->trigger();
        },
        [](ProgramFixture& fx, TableWindow&) { let_messages_close(fx); },
        [](TableWindow& t) {
            // Roulette's stakes are read from the round's board and not from wager areas. The cast
            // to a reference throws std::bad_cast if the window is of another table.
            const roulette::Stakes& s =
                dynamic_cast<roulette::RouletteWindow&>(t).round().board().stakes;
            Money sum;
            // The three records share one type, so a single loop can go through their addresses.
            // The black bet of the driver lies in none of them but in the spot stakes added below.
            for (const auto* record : {&s.split_stake, &s.corner_stake, &s.six_line_stake})
                for (const Money& m : *record)
                    sum += m;
            for (const Money& m : s.spot)
                sum += m;
            return sum;
        },
        50,
        [](TableWindow& t) -> std::vector<QWidget*> {
            return {t.findChild<roulette::SpotLabel*>(
                QStringLiteral("bet_%1").arg(roulette::kBlackSpot))};
        }};
    d["form40"] = {"form40",
                   [](ProgramFixture& fx, TableWindow& t) {
                       type(fx, "10", [&] {
                           t.findChild<QPushButton*>(QStringLiteral("c_bet_player"))->click();
                       });
                   },
                   [](ProgramFixture& fx, TableWindow& t) {
                       script_baccarat(fx);
                       t.findChild<QPushButton*>(QStringLiteral("C_deal"))->click();
                   },
                   [](ProgramFixture& fx, TableWindow&) { let_messages_close(fx); },
                   sum_of_areas,
                   10,
                   first_area};
    d["form1"] = {
        "form1",
        [](ProgramFixture& fx, TableWindow& t) {
            auto& w = dynamic_cast<blackjack::BlackjackWindow&>(t);
            type(fx, "10", [&] { w.findChild<QAction*>("M_Bet")->trigger(); });
        },
        [](ProgramFixture& fx, TableWindow& t) {
            auto& w = dynamic_cast<blackjack::BlackjackWindow&>(t);
            script_blackjack(fx);
            w.findChild<QAction*>("M_Deal")->trigger();
            // Blackjack stops here for the player's decision, so messages from the deal are closed
            // before start returns and finish can stand at once.
            let_messages_close(fx);
        },
        [](ProgramFixture& fx, TableWindow& t) {
            dynamic_cast<blackjack::BlackjackWindow&>(t).findChild<QAction*>("M_Stand")->trigger();
            let_messages_close(fx);
        },
        sum_of_areas,
        10,
        first_area};
    d["form30"] = {"form30",
                   [](ProgramFixture& fx, TableWindow& t) {
                       type(fx, "10",
                            [&] { t.findChild<QAction*>(QStringLiteral("M_Bet"))->trigger(); });
                   },
                   [](ProgramFixture& fx, TableWindow& t) {
                       script_poker(fx);
                       // The hand is dealt by calling the window's method, not through a menu
                       // item, which is why the cast to the poker window is needed.
                       dynamic_cast<poker::PokerWindow&>(t).deal_hand();
                   },
                   [](ProgramFixture& fx, TableWindow& t) {
                       dynamic_cast<poker::PokerWindow&>(t).draw_and_evaluate();
                       fx.clock.run_until([&] { return !t.step_running(); });
                       let_messages_close(fx);
                   },
                   sum_of_areas,
                   10,
                   first_area};
    // These are the same functions that start calls, offered separately for a test that starts the
    // game some other way. Such a test must not call start as well, or the draws are queued twice.
    d["form10"].script = script_slots;
    d["form50"].script = script_roulette;
    d["form40"].script = script_baccarat;
    d["form1"].script = script_blackjack;
    d["form30"].script = script_poker;
    return d;
}
} // namespace

// The old working directory is stored in the initializer list, before the body moves away from it.
// The base class comes first because data_dir() belongs to it.
ProgramFixture::ProgramFixture(bool with_build_data)
    : GameFixture(with_build_data), saved_dir_(QDir::currentPath()) {
    QDir::setCurrent(data_dir());
    jkv::set_chosen_data_dir(data_dir());
    register_all_tables();
}

// This body runs before the base class is torn down, so the process has already left the data
// directory by then.
ProgramFixture::~ProgramFixture() {
    QDir::setCurrent(saved_dir_);
    jkv::set_chosen_data_dir(QString());
}

std::vector<TableWindow*> ProgramFixture::open_tables() const {
    std::vector<TableWindow*> tables;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A table the registry opened lies in its window.
        auto* frame = qobject_cast<TableFrame*>(w);
        // A top-level window that is no frame is tried as a table itself. Hidden tables are passed
        // over, so a window that was closed but not yet deleted does not count as open.
        if (auto* t = qobject_cast<TableWindow*>(frame ? frame->table() : w); t && t->isVisible())
            tables.push_back(t);
    }
    return tables;
}

TableWindow* ProgramFixture::only_table() const {
    const std::vector<TableWindow*> tables = open_tables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

TableWindow* ProgramFixture::open(const QString& id) {
    // The table is given the fixture's own player. The result is null when show_table returns
    // nothing or something that is no table.
    auto* t = qobject_cast<TableWindow*>(show_table(id, player));
    if (t) {
        t->activateWindow();
        QApplication::processEvents();
    }
    return t;
}

void ProgramFixture::close(TableWindow* table) {
    // The table pointer must not be used after this call, since flush carries out the pending
    // deletion.
    table->close();
    flush();
}

QString ProgramFixture::settings_first_line() const {
    // The line ends at the carriage return: in "form10\r\n" that is at index 6, which leaves
    // "form10".
    const QByteArray text = read_file(QString::fromLatin1(kSettingsFileName));
    return QString::fromLatin1(text.left(text.indexOf('\r')));
}

void ProgramFixture::write_settings(const QString& first_line) const {
    QFile build(build_data_dir() + QString::fromLatin1(kSettingsFileName));
    QByteArray text = build.open(QIODevice::ReadOnly) ? build.readAll() : QByteArray("\r\n");
    // The text is kept from the first carriage return on, so the line ending and the later lines
    // survive and only the name is replaced. Without a build file the text is "\r\n", and "form50"
    // gives "form50\r\n". The build's own file is only read; the result goes through write_file.
    text = first_line.toLatin1() + text.mid(text.indexOf('\r'));
    write_file(QString::fromLatin1(kSettingsFileName), text);
}

void ProgramFixture::flush() {
    QApplication::processEvents();
    // Deferred deletions are sent explicitly because processEvents does not carry them out when no
    // event loop is running. Events come first, as handling them may ask for further deletions.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const TableDriver& driver(const QString& id) {
    // The map is built on the first call and lives to the end of the process, so the returned
    // reference stays valid. An unknown identifier makes at() throw std::out_of_range.
    static const std::map<QString, TableDriver> drivers = make_drivers();
    return drivers.at(id);
}

} // namespace jkv::testing
