// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/slot_machine_window.h"
#include "history/recorder.h"
#include "slots/history_record.h"

#include "chips/fonts.h"
#include "chips/grid.h"
#include "chips/painted_shape.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "odds/true_return.h"
#include "shell/message.h"
#include "shell/number_display.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"
#include "slots/slots_art.h"
#include "slots/slots_layout.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace jkv::slot_machine {

namespace {

// Starts from the registered entry, so register_slots_table() must have run before a window is
// made. What belongs to this table alone is then filled in.
TableDescription slots_description() {
    TableDescription d = registered_table(QStringLiteral("form10"));
    d.icon_file = QStringLiteral("slots.ico");
    d.first_pictures = {QStringLiteral("slots_cabinet.bmp"), QStringLiteral("slots_reels.bmp"),
                        QStringLiteral("slots_sign.bmp")};
    d.placement = ChipPlacement::Slot;
    return d;
}

// Paints the arm (base, shaft, joint, knob) pulled down by `drop` twips; lets the mouse through
// to the `arm` click area.
class ArmLayer : public QWidget {
  public:
    // The shapes are referenced, not copied: drop_arm() changes them in the window and then needs
    // only an update() of this layer.
    ArmLayer(const ArmShapes& arm, QWidget* parent) : QWidget(parent), arm_(arm) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes are given in the parent's coordinates, so the layer's own position is taken
        // off. At 100 % the layer starts at pixel 520, and a point at 8340 twips (pixel 556) is
        // drawn at 36.
        const QPointF origin = pos();
        auto at = [&](double x, double y) { return QPointF(px(x), px(y)) - origin; };
        for (const LineShape* l : {&arm_.base, &arm_.shaft, &arm_.joint}) {
            p.setPen(QPen(QColor(128, 128, 128), px_line(l->width), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(l->x1, l->y1), at(l->x2, l->y2));
        }
        // Drawn last, so that the knob covers the end of the shaft.
        const CircleShape& k = arm_.knob;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(at(k.left, k.top), QSizeF(px(k.width), px(k.height))));
    }

  private:
    const ArmShapes& arm_;
};

// Hides the payoff table on any press on it.
class HideOnPress : public QObject {
  public:
    // The parent is the widget being watched, which thus owns its filter and deletes it.
    HideOnPress(SlotMachineWindow* window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            window_->hide_payoffs();
            // The press ends here and does not reach the widget; other events pass through.
            return true;
        }
        return false;
    }

  private:
    SlotMachineWindow* window_;
};

