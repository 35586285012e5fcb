// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/poker_window.h"
#include "history/recorder.h"
#include "poker/history_record.h"
#include "poker/hold_text.h"
#include "poker/poker_layout.h"

#include "chips/fonts.h"
#include "chips/keyboard_play.h"
#include "chips/painted_shape.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace jkv::poker {

namespace {

// Shows a PokerRound on the table and turns clicks, keys and menu items into its commands. After a
// command the window takes the round's events: render shows them at once, while deal_cards slides
// each card out before it goes on to the next event. Waiting work runs as coroutine steps;
// draw_step is the longest, from the weighed hold through payment to new_hand, which may deal
// again by itself. New and closing can cut in while a step waits, so steps test the round's phase
// again after a wait, and abandon_draw pays a ranked hand left behind.
TableDescription poker_description() {
    TableDescription d = registered_table(QStringLiteral("form30"));
    d.icon_file = QStringLiteral("poker.ico");
    // The constructor and build_felt ask for these two pictures by the same names, so a renamed
    // file has to be changed there too.
    d.first_pictures = {QStringLiteral("poker_back.bmp"), QStringLiteral("poker_felt.bmp")};
    d.cardbacks_item = true;
    return d;
}

// `bet`(1): its blue fills the betting circle printed on the felt, and its caption sits on a tab
// across the top of the ring, clear of the chips lying in the circle. Centre and radius are kept
// in twips of the disc, so that it covers its ring at every table size.
class WagerDisc : public QLabel {
  public:
    WagerDisc(QPointF centre_twips, double radius_twips, QWidget* parent)
        : QLabel(parent), centre_(centre_twips), radius_(radius_twips) {}

    // In pixels of the disc at the table size.
    QPointF centre() const { return centre_ * table_scale() / kTwipsPerPixel; }
    double radius() const { return radius_ * table_scale() / kTwipsPerPixel; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = centre();
        const double r = radius();
        const QColor blue = palette().color(QPalette::Window);
        // The light sits up and to the left of the centre, about 0.46 of the radius away. The rim
        // at the lower right is then about 1.46 radii from it, just past the gradient's 1.4, so
        // the darkest blue is reached there and hardly anywhere else.
        QRadialGradient fill(c - QPointF(r * 0.3, r * 0.35), r * 1.4);
        fill.setColorAt(0.0, blue.lighter(135));
        fill.setColorAt(0.55, blue);
        fill.setColorAt(1.0, blue.darker(150));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2 * table_scale()));
        p.setBrush(fill);
        p.drawEllipse(c, r, r);

        const QString caption = text().trimmed();
        if (caption.isEmpty())
            return;
        const QFontMetricsF fm(font());
        // The tab is centred on the ring, not on the disc, so twice the centre's distance from the
        // left edge is the widest it can be without starting outside the widget. A longer caption
        // keeps this width.
        const double w = std::min(fm.horizontalAdvance(caption) + 14 * table_scale(), 2 * c.x());
        const QRectF tab(c.x() - w / 2, 0.5 * table_scale(), w, fm.height() + 2 * table_scale());
        p.setPen(QPen(QColor(255, 255, 255, 200), table_scale()));
        p.setBrush(blue);
        p.drawRoundedRect(tab, tab.height() / 2, tab.height() / 2);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(tab, Qt::AlignCenter, caption);
    }

  private:
    QPointF centre_;
    double radius_;
};

void paint_plain_felt(QPainter& p, const QRect& box) {
    p.fillRect(box, QColor(0, 110, 40));
}

// The length is passed along because a string_view need not end in a null character.
QString text_of(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The advice panel's own place: the screen painted at the foot of the machine, below the felt.
const QRect kAdvicePlace(static_cast<int>(kAdviceScreen.left), static_cast<int>(kAdviceScreen.top),
                         static_cast<int>(kAdviceScreen.width),
                         static_cast<int>(kAdviceScreen.height));

} // namespace

