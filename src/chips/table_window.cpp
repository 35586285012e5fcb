// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/table_window.h"

#include "chips/chip_rack.h"
#include "chips/drag.h"
#include "chips/enabled_look.h"
#include "chips/fonts.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "history/recorder.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/table_frame.h"
#include "shell/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace jkv {

namespace {
// x() and y() count from the widget's parent, so the result lies in the twips of the area's
// container, the measure placed_chip_position() has to answer in.
TwipsRect twips_rect_of(const QWidget* w) {
    return {twips(w->x()), twips(w->y()), twips(w->width()), twips(w->height())};
}
} // namespace

// An identifier the registry does not know still gives a description with that id, only with an
// empty caption.
TableDescription registered_table(const QString& id) {
    TableDescription d;
    d.id = id;
    if (const TableIdentity* me = table_identity(id))
        d.caption = table_text(me->caption);
    return d;
}

// The parts are made in the order they need each other: background_ first, then drag_, which
// chips_ and panel_drag_ both take by reference. The round model does not exist yet, as wagering()
// is pure virtual until the derived table is constructed, so the menu commands and focus groups
// set up here call it, or reach the table's controls, only when they run later.
TableWindow::TableWindow(TableDescription description, Player& player, QWidget* parent)
    : QMainWindow(parent ? parent : frame_for_new_table(),
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      description_(std::move(description)), player_(player) {
    // Made by the registry, the table lies in the frame that is its window from the start, and
    // never shows as a window of its own.
    if (!parent && frame_for_new_table())
        setWindowFlags(Qt::Widget);
    // Asked for before the first load_picture() below, so that the reading overlaps with the
    // building of the window.
    read_pictures_ahead(QStringList{description_.icon_file, QStringLiteral("moneybag.png")}
                        << ChipRack::picture_files() << description_.first_pictures);
    setObjectName(description_.id);
    setWindowTitle(description_.caption);
    const QPixmap icon = load_picture(description_.icon_file);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));

    background_ = new Picture(this);
    background_->setObjectName(QStringLiteral("background"));
    background_->setFixedSize(px_size(kClientWidthTwips, kClientHeightTwips));
    // Qt fills the widget with its palette's Window colour, which set_background() changes and
    // surround_colour() reads back.
    background_->setAutoFillBackground(true);
    // The program's font at the table size, for every control that sets none of its own.
    background_->setFont(table_font(QStringLiteral("MS Sans Serif"), 8));
    setCentralWidget(background_);
    drag_ = new InWindowDrag(background_);
    wagers_ = std::make_unique<WagerViews>(*this);
    chips_ = std::make_unique<ChipController>(*this, *drag_);
    panel_drag_ = std::make_unique<PanelDrag>(*drag_, background_, description_.panel_on_felt);
    install_table_accessibility();
    // Named so also where it lies in its frame, which names the window alike; after the
    // factory, whose interface the name's event makes.
    setAccessibleName(description_.caption);
    // The table itself holds the focus until Tab moves it onto a control: the space bar then
    // still minimises, and a click on the table takes the focus back there.
    background_->setFocusPolicy(Qt::ClickFocus);
    setAccessibleDescription(tr(
        "Tab and Shift+Tab move round the controls; Enter or Space presses the one in the frame. "
        "Esc leaves the controls; then Space minimises the window."));
    focus_mark_ = new FocusMark(background_);
    build_focus_order();

    build_menus();
    // The window takes the size its layout asks for and cannot be dragged to another; with
    // background_ fixed above, that is the client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Runs at every show, not just the first: a control that already has the focus keeps it, and
// history_opened_ keeps the history from opening twice.
void TableWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!focusWidget())
        background_->setFocus(Qt::OtherFocusReason);
    // The history opens once the table's first frame is on the screen, not before it; a table
    // opened again in a window already on the screen has it at once.
    QWindow* handle = window()->windowHandle();
    if (history_opened_ || !handle)
        return;
    // A window already exposed may send no further Expose event, so waiting for one could leave
    // the history unopened. Otherwise eventFilter() takes over; installing the same filter again
    // on a later show does not make it run twice.
    if (handle->isExposed())
        open_history();
    else
        handle->installEventFilter(this);
}