QString text_of(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

SlotMachineWindow::SlotMachineWindow(Player& player)
    : TableWindow(slots_description(), player),
      round_(*services().random, player.bankroll, wager_record()) {
    // The controls come first: the menus' commands, finish_load() and the first render() all work
    // on a window that has them.
    build_controls();
    build_menus();

    // The shared load steps: sound item and Sound_Active, control panel, bankroll, chip stacks.
    finish_load();
    reseed_random();
    // Lifts the drawing above the siblings made after it. The click area beneath still gets the
    // mouse, because the layer lets it through.
    arm_layer_->raise();
    // Kept in a member so that the task outlives this constructor, which does not wait for the
    // sound.
    opening_cue_ = cue(QStringLiteral("jingle2"));
    opening_cue_.start();
    // The round changes its own state and reports it as events; the render() that follows takes
    // them and brings them to the screen.
    round_.draw_start_positions();
    render();
    bring_to_front();
}

SlotMachineWindow::~SlotMachineWindow() {
    // No frame of a step may outlive the controls it uses.
    cancel_step();
}

// Siblings made later lie above earlier ones, so the order of creation here is also the stacking
// order until something is raised. Pull's button and the arm start disabled, and
// show_allowed_commands() opens them when the round can pull.
void SlotMachineWindow::build_controls() {
    set_background(QStringLiteral("slots_cabinet.bmp"), Qt::white);
    Picture* back = background();
    back->set_fallback(paint_cabinet);
    // A click on the cabinet that no other control takes puts the payoff chart away.
    back->on_click = [this] { hide_payoffs(); };

    build_reels();

    // The rounded frame around the payoff picture.
    payoff_frame_ = new PaintedShape(
        ShapeStyle::rounded_rectangle(8, QColor(), QColor(128, 128, 128), 3), back);
    payoff_frame_->setObjectName(QStringLiteral("Shape1"));
    payoff_frame_->setGeometry(px_rect(3780, 705, 3535, 740));
    // Without this the frame would take presses meant for what lies behind it.
    payoff_frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    payoff_picture_ = new Picture(back);
    payoff_picture_->setObjectName(QStringLiteral("Image1"));
    payoff_picture_->setGeometry(px_rect(3840, 750, 3450, 660));
    payoff_picture_->set_picture(payoff_sign());
    payoff_picture_->setAccessibleName(tr("Payoff table"));
    payoff_picture_->on_click = [this] { show_payoffs(); };

    coin_slot_target_ = new QLabel(QStringLiteral(" "), back);
    coin_slot_target_->setObjectName(QStringLiteral("bet"));
    coin_slot_target_->setGeometry(px_rect(4530, 0, 870, 675));
    drop_marker_ = new PaintedShape(ShapeStyle::oval(QColor(0, 255, 0)), back);
    drop_marker_->setObjectName(QStringLiteral("bet_target"));
    drop_marker_->setGeometry(px_rect(4695, 45, 570, 540));

    wager_display_ = new QLabel(back);
    wager_display_->setObjectName(QStringLiteral("wager"));
    wager_display_->setGeometry(
        px_rect(kWagerDisplay.left, kWagerDisplay.top, kWagerDisplay.width, kWagerDisplay.height));
    wager_display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wager_display_->setFont(table_font(QStringLiteral("Times New Roman"), 9));

    arm_layer_ = new ArmLayer(arm_, back);
    arm_layer_->setObjectName(QStringLiteral("arm_drawing"));
    arm_layer_->setGeometry(px_rect(7800, 2700, 1300, 3200));
    arm_area_ = new Picture(back);
    arm_area_->setObjectName(QStringLiteral("arm"));
    arm_area_->setGeometry(px_rect(8340, 2745, 660, 915));
    arm_area_->setAccessibleName(tr("Arm"));
    arm_area_->setEnabled(false);
    arm_area_->on_click = [this] { pull(); };

    coin_tray_ = new QLabel(back);
    coin_tray_->setObjectName(QStringLiteral("well"));
    coin_tray_->setGeometry(px_rect(4275, 5970, 1845, 420));
    coin_tray_->setAccessibleName(tr("Coin tray"));

    make_bankroll({1425, 6090}, {1335, 5850, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18));
    make_chip_stacks(back, {135, 6165, 480, 480}, 375);

    make_control_panel({480, 780, 1695, 615}, tr(" Control Panel"));
    bet_button_ =
        control_panel()->add_button(tr("&Bet"), QStringLiteral("c_bet"), {0, 240, 855, 375});
    pull_button_ =
        control_panel()->add_button(tr("&Pull"), QStringLiteral("c_pull"), {840, 240, 855, 375});
    pull_button_->setEnabled(false);
    // The same step as the Bet menu command, so both ways of betting behave alike.
    connect(bet_button_, &QPushButton::clicked, this, [this] { start_step(typed_wager()); });
    connect(pull_button_, &QPushButton::clicked, this, &SlotMachineWindow::pull);

    add_wager_area(coin_slot_target_, wager_display_, QString(), tr("Coin slot wager"));
    set_drop_markers({drop_marker_});
}

void SlotMachineWindow::build_reels() {
    // Reel window: the lower boxes overlap the upper ones by one pixel.
    reel_window_ = new QWidget(background());
    reel_window_->setObjectName(QStringLiteral("slots_h"));
    reel_window_->setAutoFillBackground(true);
    QPalette grey = reel_window_->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    reel_window_->setPalette(grey);
    // Rounded once and used for both rows, so that the boxes fit at each table size. At 100 % it
    // is 36: the lower boxes start at 35 and the window is 73 high.
    const int box_h = px(540);
    reel_window_->setGeometry(px(3850), px(1585), px(2370), 2 * box_h + 1);
    spoken_result_ = new SpokenLine(background());
    const QPixmap strip = reel_strip();
    // Multiplying before dividing keeps the rounding from adding up from cell to cell: a strip 300
    // high would be cut at 0, 18, 37 and 56, not at 0, 18, 36 and 54.
    for (int c = 0; c < kStripCells; ++c)
        reel_cells_[c] = strip.copy(0, c * strip.height() / kStripCells, strip.width(),
                                    strip.height() / kStripCells);
    // The boxes come in pairs, upper then lower, and run from the right reel to the left: 0 and 1
    // are the right reel, 4 and 5 the left. show_reels() depends on this order.
    const double lefts[6] = {1560, 1560, 780, 780, 0, 0};
    for (int i = 0; i < 6; ++i) {
        auto* box = new Picture(reel_window_);
        box->setObjectName(QStringLiteral("slot(%1)").arg(i + 1));
        const int top = i % 2 == 0 ? 0 : box_h - 1;
        box->setGeometry(px(lefts[i]), top, px(780), box_h);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        reel_boxes_[i] = box;
    }
    // Cutting each cell once and showing it keeps later showing quick.
    for (const QPixmap& cell : reel_cells_)
        reel_boxes_[0]->set_picture(cell);
}

void SlotMachineWindow::build_menus() {
    // The items are kept in members, so that show_allowed_commands() can switch them together with
    // the buttons.
    bet_item_ = add_command(play_menu(), tr("&Bet"), QKeySequence(Qt::CTRL | Qt::Key_B),
                            [this] { start_step(typed_wager()); });
    bet_item_->setObjectName(QStringLiteral("M_Bet"));
    pull_item_ = add_command(
        play_menu(), tr("&Pull"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { pull(); }, false);
    pull_item_->setObjectName(QStringLiteral("Pull"));

    add_command(window_menu(), tr("Slot Machine Payoffs"), QKeySequence(Qt::Key_F11),
                [this] { show_payoffs(); });
    add_command(window_menu(), tr("Hide"), QKeySequence(Qt::Key_F12), [this] { hide_payoffs(); });
}

void SlotMachineWindow::build_grid() {
    // Made once and reused. Until then the pointer is null, which hide_payoffs() takes as nothing
    // to hide.
    if (payoff_grid_)
        return;
    payoff_grid_ = make_read_only_grid(6, 9, background());
    payoff_grid_->setObjectName(QStringLiteral("grid"));
    payoff_grid_->setAccessibleName(tr("Slot machine payoffs"));
    // A first place only: show_payoffs() works out the size and position on each showing.
    payoff_grid_->setGeometry(px_rect(8880, 3795, 495, 1815));
    payoff_grid_->setFont(table_font(QStringLiteral("Times New Roman"), 18));
    QPalette pal = payoff_grid_->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    payoff_grid_->setPalette(pal);
    // The filter sits on the viewport, because a table view receives the presses on its cells
    // there and not on itself.
    payoff_grid_->viewport()->installEventFilter(new HideOnPress(this, payoff_grid_));
    payoff_grid_->hide();

    // The figures are worked out when the grid is made, and the text is not changed afterwards.
    const odds::SlotOdds odds = odds::slot_odds();
    payoff_odds_ = new QLabel(tr("The machine returns %1 % of the wagers (stake included),\n"
                                 "and %2 % of the pulls win")
                                  .arg(display_decimal(100 * odds.expected_return(), 2))
                                  .arg(display_decimal(100 * odds.hit_frequency(), 2)),
                              background());
    payoff_odds_->setObjectName(QStringLiteral("payoff_odds"));
    payoff_odds_->setAccessibleName(payoff_odds_->text());
    payoff_odds_->setAlignment(Qt::AlignCenter);
    payoff_odds_->setWordWrap(true);
    payoff_odds_->setFont(table_font(QStringLiteral("Times New Roman"), 12, true));
    payoff_odds_->setAutoFillBackground(true);
    payoff_odds_->setPalette(pal);
    payoff_odds_->installEventFilter(new HideOnPress(this, payoff_odds_));
    payoff_odds_->hide();
}

void SlotMachineWindow::show_payoffs() {
    // Hidden until asked for, the chart is made then and not before the table's first frame.
    build_grid();
    payoff_strip_ = payoff_strip();
    auto picture_of = [&](int code) {
        // The payoff strip has an order of its own, so the symbol code is turned into an index of
        // kPayoffRows. A code not named here, as kBar, takes the last one.
        const int which = code == kLemon      ? 0
                          : code == kBell     ? 1
                          : code == kCherries ? 2
                          : code == kOrange   ? 3
                          : code == kPlum     ? 4
                                              : 5;
        return picture_cell(payoff_strip_, QRect(0, kPayoffRows[which], 50, kPayoffCellHeight));
    };
    QTableWidget* grid = payoff_grid_;
    const int cell = px(750);
    for (int c = 0; c < 9; ++c)
        grid->setColumnWidth(c, cell);
    for (int r = 0; r < 6; ++r)
        grid->setRowHeight(r, cell);
    // The grid is filled anew on each showing, so the numbers of the last one go first.
    grid->clearContents();
    auto put_picture = [&](int row, int col, int code) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(picture_of(code));
        // Lets a press on a picture reach the viewport, where HideOnPress sees it and hides the
        // chart.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAccessibleName(
            QCoreApplication::translate("SlotSymbol", cell_symbol(code).c_str()));
        // The grid takes ownership of the label and deletes the one it replaces.
        grid->setCellWidget(row, col, label);
    };
    auto put_number = [&](int row, int col, int n) {
        auto* item = new QTableWidgetItem(display_integer(n));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, col, item);
    };
    // The chart in two halves: the left one in columns 0 to 3, the right one in 5 to 8.
    const std::vector<ChartEntry> chart = payoff_chart();
    // Rounded up, so that an odd entry would go to the left half. Ten entries give 5: entry 7
    // lands in row 2 from column 5 on. Column 4 stays empty between the halves.
    const int half = static_cast<int>(chart.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(chart.size()); ++i) {
        const int row = i % half;
        const int first_column = i < half ? 0 : 5;
        // A 0 stands for any symbol, and its cell stays empty.
        for (int c = 0; c < 3; ++c)
            if (chart[i].symbols[c] != 0)
                put_picture(row, first_column + c, chart[i].symbols[c]);
        put_number(row, first_column + 3, chart[i].pays);
    }
    // The table's size and place, in twips of the 640 x 480 window.
    const double row0 = twips(grid->rowHeight(0));
    const double col0 = twips(grid->columnWidth(0));
    // Height for five rows, as many as ten entries fill, with a small margin. At 100 % this gives
    // 3870 by 6759 twips.
    const double height = 5 * row0 + 20 * grid->rowCount();
    const double width = col0 * grid->columnCount() + grid->columnCount();
    const double window_w = 640 * kTwipsPerPixel;
    const double window_h = 480 * kTwipsPerPixel;
    // Centred from side to side, with three quarters of the free height above the chart: (7200 -
    // 3870) * 3 / 4 puts its top at 2497.5 twips.
    grid->setGeometry(px_rect((window_w - width) / 2, 3 * (window_h - height) / 4, width, height));
    // The text wraps, so its width has to be settled before its height can be asked for.
    payoff_odds_->setFixedWidth(grid->width());
    const int odds_height = payoff_odds_->heightForWidth(grid->width()) + px_line(6);
    // The chart and its figures end above the bankroll, which stays readable.
    const int lowest_top = bankroll_figure()->y() - px_line(4) - odds_height - grid->height();
    // Moves the chart up when it would reach too low, never down, and not past the window's top
    // edge.
    grid->move(grid->x(), std::max(0, std::min(grid->y(), lowest_top)));
    grid->raise();
    grid->show();
    // QRect::bottom() is the last row of pixels inside the rectangle, so one more puts the figures
    // directly under the grid.
    payoff_odds_->setGeometry(grid->x(), grid->geometry().bottom() + 1, grid->width(), odds_height);
    payoff_odds_->raise();
    payoff_odds_->show();
}

