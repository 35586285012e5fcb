/*
 * Builds the slot machine's window and runs its play from the pull to the payment. A placed wager
 * enables the pull; pull() moves the arm, draws the outcome and starts Timer1, then returns. The
 * timer's ticks move the reels in spin_tick() until they stand on their targets, and settle_play()
 * announces and credits the win and opens the machine again. The outcome travels between these
 * steps in reels.target, multiplier and win_message. From pull() to the end of settle_play(),
 * playing_ is set and the window disabled, because the waits in between let events through.
 */
#include "slots/slots_window.h"

#include "chips/fonts.h"
#include "chips/grid.h"
#include "chips/painted_shape.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/twips.h"
#include "shell/vbtext.h"
#include "slots/slots_art.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace jkv {

namespace {

TableDescription slots_description() {
    TableDescription d;
    d.id = QStringLiteral("form10");
    d.caption = QStringLiteral("Slots");
    d.icon_file = QStringLiteral("slots.ico");
    // The slot machine alone calls the poker machine a plain "poker machine".
    OtherTable poker = kPokerItem;
    poker.name = QStringLiteral("poker machine");
    d.other_tables = {kBaccaratItem, kBlackJackItem, kRouletteItem, poker};
    d.placement = ChipPlacement::Slot;
    return d;
}

// Paints the arm (base, shaft, joint, knob) from the window's shapes; lets the mouse through to
// the `arm` click area.
class ArmLayer : public QWidget {
  public:
    ArmLayer(const form10* window, QWidget* parent) : QWidget(parent), window_(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF origin = pos();
        // The shapes are in twips of the window, but the painter works in the layer's own pixels,
        // so the layer's position is subtracted. With the layer at 7800 twips, a point at 8400 is
        // drawn 600 twips in from its left edge.
        auto at = [&](double x, double y) { return QPointF(px(x), px(y)) - origin; };
        // The order is from back to front: the shaft covers the base, the joint covers the shaft,
        // and the knob is painted last over the joint.
        for (const LineShape* l : {&window_->Line1, &window_->arm2, &window_->arm1}) {
            p.setPen(QPen(QColor(128, 128, 128), l->width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(l->x1, l->y1), at(l->x2, l->y2));
        }
        const CircleShape& k = window_->knob;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(at(k.left, k.top), QSizeF(px(k.width), px(k.height))));
    }

  private:
    const form10* window_;
};

} // namespace

form10::form10() : TableWindow(slots_description()) {
    build_controls();
    build_menus();
    build_grid();

    // Only prepared here. pull() starts it and replaces the interval with 1 ms.
    Timer1 = game_clock().make_timer(this);
    Timer1->set_interval(15);
    connect(Timer1.get(), &GameTimer::timeout, this, &form10::spin_tick);
    // Keeps a win's chips in the tray for three seconds; settle_play() starts it and waits for it
    // to run out.
    well_timer = game_clock().make_timer(this);
    well_timer->set_interval(3000);
    well_timer->set_single_shot(true);

    // The shared load steps: sound item and Sound_Active, control panel, bankroll, chip stacks.
    finish_load();
    // Must come before the start positions are drawn below, or they would not depend on the new
    // seed.
    reseed_random();
    // Later siblings lie above earlier ones, so the arm is lifted again over the widgets the load
    // steps added.
    arm_layer_->raise();
    play_sound(QStringLiteral("jingle2"));
    for (int& p : reels.pos)
        p = slot_machine::start_position(random_upto(13));
    show_reels();
    bring_to_front();
}

form10::~form10() = default;