// The flag is set before the timer is queued, so a show or expose event arriving in between queues
// no second opening. With the window as the timer's context, the call is dropped if the window is
// destroyed first.
void TableWindow::open_history() {
    history_opened_ = true;
    QTimer::singleShot(0, this, [this] {
        // Called for its effect, the opening of the database; the result is not needed. It comes
        // before history_opened(), whose overrides count on an open history.
        history::recorder().database();
        history_opened();
    });
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window()->windowHandle();
    // Qt sends Expose also when a window stops being visible, hence the isExposed() test. The
    // filter removes itself after the first hit, and the event still goes on to its receiver.
    if (watched == handle && event->type() == QEvent::Expose && !history_opened_ &&
        handle->isExposed()) {
        handle->removeEventFilter(this);
        open_history();
    }
    return QMainWindow::eventFilter(watched, event);
}

TableWindow::~TableWindow() {
    // The controls' keys, marks and states call into the table, already gone: they stop first.
    delete focus_mark_;
    disarm_key_controls(this);
    // Steps end while the chips, the wager views and the widgets still exist, since a coroutine
    // let go at its wait may hold references to them. Child widgets go last, in the QWidget
    // destructor, after this class's members.
    steps_.end_all();
    // The chips go before the widgets that hold them.
    chips_.reset();
}

void TableWindow::build_menus() {
    MenuCommands commands;
    commands.new_game = [this] {
        // A round under way counts as played for Repeat; wagers never played go with New.
        wagering().forget_unplayed();
        // The running step has to end before new_game(): start_step() refuses a step while another
        // runs, so one that new_game() starts would never run.
        cancel_step();
        new_game();
        tell_game_may_have_ended();
    };
    // Exit does the closing itself. With closing_done_ set first, the closeEvent() that close()
    // brings finds run_closing_steps() already done and skips it, so exit_program() stands in for
    // close_table(), and the table's own windows must be closed here.
    commands.exit = [this] {
        closing_done_ = true;
        close_own_windows();
        exit_program(description_.id, this);
        close();
    };
    commands.open_options = [this] { open_options(); };
    commands.show_control_panel = [this](bool checked) {
        if (control_panel_)
            control_panel_->setVisible(checked);
        // Kept also when the table has no panel; finish_load() of the next table reads it to show
        // or hide its own.
        shared().Control_Panel_Visible = checked;
    };
    commands.open_statistics = [this] { open_statistics(); };
    commands.game_under_way = [this] { return game_under_way(); };
    commands.switch_table = [this](const QString& id) { switch_table(this, id, player_); };
    commands.leave = [this] { cancel_step(); };
    commands.say = [this](const QString& text, int style) { message(text, style); };
    commands.about = [this] { steps_.start_aside(about_box(this)); };
    commands.full_screen = [this](bool on) {
        if (TableFrame* frame = table_frame(this))
            frame->set_full_screen(on);
    };
    menus_ = new TableMenus(this,
                            {description_.id, description_.other_tables,
                             description_.cardbacks_item, description_.about_caption},
                            std::move(commands));
}

// The table comes to the front even when nothing else follows: an unknown identifier or the
// table's own one stops there. Any other takes the same way as the Game menu's item.
void TableWindow::switch_to_table(const QString& id) {
    bring_to_front();
    if (const TableIdentity* t = table_identity(id); t && id != description_.id)
        menus_->switch_to({table_text(t->menu_caption), id, table_text(t->name)});
}

// No value means the table set no centre, and the message keeps its usual place. A centre that was
// set is measured on the felt if there is one, so the same twips give another point on the screen
// once set_felt() has been called.
std::optional<QPoint> TableWindow::message_centre() const {
    if (!message_centre_)
        return std::nullopt;
    const QWidget* on = felt_ ? felt_ : background_;
    return on->mapToGlobal(px_point(message_centre_->x, message_centre_->y));
}