void SlotMachineWindow::hide_payoffs() {
    // The chart may never have been asked for; the cabinet's click handler calls this all the
    // same.
    if (!payoff_grid_)
        return;
    payoff_grid_->hide();
    payoff_odds_->hide();
}

void SlotMachineWindow::show_reels(const std::array<int, 3>& positions) {
    // The upper box of the left, middle and right reel: `slot`(5), (3) and (1).
    const int upper[3] = {4, 2, 0};
    const QString names[3] = {tr("Left reel, %1"), tr("Middle reel, %1"), tr("Right reel, %1")};
    for (int r = 0; r < 3; ++r) {
        // A position is the strip cell in the upper box, and the next cell goes below it. At 4 the
        // boxes show the two halves of the bell; at 5 the lower half of the bell stands over the
        // upper half of the cherries.
        const int p = positions[r];
        Picture* top = reel_boxes_[upper[r]];
        Picture* bottom = reel_boxes_[upper[r] + 1];
        top->set_picture(reel_cells_[((p % kStripCells) + kStripCells) % kStripCells]);
        bottom->set_picture(reel_cells_[(p + 1) % kStripCells]);
        // The reel's two boxes are one object to the reader: the lower, unnamed, is left out.
        top->setAccessibleName(names[r].arg(text_of(reel_view(p))));
    }
}