void form10::build_controls() {
    set_background(QStringLiteral("slots_cabinet.bmp"), Qt::white);
    Picture* back = background();
    back->set_fallback(slot_machine::paint_cabinet);
    back->on_click = [this] { hide_payoffs(); };

    // Reel window: the lower boxes overlap the upper ones by one pixel.
    slots_h = new QWidget(back);
    slots_h->setObjectName(QStringLiteral("slots_h"));
    slots_h->setAutoFillBackground(true);
    QPalette grey = slots_h->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    slots_h->setPalette(grey);
    const int box_h = px(540);
    // The boxes fill 2340 of the 2370 twips across and 2 * box_h - 1 rows down, so a thin grey
    // edge remains at the right and at the bottom.
    slots_h->setGeometry(px(3850), px(1585), px(2370), 2 * box_h + 1);
    // Indexed by box number from 1, so the first entry is unused. Odd numbers are upper boxes and
    // even ones the box below: right reel, then middle, then left.
    const double lefts[7] = {0, 1560, 1560, 780, 780, 0, 0};
    const QPixmap strip = slot_machine::reel_strip();
    // Multiplying before dividing keeps rounding from adding up over the cells. In a strip 400
    // high with 16 cells, cell 3 starts at row 75.
    for (int c = 0; c < slot_machine::kStripCells; ++c)
        reel_cells_[c] = strip.copy(0, c * strip.height() / slot_machine::kStripCells,
                                    strip.width(), strip.height() / slot_machine::kStripCells);
    for (int i = 1; i <= 6; ++i) {
        slot[i] = new Picture(slots_h);
        slot[i]->setObjectName(QStringLiteral("slot(%1)").arg(i));
        const int top = i % 2 == 1 ? 0 : box_h - 1;
        slot[i]->setGeometry(px(lefts[i]), top, px(780), box_h);
        slot[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Cutting each cell once and showing it keeps later showing quick.
    for (const QPixmap& cell : reel_cells_)
        slot[1]->set_picture(cell);

    // The rounded frame around the payoff picture.
    Shape1 = new PaintedShape(ShapeStyle::rounded_rectangle(8, QColor(), QColor(128, 128, 128), 3),
                              back);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(px_rect(3780, 705, 3535, 740));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1 = new Picture(back);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px_rect(3840, 750, 3450, 660));
    Image1->set_picture(slot_machine::payoff_sign());
    Image1->setAccessibleName(QStringLiteral("Payoff table"));
    Image1->on_click = [this] { show_payoffs(); };

    bet = new QLabel(QStringLiteral(" "), back);
    bet->setObjectName(QStringLiteral("bet"));
    bet->setGeometry(px_rect(4530, 0, 870, 675));
    bet_target = new PaintedShape(ShapeStyle::oval(QColor(0, 255, 0)), back);
    bet_target->setObjectName(QStringLiteral("bet_target"));
    bet_target->setGeometry(px_rect(4695, 45, 570, 540));

    wager = new QLabel(back);
    wager->setObjectName(QStringLiteral("wager"));
    wager->setGeometry(px_rect(6555, 2370, 450, 225));
    wager->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wager->setFont(table_font(QStringLiteral("Times New Roman"), 9));

    arm_layer_ = new ArmLayer(this, back);
    arm_layer_->setGeometry(px_rect(7800, 2700, 1300, 3200));
    arm = new Picture(back);
    arm->setObjectName(QStringLiteral("arm"));
    arm->setGeometry(px_rect(8340, 2745, 660, 915));
    arm->setAccessibleName(QStringLiteral("Arm"));
    // The arm, the button and the menu item all start disabled, since nothing has been wagered
    // yet. Later changes go through set_pull_enabled(), which keeps the three in step.
    arm->setEnabled(false);
    arm->on_click = [this] { pull(); };

    well = new QLabel(back);
    well->setObjectName(QStringLiteral("well"));
    well->setGeometry(px_rect(4275, 5970, 1845, 420));
    well->setAccessibleName(QStringLiteral("Coin tray"));

    make_bankroll({1425, 6090}, {1335, 5850, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18));
    make_chip_stacks(back, {135, 6165, 480, 480}, 375);

    make_control_panel({480, 780, 1695, 615}, QStringLiteral(" Control Panel"));
    c_bet = Control_Panel->add_button(QStringLiteral("&Bet"), QStringLiteral("c_bet"),
                                      {0, 240, 855, 375});
    c_pull = Control_Panel->add_button(QStringLiteral("&Pull"), QStringLiteral("c_pull"),
                                       {840, 240, 855, 375});
    c_pull->setEnabled(false);
    connect(c_bet, &QPushButton::clicked, this, &form10::bet_command);
    connect(c_pull, &QPushButton::clicked, this, &form10::pull);

    add_wager_area(bet, wager, QString(), QStringLiteral("Coin slot wager"));
    set_drop_markers({bet_target});
}

void form10::build_menus() {
    // The menu items lead to the same methods as the panel buttons, so an item and its button must
    // be enabled and disabled together.
    M_Bet = play_menu()->addAction(QStringLiteral("&Bet"));
    M_Bet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(M_Bet, &QAction::triggered, this, &form10::bet_command);
    Pull = play_menu()->addAction(QStringLiteral("&Pull"));
    Pull->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Pull->setEnabled(false);
    connect(Pull, &QAction::triggered, this, &form10::pull);

    payoffs_item = window_menu()->addAction(QStringLiteral("Slot Machine Payoffs"));
    payoffs_item->setShortcut(QKeySequence(Qt::Key_F11));
    connect(payoffs_item, &QAction::triggered, this, &form10::show_payoffs);
    hide_item = window_menu()->addAction(QStringLiteral("Hide"));
    hide_item->setShortcut(QKeySequence(Qt::Key_F12));
    connect(hide_item, &QAction::triggered, this, &form10::hide_payoffs);
}

namespace {
// Hides the payoff table on any press on it.
class HideOnPress : public QObject {
  public:
    HideOnPress(form10* window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            window_->hide_payoffs();
            // Returning true uses up the press, so the table does not also react to it. Other
            // events go on to the viewport.
            return true;
        }
        return false;
    }

  private:
    form10* window_;
};
} // namespace

