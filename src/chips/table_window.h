// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared base of the five table windows.
//
// A table window derives from TableWindow, passes a TableDescription (identifier, caption, icon,
// first pictures), builds its own controls on background() (or on a felt inside
// it), and hands the shared pieces their places:
//
//     SlotMachineWindow::SlotMachineWindow(Player& player)
//         : TableWindow(slots_description(), player),
//           round_(*services().random, player.bankroll, wager_record()) {
//         ...own controls...
//         make_control_panel({480, 780, 1695, 615}, " Control Panel");
//         make_bankroll({1425, 6090}, {1335, 5850, 1095, 705}, table_font("Times New Roman", 18));
//         make_chip_stacks(background(), {135, 6165, 480, 480}, 375);
//         coin_slot_ = &add_wager_area(bet, wager, "", "Coin slot wager");
//         set_drop_markers({bet_target});
//         finish_load(); // sound item, control panel, bankroll, chip stacks, centred
//     }
//
// and overrides the hooks for what is its own (its round model, how it renders the round's
// events, what a wager enables, where a placed chip lies, what OK in the options dialog changes).
// The money is the round model's: the window hands wagers to the model (wagering()), which
// charges and pays the player's bankroll and reports it; the window only shows what it reports.
// Everything the tables do alike lives here:
//
// - Window: fixed size, a menu bar over a 640 x 460 pixel client area (background(); twips 0, 0
//   is its top-left corner). Opened by the registry it lies in a TableFrame, the top-level window
//   the player resizes, maximises or puts on the full screen ("&Full Screen" in the View menu),
//   which opens the table again at the size that fits once no game is under way, and which
//   stays while the table gives way to another or to itself at another size; made by hand it is
//   a window of its own, centred on the screen at load. The space bar minimises the window. Closing
//   it for any reason runs the closing steps once: the chart window deleted, table_closing(), then
//   close_table(id) (help closed, settings written, tied windows such as the options dialog
//   closed). A running step is ended first, where it waits. Every position, size and font goes
//   through the twips conversion and table_font, at the table size chosen in the View menu. The
//   window deletes itself once closed, when no coroutine of the program is on the stack.
// - Menus: "&Game" (New, the other tables as the registry gives them, Exit), "&Play" and "&Window"
// (empty: the table fills
//   play_menu() and window_menu()), "&Options" ("&Game Options", "&Control Panel" check,
//   "&Sounds" check enabled only with wave output, optional "Card&backs"), "&View" (the table
//   sizes 100 %, 150 % and 200 %, "&Larger" Ctrl+Plus and "&Smaller" Ctrl+Minus: the table opens
//   afresh at the chosen size, which the preferences file keeps), "&Help" ("&Help" F1,
//   "&About Jackvale"). A Game item of a table that is not registered says so and stays. The
//   menus are TableMenus, given what the window does for their items.
// - Chips: the `Coin` collection (ChipRack), the drag protocol (press hides the chip, shows the
//   drop markers; release over a wager area places it, anywhere else returns it), double-click
//   placement, chip_used and the rebuild of the stacks: the ChipController (chip_controller.h).
// - The bankroll figure with the money bag (a double-click on it rebuilds the stacks), the wager
//   areas, the typed wager and the automatic wager, Clear and Repeat: the WagerViews
//   (wager_views.h). The window composes both and forwards its shared operations to them.
// - Clear and Repeat: the Play menu ends with "C&lear Wager" (Ctrl+Z: the wagers placed but
//   not yet played go back to the stacks and the bankroll) and "&Repeat Wager" (Ctrl+Y: last
//   round's wagers placed again, refused as a typed wager is when one is too large). Both are
//   the round model's commands; the record behind them is the player's, kept for each table.
// - Keyboard: Tab and Shift+Tab go round the control panel's buttons, the top chips, the wager
//   areas and the table's own controls (add_keyboard_controls; FocusOrder), with the focus mark
//   around the one that has the focus; Enter or Space on a chip picks it, on a wager area places
//   the picked chip there as a drop would (the first chip there is when none was picked); Esc
//   leaves them. With the focus on none of them the space bar still minimises the window, as the
//   window's accessible description and the help say. Every such control is pressed by a screen
//   reader as by Enter.
// - Control panel: dragged by pressing on it (the felt is disabled meanwhile); dropped on the
//   window background its top-left corner goes to the release point; dropped on the felt, where
//   the description's PanelOnFelt says (PanelDrag).
// - Chart window: made on first use, put above every window again whenever the table comes to the
//   front (SideWindows, with the statistics window).
// - History: the round history opens with the first table (a fault says so once); the Window menu
//   ends with "&Statistics", the statistics window, which closes with the table.
//
// Points handed to the hooks are in twips of the widget they refer to.