// The round never touches the screen itself: it queues events, and this method takes them and
// handles them in their order. It has to be called after each change of the round, or the window
// lags behind.
void SlotMachineWindow::render() {
    for (SlotEvent& event : round_.take_events())
        std::visit(
            [this](auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, StakeChanged>) {
                    // A stake of nothing clears the wager area instead of showing a zero amount.
                    if (e.stake.is_zero())
                        coin_slot().clear();
                    else
                        coin_slot().set_amount(e.stake);
                } else if constexpr (std::is_same_v<E, OutcomeDrawn>) {
                    // An empty cue leaves the pending sound as it is.
                    if (!e.cue.empty())
                        shared().Pending_Sound = text_of(e.cue);
                } else if constexpr (std::is_same_v<E, ReelsMoved>) {
                    show_reels(e.positions);
                } else if constexpr (std::is_same_v<E, ReelsStopped>) {
                    // Kept for play(), which hands it to settle_play() once the spinning loop is
                    // over.
                    last_stop_ = std::move(e);
                } else if constexpr (std::is_same_v<E, Charged> || std::is_same_v<E, Paid>) {
                    show_money(e);
                } else if constexpr (std::is_same_v<E, RoundSettled>) {
                    // The balance is read now, while the event is handled, so render() must follow
                    // the settling before anything else changes the bankroll. new_game() renders
                    // before restart_bankroll() for the same reason.
                    history::record_round(history_record(e, round_.bankroll().balance()));
                }
            },
            event);
}

