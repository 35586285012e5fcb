#pragma once

// The shared base of the five table windows.
//
// A table window derives from TableWindow, passes a TableDescription (identifier, caption, the
// other tables of its Game menu), builds its own controls on background() (or on a felt inside
// it), and hands the shared pieces their places:
//
//     SlotMachineWindow::SlotMachineWindow() : TableWindow(slots_description()) {
//         ...own controls...
//         make_control_panel({480, 780, 1695, 615}, " Control Panel");
//         make_bankroll({1425, 6090}, {1335, 5850, 1095, 705}, table_font("Times New Roman", 18));
//         make_chip_stacks(background(), {135, 6165, 480, 480}, 375);
//         coin_slot_ = &add_wager_area(bet, wager, "", "Coin slot wager");
//         set_drop_markers({bet_target});
//         finish_load(); // sound item, control panel, bankroll, chip stacks, centred
//     }
//
// and overrides the hooks for what is its own (what a wager enables, where a placed chip lies,
// what OK in the options dialog changes). Everything the tables do alike lives here:
//
// - Window: fixed size, no close/minimise/maximise buttons, a menu bar over a 640 x 460 pixel
//   client area (background(); twips 0, 0 is its top-left corner), centred on the screen at load.
//   The space bar minimises it. Closing it for any reason runs the closing steps once: the chart
//   window deleted, table_closing(), then close_table(id) (help closed, settings written, tied
//   windows such as the options dialog closed). A running step is ended first, where it waits.
//   Every position, size and font goes through the
//   twips conversion and table_font, at the table size chosen in the View menu. The window deletes
//   itself once closed, when no coroutine of the program is on the stack.
// - Menus: "&Game" (New, the other tables, Exit), "&Play" and "&Window" (empty: the table fills
//   play_menu() and window_menu()), "&Options" ("&Game Options", "&Control Panel" check,
//   "&Sounds" check enabled only with wave output, optional "&Cardbacks"), "&View" (the table
//   sizes 100 %, 150 % and 200 %, "&Larger" Ctrl+Plus and "&Smaller" Ctrl+Minus: the table opens
//   afresh at the chosen size, which the preferences file keeps), "&Help" ("&Help" F1,
//   "&About Jackvale"). A Game item of a table that is not registered says so and stays.
// - Chips: the `Coin` collection (ChipRack), the drag protocol (press hides the chip, shows the
//   drop markers; release over a wager area places it, anywhere else returns it), double-click
//   placement, chip_used and the rebuild of the stacks, the bankroll figure with the money bag
//   (a double-click on it rebuilds the stacks), the typed wager and the automatic wager.
// - Clear and Repeat: the Play menu ends with "C&lear Wager" (Ctrl+Z: the wagers placed but
//   not yet played go back to the stacks and the bankroll) and "&Repeat Wager" (Ctrl+Y: last
//   round's wagers placed again, refused as a typed wager is when one is too large). The table
//   says when its wagers are open (wagers_open) and tells its round model (take_back_wagers).
// - Keyboard: Tab and Shift+Tab go round the control panel's buttons, the top chips, the wager
//   areas and the table's own controls (table_keyboard_controls), with the focus mark around the
//   one that has the focus; Enter or Space on a chip picks it, on a wager area places the picked
//   chip there as a drop would (the first chip there is when none was picked); Esc leaves them.
//   With the focus on none of them the space bar still minimises the window. Every such control
//   is pressed by a screen reader as by Enter.
// - Control panel: dragged by pressing on it (the felt is disabled meanwhile); dropped on the
//   window background its top-left corner goes to the release point; dropped on the felt, where
//   panel_dropped_on_felt() says.
// - Chart window: made on first use, put above every window again whenever the table comes to the
//   front.
// - History: the round history opens with the first table (a fault says so once); the Window menu
//   ends with "&Statistics", the statistics window, which closes with the table.
//
// Points handed to the hooks are in twips of the widget they refer to.

#include "chips/bankroll.h"
#include "chips/chart_window.h"
#include "chips/chip_rack.h"
#include "chips/control_panel.h"
#include "chips/keyboard_play.h"
#include "chips/picture.h"
#include "chips/placement.h"
#include "chips/wager_area.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif
#include "shell/options_dialog.h"
#include "shell/step_runner.h"
#include "shell/table_registry.h"
#include "shell/task.h"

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

namespace history {
class StatisticsWindow;
}

class InWindowDrag;

// An item of the Game menu that switches to another table.
struct OtherTable {
    QString caption; // "&Baccarat"
    QString id;      // "form40"
    QString name;    // "baccarat table", for "The baccarat table is not open yet."
};