#include "chips/bankroll.h"
#include "chips/chip_controller.h"
#include "chips/chip_rack.h"
#include "chips/control_panel.h"
#include "chips/focus_order.h"
#include "chips/keyboard_play.h"
#include "chips/panel_drag.h"
#include "chips/picture.h"
#include "chips/placement.h"
#include "chips/side_windows.h"
#include "chips/table_menus.h"
#include "chips/wager_area.h"
#include "chips/wager_views.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif
#include "shell/options_dialog.h"
#include "shell/player.h"
#include "shell/step_runner.h"
#include "shell/table_registry.h"
#include "shell/task.h"
#include "shell/wagering_round.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace jkv {

class InWindowDrag;

// How a table places chips on its wager areas by default (placed_chip_position).
enum class ChipPlacement {
    Slot,      // dropped: centred on the release point; double-click: width-based offset
    CardTable, // dropped: y raised to 600, chip 250 left and 300 up; double-click: 0.6 offsets
};

// How a wager came onto an area.
enum class WagerSource { Drag, DoubleClick, Typed, Automatic, Repeated };

// What a table tells the base about itself.
struct TableDescription {
    QString id;        // "form10"
    QString caption;   // "Slots"
    QString icon_file; // "slots.ico"; the window comes up without it
    // The table's own pictures on its first frame (background, artwork), read on other threads
    // while the window is built; the icon, chips and money bag are read so without being named.
    QStringList first_pictures;
    // Game menu items of tables the registry does not know (tests of the base), after the other
    // tables the registry gives the table's Game menu.
    std::vector<OtherTable> other_tables;
    bool cardbacks_item = false; // "Card&backs" in the Options menu
    QString about_caption = QStringLiteral(QT_TRANSLATE_NOOP("TableMenus", "&About Jackvale"));
    ChipPlacement placement = ChipPlacement::CardTable;
    PanelOnFelt panel_on_felt = PanelOnFelt::AtDropPoint;
};

// The description of a table the registry declares: its identifier and caption from there.
TableDescription registered_table(const QString& id);

// Client area of every table window, below the menu bar, in twips (640 x 460 pixels at 100 %).
inline constexpr double kClientWidthTwips = 9600;
inline constexpr double kClientHeightTwips = 6900;

class TableWindow : public QMainWindow, public Table {
    Q_OBJECT
  public:
    // The player's bankroll and wager records go with the window, and on to the next table.
    TableWindow(TableDescription description, Player& player, QWidget* parent = nullptr);
    ~TableWindow() override;

    // Table
    QString table_id() const override { return description_.id; }
    // Also puts the chart window on top again while it shows.
    void bring_to_front() override;
    // As the Game menu's item of that table.
    void switch_to_table(const QString& id) override;
    std::optional<QPoint> message_centre() const override;
    // A step runs or a wager is out: the table keeps its size until the game is over.
    bool game_under_way() const override;
    QColor surround_colour() const override;
    void window_state_changed(Qt::WindowStates state) override;

    // The table's chart window (rules or strategy chart) and the statistics of the round
    // history, which the Window menu's item opens or brings up.
    ChartWindow* chart_window() const { return side_windows_.chart(); }
    template <class Chart> Chart& open_chart() { return side_windows_.open_chart<Chart>(); }
    void hide_chart() { side_windows_.hide_chart(); }
    history::StatisticsWindow* statistics_window() const { return side_windows_.statistics(); }
    void open_statistics() { side_windows_.open_statistics(); }

    // The client area: the window background, and the surface every drag runs on.
    Picture* background() const { return background_; }
    QMenu* game_menu() const { return menus_->game_menu(); }
    QMenu* play_menu() const { return menus_->play_menu(); }
    QMenu* options_menu() const { return menus_->options_menu(); }
    QMenu* window_menu() const { return menus_->window_menu(); }
    QMenu* view_menu() const { return menus_->view_menu(); }
    QMenu* help_menu() const { return menus_->help_menu(); }