// Asks the round afresh, so it belongs after each change of its phase. The menu item, the button
// and the arm share one answer and cannot disagree about a pull.
void SlotMachineWindow::show_allowed_commands() {
    bet_item_->setEnabled(round_.can_wager());
    bet_button_->setEnabled(round_.can_wager());
    const bool pull = round_.can_pull();
    pull_item_->setEnabled(pull);
    pull_button_->setEnabled(pull);
    arm_area_->setEnabled(pull);
}

Task<> SlotMachineWindow::typed_wager() {
    co_await ask_wager(coin_slot(), text_of(wager_prompt_text(
                                        //: Put into the wager prompt's second sentence: "... into
                                        //: the SLOT or 'DOUBLE CLICKING' ...".
                                        tr(" the SLOT or").toStdString())));
}

void SlotMachineWindow::render_round() {
    render();
    show_allowed_commands();
}

void SlotMachineWindow::wager_placed(WagerArea&, WagerSource how) {
    // Lifts the figure above its sibling widgets after a drag, so that a chip dropped on the slot
    // does not cover it.
    if (how == WagerSource::Drag)
        wager_display_->raise();
}

OptionsSetup SlotMachineWindow::options_setup() const {
    OptionsSetup s;
    s.auto_deal = false;
    return s;
}