void form10::build_grid() {
    grid = make_read_only_grid(6, 9, background());
    grid->setObjectName(QStringLiteral("grid"));
    grid->setAccessibleName(QStringLiteral("Slot machine payoffs"));
    // A provisional place; show_payoffs() works out the real size and position before the grid is
    // seen.
    grid->setGeometry(px_rect(8880, 3795, 495, 1815));
    grid->setFont(table_font(QStringLiteral("Times New Roman"), 18));
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    grid->setPalette(pal);
    // The filter sits on the viewport because a scrolling widget receives its mouse presses there.
    // The grid is the filter's parent and deletes it.
    grid->viewport()->installEventFilter(new HideOnPress(this, grid));
    grid->hide();
}

void form10::show_payoffs() {
    using namespace slot_machine;
    // picture_of() cuts from this member, so it must be filled before the first cell is made.
    payoff_strip_ = payoff_strip();
    auto picture_of = [&](int code) {
        // Gives the symbol's index in kPayoffRows. A code not named here gets the last row, the
        // bar.
        const int which = code == kLemon      ? 0
                          : code == kBell     ? 1
                          : code == kCherries ? 2
                          : code == kOrange   ? 3
                          : code == kPlum     ? 4
                                              : 5;
        return payoff_strip_.copy(0, kPayoffRows[which], payoff_strip_.width(), kPayoffCellHeight);
    };
    const int cell = px(750);
    for (int c = 0; c < 9; ++c)
        grid->setColumnWidth(c, cell);
    for (int r = 0; r < 6; ++r)
        grid->setRowHeight(r, cell);
    grid->clearContents();
    auto put_picture = [&](int row, int col, int code) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(picture_of(code));
        // Lets a press on a picture reach the viewport below, where the filter hides the table.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAccessibleName(QString::fromStdString(cell_symbol(code)));
        // The table takes ownership of the label, as it does of the item in put_number(), and
        // deletes what it replaces, so showing the chart repeatedly does not pile up widgets.
        grid->setCellWidget(row, col, label);
    };
    auto put_number = [&](int row, int col, int n) {
        auto* item = new QTableWidgetItem(QString::number(n));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, col, item);
    };
    // The chart in two halves: the left one in columns 0 to 3, the right one in 5 to 8.
    const std::vector<ChartEntry> chart = payoff_chart();
    // Rounds up, so an odd count puts the extra entry on the left. With 11 entries half is 6, and
    // entry 7 goes to row 1 of the right half. Column 4 stays empty as the gap.
    const int half = static_cast<int>(chart.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(chart.size()); ++i) {
        const int row = i % half;
        const int first_column = i < half ? 0 : 5;
        // A symbol of 0 leaves its cell empty; the others keep their columns and the payment stays
        // in the fourth.
        for (int c = 0; c < 3; ++c)
            if (chart[i].symbols[c] != 0)
                put_picture(row, first_column + c, chart[i].symbols[c]);
        put_number(row, first_column + 3, chart[i].pays);
    }
    // The table's size and place, in twips of the 640 x 480 window.
    const double row0 = twips(grid->rowHeight(0));
    const double col0 = twips(grid->columnWidth(0));
    const double height = 5 * row0 + 20 * grid->rowCount();
    const double width = col0 * grid->columnCount() + grid->columnCount();
    const double window_w = 640 * kTwipsPerPixel;
    const double window_h = 480 * kTwipsPerPixel;
    // Centred across the window, with three quarters of the free height above the table and one
    // quarter below.
    grid->setGeometry(px_rect((window_w - width) / 2, 3 * (window_h - height) / 4, width, height));
    // Brings the table over the reels and any chips that were added after it.
    grid->raise();
    grid->show();
}

