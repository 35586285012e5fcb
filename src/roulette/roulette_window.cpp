// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/roulette_window.h"

#include "chips/fonts.h"
#include "chips/keyboard_play.h"
#include "chips/picture.h"
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"
#include "history/recorder.h"
#include "roulette/bet_menu.h"
#include "roulette/history_board.h"
#include "roulette/history_record.h"
#include "roulette/payoff_panel.h"
#include "roulette/spot_label.h"
#include "roulette/wheel.h"
#include "shell/accessible_event.h"
#include "shell/message.h"
#include "shell/number_display.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace jkv::roulette {

namespace {

// Runs the roulette table on screen: it turns drops, double-clicks, menu picks and keys into calls
// on the round, then draws what the round reports. After a command is accepted, render_events
// empties the round's event queue and updates chips, money, result and controls from it, so a
// command whose events are not rendered leaves the screen behind the round. A spin is a coroutine
// that disables the window, paints wheel frames, settles in one go, announces the result and
// clears the table, which enables the window again. The description built first names the pictures
// the table starts with.
TableDescription roulette_description() {
    TableDescription d = registered_table(QStringLiteral("form50"));
    d.icon_file = QStringLiteral("roulette.ico");
    d.first_pictures = {QStringLiteral("roulette_back.bmp"), QStringLiteral("roulette_table.bmp"),
                        QStringLiteral("spin.ico")};
    for (int k = 0; k < kWheelFrames; ++k)
        d.first_pictures << QStringLiteral("wheel%1.bmp").arg(k);
    d.panel_on_felt = PanelOnFelt::CentredAsWindowPoint;
    return d;
}

// The table picture lies below the window's background strip, at the foot of the client area.
constexpr double kTableHeightTwips = 5250;
// The table fills the bottom 5250 twips, so its top is the client height less that figure.
constexpr double kTableTopTwips = kClientHeightTwips - kTableHeightTwips;
constexpr int kChipTemplateLeft = 60;
constexpr int kChipTemplateTop = 4800;
// Handed to draw_transparent as the key colour of the wheel frames, so the table shows through
// where a frame is this yellow.
const QColor kKeyYellow(255, 255, 0);
// Pixels of the window background at 100 %, left of the title.
constexpr int kHistoryBoardLeft = 6;
constexpr int kHistoryBoardTop = 80;

// A free function has no tr(), so the window's class name is given as the translation context.
// plural_count picks the plural form, while display_amount supplies the text shown.
QString dollars(Money m) {
    return QCoreApplication::translate("jkv::roulette::RouletteWindow", "%1 dollars", nullptr,
                                       plural_count(m))
        .arg(display_amount(m));
}

// The chip a repeated bet lies under: the largest one its amount holds.
ChipColour chip_colour_of(Money amount) {
    // Tried from the largest down, so the first match is the biggest chip the amount covers.
    // Anything below the red value falls through to white.
    for (const ChipColour c : {ChipColour::Blue, ChipColour::Red})
        if (amount >= chip_value(c))
            return c;
    return ChipColour::White;
}

} // namespace