void SlotMachineWindow::new_game() {
    // First, so that the events of a play under way are handled against the bankroll it was played
    // with and not the fresh one.
    abandon_play();
    clear_placed_chips();
    round_.new_game();
    render();
    show_allowed_commands();
    restart_bankroll(true);
}

void SlotMachineWindow::table_closing() {
    abandon_play();
}

void SlotMachineWindow::abandon_play() {
    // False means there was no play to give up, and the window then needs no repair.
    if (!round_.abandon())
        return;
    render();
    clear_placed_chips();
    // arm_drop_ is how far the arm is down at this moment, so this brings it to rest wherever the
    // pull was broken off. At rest it is 0 and nothing moves.
    drop_arm(-arm_drop_);
    // play() disables the window and returns early once the play is gone, so the window has to be
    // opened again here.
    setEnabled(true);
    show_allowed_commands();
}

// The joint moves as a whole and so does the knob, but of the shaft just the end at the knob: its
// foot stays, and the shaft shortens as the arm comes down. The running total is what
// abandon_play() uses to undo the movement. A negative value lifts the arm.
void SlotMachineWindow::drop_arm(double by) {
    arm_drop_ += by;
    arm_.joint.y1 += by;
    arm_.joint.y2 += by;
    arm_.shaft.y1 += by;
    arm_.knob.top += by;
    arm_layer_->update();
}

// The button, the menu command and a click on the arm all come through here, so the round's answer
// guards each of them.
void SlotMachineWindow::pull() {
    if (round_.can_pull())
        start_step(play());
}

// One play from the pull to the payment: the arm goes down and up, the reels tick until they stop,
// then settle_play() pays. The event loop runs during each co_await, and abandon_play() may end
// the play there, so the round is asked again before the step goes on.
Task<> SlotMachineWindow::play() {
    if (!round_.pull())
        co_return;
    spoken_result_->clear();
    // The cue is asked for before the window greys and redraws, so that it sounds with the key;
    // only a cue that has to wait for another waits with the window greyed.
    if (services().sound->is_playing())
        setEnabled(false);
    co_await cue(QStringLiteral("pullarm"));
    setEnabled(false);
    show_allowed_commands();

    // A sixteenth of the span from the knob to the shaft's foot, so twelve steps bring the knob
    // about three quarters of the way down. Whole twips add up exactly, so the same steps upwards
    // end where the arm began. A span of 1640 gives 102.5, rounded to 102, and a drop of 1224.
    const double step = std::nearbyint((arm_.shaft.y2 - arm_.knob.top) / 16);
    const qint64 t0 = game_clock().now_ms();
    // update() only asks for a repaint, so these steps, with no wait between them, are painted
    // together.
    for (int i = 0; i < 12; ++i)
        drop_arm(step);
    {
        // The block ends the hold as soon as the wait is over.
        InputHold hold(this);
        // Counted from t0, so the time already spent on the arm is taken off: after 40 ms, 2110
        // remain.
        co_await wait_ms(t0 + 2150 - game_clock().now_ms());
    }
    // Each part after a wait goes on only while the play is still this step's.
    if (round_.phase() != SlotRound::Phase::ArmDown)
        co_return;
    // Not reached after an abandoned play, whose arm abandon_play() has already lifted; lifting it
    // twice would leave it too high.
    for (int i = 0; i < 12; ++i)
        drop_arm(-step);

    round_.release_arm();
    render();
    while (round_.phase() == SlotRound::Phase::Spinning) {
        // Asked for again on each pass, since the interval grows with the spin's speed.
        co_await wait_ms(round_.next_tick_ms());
        // A refused tick means the play is no longer spinning, and the step ends without settling.
        if (!round_.spin_tick())
            co_return;
        render();
    }
    // Paints at once instead of waiting for the event loop, so the stopped reels are on the screen
    // before the result is announced.
    reel_window_->repaint();
    co_await settle_play(last_stop_);
}