void TableWindow::bring_to_front() {
    QWidget* w = window();
    // Clears the minimised bit alone: a window both maximised and minimised comes back maximised,
    // not at its normal size.
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    // After raise(), which would otherwise put the table over its own chart.
    side_windows_.bring_up_chart();
}

bool TableWindow::game_under_way() const {
    // What the round holds, also where the table has no wager areas (roulette's layout).
    return step_running() || wagering().staked() > Money();
}

QColor TableWindow::surround_colour() const {
    return background_->palette().color(QPalette::Window);
}

// The check follows the state handed in, so it is right also when the full screen was entered or
// left by other means than the menu.
void TableWindow::window_state_changed(Qt::WindowStates state) {
    menus_->full_screen_item()->setChecked(state & Qt::WindowFullScreen);
}

void TableWindow::tell_game_may_have_ended() {
    if (TableFrame* frame = table_frame(this))
        frame->game_may_have_ended();
}

void TableWindow::close_own_windows() {
    side_windows_.close();
    table_closing();
}

// Call it before finish_load(), which shows or hides the panel by the shared setting. The panel is
// a child of background_, which deletes it.
ControlPanel* TableWindow::make_control_panel(TwipsRect rect, const QString& caption) {
    control_panel_ = new ControlPanel(caption, background_);
    control_panel_->setGeometry(px_rect(rect.left, rect.top, rect.width, rect.height));
    panel_drag_->attach(control_panel_);
    return control_panel_;
}

void TableWindow::make_bankroll(TwipsPoint figure_pos, TwipsRect bag_rect, const QFont& font,
                                QWidget* parent) {
    wagers_->make_bankroll(figure_pos, bag_rect, font, parent ? parent : background_);
}

// Comes before finish_load(), which builds the stacks from the bankroll.
void TableWindow::make_chip_stacks(QWidget* parent, TwipsRect template_rect, int chip_height,
                                   int placed_height) {
    chips_->make_stacks(parent, template_rect, chip_height, placed_height);
}

WagerArea& TableWindow::add_wager_area(QWidget* target, QLabel* display,
                                       const QString& caption_prefix, const QString& name) {
    return wagers_->add_area(target, display, caption_prefix, name);
}

void TableWindow::set_felt(QWidget* felt) {
    felt_ = felt;
    panel_drag_->set_felt(felt);
}

void TableWindow::set_background(const QString& picture_file, QColor colour) {
    QPalette pal = background_->palette();
    pal.setColor(QPalette::Window, colour);
    background_->setPalette(pal);
    // With false the picture keeps its own size; make_felt() leaves the argument out and gets it
    // stretched.
    background_->set_picture(load_picture(picture_file), false);
}

Picture* TableWindow::make_felt(const QRect& rect, const QString& picture_file,
                                Picture::Painter fallback, const QString& name) {
    auto* felt = new Picture(background_);
    felt->setObjectName(QStringLiteral("table"));
    felt->setGeometry(rect);
    felt->set_picture(load_picture(picture_file));
    felt->set_fallback(std::move(fallback));
    felt->setAccessibleName(name);
    set_felt(felt);
    return felt;
}