PokerWindow::PokerWindow(Player& player, QWidget* parent)
    : TableWindow(poker_description(), player, parent),
      round_(*services().random, player.bankroll, wager_record()) {
    set_background(QStringLiteral("poker_back.bmp"), QColor(192, 0, 0));

    // The order matters: the panel and menus connect to objects made before them, build_menus puts
    // the hold hint on the felt, and set_trainer further down uses that hint without a null test.
    build_felt();
    build_control_panel();
    build_menus();

    payoffs_ = new PayoffFrame(background());

    // The bankroll and the stacks lie on the felt, below the card places.
    make_bankroll({1590, 3960}, {1410, 3690, 1095, 765},
                  table_font(QStringLiteral("Times New Roman"), 18), felt_);
    make_chip_stacks(felt_, {75, 4020, 480, 480});
    add_wager_area(wager_label_, wager_label_, tr("Bet = "), tr("Wager"));
    set_drop_markers({drop_marker_});
    std::vector<QWidget*> cards;
    for (int place = 0; place < kPlaces; ++place)
        cards.push_back(hand_->card(place));
    add_keyboard_controls(cards);

    // Results are read in the band between the hand and the felt's printed title.
    set_message_centre({4800, 3240});
    set_trainer(trainer_setting(TrainerTable::Poker));
    reseed_random();
    finish_load();
}

// The members, round_ and hand_ among them, are destroyed before the base class destructor runs,
// so a step cancelled there would already have lost what it refers to.
PokerWindow::~PokerWindow() {
    // No frame of a step may outlive the controls it uses.
    cancel_step();
}

void PokerWindow::build_felt() {
    // The felt picture is 640 x 300 pixels; the five card places need its whole width.
    felt_ = make_felt(px_rect(0, 945, 9600, 4500), QStringLiteral("poker_felt.bmp"),
                      paint_plain_felt, tr("Draw poker felt"));

    hand_ = std::make_unique<MachineHand>(felt_);
    connect(hand_.get(), &MachineHand::shoe_clicked, this, &PokerWindow::shoe_clicked);
    // Clicks, the Space key and F2 to F6 all end in toggle_hold, so a mark is changed and rendered
    // in one way however it was made.
    connect(hand_.get(), &MachineHand::place_clicked, this, &PokerWindow::toggle_hold);
    for (int place = 0; place < kPlaces; ++place) {
        // Space holds or draws the card, the arrows go to the card beside it.
        make_key_control(
            hand_->card(place),
            {.activate = [this, place] { toggle_hold(place); },
             .arrow = [this, place](int key) { return move_between_cards(place, key); },
             .checked = [this, place] { return !round_.marked_to_draw(place); },
             .role = QAccessible::CheckBox});
    }

    // The wager label and the betting circle printed on the felt (the drop marker's place).
    constexpr TwipsRect kBet{1290, 180, 1470, 1455};
    constexpr TwipsRect kRing{1230, 205, 1455, 1455};
    // The ring's centre in twips of the disc; the blue keeps 12 twips inside the disc's edges.
    const QPointF centre(kRing.left + kRing.width / 2 - kBet.left,
                         kRing.top + kRing.height / 2 - kBet.top);
    const QRect bet_rect = px_rect(kBet.left, kBet.top, kBet.width, kBet.height);
    // The distance from the ring's centre to the nearest edge of the disc decides the radius. The
    // centre lies about 667 twips from the left and 752 from the top, with about 802 left to the
    // right and 702 below, so the left edge wins and the radius is about 655.
    const double radius =
        std::min({centre.x(), centre.y(), kBet.width - centre.x(), kBet.height - centre.y()}) - 12;
    wager_label_ = new WagerDisc(centre, radius, felt_);
    wager_label_->setObjectName(QStringLiteral("bet_1"));
    wager_label_->setGeometry(bet_rect);
    QPalette pal = wager_label_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    wager_label_->setPalette(pal);
    wager_label_->setFont(table_font(QStringLiteral("Times New Roman"), 12.75));
    wager_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The marker takes the ring's own rectangle while the disc takes kBet, which is slightly
    // offset from it. Moving the printed ring means changing kRing, and the disc's centre follows
    // by itself.
    drop_marker_ = new PaintedShape(ShapeStyle::oval(QColor(0, 192, 0), Qt::black), felt_);
    drop_marker_->setObjectName(QStringLiteral("bet_circle"));
    drop_marker_->setGeometry(px_rect(kRing.left, kRing.top, kRing.width, kRing.height));
}