// Takes its own copy of the stop, so that a later render() which replaces last_stop_ cannot change
// the result being paid out.
Task<> SlotMachineWindow::settle_play(ReelsStopped stopped) {
    // Read once at the start: switching the sound while the message is open does not change this
    // play's pause.
    const bool sound_on = shared().Sound_Active;
    std::optional<qint64> tray_pause_until;
    if (!stopped.win.is_zero()) {
        // Opening the message and waiting for its closing are two steps, so the jingle and the
        // chips in the tray can come while it is on the screen.
        co_await message_step(text_of(stopped.announcement), kExclamationStyle);
        co_await cue(text_of(stopped.jingle));
        // A moment rather than a length, so the time the message stays open counts towards it. If
        // it is closed 1200 ms later, the wait of 1000 ms follows and 800 ms remain.
        if (sound_on)
            tray_pause_until = game_clock().now_ms() + 3000;
    } else {
        // The screen shows the reels alone; the reader hears the result as the history records it.
        spoken_result_->say(tr("No win."));
    }
    // After a loss the win is zero and no chip is dropped.
    drop_tray_chips(stopped.win);
    co_await message_closed();
    if (stopped.win > Money())
        co_await wait_ms(1000);
    if (tray_pause_until)
        co_await wait_ms(*tray_pause_until - game_clock().now_ms());

    // From here on in one piece: a step ended while it waited has paid nothing yet.
    if (!round_.settle())
        co_return;
    // Clears the tray's chips along with the stake before the new state is shown, and before an
    // automatic wager puts chips down again.
    clear_placed_chips();
    render();
    show_allowed_commands();
    place_auto_wager(coin_slot());
    // Last, so that no click or key comes between the settling and the automatic wager.
    setEnabled(true);
}

void SlotMachineWindow::drop_tray_chips(Money win) {
    // The coin tray pile is for show: its value need not equal the win.
    Money remaining = win;
    int last = 0;
    // The second test limits the pile however large the win is. The first leaves less than ten
    // dollars unshown, and remaining may also fall below zero when the last chip is worth more
    // than what was left.
    while (remaining >= Money::dollars(10) && last < kFirstPlaced + 33) {
        // Gives 0, 1 or 2, since the upper bound is included.
        const int c = random_upto(2);
        const ChipColour colour = c == 0   ? ChipColour::Blue
                                  : c == 1 ? ChipColour::Red
                                           : ChipColour::White;
        ChipWidget* chip = chips().add_placed(background(), colour);
        last = chip->index();
        remaining -= chip_value(colour);
        // Two statements fix the order of the draws; as arguments of one call they could be made
        // in either order.
        const double r1 = services().random->next();
        const double r2 = services().random->next();
        // Inside the tray from side to side and resting on its floor; a chip taller than the
        // tray shows over its rim.
        const QRect tray = coin_tray_->geometry();
        // Never negative, so a chip wider than the tray starts at its left edge. In a tray of 123
        // pixels a chip of 32 has 91 to spare, and r1 = 0.5 moves it 45 to the right.
        const int spread_x = std::max(0, tray.width() - chip->width());
        const int spread_y = std::max(0, tray.height() - chip->height());
        chip->move(tray.x() + static_cast<int>(r1 * spread_x),
                   tray.y() + tray.height() - chip->height() - static_cast<int>(r2 * spread_y));
        chip->show();
        chip->raise();
    }
}

} // namespace jkv::slot_machine
