// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu bar of a table window:
//
//   "&Game"     "&New" (Ctrl+N), the other tables as the registry gives them, "E&xit"
//   "&Play"     the table's own items
//   "&Options"  "&Game Options", "&Control Panel" and "&Sounds" (checks), "Card&backs" (optional)
//   "&View"     "&100 %", "1&50 %", "&200 %" (the one checked is the table size), "&Larger"
//               (Ctrl+Plus) and "&Smaller" (Ctrl+Minus)
//   "&Window"   the table's own items, then "&Statistics" (add_statistics_item)
//   "&Help"     "&Help" (F1), the About item
//
// A Game menu item of a table that is not registered says so and the window stays. A table size
// is kept in the preferences and the table opens afresh at it, refused with a message while a
// game is under way, so that a change of size never takes back a wager. What the window does for
// an item it gives at construction (MenuCommands).

#include "shell/table_registry.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace jkv {

// What a table's menus hold of its own.
struct MenuContents {
    QString table_id;                     // the registry's identifier: the Game menu's others
    std::vector<OtherTable> other_tables; // Game menu items after the registry's
    bool cardbacks_item = false;
    QString about_caption;
};

// What the window does for the items of its menus.
struct MenuCommands {
    std::function<void()> new_game;
    std::function<void()> exit;
    std::function<void()> open_options;
    std::function<void(bool shown)> show_control_panel;
    std::function<void()> open_statistics;
    // A step runs or a wager is out: the table size stays.
    std::function<bool()> game_under_way;
    // Before the window gives way to another table: its running step ends.
    std::function<void()> leave;
    // Shows the table of that identifier, the player going along, and closes the window.
    std::function<void(const QString& id)> switch_table;
    // The About line, shown beside the window's steps and ending with the window.
    std::function<void()> about;
    // A message with the window's caption, not waited for.
    std::function<void(const QString& text, int style)> say;
    // The table's window on the full screen, or back.
    std::function<void(bool on)> full_screen;
};

// A menu command: text, shortcut (none when empty), what it does, whether it starts enabled;
// context ends the connection.
QAction* add_command(QObject* context, QMenu* menu, const QString& text,
                     const QKeySequence& shortcut, std::function<void()> handler,
                     bool enabled = true);

class TableMenus : public QObject {
  public:
    TableMenus(QMainWindow* window, MenuContents contents, MenuCommands commands);

    QMenu* game_menu() const { return game_menu_; }
    QMenu* play_menu() const { return play_menu_; }
    QMenu* options_menu() const { return options_menu_; }
    QMenu* window_menu() const { return window_menu_; }
    QMenu* view_menu() const { return view_menu_; }
    QMenu* help_menu() const { return help_menu_; }

    QAction* new_item() const { return new_item_; }
    QAction* exit_item() const { return exit_item_; }
    QAction* options_item() const { return options_item_; }
    QAction* control_panel_item() const { return control_panel_item_; }
    QAction* sounds_item() const { return sounds_item_; }
    QAction* card_backs_item() const { return card_backs_item_; }
    const std::vector<QAction*>& size_items() const { return size_items_; }
    QAction* larger_item() const { return larger_item_; }
    QAction* smaller_item() const { return smaller_item_; }
    QAction* full_screen_item() const { return full_screen_item_; }
    QAction* help_item() const { return help_item_; }
    QAction* about_item() const { return about_item_; }
    QAction* statistics_item() const { return statistics_item_; }
    // The Game menu's other tables, in order.
    const std::vector<QAction*>& table_items() const { return table_items_; }

    // Ends the Window menu, after the table's own items: a separator, then "&Statistics".
    void add_statistics_item();
    // The View menu's command.
    void choose_table_size(double scale);
    // A Game menu item's command: over to the other table.
    void switch_to(const OtherTable& other);

  private:
    void build_game_menu();
    void build_options_menu();
    void build_view_menu();
    void build_help_menu();

    QMainWindow* window_;
    MenuContents contents_;
    MenuCommands commands_;

    QMenu* game_menu_ = nullptr;
    QMenu* play_menu_ = nullptr;
    QMenu* options_menu_ = nullptr;
    QMenu* window_menu_ = nullptr;
    QMenu* view_menu_ = nullptr;
    QMenu* help_menu_ = nullptr;
    QAction* new_item_ = nullptr;
    QAction* exit_item_ = nullptr;
    QAction* options_item_ = nullptr;
    QAction* control_panel_item_ = nullptr;
    QAction* sounds_item_ = nullptr;
    QAction* card_backs_item_ = nullptr;
    std::vector<QAction*> size_items_;
    QAction* larger_item_ = nullptr;
    QAction* smaller_item_ = nullptr;
    QAction* full_screen_item_ = nullptr;
    QAction* help_item_ = nullptr;
    QAction* about_item_ = nullptr;
    QAction* statistics_item_ = nullptr;
    std::vector<QAction*> table_items_;
};

} // namespace jkv
