/*
 * Runs the roulette window, from laying chips to paying out. Bets come from a dropped chip, a
 * double-clicked chip or the bet menu; they pass through place_bet into board_, then stake_bet
 * shows the chip and debits the bankroll, and offer_spin opens the ways to spin. start_spin
 * disables the window and runs the animation, the draw, the settlement and reset_table in one
 * call, and reset_table enables the window again. board_ holds the stakes that are settled, while
 * the chip widgets only picture them, so the two must be filled and cleared together.
 */
#include "roulette/form50.h"

#include "chips/fonts.h"
#include "chips/picture.h"
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"
#include "roulette/bet_menu.h"
#include "roulette/payoff_panel.h"
#include "roulette/settlement.h"
#include "roulette/spot_label.h"
#include "roulette/wheel.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace jkv {

using namespace roulette;

namespace {

TableDescription roulette_description() {
    TableDescription d;
    d.id = QStringLiteral("form50");
    d.caption = QStringLiteral("Roulette");
    d.icon_file = QStringLiteral("roulette.ico");
    d.other_tables = {kBlackjackItem, kBaccaratItem, kPokerItem, kSlotsItem};
    return d;
}

// The table picture lies below the window's background strip, at the foot of the client area.
constexpr int kTableTopPx = kClientHeight - 350;
// In twips of the table picture, like the spot rectangles and chip places.
constexpr int kChipTemplateLeft = 60;
constexpr int kChipTemplateTop = 4800;
const QColor kKeyYellow(255, 255, 0);

QString dollars(Money m) {
    return QString::fromStdString(m.to_text()) + QStringLiteral(" dollars");
}

} // namespace

Form50::Form50() : TableWindow(roulette_description()) {
    set_background(QStringLiteral("roulette_back.bmp"), QColor(40, 16, 8));

    table = new PictureBox(background());
    table->setObjectName(QStringLiteral("table"));
    table->setAccessibleName(QStringLiteral("Roulette layout"));
    table->setGeometry(0, kTableTopPx, 640, 350);
    {
        QPalette pal = table->palette();
        pal.setColor(QPalette::Window, QColor(8, 102, 50));
        table->setPalette(pal);
    }
    table->set_picture(load_picture(QStringLiteral("roulette_table.bmp")));
    set_felt(table);

    for (int k = 0; k < kWheelFrames; ++k)
        wheel[k] = load_picture(QStringLiteral("wheel%1.bmp").arg(k));

    // Shares its place on the table with Spin_icon: offer_spin hides this label and shows the
    // icon, start_spin hides the icon, and show_result brings the label back.
    Win_label = new QLabel(table);
    Win_label->setObjectName(QStringLiteral("Win_label"));
    Win_label->setGeometry(px_rect(8640, 3300, 675, 675));
    Win_label->setFont(table_font(QStringLiteral("Arial"), 27.75));
    Win_label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the background colour that show_result puts in its
    // palette.
    Win_label->setAutoFillBackground(true);
    Win_label->hide();

    Spin_icon = new QToolButton(table);
    Spin_icon->setObjectName(QStringLiteral("Spin_icon"));
    Spin_icon->setGeometry(px_rect(8640, 3300, 690, 690));
    // A click on the icon leaves the keyboard focus where it was.
    Spin_icon->setFocusPolicy(Qt::NoFocus);
    Spin_icon->setStyleSheet(panel_button_style());
    Spin_icon->setAccessibleName(QStringLiteral("Spin the wheel"));
    Spin_icon->setToolTip(QStringLiteral("Spin the wheel"));
    // If the icon picture does not load, the button shows a word instead of staying blank.
    if (const QPixmap icon = load_picture(QStringLiteral("spin.ico")); !icon.isNull()) {
        Spin_icon->setIcon(QIcon(icon));
        Spin_icon->setIconSize(icon.size());
    } else {
        Spin_icon->setText(QStringLiteral("Spin"));
    }
    Spin_icon->hide();
    connect(Spin_icon, &QToolButton::clicked, this, &Form50::start_spin);

    make_control_panel({900, 300, 1335, 675}, QStringLiteral("Control Panel"));
    c_Spin = Control_Panel->add_button(QStringLiteral("&Spin"), QStringLiteral("c_Spin"),
                                       {0, 300, 1335, 390});
    // Stays off, like M_Spin, until offer_spin is called after the first bet.
    c_Spin->setEnabled(false);
    connect(c_Spin, &QPushButton::clicked, this, &Form50::start_spin);
    c_bet = Control_Panel->add_button(QStringLiteral("&Bet"), QStringLiteral("c_bet"),
                                      {0, 780, 1335, 390});

    make_bankroll({1687.5, 4620}, {1500, 4470, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18, true), table);

    payoff = new PayoffPanel(background());

    // Play menu.
    bet_menu = new BetMenu([this](int spot) { menu_bet(spot); }, this);
    M_Bet = play_menu()->addMenu(bet_menu);
    M_Spin = play_menu()->addAction(QStringLiteral("&Spin Wheel"));
    M_Spin->setObjectName(QStringLiteral("M_Spin"));
    M_Spin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    M_Spin->setEnabled(false);
    connect(M_Spin, &QAction::triggered, this, &Form50::start_spin);

    // Window menu.
    M_payoffs = window_menu()->addAction(QStringLiteral("Payoffs"));
    M_payoffs->setShortcut(QKeySequence(Qt::Key_F11));
    // Also enables and raises the panel, so the command brings it to the front when it is already
    // open behind something else.
    connect(M_payoffs, &QAction::triggered, this, [this] {
        payoff->show();
        payoff->setEnabled(true);
        payoff->raise();
    });
    M_hide = window_menu()->addAction(QStringLiteral("Hide"));
    M_hide->setShortcut(QKeySequence(Qt::Key_F12));
    connect(M_hide, &QAction::triggered, payoff, &QWidget::hide);

    // The stack chips live on the table picture, the stacks at 60, 410 and 760.
    make_chip_stacks(table, {kChipTemplateLeft, kChipTemplateTop, kChipWidth, kTemplateChipHeight},
                     kChipHeight, kTemplateChipHeight);

    build_layout();
    finish_load();
    bet_menu->add_straight_items();
}