// The round is built from the player's bankroll and the base window's wager record, so the
// TableWindow base has to be constructed first. The widgets then follow in order of parentage.
RouletteWindow::RouletteWindow(Player& player)
    : TableWindow(roulette_description(), player), round_(player.bankroll, wager_record()) {
    set_background(QStringLiteral("roulette_back.bmp"), QColor(40, 16, 8));

    // Created early because the result label, the spin button, the chip stacks and the spot labels
    // are all its children and use its coordinates.
    layout_picture_ = new PictureBox(background());
    layout_picture_->setObjectName(QStringLiteral("table"));
    layout_picture_->setAccessibleDescription(
        tr("Roulette layout: the arrow keys move over the bets, Enter places the chip"));
    // Makes the picture work as a keyboard control: activating it bets on the current place,
    // arrows walk, and the focus mark follows key_place_rect.
    make_key_control(layout_picture_, {.activate = [this] { bet_on_key_place(); },
                                       .arrow = [this](int key) { return walk(key); },
                                       .focus_rect = [this] { return key_place_rect(); }});
    layout_picture_->setGeometry(px_rect(0, kTableTopTwips, kClientWidthTwips, kTableHeightTwips));
    {
        QPalette pal = layout_picture_->palette();
        pal.setColor(QPalette::Window, QColor(8, 102, 50));
        layout_picture_->setPalette(pal);
    }
    layout_picture_->set_picture(load_picture(QStringLiteral("roulette_table.bmp")));
    set_felt(layout_picture_);

    for (int k = 0; k < kWheelFrames; ++k)
        wheel_frames_[k] = load_picture(QStringLiteral("wheel%1.bmp").arg(k));

    result_label_ = new QLabel(layout_picture_);
    result_label_->setObjectName(QStringLiteral("Win_label"));
    result_label_->setGeometry(px_rect(8640, 3300, 675, 675));
    result_label_->setFont(table_font(QStringLiteral("Arial"), 27.75));
    result_label_->setAlignment(Qt::AlignCenter);
    result_label_->setAutoFillBackground(true);
    result_label_->hide();

    history_board_ = new HistoryBoard(background());
    history_board_->move(px_line(kHistoryBoardLeft), px_line(kHistoryBoardTop));

    table_spin_button_ = new QToolButton(layout_picture_);
    table_spin_button_->setObjectName(QStringLiteral("Spin_icon"));
    // Occupies the same corner as the result label. offer_spin hides the label before showing this
    // button, and spin_step hides the button before the result appears, so the two take turns.
    table_spin_button_->setGeometry(px_rect(8640, 3300, 690, 690));
    make_key_control(table_spin_button_, {.activate = [this] { start_spin(); }});
    table_spin_button_->setStyleSheet(panel_button_style());
    table_spin_button_->setAccessibleName(tr("Spin the wheel"));
    table_spin_button_->setToolTip(tr("Spin the wheel"));
    // Without the icon file the button falls back to a text caption and stays usable.
    if (const QPixmap icon = load_picture(QStringLiteral("spin.ico")); !icon.isNull()) {
        table_spin_button_->setIcon(QIcon(icon));
        table_spin_button_->setIconSize(icon.deviceIndependentSize().toSize());
    } else {
        table_spin_button_->setText(tr("Spin"));
    }
    table_spin_button_->hide();
    connect(table_spin_button_, &QToolButton::clicked, this, &RouletteWindow::start_spin);
    add_keyboard_controls({layout_picture_, table_spin_button_});

    make_control_panel({900, 300, 1335, 675}, tr("Control Panel"));
    panel_spin_button_ =
        control_panel()->add_button(tr("&Spin"), QStringLiteral("c_Spin"), {0, 300, 1335, 390});
    // Nothing can be spun before a bet lies on the table; offer_spin enables the button and
    // clear_table disables it again.
    panel_spin_button_->setEnabled(false);
    connect(panel_spin_button_, &QPushButton::clicked, this, &RouletteWindow::start_spin);
    // Its top at 780 is beyond the panel's height of 675, so the button exists but lies outside
    // the visible panel.
    panel_bet_button_ =
        control_panel()->add_button(tr("&Bet"), QStringLiteral("c_bet"), {0, 780, 1335, 390});

    make_bankroll({1687.5, 4620}, {1500, 4470, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18, true), layout_picture_);

    payoff_panel_ = new PayoffPanel(background());

    // Play menu.
    bet_menu_ = new BetMenu([this](int spot) { menu_bet(spot); }, this);
    bet_menu_item_ = play_menu()->addMenu(bet_menu_);
    bet_menu_item_->setObjectName(QStringLiteral("M_Bet"));
    spin_item_ = add_command(
        play_menu(), tr("&Spin Wheel"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { start_spin(); }, false);
    spin_item_->setObjectName(QStringLiteral("M_Spin"));

    // Window menu.
    show_payoffs_item_ =
        add_command(window_menu(), tr("Payoffs"), QKeySequence(Qt::Key_F11), [this] {
            payoff_panel_->show();
            payoff_panel_->setEnabled(true);
            payoff_panel_->raise();
        });
    show_payoffs_item_->setObjectName(QStringLiteral("M_payoffs"));
    hide_payoffs_item_ = add_command(window_menu(), tr("Hide"), QKeySequence(Qt::Key_F12),
                                     [this] { payoff_panel_->hide(); });
    hide_payoffs_item_->setObjectName(QStringLiteral("M_hide"));

    // The stack chips live on the table picture, the stacks at 60, 410 and 760.
    make_chip_stacks(layout_picture_,
                     {kChipTemplateLeft, kChipTemplateTop, kChipWidth, kTemplateChipHeight},
                     kChipHeight, kTemplateChipHeight);

    // Each label is stored under its spot's index, the key that show_stakes uses to look up the
    // stakes and that chip_double_clicked and menu_bet use to find the label.
    for (const Spot& s : round_.layout().spots())
        spot_labels_[s.index] = new SpotLabel(s, layout_picture_);
    // Gives the layout its first accessible name, which says that the starting place has no bet.
    show_key_place();
    finish_load();
    bet_menu_->add_straight_items();
}

RouletteWindow::~RouletteWindow() {
    // A spin still running goes while the controls it renders to are still here.
    cancel_step();
}

void RouletteWindow::stacks_built() {
    // Stacking order among siblings: the layout goes to the bottom and the bankroll figure to the
    // top.
    layout_picture_->lower();
    bankroll_figure()->raise();
}

// Rebuilds the text of every spot from the board's stakes. A number with 50 on itself and 10 in
// splits reads "50 dollars, splits 10 dollars"; a spot with no stake gets an empty text, which
// also wipes an old one.
void RouletteWindow::show_stakes() {
    const Stakes& st = round_.board().stakes;
    for (auto& [index, label] : spot_labels_) {
        QStringList parts;
        if (!st.spot[index].is_zero())
            parts << dollars(st.spot[index]);
        // The split, corner and six-line records are kept per number, so other spots must not be
        // looked up in them.
        if (is_number(index)) {
            if (!st.split_stake.on(index).is_zero())
                parts << tr("splits %1").arg(dollars(st.split_stake.on(index)));
            if (!st.corner_stake.on(index).is_zero())
                parts << tr("corners %1").arg(dollars(st.corner_stake.on(index)));
            if (!st.six_line_stake.on(index).is_zero())
                parts << tr("six-lines %1").arg(dollars(st.six_line_stake.on(index)));
        }
        label->show_stake(parts.join(QStringLiteral(", ")));
    }
    // The layout's accessible name includes the stake on the current place, so it has to follow a
    // change of stakes too.
    show_key_place();
}

// Returns whether the key belongs to the layout: true for the four arrows, false for the rest,
// which are left to the caller.
bool RouletteWindow::walk(int key) {
    WalkStep step = WalkStep::Left;
    switch (key) {
    case Qt::Key_Left:
        break;
    case Qt::Key_Right:
        step = WalkStep::Right;
        break;
    case Qt::Key_Up:
        step = WalkStep::Up;
        break;
    case Qt::Key_Down:
        step = WalkStep::Down;
        break;
    default:
        return false;
    }
    walk_ = places_.step(walk_, step);
    show_key_place();
    // At an edge the key is still the layout's: the walk stays where it is.
    return true;
}

// The place's rectangle is in twips of the table picture, and the result is in pixels of the same
// widget.
QRect RouletteWindow::key_place_rect() const {
    const TwipRect& r = key_place().rect;
    return px_rect(r.left, r.top, r.width, r.height);
}

// Names the place under the keyboard walk together with its stake, which staked_on works out from
// the round's wagers.
void RouletteWindow::show_key_place() {
    const BetPlace& place = key_place();
    const Money on = staked_on(place, round_.wagers());
    const QString name = on.is_zero() ? tr("%1, no bet").arg(place_text(place.name))
                                      : tr("%1, %2 on it").arg(place_text(place.name), dollars(on));
    // Both a walk and a change of stakes end up here. Stopping on an equal name keeps a screen
    // reader from being sent a change that did not happen, such as an arrow pressed at the edge.
    if (layout_picture_->accessibleName() == name)
        return;
    layout_picture_->setAccessibleName(name);
    QAccessibleEvent event(layout_picture_, QAccessible::NameChanged);
    send_accessible_event(event);
}

// The keyboard counterpart of chip_dropped. The bet goes to the spot and position of the current
// place, and chip_used runs only after the round has accepted it.
void RouletteWindow::bet_on_key_place() {
    const int k = key_chip();
    const std::optional<ChipColour> colour = chips().colour(k);
    if (!colour)
        return;
    pick_chip(k);
    const BetPlace& place = key_place();
    if (!round_.bet_at(place.spot, place.position, chip_value(*colour)))
        return;
    render_events(ChipLook{*colour, chips().chip_height()});
    chip_used(k);
    offer_spin();
}

// The one place where the round's events reach the screen, in the order they were queued. The look
// applies to each bet in the batch. A settlement is returned rather than shown, since announcing
// it takes steps that wait.
std::optional<RoundSettled> RouletteWindow::render_events(std::optional<ChipLook> look) {
    std::optional<RoundSettled> settled;
    // take_events has already emptied the round's queue, so a handler that calls back into the
    // round cannot meet these events again.
    for (RoundEvent& event : round_.take_events()) {
        std::visit(
            [&](auto& e) {
                using E = std::decay_t<decltype(e)>;
                // The branch is chosen at compile time from the event's type. An event type added
                // to the variant without a branch here would be dropped silently.
                if constexpr (std::is_same_v<E, BetPlaced>) {
                    render_bet(e, look);
                } else if constexpr (std::is_same_v<E, Charged>) {
                    show_money(e);
                } else if constexpr (std::is_same_v<E, Paid>) {
                    // The spin's credit shows once its message is read; Clear shows it at once.
                    show_money(e, false);
                } else if constexpr (std::is_same_v<E, SpinStarted>) {
                    frame_index_ = e.first_frame;
                } else if constexpr (std::is_same_v<E, WheelStopped>) {
                    show_result(e.code);
                } else if constexpr (std::is_same_v<E, RoundSettled>) {
                    // The loop owns the events, so the settlement with its list of wagers can be
                    // moved out instead of copied.
                    settled = std::move(e);
                } else if constexpr (std::is_same_v<E, TableCleared>) {
                    // This is the window's own clear_table; the round has already emptied itself
                    // before queuing the event.
                    clear_table();
                }
            },
            event);
    }
    return settled;
}

// The chip's width is fixed and its height comes from the look. Without a look the colour follows
// the amount. The position was worked out by the round and is in twips.
void RouletteWindow::render_bet(const BetPlaced& bet, std::optional<ChipLook> look) {
    const ChipLook shown =
        look.value_or(ChipLook{chip_colour_of(bet.wager.amount), kTemplateChipHeight});
    ChipWidget* chip = chips().add_placed(layout_picture_, shown.colour);
    chip->resize(px(kChipWidth), px(shown.height_twips));
    chip->move(px_point(bet.chip.left, bet.chip.top));
    chip->raise();
    chip->show();
}

// Called after a bet has been accepted and rendered. The last result gives way to the spin button,
// and the stakes are read afresh from the round.
void RouletteWindow::offer_spin() {
    spin_item_->setEnabled(true);
    panel_spin_button_->setEnabled(true);
    result_label_->hide();
    table_spin_button_->show();
    table_spin_button_->raise();
    show_stakes();
}

// The checks run left to right, so a chip released away from a spot never reaches round_.drop, and
// the last remembered drop stays valid for a double-click. A refused bet sends the chip back to
// its stack.
void RouletteWindow::chip_dropped(int k, QWidget* target, QPoint at) {
    auto* spot_label = qobject_cast<SpotLabel*>(target);
    const std::optional<ChipColour> colour = chips().colour(k);
    // A stack chip is as wide as the rack's template and as high as its stack chips.
    if (!spot_label || !colour ||
        !round_.drop(spot_label->index(), at.x(), at.y(), chip_value(*colour),
                     chips().template_rect().width, chips().chip_height())) {
        return_chip(k);
        return;
    }
    render_events(ChipLook{*colour, chips().chip_height()});
    chip_used(k);
    offer_spin();
}

// Repeats the last place but with the value of the chip clicked: after a blue drop, a double-click
// on white stakes the white value on the same spot and position.
void RouletteWindow::chip_double_clicked(int k) {
    const std::optional<ChipColour> colour = chips().colour(k);
    if (!colour || !round_.repeat_last(chip_value(*colour)))
        return;
    render_events(ChipLook{*colour, kTemplateChipHeight});
    chip_used(k);
    // render_bet has just raised the new chip above its siblings, so the spot's label is lifted
    // over it again.
    spot_labels_.at(round_.last_spot())->raise();
    offer_spin();
}

// A menu bet is a fixed 50 dollars on the centre of the spot, drawn as a blue chip.
void RouletteWindow::menu_bet(int spot) {
    if (!round_.bet_on(spot, Money::dollars(50)))
        return;
    render_events(ChipLook{ChipColour::Blue, kTemplateChipHeight});
    spot_labels_.at(spot)->raise();
    offer_spin();
}

// Called without a look, so chips are coloured by amount. If the bets were taken back, rendering
// has already disabled the spin controls, and the check keeps offer_spin from enabling them again.
void RouletteWindow::render_round() {
    render_events();
    if (round_.has_bets())
        offer_spin();
}

void RouletteWindow::start_spin() {
    // The order matters: round_.spin changes the phase and draws a random number, so it must not
    // run while a step is still going.
    if (step_running() || !round_.spin(*services().random))
        return;
    // Must come before the step starts, as rendering SpinStarted sets the frame that spin_step
    // paints first.
    render_events();
    start_step(spin_step());
}

void RouletteWindow::paint_wheel_frame(PixelPoint at) {
    draw_transparent(layout_picture_, wheel_frames_[frame_index_], at.x, at.y, kKeyYellow);
}

Task<> RouletteWindow::spin_step() {
    // The window takes no input until the table is cleared; keyboard play goes on afterwards
    // where it was (on the layout when the spin icon had the focus: it is gone by then).
    InputHold hold(this);
    // Read before the window is disabled and the button hidden, since both can take the focus
    // away. The QPointer turns null if the widget is destroyed during the waits.
    const QPointer<QWidget> had_focus =
        focusWidget() == table_spin_button_ ? layout_picture_ : focusWidget();
    setEnabled(false);
    spin_item_->setEnabled(false);
    panel_spin_button_->setEnabled(false);
    table_spin_button_->hide();

    Clock& clock = game_clock();
    double delay = kFirstFrameDelayMs;
    const qint64 t0 = clock.now_ms();
    // If the first frame failed to load, a square of 3210 twips stands in, so the position can
    // still be worked out.
    const QSize frame = wheel_frames_[0].isNull()
                            ? QSize(px(3210), px(3210))
                            : wheel_frames_[0].deviceIndependentSize().toSize();
    const PixelPoint at =
        wheel_position(twips(layout_picture_->width()), twips(layout_picture_->height()),
                       twips(frame.width()), twips(frame.height()));
    paint_wheel_frame(at);
    co_await cue(QStringLiteral("roullete"));
    // The time is checked after each wait, so at least one new frame is painted and the spin can
    // overrun kSpinMs by part of the last wait.
    do {
        // Each wait is the previous one times the growth factor, which sets the wheel's change of
        // pace. The delay keeps its fraction, and rounding applies to the wait alone, so rounding
        // errors do not build up.
        delay *= kFrameDelayGrowth;
        // The last frame is followed by frame 0.
        frame_index_ = (frame_index_ + 1) % kWheelFrames;
        paint_wheel_frame(at);
        co_await wait_ms(std::llround(delay));
    } while (clock.now_ms() - t0 < kSpinMs);
    // The spin cue is shorter than the spin and the sound service has no stop: an empty cue
    // would only sound the default tone, so none is asked for.
    layout_picture_->refresh();

    // Drawn, settled and credited in one piece, so that an end of the step later on (closing,
    // New) can neither settle twice nor pay into a fresh bankroll.
    if (!round_.stop_wheel(*services().random))
        co_return;
    // Shows the winning number and passes on any credit, then hands back the settlement for the
    // announcement below.
    const std::optional<RoundSettled> settled = render_events();
    if (!settled)
        co_return;
    // Refers into the local settlement, which lives in the coroutine's frame and so outlasts the
    // waits that follow.
    const SpinSettlement& s = settled->settlement;
    // The balance already includes the credit, because stop_wheel has paid it. Recording before
    // the message means that a step ended while the message is open has still logged its round.
    history::record_round(history_record(*settled, round_.bankroll().balance()));
    history_board_->add(settled->code);
    shared().Pending_Sound = QString::fromStdString(s.pending_cue);

    co_await message_step(QString::fromStdString(s.message), kInformationStyle);
    if (!s.after_cue.empty())
        co_await cue(QString::fromStdString(s.after_cue));
    // Brings the bankroll figure up to date now that the message has been read.
    show_bankroll();
    // The round empties itself and queues TableCleared; rendering that event runs the window's
    // clear_table, which enables the window again.
    round_.clear_table();
    render_events();
    // Has to follow the clearing, as a widget in a disabled window cannot take the focus. It is
    // left alone if another widget has gained the focus, or if the old one is gone, hidden or
    // disabled.
    if (had_focus && !focusWidget() && had_focus->isVisibleTo(this) && had_focus->isEnabled())
        had_focus->setFocus(Qt::OtherFocusReason);
}

void RouletteWindow::show_result(int code) {
    QPalette pal = result_label_->palette();
    // Green is the starting choice, so its case below has nothing to change.
    QColor back = QColor(0, 255, 0);
    QColor text = Qt::black;
    QString spoken = tr("Winning number %1, green");
    switch (colour_of(code)) {
    case NumberColour::Red:
        back = QColor(255, 0, 0);
        text = Qt::white;
        spoken = tr("Winning number %1, red");
        break;
    case NumberColour::Black:
        back = Qt::black;
        text = Qt::white;
        spoken = tr("Winning number %1, black");
        break;
    case NumberColour::Green:
        break;
    }
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    result_label_->setPalette(pal);
    const QString caption = QString::fromStdString(code_text(code));
    result_label_->setText(caption);
    // The caption shows the number alone and its colour is visual, so the accessible name says
    // both.
    result_label_->setAccessibleName(spoken.arg(caption));
    result_label_->show();
    result_label_->raise();
    // Paints at once instead of waiting for the event loop, so the number is up before the
    // settlement goes on.
    result_label_->repaint();
}

// Rendering of TableCleared, reached after a finished spin, a new game or bets taken back. The
// result label is left showing until the next bet.
void RouletteWindow::clear_table() {
    // The wheel of a spin ended early goes too.
    layout_picture_->refresh();
    clear_placed_chips();
    bet_menu_item_->setEnabled(true);
    spin_item_->setEnabled(false);
    panel_spin_button_->setEnabled(false);
    table_spin_button_->hide();
    chips().enable_top_chips();
    // The round's stakes are already empty here, so this wipes the text of every spot.
    show_stakes();
    // Undoes the disabling done by spin_step. A new game that ends a spin early gets its window
    // back here as well.
    setEnabled(true);
    update();
}

void RouletteWindow::new_game() {
    // The cleared table is rendered before the bankroll restarts, so no chip of the old game is
    // left lying beside the new balance.
    round_.new_game();
    render_events();
    restart_bankroll(false);
}

// The four options named here are turned off for this table; any other field keeps its default.
OptionsSetup RouletteWindow::options_setup() const {
    OptionsSetup setup;
    setup.automatic_betting = false;
    setup.auto_deal = false;
    setup.card_scoring = false;
    setup.poker_buttons = false;
    return setup;
}

void RouletteWindow::history_opened() {
    history_board_->load_from_history();
}

void RouletteWindow::table_closing() {
    // topLevelWidgets returns a list of its own, so closing a window inside the loop does not
    // disturb the iteration.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form41")) // the baccarat rules chart
            w->close();
}

} // namespace jkv::roulette