// The last call of a table's constructor: Clear, Repeat and Statistics are appended to their menus
// here, so the table's own items must be in already, and the hooks reached from here need the
// table's controls and round model.
void TableWindow::finish_load() {
    play_menu()->addSeparator();
    clear_wager_item_ = add_command(play_menu(), tr("C&lear Wager"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { clear_wagers(); });
    clear_wager_item_->setObjectName(QStringLiteral("M_Clear_Wager"));
    repeat_wager_item_ =
        add_command(play_menu(), tr("&Repeat Wager"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                    [this] { repeat_wagers(); });
    repeat_wager_item_->setObjectName(QStringLiteral("M_Repeat_Wager"));
    menus_->add_statistics_item();
    const bool wave = wave_output_present();
    sounds_item()->setEnabled(wave);
    shared().Sound_Active = wave;
    const bool panel = shared().Control_Panel_Visible;
    control_panel_item()->setChecked(panel);
    if (control_panel_)
        control_panel_->setVisible(panel);
    show_bankroll();
    build_chip_stacks();
    sounds_item()->setChecked(shared().Sound_Active);
    // The device answers in the background: the item follows a late answer.
    connect(services().sound.get(), &SoundOutput::presence_changed, this, [this](bool present) {
        sounds_item()->setEnabled(present);
        shared().Sound_Active = present;
        sounds_item()->setChecked(present);
    });
    adjustSize();
    // A table in a frame is no window of its own, so the frame stays where the player put it.
    // Centring needs the final size, hence adjustSize() first.
    if (isWindow())
        centre_on_screen(this);
}

void TableWindow::build_chip_stacks() {
    chips_->build_stacks(bankroll().balance());
}

void TableWindow::show_bankroll() {
    wagers_->show_bankroll(bankroll().balance());
}

// An area whose target is disabled counts as no area, so chip_dropped() gives the chip back
// instead of betting it.
WagerArea* TableWindow::wager_area_at(QWidget* target) {
    for (const WagerArea& a : wager_areas())
        if (a.target() == target && target->isEnabled())
            return &wager_area(a.index());
    return nullptr;
}

// Each drop ends in exactly one of the two calls, so the chip hidden by the press is either placed
// or returned. A null target, a release outside the window, is returned too.
void TableWindow::chip_dropped(int k, QWidget* target, QPoint at) {
    if (WagerArea* area = target ? wager_area_at(target) : nullptr)
        place_chip(k, *area, at, WagerSource::Drag);
    else
        return_chip(k);
}

WagerArea* TableWindow::double_click_area() {
    return wager_areas().empty() ? nullptr : &wager_area(0);
}

// The empty point is a filler: placed_chip_position() looks at the release point for drags only.
// Without an area the double-click does nothing and the chip stays on its stack.
void TableWindow::chip_double_clicked(int k) {
    if (WagerArea* area = double_click_area())
        place_chip(k, *area, QPoint(), WagerSource::DoubleClick);
}

// The point is in twips already and is only cast, not converted. Typed, automatic and repeated
// wagers have no release point either, so they share the random placement of a double-click.
TwipsPoint TableWindow::placed_chip_position(const WagerArea& area, QPoint at, WagerSource how) {
    const TwipsRect r = twips_rect_of(area.target());
    const TwipsPoint p{static_cast<double>(at.x()), static_cast<double>(at.y())};
    if (how == WagerSource::Drag)
        return description_.placement == ChipPlacement::Slot ? slot_drop_position(r, p)
                                                             : card_drop_position(r, p);
    // Two draws in separate statements, because C++ leaves the order in which arguments are
    // evaluated open. They come from the program's shared generator, so adding or dropping a draw
    // shifts each number drawn after it.
    const double r1 = services().random->next();
    const double r2 = services().random->next();
    return description_.placement == ChipPlacement::Slot ? slot_double_click_position(r, r1, r2)
                                                         : card_double_click_position(r, r, r1, r2);
}

void TableWindow::wager_placed(WagerArea&, WagerSource) {}

// The groups are functions, not lists, because the constructor calls this before the panel, stacks
// and wager areas exist. Their order here is the Tab order. Stacks without chips are left out:
// with 3 white, 0 red and 1 blue, Tab stops at white and blue.
void TableWindow::build_focus_order() {
    focus_order_ = std::make_unique<FocusOrder>(background_);
    focus_order_->add_group([this] { return panel_key_buttons(control_panel_); });
    focus_order_->add_group([this] {
        std::vector<QWidget*> stacks;
        if (const ChipRack* rack = chips_->rack())
            for (const ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
                if (ChipStack* s = rack->stack(c); s && rack->count(c) > 0)
                    stacks.push_back(s);
        return stacks;
    });
    focus_order_->add_group([this] {
        std::vector<QWidget*> targets;
        for (const WagerArea& a : wager_areas())
            if (a.target() && is_key_control(a.target()))
                targets.push_back(a.target());
        return targets;
    });
}

// Returning true tells Qt the move is done, so its own tab chain never takes the focus to a widget
// outside the focus order.
bool TableWindow::focusNextPrevChild(bool next) {
    focus_order_->move_focus(focusWidget(), next);
    return true;
}

bool TableWindow::auto_wager_applies() const {
    // A closed table's step may still be settling: it starts no new game.
    return !closing_done_ && wagers_->auto_wager_fits();
}

bool TableWindow::place_auto_wager(WagerArea& area) {
    if (!auto_wager_applies())
        return false;
    wagers_->place_auto_wager(area);
    return true;
}

bool TableWindow::wagers_open() const {
    return wagering().takes_wagers() && !step_running();
}

// The round resets the balance first, since both the stacks and the figure are made from it.
void TableWindow::restart_bankroll(bool reseed) {
    wagering().restart_bankroll();
    build_chip_stacks();
    if (reseed)
        reseed_random();
    show_bankroll();
}

void TableWindow::message(const QString& text, int style) {
    // Started beside the steps, not through start_step(), which would refuse the message while a
    // step of play runs.
    emit announced(text, style);
    // The window's own: it ends with the window, which it names as its owner.
    steps_.start_aside(announce(text, style, windowTitle(), this));
}

// The text is taken by value: a coroutine's reference parameter could dangle once the caller has
// gone on after the first wait.
Task<int> TableWindow::message_step(QString text, int style) {
    emit announced(text, style);
    // Without the qualifier the name would find the member message(), which returns nothing to
    // wait for.
    co_return co_await jkv::message(text, style, windowTitle(), this);
}

// A closed window may live on until its steps are idle; a new step would use a table whose closing
// steps have run and put off its deletion.
bool TableWindow::start_step(Task<> step) {
    if (closing_done_)
        return false;
    return steps_.start(std::move(step), [this] { tell_game_may_have_ended(); });
}

void TableWindow::cancel_step() {
    steps_.cancel();
}

void TableWindow::open_options() {
    // The callback reads options_, a QPointer that turns null when the dialog is gone; both
    // language checks are then skipped, while apply_options() has run all the same.
    options_ = jkv::open_options(this, options_setup(), [this] {
        apply_options();
        if (options_ && !options_->language_not_kept().isEmpty())
            message(tr("The language could not be kept: %1.").arg(options_->language_not_kept()),
                    kExclamationStyle);
        // Between games the table is made again at once in the language chosen; during one it
        // speaks it from the next table window on. Queued: the dialog's OK is still running.
        if (options_ && options_->language_changed() && !step_running() &&
            wagering().staked() == Money())
            QMetaObject::invokeMethod(
                this, [this] { switch_table(this, description_.id, player_); },
                Qt::QueuedConnection);
    });
}

// Keys arrive here only when the focused control left them unused, so Space on a button presses it
// and does not minimise. Esc first moves the focus to the background, after which Space minimises;
// with the focus already there, Esc goes on to Qt.
void TableWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        window()->showMinimized();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        focusWidget() != background_) {
        background_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TableWindow::run_closing_steps() {
    if (closing_done_)
        return;
    // Set before the steps below, so that a close they bring about in turn does not run them
    // again.
    closing_done_ = true;
    drag_->cancel();
    // Before close_table(), which writes the settings, so that what table_closing() changes in
    // them is still kept.
    close_own_windows();
    close_table(description_.id, this);
}

// The step ends before the closing steps take away the windows it may be using. Closing does not
// delete the window at once, as this handler is still running on it.
void TableWindow::closeEvent(QCloseEvent* event) {
    cancel_step();
    run_closing_steps();
    event->accept();
    delete_when_idle();
}

void TableWindow::delete_when_idle() {
    // A second close event can arrive while the first still waits for the steps, and must not plan
    // the deletion again.
    if (deletion_planned_)
        return;
    deletion_planned_ = true;
    // The close may have come through a wait of one of this table's own steps (a deal, a spin,
    // a message), which goes on using the window until it lets go.
    steps_.when_idle([this] { deleteLater(); });
}

} // namespace jkv