void PokerWindow::build_control_panel() {
    // Above the felt, clear of the wager's caption.
    make_control_panel({1695, 0, 1695, 975}, tr("Control Panel"));
    bet_button_ =
        control_panel()->add_button(tr("&Bet"), QStringLiteral("c_bet"), {0, 240, 855, 375});
    deal_button_ =
        control_panel()->add_button(tr("&Deal"), QStringLiteral("C_deal"), {840, 240, 855, 375});
    draw_button_ =
        control_panel()->add_button(tr("&Draw"), QStringLiteral("c_draw"), {0, 600, 1695, 375});
    // A new round has no wager and no cards, so neither command is allowed yet;
    // show_allowed_commands takes over from here.
    deal_button_->setEnabled(false);
    draw_button_->setEnabled(false);

    connect(bet_button_, &QPushButton::clicked, this, [this] { start_step(typed_wager()); });
    connect(deal_button_, &QPushButton::clicked, this, &PokerWindow::deal_hand);
    connect(draw_button_, &QPushButton::clicked, this, &PokerWindow::draw_and_evaluate);
}

void PokerWindow::build_menus() {
    bet_item_ = add_command(play_menu(), tr("&Bet"), QKeySequence(Qt::CTRL | Qt::Key_B),
                            [this] { start_step(typed_wager()); });
    bet_item_->setObjectName(QStringLiteral("M_Bet"));
    deal_item_ = add_command(
        play_menu(), tr("&Deal"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { deal_hand(); },
        false);
    deal_item_->setObjectName(QStringLiteral("M_Deal"));
    draw_item_ = add_command(
        play_menu(), tr("Dra&w"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { draw_and_evaluate(); }, false);
    draw_item_->setObjectName(QStringLiteral("M_Draw"));
    // Made once here and used without a null test by render, weigh_hold and set_trainer, so none
    // of them may run before the menus are built.
    hold_hint_ = new HoldHint(felt_, background(), kAdvicePlace, play_menu(), round_);

    QAction* see = add_command(window_menu(), tr("&Payoffs"), QKeySequence(Qt::Key_F11),
                               [this] { payoffs_->open(); });
    see->setObjectName(QStringLiteral("See_payoffs"));
    QAction* hide = add_command(window_menu(), tr("Hide"), QKeySequence(Qt::Key_F12),
                                [this] { payoffs_->hide(); });
    hide->setObjectName(QStringLiteral("Window_hide"));

    connect(card_backs_item(), &QAction::triggered, this, [this] { hand_->choose_card_back(); });

    for (int place = 0; place < kPlaces; ++place) {
        auto* key = new QAction(tr("Mark card %1").arg(place + 1), this);
        key->setObjectName(QStringLiteral("mark_card_%1").arg(place + 1));
        // Place 0 gets F2 and place 4 gets F6. The action's name and text count the cards from 1,
        // the round from 0.
        key->setShortcut(QKeySequence(Qt::Key_F2 + place));
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, place] { toggle_hold(place); });
        addAction(key);
    }
}

// Shows what the last command left in the queue, without waiting. render_event has no case for
// CardDealt, so after a deal or a draw the events must go through deal_cards instead, or the cards
// would never appear.
void PokerWindow::render() {
    std::vector<PokerEvent> events = round_.take_events();
    for (PokerEvent& event : events)
        render_event(event);
    hold_hint_->update();
}

