#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace jkv {

// What the shell knows of a table window, whatever table it is.
class Table {
  public:
    virtual ~Table() = default;
    // The identifier that names the table in the settings file and on the command line.
    virtual QString table_id() const = 0;
    // Brings the window (and any chart it keeps on top) to the front.
    virtual void bring_to_front() = 0;
    // Where the table's messages are centred, in screen pixels; none for the usual place (a
    // sixth down the window, centred across it).
    virtual std::optional<QPoint> message_centre() const { return std::nullopt; }
};

// Creates a table window, not yet shown. The window deletes itself when closed.
using TableFactory = std::function<QWidget*()>;

// What names a table.
struct TableIdentity {
    QString id;           // "form40": the settings file and the command line name it so
    QString caption;      // "Baccarat": its window's caption
    QString menu_caption; // "&Baccarat": its item in the other tables' Game menus
    QString name;         // "baccarat table", as messages name it
};

// The casino's tables, declared once here, where they register.
const std::vector<TableIdentity>& table_identities();
// The identity of the table with that identifier; nullptr for none.
const TableIdentity* table_identity(const QString& id);

// Makes the window factory of a table known under its identifier.
void register_table(const QString& id, TableFactory factory);
bool is_table_registered(const QString& id);
// Creates and shows the table window named by id; nothing (nullptr) for an unknown identifier.
QWidget* show_table(const QString& id);

// Windows tied to the table being left (the options dialog, the card-back chooser): they are
// closed whenever the settings file is written, so that each table window opens them afresh.
void tie_window(QWidget* window);
void close_tied_windows();

} // namespace jkv