void Form50::build_layout() {
    // The layout has to be filled first: the labels are made from its spots, and the starting
    // stack heights are computed from its rectangles. Those heights must be set before the first
    // bet is placed.
    layout_ = roulette::build_layout();
    for (const Spot& s : layout_.spots()) {
        auto* label = new SpotLabel(s, table);
        bet[s.index] = label;
    }
    roulette::reset_chip_y(layout_, board_);
}

void Form50::stacks_built() {
    // The table goes behind its sibling widgets and the stake label in front of its own.
    table->lower();
    stake_label->raise();
}

// Empties both the board and the chip widgets that picture it. The stack heights are not reset
// here; reset_table does that next.
void Form50::clear_bets() {
    roulette::clear_bets(board_);
    clear_placed_chips();
}

void Form50::show_stakes() {
    const Stakes& st = board_.stakes;
    // A spot with nothing staked gets an empty text, which is how old stakes disappear after a
    // reset.
    for (auto& [index, label] : bet) {
        QStringList parts;
        if (!st.spot[index].is_zero())
            parts << dollars(st.spot[index]);
        // The three records hold 37 entries, while spot indexes go beyond that, so only number
        // spots may look into them. With a straight bet on 17 and a split 17 - 20, spot 17 lists
        // both parts and spot 20 only the split.
        if (is_number(index)) {
            if (!st.split_stake[index].is_zero())
                parts << QStringLiteral("splits ") + dollars(st.split_stake[index]);
            if (!st.corner_stake[index].is_zero())
                parts << QStringLiteral("corners ") + dollars(st.corner_stake[index]);
            if (!st.six_line_stake[index].is_zero())
                parts << QStringLiteral("six-lines ") + dollars(st.six_line_stake[index]);
        }
        label->show_stake(parts.join(QStringLiteral(", ")));
    }
}

// Shows and charges a bet that place_bet has already recorded. Call it once for each successful
// place_bet, since the bankroll is debited here and nowhere else in the placing.
void Form50::stake_bet(ChipPlace place, ChipColour colour, int height_twips, Money amount) {
    ChipWidget* chip = chips().add_placed(table, colour);
    chip->resize(px(kChipWidth), px(height_twips));
    chip->move(px_point(place.left, place.top));
    chip->raise();
    chip->show();
    debit_bankroll(amount);
}