Task<> PokerWindow::deal_cards() {
    // Lives in the coroutine's frame, so input stays held across every wait below and is released
    // when the step ends or is cancelled.
    InputHold hold(this);
    // Read once, so that all the cards of one deal agree even if the option changes while they
    // slide.
    const bool buttons_visible = shared().Poker_Buttons_Visible;
    // Taking the whole queue into the frame keeps the order: the draw reports HandRanked after its
    // cards, so with places 1 and 3 marked two cards slide in before the ranking is rendered. A
    // render call during a slide finds none of these events.
    std::vector<PokerEvent> events = round_.take_events();
    for (PokerEvent& event : events) {
        const auto* dealt = std::get_if<CardDealt>(&event);
        if (!dealt) {
            render_event(event);
            continue;
        }
        // A replacement goes onto a place already in use, while a dealt card also needs its mark,
        // because the player may have marked the place before the deal.
        Task<> slide = dealt->drawn
                           ? hand_->replace_card(dealt->place, dealt->code)
                           : hand_->deal_card(dealt->place, dealt->code,
                                              round_.marked_to_draw(dealt->place), buttons_visible);
        co_await slide;
    }
    hold_hint_->update();
}

// Picks the branch by the event's type at compile time. A type without a branch is passed over
// silently, so a new kind of event needs its own case here.
void PokerWindow::render_event(PokerEvent& event) {
    std::visit(
        [&](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, StakeChanged>) {
                if (e.stake.is_zero())
                    wager().clear();
                else
                    wager().set_amount(e.stake);
            } else if constexpr (std::is_same_v<E, MarkChanged>) {
                services().beeper->beep();
                hand_->show_mark(e.place, e.to_draw, round_.code_at(e.place));
            } else if constexpr (std::is_same_v<E, HandRanked>) {
                hand_->show_hold_buttons(false);
                // Copied because the event dies with the vector it came in, while draw_step reads
                // the ranking after deal_cards has returned.
                last_ranked_ = e;
            } else if constexpr (std::is_same_v<E, Charged> || std::is_same_v<E, Paid>) {
                show_money(e);
            } else if constexpr (std::is_same_v<E, RoundSettled>) {
                // pay_hand pays before it reports RoundSettled, so the balance written here
                // already contains the win. take_decisions also empties hold_made_, which keeps
                // the hold out of the next hand's record.
                history::record_round(
                    history_record(e,
                                   {round_.code_at(0), round_.code_at(1), round_.code_at(2),
                                    round_.code_at(3), round_.code_at(4)},
                                   round_.bankroll().balance(), take_decisions(e.wager)));
            } else if constexpr (std::is_same_v<E, HandCleared>) {
                hand_->clear();
            }
        },
        event);
}

// Sets menu items, buttons and shoe together from the round's own tests, so they cannot disagree.
// It has to be called after each change of phase or wager; nothing here watches the round.
void PokerWindow::show_allowed_commands(bool cards_sliding) {
    const bool bet = round_.can_wager() && !cards_sliding;
    const bool deal = round_.can_deal() && !cards_sliding;
    const bool draw = round_.can_draw() && !cards_sliding;
    bet_item_->setEnabled(bet);
    bet_button_->setEnabled(bet);
    deal_item_->setEnabled(deal);
    deal_button_->setEnabled(deal);
    // The shoe stays enabled through the whole hand, also while it waits for payment; shoe_clicked
    // ignores a click when neither a deal nor a draw is allowed.
    hand_->shoe()->setEnabled(!cards_sliding && (deal || round_.hand_in_play()));
    draw_item_->setEnabled(draw);
    draw_button_->setEnabled(draw);
    // A ranked or paid hand with no cards sliding fits none of these branches, so the caption
    // stays as it is until the next hand's call.
    if (deal)
        hand_->show_shoe_caption(tr("Deal"));
    else if (draw)
        hand_->show_shoe_caption(tr("Draw"));
    else if (!round_.hand_in_play() || cards_sliding)
        hand_->hide_shoe_caption();
}