// How a table places chips on its wager areas by default (placed_chip_position).
enum class ChipPlacement {
    Slot,      // dropped: centred on the release point; double-click: width-based offset
    CardTable, // dropped: y raised to 600, chip 250 left and 300 up; double-click: 0.6 offsets
};

// How a wager came onto an area.
enum class WagerSource { Drag, DoubleClick, Typed, Automatic, Repeated };

// One wager as it was placed, for Repeat: the wager area's index (or the table's own place, a
// roulette spot), how it lies there (the table's own kind, 0 on an area) and the amount.
struct PlacedWager {
    int place = 0;
    int position = 0;
    Money amount;
    bool operator==(const PlacedWager&) const = default;
};

// What a table tells the base about itself.
struct TableDescription {
    QString id;        // "form10"
    QString caption;   // "Slots"
    QString icon_file; // "slots.ico"; the window comes up without it
    // The table's own pictures on its first frame (background, artwork), read on other threads
    // while the window is built; the icon, chips and money bag are read so without being named.
    QStringList first_pictures;
    // The Game menu items between New and Exit, in order: the other tables by identifier,
    // captioned and named as the registry declares them, or as given here.
    std::vector<QString> other_table_ids;
    // Game-menu captions and message names of this table's own for other tables ("&BlackJack"
    // at the machines): identifier, caption, name (empty: the registry's).
    struct OwnName {
        QString id, caption, name;
    };
    std::vector<OwnName> own_names;
    // Game menu items of tables the registry does not know (tests of the base).
    std::vector<OtherTable> other_tables;
    bool cardbacks_item = false; // "&Cardbacks" in the Options menu
    QString about_caption = QStringLiteral("&About Jackvale");
    ChipPlacement placement = ChipPlacement::CardTable;
};

// The description of a table the registry declares: its identifier and caption from there.
TableDescription registered_table(const QString& id);

// Client area of every table window, below the menu bar, in twips (640 x 460 pixels at 100 %).
inline constexpr double kClientWidthTwips = 9600;
inline constexpr double kClientHeightTwips = 6900;

class TableWindow : public QMainWindow, public Table {
    Q_OBJECT
  public:
    explicit TableWindow(TableDescription description, QWidget* parent = nullptr);
    ~TableWindow() override;

    // Table
    QString table_id() const override { return description_.id; }
    // Also puts the chart window on top again while it shows.
    void bring_to_front() override;
    std::optional<QPoint> message_centre() const override;

    // The table's chart window (rules or strategy chart); nullptr until one is opened.
    ChartWindow* chart_window() const { return chart_; }
    // The chart window, made on first use.
    template <class Chart> Chart& open_chart() {
        if (!chart_)
            chart_ = new Chart(this);
        return static_cast<Chart&>(*chart_);
    }
    void hide_chart();
    // The statistics of the round history, opened (or brought up) by the Window menu's item.
    history::StatisticsWindow* statistics_window() const;
    void open_statistics();

    // The client area: the window background, and the surface every drag runs on.
    Picture* background() const { return background_; }
    QMenu* game_menu() const { return game_menu_; }
    QMenu* play_menu() const { return play_menu_; }
    QMenu* options_menu() const { return options_menu_; }
    QMenu* window_menu() const { return window_menu_; }
    QMenu* view_menu() const { return view_menu_; }
    QMenu* help_menu() const { return help_menu_; }

    // Menu items every table has.
    QAction* new_item() const { return new_item_; }                     // "&New" (Ctrl+N)
    QAction* exit_item() const { return exit_item_; }                   // "E&xit"
    QAction* options_item() const { return options_item_; }             // "&Game Options"
    QAction* control_panel_item() const { return control_panel_item_; } // "&Control Panel"
    QAction* sounds_item() const { return sounds_item_; }               // "&Sounds"
    QAction* card_backs_item() const { return card_backs_item_; }       // "&Cardbacks", or null
    // "&100 %", "1&50 %", "&200 %", checked at the table size; "&Larger" and "&Smaller".
    const std::vector<QAction*>& size_items() const { return size_items_; }
    QAction* larger_item() const { return larger_item_; }
    QAction* smaller_item() const { return smaller_item_; }
    QAction* help_item() const { return help_item_; }                 // "&Help" (F1)
    QAction* about_item() const { return about_item_; }               // "&About Jackvale"
    QAction* statistics_item() const { return statistics_item_; }     // "&Statistics"
    QAction* clear_wager_item() const { return clear_wager_item_; }   // "C&lear Wager" (Ctrl+Z)
    QAction* repeat_wager_item() const { return repeat_wager_item_; } // "&Repeat Wager" (Ctrl+Y)
    // The Game menu's other tables, in order.
    const std::vector<QAction*>& table_items() const { return table_items_; }