    // Menu items every table has.
    QAction* new_item() const { return menus_->new_item(); }                     // "&New" (Ctrl+N)
    QAction* exit_item() const { return menus_->exit_item(); }                   // "E&xit"
    QAction* options_item() const { return menus_->options_item(); }             // "&Game Options"
    QAction* control_panel_item() const { return menus_->control_panel_item(); } // "&Control Panel"
    QAction* sounds_item() const { return menus_->sounds_item(); }               // "&Sounds"
    QAction* card_backs_item() const { return menus_->card_backs_item(); } // "Card&backs", or null
    // "&100 %", "1&50 %", "&200 %", checked at the table size; "&Larger" and "&Smaller".
    const std::vector<QAction*>& size_items() const { return menus_->size_items(); }
    QAction* larger_item() const { return menus_->larger_item(); }
    QAction* smaller_item() const { return menus_->smaller_item(); }
    // "&Full Screen" (Ctrl+Shift+F), checked while the table's window fills the screen.
    QAction* full_screen_item() const { return menus_->full_screen_item(); }
    QAction* help_item() const { return menus_->help_item(); }             // "&Help" (F1)
    QAction* about_item() const { return menus_->about_item(); }           // "&About Jackvale"
    QAction* statistics_item() const { return menus_->statistics_item(); } // "&Statistics"
    QAction* clear_wager_item() const { return clear_wager_item_; }   // "C&lear Wager" (Ctrl+Z)
    QAction* repeat_wager_item() const { return repeat_wager_item_; } // "&Repeat Wager" (Ctrl+Y)
    // The Game menu's other tables, in order.
    const std::vector<QAction*>& table_items() const { return menus_->table_items(); }

    // Shared controls, made by the make_ calls below.
    ControlPanel* control_panel() const { return control_panel_; }
    FigureLabel* bankroll_figure() const { return wagers_->figure(); } // `stake_label`
    Picture* money_bag() const { return wagers_->money_bag(); }        // `moneybag`
    QWidget* felt() const { return felt_; }

    Player& player() const { return player_; }
    // The bankroll the table's round charges and pays; the window only reads it.
    const Bankroll& bankroll() const { return player_.bankroll; }
    // This table's record of wagers (Clear and Repeat), kept with the player.
    WagerRecord& wager_record() const { return player_.wagers_at(description_.id); }

    // The parts the window is composed of: its chips and drags, its bankroll and wager views.
    ChipController& chip_controller() { return *chips_; }
    WagerViews& wager_views() { return *wagers_; }
    ChipRack& chips() { return *chips_->rack(); }
    const std::deque<WagerArea>& wager_areas() const { return wagers_->areas(); }
    WagerArea& wager_area(int i) { return wagers_->area(i); }

    // --- shared operations ---------------------------------------------------------------------

