// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace jkv {

struct Player;

// What the shell knows of a table window, whatever table it is.
class Table {
  public:
    virtual ~Table() = default;
    // The identifier that names the table in the settings file and on the command line.
    virtual QString table_id() const = 0;
    // Brings the window (and any chart it keeps on top) to the front.
    virtual void bring_to_front() = 0;
    // Goes over to another table as the Game menu does (a later start of the program asked);
    // a table without a Game menu stays.
    virtual void switch_to_table(const QString& id) { static_cast<void>(id); }
    // Where the table's messages are centred, in screen pixels; none for the usual place (a
    // sixth down the window, centred across it).
    virtual std::optional<QPoint> message_centre() const { return std::nullopt; }
    // Whether a game is under way, so that the table keeps its size until it is over.
    virtual bool game_under_way() const { return false; }
    // What shows around the table where its window is larger than the table.
    virtual QColor surround_colour() const { return {0, 96, 0}; }
    // The window around the table was maximised, put on the full screen or back.
    virtual void window_state_changed(Qt::WindowStates state) { static_cast<void>(state); }
};

// Creates a table window for the player, not yet shown. The window deletes itself when closed.
using TableFactory = std::function<QWidget*(Player&)>;

// What names a table.
struct TableIdentity {
    QString id;           // "form40": the settings file and the command line name it so
    QString caption;      // "Baccarat": its window's caption
    QString menu_caption; // "&Baccarat": its item in the other tables' Game menus
    QString name;         // "baccarat table", as messages name it
    bool machine = false; // the slot machine and the poker machine order their Game menus alike
};

// The casino's tables, declared once here, where they register.
const std::vector<TableIdentity>& table_identities();
// The identity of the table with that identifier; nullptr for none.
const TableIdentity* table_identity(const QString& id);
// A caption or name of a table identity in the player's language.
QString table_text(const QString& english);

// An item of a Game menu that switches to another table.
struct OtherTable {
    QString caption; // "&Baccarat"
    QString id;      // "form40"
    QString name;    // "baccarat table", for "The baccarat table is not open yet."
};
// The other tables in the Game menu of table `id`, in its order and worded as it words them;
// none for a table not declared here.
std::vector<OtherTable> game_menu_tables(const QString& id);

// Makes the window factory of a table known under its identifier.
void register_table(const QString& id, TableFactory factory);
bool is_table_registered(const QString& id);
// Creates and shows the table window named by id for the player, in the window of `beside`'s
// table when it lies in one (a change of table or of size), in a new window otherwise; nothing
// (nullptr) for an unknown identifier.
QWidget* show_table(const QString& id, Player& player, QWidget* beside = nullptr);

// Windows tied to the table being left (the options dialog, the card-back chooser): they are
// closed whenever the settings file is written, so that each table window opens them afresh.
void tie_window(QWidget* window);
void close_tied_windows();

} // namespace jkv