    // Shared controls, made by the make_ calls below.
    ControlPanel* control_panel() const { return control_panel_; }
    FigureLabel* bankroll_figure() const { return bankroll_figure_; } // `stake_label`
    Picture* money_bag() const { return money_bag_; }                 // `moneybag`
    QWidget* felt() const { return felt_; }

    ChipRack& chips() { return *rack_; }
    const std::deque<WagerArea>& wager_areas() const { return areas_; }
    WagerArea& wager_area(int i) { return areas_.at(static_cast<std::size_t>(i)); }

    // --- shared operations ---------------------------------------------------------------------

    void build_chip_stacks();
    void show_bankroll();
    // Adds to or takes from the bankroll, and shows it. A win is paid up to the largest
    // bankroll; when it is cut, a message says so.
    void credit_bankroll(Money amount);
    // The same without showing the new figure (the table shows it later in its own step).
    void credit_bankroll_quietly(Money amount);
    void debit_bankroll(Money amount);
    // The common steps of a chip bet: hides the markers, takes chip k off its stack, creates chip
    // 100 + n where placed_chip_position() says (shown when placed_chips_shown()), adds the
    // chip's value to the area, takes it from the bankroll, chip_used(k) (a rebuild sees the
    // reduced bankroll), then wager_placed().
    void place_chip(int k, WagerArea& area, QPoint at, WagerSource how);
    // A dragged chip that went nowhere: shown again on its stack, markers hidden.
    void return_chip(int k);
    // After stack chip k went into a wager: hides it and moves its stack's top down, rebuilding
    // all three stacks when it was the last chip.
    void chip_used(int k);
    // Puts an amount on an area without a chip: area, bankroll, figure, then wager_placed().
    void add_wager(WagerArea& area, Money amount, WagerSource how);
    // "Use Auto Bet" on and an auto-bet amount above 0, at a table that has not been closed.
    bool auto_wager_applies() const;
    Money auto_wager_amount() const;
    // The automatic wager of the slot machine and the card tables with one area: with the window
    // disabled, the auto-bet amount goes onto the area as if typed. Returns whether it applied.
    bool place_auto_wager(WagerArea& area);
    // Removes chips 101 to 100 + placed_count.
    void clear_placed_chips();
    // Bankroll back to 10000, stacks rebuilt, (random generator reseeded), figure shown.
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
    // The Bet command as a step: asks for an amount (title = caption, default "25"). 0, empty,
    // no number or Cancel: "No Wager Placed!"; a negative or too large amount is refused;
    // otherwise the amount goes onto the area as add_wager(…, Typed). Gives whether a wager was
    // placed.
    Task<bool> ask_wager(WagerArea& area, QString prompt);
    // Takes the wagers placed and not yet played back: round model, areas and placed chips
    // cleared, the amount back in the bankroll, stacks rebuilt. Nothing while wagers are closed.
    void clear_wagers();
    // Places last round's wagers again, in their order, while wagers are open. Refused whole,
    // with the typed wager's message, when one of them would be too large.
    void repeat_wagers();
    // The wagers of the last round played (or cleared by New), in the order they were placed.
    const std::vector<PlacedWager>& last_round_wagers() const { return last_round_; }
    // The wagers placed in the round now open.
    const std::vector<PlacedWager>& round_wagers() const { return placed_; }
    // A menu command: text, shortcut (none when empty), what it does, whether it starts enabled.
    QAction* add_command(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                         std::function<void()> handler, bool enabled = true);
    void show_drop_markers(bool shown);
    // Keyboard play: the chip picked (Enter on a stack), and the chip a wager area takes from the
    // keyboard: the picked colour's top chip, else the first stack's (0: none).
    std::optional<ChipColour> picked_chip() const { return picked_; }
    void pick_chip(int k);
    int key_chip() const;
    // Enter on a wager area: the key chip dropped on it.
    void place_key_chip(WagerArea& area);
    // What Tab goes round, in order: panel buttons, top chips, wager areas, the table's own.
    std::vector<QWidget*> keyboard_order() const;
    FocusMark* focus_mark() const { return focus_mark_; }
    void open_options();
    // The View menu's command: keeps the size in the preferences and opens the table afresh at
    // it. Refused with a message while a game is under way (a step runs or a wager is out), so
    // that a change of size never takes back a wager.
    void choose_table_size(double scale);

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
    void set_drop_markers(std::vector<QWidget*> markers);
    // The felt `table`: takes panel drops, is disabled while the panel is dragged.
    void set_felt(QWidget* felt);
    // The shared load steps: "&Sounds" enabled and Sound_Active set by the wave-output test,
    // control panel shown and checked by Control_Panel_Visible, bankroll shown, chip stacks
    // built, "&Sounds" checked by Sound_Active, window centred on the screen; "&Statistics" at
    // the end of the Window menu.
    void finish_load();