    // The stacks built from the bankroll (ChipController::build_stacks).
    void build_chip_stacks();
    void show_bankroll();
    // What the round reported of the bankroll (WagerViews::show_money).
    void show_money(const Charged& charged) { wagers_->show_money(charged); }
    void show_money(const Paid& paid, bool shown = true) { wagers_->show_money(paid, shown); }
    // A chip bet, a chip returned, a chip used (ChipController).
    void place_chip(int k, WagerArea& area, QPoint at, WagerSource how) {
        chips_->place_chip(k, area, at, how);
    }
    void return_chip(int k) { chips_->return_chip(k); }
    void chip_used(int k) { chips_->chip_used(k); }
    // Puts an amount on an area without a chip (WagerViews::add_wager).
    bool add_wager(WagerArea& area, Money amount, WagerSource how) {
        return wagers_->add_wager(area, amount, how);
    }
    // "Use Auto Bet" on and an auto-bet amount above 0, at a table that has not been closed.
    bool auto_wager_applies() const;
    Money auto_wager_amount() const { return wagers_->auto_wager_amount(); }
    // The automatic wager of the slot machine and the card tables with one area: with the window
    // disabled, the auto-bet amount goes onto the area as if typed. Returns whether it applied.
    bool place_auto_wager(WagerArea& area);
    // Removes the chips lying on the table.
    void clear_placed_chips() { chips_->clear_placed_chips(); }
    // The round puts the bankroll back to 10000; stacks rebuilt, (random generator reseeded),
    // figure shown.
    void restart_bankroll(bool reseed);
    // Runs a step of play, a coroutine: at once until its first wait, the rest as its waits
    // end. One step at a time: while one runs, another is refused (false, and it never runs).
    // Closing the window, New and switching tables end the running step where it waits.
    bool start_step(Task<> step);
    bool step_running() const { return steps_.running(); }
    // Ends the running step where it waits; from inside the step itself, once it has let go.
    void cancel_step();
    // Announces text with this window's caption as title, without waiting for it (a step
    // awaits message_step instead).
    void message(const QString& text, int style);
    // The same as a step: the message window (with sound off, until it closes) or the yes/no
    // answer.
    Task<int> message_step(QString text, int style);
    // The Bet command as a step (WagerViews::ask_wager). Gives whether a wager was placed.
    Task<bool> ask_wager(WagerArea& area, QString prompt) {
        return wagers_->ask_wager(area, std::move(prompt));
    }
    // Whether the round takes wagers now and no step runs (Clear and Repeat act only then).
    bool wagers_open() const;
    // Clear and Repeat (WagerViews).
    void clear_wagers() {
        wagers_->clear_wagers();
        tell_game_may_have_ended();
    }
    void repeat_wagers() { wagers_->repeat_wagers(); }
    // The wagers of the last round played, in the order they were placed.
    const std::vector<PlacedWager>& last_round_wagers() const {
        return wager_record().last_round_wagers();
    }
    // The wagers placed in the round now open.
    const std::vector<PlacedWager>& round_wagers() const { return wager_record().round_wagers(); }
    // A menu command: text, shortcut (none when empty), what it does, whether it starts enabled.
    QAction* add_command(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                         std::function<void()> handler, bool enabled = true) {
        return jkv::add_command(this, menu, text, shortcut, std::move(handler), enabled);
    }
    void show_drop_markers(bool shown) { chips_->show_drop_markers(shown); }
    // Keyboard play: the chip picked, the key chip, Enter on a wager area (ChipController).
    std::optional<ChipColour> picked_chip() const { return chips_->picked_chip(); }
    void pick_chip(int k) { chips_->pick_chip(k); }
    int key_chip() const { return chips_->key_chip(); }
    void place_key_chip(WagerArea& area) { chips_->place_key_chip(area); }
    // What Tab goes round, in order: panel buttons, top chips, wager areas, the table's own.
    std::vector<QWidget*> keyboard_order() const { return focus_order_->order(); }
    FocusMark* focus_mark() const { return focus_mark_; }
    void open_options();
    // The View menu's command: keeps the size in the preferences and opens the table afresh at
    // it. Refused with a message while a game is under way (a step runs or a wager is out), so
    // that a change of size never takes back a wager.
    void choose_table_size(double scale) { menus_->choose_table_size(scale); }

  signals:
    // Every message the window shows through message(), before it shows (for observers such as
    // tests and screen readers).
    void announced(const QString& text, int style);

  protected:
    // --- set-up, from the table's constructor ---------------------------------------------------

    // The window background: the picture at its own size from the top left, on the colour that
    // also shows where the picture is missing.
    void set_background(const QString& picture_file, QColor colour);
    // The felt `table` of a card table at rect (pixels of the client area): its picture stretched
    // over it, or the fallback while the picture is missing; it takes panel drops (set_felt).
    Picture* make_felt(const QRect& rect, const QString& picture_file, Picture::Painter fallback,
                       const QString& name);
    // The movable panel (twips in the client area).
    ControlPanel* make_control_panel(TwipsRect rect, const QString& caption);
    // stake_label at figure_pos (left, top) and moneybag; both in parent (default background()).
    void make_bankroll(TwipsPoint figure_pos, TwipsRect bag_rect, const QFont& font,
                       QWidget* parent = nullptr);
    // The `Coin` collection: template rectangle in parent's twips, stack chip height.
    void make_chip_stacks(QWidget* parent, TwipsRect template_rect, int chip_height = 375,
                          int placed_height = 480);
    // A wager area: the control that takes chips, the label holding tag and caption, the caption
    // prefix ("Bet = " or ""), and what the area is called ("Player wager").
    WagerArea& add_wager_area(QWidget* target, QLabel* display, const QString& caption_prefix,
                              const QString& name);
    // Where the table's messages are centred (twips of the felt, or of the background when the
    // table has no felt), where the usual place would cover what the player reads.
    void set_message_centre(TwipsPoint centre) { message_centre_ = centre; }
    // Widgets shown while a chip is dragged; they let the mouse through to what lies under them.
    void set_drop_markers(std::vector<QWidget*> markers) {
        chips_->set_drop_markers(std::move(markers));
    }
    // The felt `table`: takes panel drops, is disabled while the panel is dragged.
    void set_felt(QWidget* felt);
    // The focus to the first of controls that takes it now (what the player needs next after a
    // deal); false when none does.
    bool focus_first_of(const std::vector<QWidget*>& controls) const {
        return focus_order_->focus_first(controls);
    }
    // The table's own controls of keyboard play, after the wager areas in the Tab order.
    void add_keyboard_controls(const std::vector<QWidget*>& controls) {
        focus_order_->add_controls(controls);
    }
    // The shared load steps: "&Sounds" enabled and Sound_Active set by the wave-output test,
    // control panel shown and checked by Control_Panel_Visible, bankroll shown, chip stacks
    // built, "&Sounds" checked by Sound_Active, window centred on the screen; "&Statistics" at
    // the end of the Window menu.
    void finish_load();

