// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/table_window.h"
#include "support/game_fixture.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "support/printing.h"

#include <ostream>

namespace jkv::testing {

// The five table identifiers: slot machine, roulette, baccarat, blackjack, draw poker.
inline const QStringList kTableIds = {QStringLiteral("form10"), QStringLiteral("form50"),
                                      QStringLiteral("form40"), QStringLiteral("form1"),
                                      QStringLiteral("form30")};

// The whole program on fakes: the five real tables registered, and the test's data directory the
// current directory, since the program takes the directory it starts in as its data directory.
//
//     ProgramFixture fx;
//     jkv::start_program({"form10"});
//     TableWindow* slots = fx.only_table();
class ProgramFixture : public GameFixture {
  public:
    explicit ProgramFixture(bool with_build_data = true);
    ~ProgramFixture();

    // The table windows on the screen.
    std::vector<TableWindow*> open_tables() const;
    // The one table window on the screen; nullptr when there is none or more than one.
    TableWindow* only_table() const;
    // Opens a table as start-up and the Game menus do, active.
    TableWindow* open(const QString& id);
    // Closes a table window as the player does and lets it go.
    void close(TableWindow* table);
    // The settings file's first line ("" when there is no file).
    QString settings_first_line() const;
    // Writes a settings file naming that table, other lines as the build's own.
    void write_settings(const QString& first_line) const;
    // Deletes what was closed (windows delete themselves later).
    static void flush();

  private:
    QString saved_dir_;
};

// How the tests play a game at each table, through the table's own controls.
struct TableDriver {
    QString id;
    // Puts a wager on the table (typed where the table has a typed wager; roulette: a $50
    // menu bet on black).
    std::function<void(ProgramFixture&, TableWindow&)> wager;
    // Starts the game on the wager, with the cards or the wheel scripted: as far as the table
    // goes before the player acts again (the whole spin or coup where the player has no say).
    std::function<void(ProgramFixture&, TableWindow&)> start;
    // Plays the started game to its settlement and the table's reset.
    std::function<void(ProgramFixture&, TableWindow&)> finish;
    // Both.
    void play(ProgramFixture& fx, TableWindow& t) const {
        start(fx, t);
        finish(fx, t);
    }
    // What lies staked on the table.
    std::function<Money(TableWindow&)> staked;
    // The dollars the wager command puts on the table, and the controls that show that wager.
    int wager_dollars = 10;
    std::function<std::vector<QWidget*>(TableWindow&)> wager_shown;
    // The cards or the wheel start() plays with, scripted (for a game started another way).
    std::function<void(ProgramFixture&)> script = {};
};

const TableDriver& driver(const QString& id);

} // namespace jkv::testing