// Runs after each bet, not just the first; repeating it does no harm and keeps the stake texts up
// to date. Hiding the last winning number makes room for the spin icon.
void Form50::offer_spin() {
    M_Spin->setEnabled(true);
    c_Spin->setEnabled(true);
    Win_label->hide();
    Spin_icon->show();
    Spin_icon->raise();
    show_stakes();
}

void Form50::chip_dropped(int k, QWidget* target, QPoint at) {
    auto* spot_label = qobject_cast<SpotLabel*>(target);
    ChipWidget* chip = chips().coin(k);
    // A drop on anything but a spot label gives a null cast, and the chip goes back.
    if (!spot_label || !chip) {
        return_chip(k);
        return;
    }
    const int s = spot_label->index();
    const Money amount = chip->value();
    // The spot and position are remembered before it is known whether the bet can be made. After a
    // refused drop a double click therefore makes no bet either, instead of repeating an older
    // one.
    last_spot = s;
    // The drop point is in twips of the label, so the chip's pixel size is converted to match.
    const ChipRect dropped =
        dropped_chip(layout_.spot(s), at.x(), at.y(), twips(chip->width()), twips(chip->height()));
    last_position = classify_drop(dropped, layout_.spot(s));
    const std::optional<ChipPlace> place =
        place_bet(board_, layout_, last_position, amount, s, kChipWidth);
    // Nothing has been recorded at this point, so giving the chip back is enough.
    if (!place) {
        return_chip(k);
        return;
    }
    stake_bet(*place, chip->colour(), chips().chip_height(), amount);
    chip_used(k);
    offer_spin();
}

// Repeats the bet of the last drop, on the same spot and position, but with the value of the chip
// that was double-clicked.
void Form50::chip_double_clicked(int k) {
    ChipWidget* chip = chips().coin(k);
    if (!chip || last_position == DropPosition::Bad)
        return;
    const Money amount = chip->value();
    const std::optional<ChipPlace> place =
        place_bet(board_, layout_, last_position, amount, last_spot, kChipWidth);
    if (!place)
        return;
    stake_bet(*place, chip->colour(), kTemplateChipHeight, amount);
    chip_used(k);
    // Lifts the spot's label back to the top of its siblings after a chip was added there.
    bet[last_spot]->raise();
    offer_spin();
}

// Places a fixed 50 dollars on the spot's own bet without using a chip from the stacks. last_spot
// and last_position are left alone, so a later double click still repeats the last drop and not
// this bet.
void Form50::menu_bet(int spot) {
    const Money amount = Money::dollars(50);
    const std::optional<ChipPlace> place =
        place_bet(board_, layout_, DropPosition::Center, amount, spot, kChipWidth);
    if (!place)
        return;
    stake_bet(*place, ChipColour::Blue, kTemplateChipHeight, amount);
    bet[spot]->raise();
    offer_spin();
}

void Form50::start_spin() {
    if (board_.placed_count() == 0 && board_.stakes.empty())
        return;
    // Keeps further bets and a second spin out while the stakes are being played. The window stays
    // disabled until reset_table, at the end of the same chain of calls.
    setEnabled(false);
    M_Spin->setEnabled(false);
    c_Spin->setEnabled(false);
    Spin_icon->hide();
    spin_wheel();
}

void Form50::paint_wheel_frame(PixelPoint at) {
    draw_transparent(table, wheel[frame_index], at.x, at.y, kKeyYellow);
}

void Form50::spin_wheel() {
    Clock& clock = game_clock();
    double delay = kFirstFrameDelayMs;
    const qint64 t0 = clock.now_ms();
    const QSize frame = wheel[0].isNull() ? QSize(214, 214) : wheel[0].size();
    const PixelPoint at = wheel_position(twips(table->width()), twips(table->height()),
                                         twips(frame.width()), twips(frame.height()));
    frame_index = random_upto(3);
    paint_wheel_frame(at);
    play_sound(QStringLiteral("roullete"));
    // The delay is multiplied before the first wait and kept as a double, so rounding for the
    // clock does not add up. Time is checked only after a wait, so at least one frame is shown
    // here and the spin can run past kSpinMs by part of the last delay.
    do {
        delay *= kFrameDelayGrowth;
        frame_index = (frame_index + 1) % kWheelFrames;
        paint_wheel_frame(at);
        clock.wait_ms(std::llround(delay), Pump::PaintOnly);
    } while (clock.now_ms() - t0 < kSpinMs);
    // The spin cue is shorter than the spin and the sound service has no stop: an empty cue
    // would only sound the default tone, so none is asked for.
    table->refresh();
    // The number is drawn after the animation and does not depend on the frame the wheel stopped
    // at.
    show_result(draw_winning_code());
}