void PokerWindow::stacks_built() {
    // Stacks rebuilt during a hand (a double-click on the bankroll, New under automatic dealing)
    // stay locked like the old ones: no chip may raise a wager once the cards are out.
    if (round_.hand_in_play())
        chips().set_top_chips_enabled(false);
}

Task<> PokerWindow::typed_wager() {
    // The panel is disabled as a whole, which leaves each button's own enabled state alone. When
    // the panel comes back, the buttons show what show_allowed_commands last decided.
    control_panel()->setEnabled(false);
    co_await ask_wager(wager(), text_of(card_table_wager_prompt_text()));
    control_panel()->setEnabled(true);
}

void PokerWindow::render_round() {
    render();
    show_allowed_commands();
}

void PokerWindow::wager_placed(WagerArea&, WagerSource) {
    // Raising the label puts it over its siblings, the chips included, so the chips have to be
    // raised after it.
    wager_label_->raise();
    // The chips lying on the wager stay in sight above it.
    for (int n = 0; n < chips().placed_count(); ++n)
        if (ChipWidget* chip = chips().coin(kFirstPlaced + n))
            chip->raise();
    show_allowed_commands();
    update();
}

// Turns a drop on a chip of the wager into a drop on the wager itself. Every other target goes to
// the base class unchanged.
void PokerWindow::chip_dropped(int k, QWidget* target, QPoint at) {
    // A chip dropped on the chips already lying on the wager joins them.
    auto* placed = qobject_cast<ChipWidget*>(target);
    // The shared parent is more than a filter: mapTo below needs an ancestor of the chip, and the
    // label's parent is one only if both lie on the same widget. The overlap test picks out chips
    // that lie on this disc.
    if (placed && placed->index() >= kFirstPlaced &&
        placed->parentWidget() == wager_label_->parentWidget() &&
        wager_label_->geometry().intersects(placed->geometry()) && wager_label_->isEnabled()) {
        // The drop point goes from twips of the chip to pixels of the felt, then to pixels of the
        // disc and back to twips. At 15 twips per pixel the disc starts at (86, 12); a point 5
        // pixels into a chip at (100, 60) is (105, 65) on the felt, (19, 53) on the disc, and so
        // (285, 795) in twips.
        const QPoint on_bet =
            placed->mapTo(wager_label_->parentWidget(), QPoint(px(at.x()), px(at.y()))) -
            wager_label_->pos();
        place_chip(k, wager(),
                   {static_cast<int>(twips(on_bet.x())), static_cast<int>(twips(on_bet.y()))},
                   WagerSource::Drag);
        return;
    }
    TableWindow::chip_dropped(k, target, at);
}

void PokerWindow::shoe_clicked() {
    if (round_.can_deal())
        deal_hand();
    else if (round_.can_draw())
        draw_and_evaluate();
}

void PokerWindow::deal_hand() {
    if (round_.can_deal())
        start_step(deal_step());
}

Task<> PokerWindow::deal_step() {
    // new_hand awaits this step without the test in deal_hand, so the round's own refusal is what
    // ends a deal when no wager was accepted.
    if (!round_.deal())
        co_return;
    // From here no chip can be added by hand; new_hand unlocks the stacks again.
    chips().set_top_chips_enabled(false);
    show_allowed_commands(/*cards_sliding=*/true);
    Task<> cards = deal_cards();
    co_await cards;
    show_allowed_commands();
    // The cards are what the player needs next: the arrows and Space work on them at once.
    std::vector<QWidget*> places;
    for (int place = 0; place < kPlaces; ++place)
        places.push_back(hand_->card(place));
    focus_first_of(places);
}