void form10::hide_payoffs() {
    grid->hide();
}

void form10::show_reels() {
    // Right reel: boxes 1 and 2; middle: 3 and 4; left: 5 and 6.
    const int upper[3] = {5, 3, 1}; // left, middle, right
    const char* names[3] = {"Left reel, ", "Middle reel, ", "Right reel, "};
    for (int r = 0; r < 3; ++r) {
        const int p = reels.pos[r];
        const int u = upper[r];
        slot[u]->set_picture(
            reel_cells_[((p % slot_machine::kStripCells) + slot_machine::kStripCells) %
                        slot_machine::kStripCells]);
        slot[u + 1]->set_picture(reel_cells_[(p + 1) % slot_machine::kStripCells]);
        const QString name =
            QLatin1String(names[r]) + QString::fromStdString(slot_machine::reel_view(p));
        slot[u]->setAccessibleName(name);
        slot[u + 1]->setAccessibleName(name);
    }
}

void form10::set_pull_enabled(bool enabled) {
    Pull->setEnabled(enabled);
    c_pull->setEnabled(enabled);
    arm->setEnabled(enabled);
}

void form10::bet_command() {
    wager_prompt(coin_slot(), QString::fromStdString(wager_prompt_text(" the SLOT or")));
}

void form10::wager_placed(WagerArea&, WagerSource how) {
    if (how == WagerSource::Drag)
        wager->raise();
    // However the wager was made, it allows the pull. Nothing else in this code enables the pull
    // controls again after a play.
    set_pull_enabled(true);
}

OptionsSetup form10::options_setup() const {
    OptionsSetup s;
    s.auto_deal = false;
    return s;
}

// The pull controls are left as they were, so a pull that was allowed stays allowed with an empty
// slot; its win is then 0 whatever the outcome.
void form10::new_game() {
    clear_placed_chips();
    coin_slot().clear();
    M_Bet->setEnabled(true);
    c_bet->setEnabled(true);
    multiplier = 0;
    restart_bankroll(true);
}

void form10::move_arm(double step) {
    arm1.y1 += step;
    arm1.y2 += step;
    // Only the upper end of the shaft moves. The lower end stays at the base, so the shaft gets
    // shorter as the arm comes down and longer again with a negative step.
    arm2.y1 += step;
    knob.top += step;
    // This only schedules a paint, so steps made one straight after another appear as a single
    // movement.
    arm_layer_->update();
}

void form10::draw_outcome() {
    const int r = random_upto(slot_machine::kOutcomeDraw);
    const int n = slot_machine::second_draw_range(r);
    // k counts from 1; 0 tells draw_outcome() that the first draw needed no second one.
    const int k = n > 0 ? random_upto(n) + 1 : 0;
    const slot_machine::Outcome o = slot_machine::draw_outcome(r, k);
    reels.target = o.target;
    multiplier = o.multiplier;
    win_message = o.message;
    // A losing row has no cue and leaves a sound that is already pending untouched.
    if (!o.cue.empty())
        shared().Pending_Sound = QString::fromStdString(o.cue);
}