    // --- hooks -----------------------------------------------------------------------------------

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
    // Whether the round takes wagers now (Clear and Repeat act only then); default never.
    virtual bool wagers_open() const { return false; }
    // What lies on the table, taken from the bankroll and not yet played; default the areas.
    virtual Money wagers_out() const;
    // Clear: the round model takes its wagers back and the table's controls follow. Default:
    // areas cleared and placed chips removed (an override calls it after its model).
    virtual void take_back_wagers();
    // Repeat of one wager; default add_wager on the area. Returns whether it went on.
    virtual bool repeat_wager(const PlacedWager& wager);
    // The control panel released over the felt at `at` (twips of the felt). Default: the panel's
    // top-left corner goes to the felt's position plus the point.
    virtual void panel_dropped_on_felt(QPoint at);
    // After the stacks were built.
    virtual void stacks_built() {}
    // The table's own controls of keyboard play, after the wager areas in the Tab order.
    virtual std::vector<QWidget*> table_keyboard_controls() const { return {}; }
    // The options dialog's items for this table; apply_options() runs after its OK.
    virtual OptionsSetup options_setup() const { return {}; }
    virtual void apply_options() {}
    // Closing steps of the table's own, before the settings are written.
    virtual void table_closing() {}
    // The history is open: called once, right after the table's first frame is on the screen.
    virtual void history_opened() {}

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TableDescription& description() const { return description_; }
    // Runs the closing steps once.
    void run_closing_steps();
    // A wager went on the table (the base records its own placements on areas; a table with
    // places of its own calls roll_over_round() before each and this after).
    void record_wager(PlacedWager wager);
    // Before a wager goes on: the wagers recorded become last round's once that round was
    // played (wagers closed, or nothing left on the table).
    void roll_over_round();

  private:
    QAction* new_item_ = nullptr;
    QAction* exit_item_ = nullptr;
    QAction* options_item_ = nullptr;
    QAction* control_panel_item_ = nullptr;
    QAction* sounds_item_ = nullptr;
    QAction* card_backs_item_ = nullptr;
    std::vector<QAction*> size_items_;
    QAction* larger_item_ = nullptr;
    QAction* smaller_item_ = nullptr;
    QAction* help_item_ = nullptr;
    QAction* about_item_ = nullptr;
    QAction* statistics_item_ = nullptr;
    std::vector<QAction*> table_items_;
    ControlPanel* control_panel_ = nullptr;
    FigureLabel* bankroll_figure_ = nullptr;
    Picture* money_bag_ = nullptr;
    QAction* clear_wager_item_ = nullptr;
    QAction* repeat_wager_item_ = nullptr;
    void build_menus();
    bool history_opened_ = false;
    void start_chip_drag(int k);
    void start_panel_drag();
    void panel_dropped(QWidget* target, QPoint at_pixels);
    void keep_panel_in_reach();
    void switch_to(const OtherTable& other);
    void build_view_menu();
    // The windows the table closes with itself: its chart, then table_closing().
    void close_own_windows();
    void delete_when_idle();
    // Typed-wager outcome: the message for a refused kind, or the wager placed.
    bool settle_typed_wager(WagerArea& area, const std::optional<QString>& answer, QString& refusal,
                            int& refusal_style);

    TableDescription description_;
    Picture* background_ = nullptr;
    QWidget* felt_ = nullptr;
    QMenu* game_menu_ = nullptr;
    QMenu* play_menu_ = nullptr;
    QMenu* options_menu_ = nullptr;
    QMenu* window_menu_ = nullptr;
    QMenu* view_menu_ = nullptr;
    QMenu* help_menu_ = nullptr;
    std::unique_ptr<ChipRack> rack_;
    FocusMark* focus_mark_ = nullptr;
    std::optional<ChipColour> picked_;
    void show_picked_chip();
    // keyboard_order() before it leaves out what takes no focus now.
    std::vector<QWidget*> keyboard_controls() const;
    bool takes_key_focus(const QWidget* w) const;
    std::unique_ptr<BankrollDisplay> bankroll_;
    std::deque<WagerArea> areas_;
    std::vector<QPointer<QWidget>> markers_;
    InWindowDrag* drag_ = nullptr;
    QPointer<OptionsDialog> options_;
    QPointer<ChartWindow> chart_;
    std::optional<TwipsPoint> message_centre_;
    QPointer<history::StatisticsWindow> statistics_;
    bool closing_done_ = false;
    bool deletion_planned_ = false;
    std::vector<PlacedWager> placed_;
    std::vector<PlacedWager> last_round_;
    // The table's steps, its announcements beside them; they go with the window.
    StepRunner steps_;
};

} // namespace jkv