// The result says whether the key was used, not whether the focus moved: Left on the first card
// returns true and stays there, while Up returns false and is left to others.
bool PokerWindow::move_between_cards(int place, int key) {
    const int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    if (step == 0)
        return false;
    // Walks on past cards that are disabled or hidden. With the focus on place 3, Left tries 2,
    // then 1, then 0, and stops at the first usable one.
    for (int p = place + step; p >= 0 && p < kPlaces; p += step) {
        CardPicture* card = hand_->card(p);
        if (card->isEnabled() && card->isVisibleTo(this)) {
            card->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

// A refused place reports no event, so the render that follows changes no mark.
void PokerWindow::toggle_hold(int place) {
    round_.toggle_hold(place);
    render();
}

void PokerWindow::draw_and_evaluate() {
    if (round_.can_draw())
        start_step(draw_step());
}

Task<bool> PokerWindow::weigh_hold() {
    if (!round_.can_draw())
        co_return false;
    // Taken before the waits below and shared, so the work on these figures outlives the hint's
    // interest in it and decisions_made can still read the result when the hand is recorded.
    const std::shared_ptr<HoldJob> job = hold_hint_->job();
    if (trainer_.on) {
        // Named before they are awaited: g++ 12 destroys a temporary made inside co_await twice.
        Task<std::optional<HoldAdvice>> figures = hold_hint_->figures();
        // Without figures there is no question, and the draw goes ahead as the player marked it.
        const std::optional<HoldAdvice> advice = co_await figures;
        const auto question = advice ? hold_question(round_.codes(), *advice,
                                                     hold_hint_->player_mask(), trainer_.threshold)
                                     : std::nullopt;
        if (question) {
            const QStringList buttons{question->chosen_button, question->best_button};
            Task<std::optional<int>> asked =
                ask_choice(this, question->text, windowTitle(), buttons);
            const std::optional<int> answer = co_await asked;
            // Closing the question without an answer withdraws the draw. The phase is tested again
            // because New may have ended the hand while the question was open.
            if (!answer || !round_.can_draw())
                co_return false;
            // Answer 1 is the second button, the best hold. A set bit in the mask means hold, a
            // true mark means draw, so the two being equal shows a place that must be flipped.
            // With best 3 (hold places 0 and 1) and places 1 to 4 marked, only place 1 flips.
            if (*answer == 1)
                for (int place = 0; place < kPlaces; ++place)
                    if (((question->best >> place) & 1u) == round_.marked_to_draw(place))
                        toggle_hold(place);
        }
    }
    // Kept after any change of marks, so the mask is the hold really drawn to, and before
    // draw_step calls draw, while codes still gives the cards as dealt.
    if (job)
        hold_made_ = HoldMade{job, round_.codes(), hold_hint_->player_mask()};
    co_return true;
}

// Hands the decisions over once: the hold is forgotten afterwards, so a following hand without one
// records none.
std::vector<history::DecisionRecord> PokerWindow::take_decisions(Money wager) {
    std::vector<history::DecisionRecord> decisions = decisions_made(wager);
    hold_made_.reset();
    return decisions;
}

std::vector<history::DecisionRecord> PokerWindow::decisions_made(Money wager) const {
    std::vector<history::DecisionRecord> decisions;
    // The list stays empty when no hold was kept or its figures are not ready; the hand is then
    // recorded without a decision and nothing waits for the result.
    if (const std::optional<HoldMade>& made = hold_made_) {
        if (const std::optional<HoldAdvice>& advice = made->job->result()) {
            const HoldDecision d = hold_decision(made->dealt, *advice, made->mask, wager);
            decisions.push_back({d.chosen, d.best, d.cost});
        }
    }
    return decisions;
}

void PokerWindow::set_trainer(const Trainer& trainer) {
    // The window needs the threshold and the switch when it weighs a hold, the hint just the
    // switch; setting both here keeps them in step.
    trainer_ = trainer;
    hold_hint_->set_trainer_on(trainer.on);
}

// Plays out the rest of the hand in a fixed order: weigh the hold, draw, slide the cards,
// announce, pay, reset. The panel stays disabled throughout, and each way out enables it, here or
// in abandon_draw.
Task<> PokerWindow::draw_step() {
    control_panel()->setEnabled(false);
    Task<bool> weighing = weigh_hold();
    if (!co_await weighing) {
        control_panel()->setEnabled(true);
        co_return;
    }
    round_.draw();
    show_allowed_commands();
    Task<> cards = deal_cards();
    co_await cards;
    // deal_cards has rendered HandRanked by now, which fills last_ranked_. The copy lives in this
    // frame, so the texts used across the waits below stay those of this hand.
    const HandRanked ranked = *last_ranked_;
    // A losing hand has no payoff row: nothing is lit and no sound is set, but it still gets its
    // announcement and is settled.
    if (ranked.payoff) {
        shared().Pending_Sound = text_of(ranked.payoff->cue);
        lit_row_ = ranked.payoff->row;
        payoffs_->highlight(*lit_row_);
        // Paints at once, so the lit row is on screen before the announcement opens.
        repaint();
    }
    co_await message_step(QString::fromStdString(ranked.announcement), kExclamationStyle);
    co_await cue(QString::fromStdString(ranked.closing_cue));
    // Each part after a wait in one piece, and only while the hand is still this step's.
    if (!round_.settle())
        co_return;
    render();
    if (shared().Sound_Active)
        co_await message_closed();
    // The wait above may have let New start another hand; going on would reset that one.
    if (round_.phase() != PokerRound::Phase::Paid)
        co_return;
    // The exchange empties lit_row_ as it reads it, so the highlight is removed once, by this step
    // or by abandon_draw.
    if (lit_row_)
        payoffs_->remove_highlight(*std::exchange(lit_row_, std::nullopt));
    control_panel()->setEnabled(true);
    Task<> next = new_hand();
    co_await next;
}

Task<> PokerWindow::new_hand() {
    // The round refuses this while a ranked hand is unpaid, so callers settle or abandon first.
    // Its result is not looked at.
    round_.new_hand();
    render();
    clear_placed_chips();
    show_allowed_commands();
    chips().enable_top_chips();
    update();

    if (!auto_wager_applies())
        co_return;
    setEnabled(false);
    add_wager(wager(), auto_wager_amount(), WagerSource::Automatic);
    setEnabled(true);
    // The deal is awaited as part of the running step; deal_hand would try to start a second step
    // and be refused.
    if (shared().Auto_Deal_Use) {
        Task<> deal = deal_step();
        co_await deal;
    }
}

// Does no harm in any phase: unless a hand is ranked, the round refuses and reports nothing. The
// highlight is still looked at, because a hand already paid can have its row lit while draw_step
// waits for the message to close.
void PokerWindow::abandon_draw() {
    round_.abandon();
    render();
    if (lit_row_)
        payoffs_->remove_highlight(*std::exchange(lit_row_, std::nullopt));
    control_panel()->setEnabled(true);
}

void PokerWindow::new_game() {
    // Has to come before new_hand, which the round would refuse while a ranked hand is unpaid.
    abandon_draw();
    // The next hand's automatic deal slides on while the bankroll starts afresh.
    start_step(new_hand());
    restart_bankroll(true);
}

void PokerWindow::table_closing() {
    abandon_draw();
}

OptionsSetup PokerWindow::options_setup() const {
    OptionsSetup setup;
    setup.poker_buttons = true;
    setup.trainer = TrainerTable::Poker;
    return setup;
}

void PokerWindow::apply_options() {
    set_trainer(trainer_setting(TrainerTable::Poker));
    // Only during a hand: between hands the buttons appear with the next deal.
    if (round_.can_draw())
        hand_->show_hold_buttons(shared().Poker_Buttons_Visible);
}

} // namespace jkv::poker