    // --- hooks -----------------------------------------------------------------------------------

    // The table's round model: it takes the wagers and moves the money.
    virtual WageringRound& wagering() = 0;
    const WageringRound& wagering() const { return const_cast<TableWindow*>(this)->wagering(); }
    // Renders what the round reported after a command the base gave it (a wager, Clear, Repeat).
    virtual void render_round() = 0;
    // New Game of the Game menu (held while a step runs).
    virtual void new_game() = 0;
    // The wager area a chip dropped on target goes to; default: the enabled area whose target it
    // is.
    virtual WagerArea* wager_area_at(QWidget* target);
    // A chip released over target at point `at` (twips of target); target is null when released
    // outside the window. Default: place_chip on a wager area, otherwise return_chip.
    virtual void chip_dropped(int k, QWidget* target, QPoint at);
    // A double-clicked top chip. Default: place_chip on double_click_area() at a random point.
    virtual void chip_double_clicked(int k);
    // The area a double-clicked chip goes to; default the first area.
    virtual WagerArea* double_click_area();
    // Where a chip placed on an area lies (twips in the area's container): default by the
    // description's ChipPlacement; `at` is the release point (drags only).
    virtual TwipsPoint placed_chip_position(const WagerArea& area, QPoint at, WagerSource how);
    // Whether placed chips show (the slot machine's go into the slot).
    virtual bool placed_chips_shown() const { return true; }
    // After a wager went onto an area: the play controls it enables.
    virtual void wager_placed(WagerArea& area, WagerSource how);
    // After the stacks were built.
    virtual void stacks_built() {}
    // The options dialog's items for this table; apply_options() runs after its OK.
    virtual OptionsSetup options_setup() const { return {}; }
    virtual void apply_options() {}
    // Closing steps of the table's own, before the settings are written.
    virtual void table_closing() {}
    // The history is open: called once, right after the table's first frame is on the screen.
    virtual void history_opened() {}

    // The parts ask the table's hooks.
    friend class ChipController;
    friend class WagerViews;

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TableDescription& description() const { return description_; }
    // Runs the closing steps once.
    void run_closing_steps();

  private:
    TableMenus* menus_ = nullptr; // a child of the window
    ControlPanel* control_panel_ = nullptr;
    QAction* clear_wager_item_ = nullptr;
    QAction* repeat_wager_item_ = nullptr;
    void build_menus();
    bool history_opened_ = false;
    // The windows the table closes with itself: its chart, then table_closing().
    void close_own_windows();
    void delete_when_idle();
    void open_history();
    // After a game may have ended: a size the table's window waits to give it applies now.
    void tell_game_may_have_ended();

    TableDescription description_;
    Player& player_;
    Picture* background_ = nullptr;
    QWidget* felt_ = nullptr;
    FocusMark* focus_mark_ = nullptr;
    void build_focus_order();
    std::unique_ptr<FocusOrder> focus_order_;
    InWindowDrag* drag_ = nullptr;
    std::unique_ptr<WagerViews> wagers_;
    std::unique_ptr<ChipController> chips_;
    std::unique_ptr<PanelDrag> panel_drag_;
    QPointer<OptionsDialog> options_;
    std::optional<TwipsPoint> message_centre_;
    SideWindows side_windows_{this, &player_.bankroll};
    bool closing_done_ = false;
    bool deletion_planned_ = false;
    // The table's steps, its announcements beside them; they go with the window.
    StepRunner steps_;
};

} // namespace jkv