void form10::pull() {
    if (playing_)
        return;
    // Set before anything that can let events through, so a second call arriving during the play
    // returns at once.
    playing_ = true;
    setEnabled(false);
    M_Bet->setEnabled(false);
    c_bet->setEnabled(false);
    set_pull_enabled(false);
    play_sound(QStringLiteral("pullarm"));

    // Twelve steps of a sixteenth take the knob three quarters of the way to the shaft's lower
    // end. With arm2.y2 at 5395 and knob.top at 2910 the step is 155. Whole steps also bring the
    // arm back to exactly where it started.
    const double step = std::nearbyint((arm2.y2 - knob.top) / 16);
    const qint64 t0 = game_clock().now_ms();
    for (int i = 0; i < 12; ++i)
        move_arm(step);
    // The hold lets paint through, no input; it ends early if the clock went back.
    game_clock().wait_until(
        [t0] {
            const qint64 now = game_clock().now_ms();
            // Without the second test, a clock set back by an hour would hold the arm down for an
            // hour longer.
            return now >= t0 + 2150 || now < t0;
        },
        Pump::PaintOnly);
    for (int i = 0; i < 12; ++i)
        move_arm(-step);

    Timer1->set_interval(1);
    reels.spin_speed = 1;
    // The targets must be set before the timer starts, because the ticks run the reels towards
    // them.
    draw_outcome();
    Timer1->start();
}

void form10::spin_tick() {
    // The start delays are drawn once per play, for the right, middle and left reel in that order.
    if (slot_machine::first_tick(reels))
        for (int r : {slot_machine::kRight, slot_machine::kMiddle, slot_machine::kLeft})
            reels.delay[r] = random_upto(5);
    // Taken before the step, so the step that ends the run-up still sets its interval. Later ticks
    // keep that last interval.
    const bool run_up = reels.spin_speed < slot_machine::kRunUpEnd;
    const bool stopped = slot_machine::spin_step(reels);
    if (run_up)
        Timer1->set_interval(slot_machine::tick_interval(reels.spin_speed));
    show_reels();
    if (stopped) {
        // settle_play() lets events through while it waits, so a timer still running would call
        // this method again in the middle of the settlement.
        Timer1->stop();
        // Paints at once rather than later, so the final row is on screen before a win is
        // announced.
        slots_h->repaint();
        settle_play();
    }
}

void form10::settle_play() {
    // Taken while the coin slot still holds the stake, which is cleared further down. A stake of
    // 25 with multiplier 20 gives 500; a multiplier of 0 means a loss.
    const Money win = coin_slot().amount() * multiplier;
    const bool sound_on = shared().Sound_Active != 0;
    if (!win.is_zero()) {
        message(QString::fromStdString(slot_machine::win_text(win_message, str_money(win))),
                kExclamationStyle);
        play_sound(multiplier >= 8 ? QStringLiteral("jingle2") : QStringLiteral("jingle1"));
        // Started only when sound is on. With sound off, or after a loss, the last wait below
        // finds the timer idle and ends at once.
        if (sound_on)
            well_timer->start();
    }

    // The coin tray pile is for show: its value need not equal the win.
    Money remaining = win;
    int last = 0;
    // Stops when less than 10 dollars is left or a chip's index passes 133, which limits the pile
    // for a large win. The last chip may be worth more than the rest; remaining then goes below
    // zero and ends the loop.
    while (remaining >= Money::dollars(10) && last <= 133) {
        const int c = random_upto(2);
        const ChipColour colour = c == 0   ? ChipColour::Blue
                                  : c == 1 ? ChipColour::Red
                                           : ChipColour::White;
        ChipWidget* chip = chips().add_placed(background(), colour);
        last = chip->index();
        remaining -= chip_value(colour);
        // Drawn in separate statements because C++ does not fix the order in which call arguments
        // are evaluated; this way the first number always goes to x.
        const double r1 = services().random->next();
        const double r2 = services().random->next();
        chip->move(px_point(twips(well->x()) + r1 * twips(well->width()),
                            twips(well->y()) + r2 * twips(well->height())));
        // A child added to a window already on screen stays hidden until it is shown.
        chip->show();
        chip->raise();
    }

    // The waits overlap in part: the one-second pause starts once the message is closed, while the
    // tray timer has been running since the announcement. The chips and the stake stay in view
    // until all of them are over.
    wait_for_message_closed();
    if (win > Money())
        pause_ms(1000);
    game_clock().wait_until([this] { return !well_timer->is_active(); }, Pump::All);

    clear_placed_chips();
    coin_slot().clear();
    credit_bankroll(win);
    M_Bet->setEnabled(true);
    c_bet->setEnabled(true);
    multiplier = 0;

    // Comes after the coin slot is cleared, or the new wager would be wiped out with the old one.
    place_auto_wager(coin_slot());
    setEnabled(true);
    // Dropped last, so a pull() that arrives while the next wager is being placed is still
    // refused.
    playing_ = false;
}

} // namespace jkv