int Form50::draw_winning_code() {
    // Each of the 38 pockets equally likely: codes 1 to 38 (37 is 0, 38 is 00).
    return random_below(38) + 1;
}

void Form50::show_result(int code) {
    QPalette pal = Win_label->palette();
    // Green is set beforehand for 0 and 00, so the Green case below has nothing to change.
    QColor back = QColor(0, 255, 0);
    QColor text = Qt::black;
    QString colour_name = QStringLiteral("green");
    switch (colour_of(code)) {
    case NumberColour::Red:
        back = QColor(255, 0, 0);
        text = Qt::white;
        colour_name = QStringLiteral("red");
        break;
    case NumberColour::Black:
        back = Qt::black;
        text = Qt::white;
        colour_name = QStringLiteral("black");
        break;
    case NumberColour::Green:
        break;
    }
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    Win_label->setPalette(pal);
    const QString caption = QString::fromStdString(code_text(code));
    Win_label->setText(caption);
    Win_label->setAccessibleName(QStringLiteral("Winning number %1, %2").arg(caption, colour_name));
    Win_label->show();
    Win_label->raise();
    // Painted at once, since settle_spin follows without a return to the event loop and its
    // message should appear with the number already visible.
    Win_label->repaint();
    // Settling must come before reset_table, which empties the stakes it reads.
    settle_spin(code);
    reset_table();
}

void Form50::settle_spin(int code) {
    // Both the bankroll and the figure on the label are read before the credit, so the settlement
    // gets the amounts from before the payout. A label text that does not parse counts as 0.
    const Money before = shared().Bankroll;
    const std::int64_t shown =
        Money::parse_leading(stake_label->text().toStdString()).value_or(Money()).floor_dollars();
    const SpinSettlement s = roulette::settle_spin(code, board_.stakes, before, shown);
    credit_bankroll(s.credit);
    shared().Pending_Sound = QString::fromStdString(s.pending_cue);
    message(QString::fromStdString(s.message), kInformationStyle);
    // Played only after message() has returned; an empty cue is skipped.
    if (!s.after_cue.empty())
        play_sound(QString::fromStdString(s.after_cue));
    show_bankroll();
}

// Used after a spin and for a new game. The board is emptied before the stack heights are reset
// and the stake texts rewritten; in another order new stacks could start too high or old stakes
// stay on the labels.
void Form50::reset_table() {
    setEnabled(false);
    clear_bets();
    roulette::reset_chip_y(layout_, board_);
    M_Bet->setEnabled(true);
    M_Spin->setEnabled(false);
    c_Spin->setEnabled(false);
    chips().enable_top_chips();
    show_stakes();
    // Ends the disabling begun in start_spin; without it the window would take no more input.
    setEnabled(true);
    update();
}

// Bets still lying on the table are removed without being credited, as the bankroll is started
// afresh right after.
void Form50::new_game() {
    reset_table();
    restart_bankroll(false);
}

void Form50::panel_dropped_on_felt(QPoint at) {
    // The table's point is taken as a point of the window.
    Control_Panel->move(px(at.x()) - Control_Panel->width() / 2,
                        px(at.y()) - Control_Panel->height() / 2);
}

OptionsSetup Form50::options_setup() const {
    OptionsSetup setup;
    setup.automatic_betting = false;
    setup.auto_deal = false;
    setup.card_scoring = false;
    setup.poker_buttons = false;
    return setup;
}

void Form50::table_closing() {
    // The class is matched by its full name as text, so no header of that form is needed here, but
    // the string has to follow if the class is renamed or moved to another namespace.
    // topLevelWidgets returns its own list, which closing a window does not change during the
    // loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("jkv::baccarat::Form41"))
            w->close();
}

} // namespace jkv
