#include "blackjack/form1.h"

#include "blackjack/rules.h"
#include "blackjack/strategy_chart.h"
#include "cards/card.h"
#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/twips.h"
#include "shell/vbtext.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace jkv::blackjack {

namespace {

const QString kCaption = QStringLiteral("BlackJack");
const QString kHandOneCaption = QStringLiteral("BlackJack    Hand-One");
const QString kHandTwoCaption = QStringLiteral("BlackJack    Hand-Two");
const QString kPanelCaption = QStringLiteral("<<< Control Panel");
const QString kPanelHandTwoCaption = QStringLiteral("Control Panel >>>");

// Felt positions, twips inside `table`.
constexpr double kFeltHeight = 4875;
constexpr double kDealerLeft = 4400, kDealerTop = 1150;
constexpr double kHandOneLeft = 500, kHandOneTop = 400;
constexpr double kCardStep = 200;
constexpr double kHandTwoOffset = 7450; // hand two's first card, right of hand one's
constexpr double kPanelBesideHandTwo = 2000;

constexpr int kHandBase[3] = {0, 20, 40};
const char* const kScoreNames[3] = {"Dealer score", "Hand one score", "Hand two score"};

TableDescription blackjack_description() {
    TableDescription d;
    d.id = QStringLiteral("form1");
    d.caption = kCaption;
    d.icon_file = QStringLiteral("blackjack.ico");
    d.other_tables = {kBaccaratItem, kPokerItem, kRouletteItem, kSlotsItem};
    d.cardbacks_item = true;
    d.about_caption = QStringLiteral("&About Jackvale ");
    return d;
}

void paint_plain_felt(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(0, 100, 40));
    p.setPen(QPen(QColor(230, 200, 90), 2));
    p.drawArc(r.adjusted(-r.width() / 4, -r.height(), r.width() / 4, r.height() / 3), 200 * 16,
              140 * 16);
}

// A caption written on a small cream placard, so that its dark blue stays readable on the felt.
class PlacardLabel : public QLabel {
  public:
    explicit PlacardLabel(QWidget* parent) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!text().trimmed().isEmpty()) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const QRect area = contentsRect();
            const QRect words = fontMetrics().boundingRect(area, int(alignment()), text());
            const QRectF card = QRectF(words.adjusted(-5, 0, 5, 1))
                                    .intersected(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(QPen(QColor(196, 156, 60), 1));
            p.setBrush(QColor(250, 244, 222, 225));
            p.drawRoundedRect(card, 4, 4);
        }
        QLabel::paintEvent(event);
    }
};

QLabel* make_label(QWidget* parent, const QString& name, double left, double top, const QFont& font,
                   bool placard = false) {
    QLabel* l = placard ? new PlacardLabel(parent) : new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(px_point(left, top));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QString to_q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Form1::Form1() : TableWindow(blackjack_description()) {
    build_felt();
    build_control_panel();
    build_play_menu();
    build_window_menu();
    baccarat = table_items.at(0);
    Poker = table_items.at(1);
    Roulete = table_items.at(2);
    Slots = table_items.at(3);
    connect(card_select, &QAction::triggered, this, [this] { choose_card_back(*felt); });

    felt->load_card_clip();
    felt->load_shoe();
    apply_options();
    finish_load();
    apply_controls(Moment::WaitingForWager);
}

void Form1::build_felt() {
    // Around the felt: the dealer's rail and the room behind it, or a plain dark colour.
    set_background(QStringLiteral("blackjack_back.bmp"), QColor(20, 16, 14));
    table = make_felt(QRect(0, kClientHeight - px(kFeltHeight), kClientWidth, px(kFeltHeight)),
                      QStringLiteral("blackjack_felt.bmp"), paint_plain_felt,
                      QStringLiteral("Blackjack felt"));
    table->setAutoFillBackground(true);
    QPalette black = table->palette();
    black.setColor(QPalette::Window, Qt::black);
    table->setPalette(black);

    felt = new CardFelt(table, 5400, 360, 1245, 885);
    felt->setParent(this);
    CardPicture* shoe = felt->card(0);
    shoe->setEnabled(false);
    connect(felt, &CardFelt::card_pressed, this,
            [this](int element) { card_pressed(element, Qt::LeftButton); });
    shoe->installEventFilter(this);

    Shoe = felt->add_shoe_label(QStringLiteral("Deal"),
                                table_font(QStringLiteral("Times New Roman"), 18, true), 300, 165);

    // The green circle shown under the wager while a chip is dragged.
    bet_circle = new PaintedShape(ShapeStyle::oval(QColor(0, 255, 0), QColor(0, 128, 0)), table);
    bet_circle->setObjectName(QStringLiteral("bet_circle"));
    bet_circle->setGeometry(px_rect(1245, 2145, 1455, 1455));

    const QFont bet_font = table_font(QStringLiteral("Times New Roman"), 12.75);
    const QColor dark_blue(0, 0, 128);
    const double bet_rect[3][4] = {{0, 0, 0, 0}, {1245, 2145, 1470, 1455}, {7275, 2145, 1260, 975}};
    const char* const bet_names[3] = {"", "Hand one wager", "Hand two wager"};
    for (int h = 1; h <= 2; ++h) {
        QLabel* b = make_label(table, QStringLiteral("bet_%1").arg(h), bet_rect[h][0],
                               bet_rect[h][1], bet_font, true);
        b->resize(px_size(bet_rect[h][2], bet_rect[h][3]));
        b->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, dark_blue);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, dark_blue);
        b->setPalette(pal);
        bet[h] = b;
        add_wager_area(b, b, QStringLiteral("Bet = "), QString::fromLatin1(bet_names[h]));
    }
    bet[2]->setEnabled(false);
    set_drop_markers({bet_circle});

    const QFont score_font = table_font(QStringLiteral("Symbol"), 12);
    const double score_pos[3][2] = {{4620, 4260}, {840, 2100}, {8340, 2100}};
    for (int h = 0; h <= 2; ++h) {
        QLabel* s = make_label(table, QStringLiteral("Player_count_%1").arg(h), score_pos[h][0],
                               score_pos[h][1], score_font);
        QPalette pal = s->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
        s->setPalette(pal);
        s->setEnabled(false);
        Player_count[h] = s;
        set_score_caption(h, QString());
    }

    insurance_label = make_label(table, QStringLiteral("insurance_label"), 4725, 3060,
                                 table_font(QStringLiteral("Times New Roman"), 12, true), true);
    insurance_label->setAlignment(Qt::AlignCenter);
    // Room for the placard round the text.
    insurance_label->setContentsMargins(5, 1, 5, 1);
    QPalette ins = insurance_label->palette();
    ins.setColor(QPalette::WindowText, dark_blue);
    insurance_label->setPalette(ins);
    clear_insurance();

    make_bankroll({1350, 4320}, {1260, 4080, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18, true), table);
    make_chip_stacks(table, {60, 4320, 480, 480}, 375);
}

void Form1::build_control_panel() {
    make_control_panel({1020, 240, 1695, 1335}, kPanelCaption);
    struct Button {
        QPushButton** member;
        const char* name;
        const char* caption;
        double left, top;
        std::function<void()> command;
    };
    const Button buttons[] = {
        {&c_bet, "c_bet", "&Bet", 0, 240, [this] { ask_wager(); }},
        {&C_deal, "C_deal", "&Deal", 840, 240, [this] { deal(); }},
        {&C_hit, "C_hit", "&Hit", 0, 600, [this] { hit(); }},
        {&c_stand, "c_stand", "&Stand", 840, 600, [this] { stand(); }},
        {&c_split, "c_split", "Spli&t", 0, 960, [this] { split_hand(); }},
        {&C_double, "C_double", "&Double", 840, 960, [this] { double_down(); }},
    };
    for (const Button& b : buttons) {
        QPushButton* button = Control_Panel->add_button(
            QString::fromLatin1(b.caption), QString::fromLatin1(b.name), {b.left, b.top, 855, 375});
        auto command = b.command;
        connect(button, &QPushButton::clicked, this,
                [this, command] { run_from_panel([this, command] { user_command(command); }); });
        *b.member = button;
    }
}

void Form1::build_play_menu() {
    struct Item {
        QAction** member;
        const char* caption;
        Qt::Key key;
        std::function<void()> command;
    };
    const Item items[] = {
        {&M_Bet, "&Bet", Qt::Key_B, [this] { ask_wager(); }},
        {&M_Deal, "&Deal", Qt::Key_D, [this] { deal(); }},
        {&M_Hit, "&Hit", Qt::Key_H, [this] { hit(); }},
        {&M_Stand, "&Stand", Qt::Key_S, [this] { stand(); }},
        {&m_split, "Spli&t", Qt::Key_T, [this] { split_hand(); }},
        {&Double_Down, "D&ouble Down", Qt::Key_O, [this] { double_down(); }},
    };
    for (const Item& i : items) {
        QAction* a = play_menu()->addAction(QString::fromLatin1(i.caption));
        a->setShortcut(QKeySequence(Qt::CTRL | i.key));
        auto command = i.command;
        connect(a, &QAction::triggered, this, [this, command] { user_command(command); });
        *i.member = a;
    }
}

void Form1::build_window_menu() {
    struct Item {
        QAction** member;
        const char* caption;
        Qt::Key key;
        const char* chart;
    };
    const Item items[] = {
        {&HS_Hard, "Hit or Stand - Hard Hands", Qt::Key_F5, "HS Hard"},
        {&HS_Soft, "Hit/Stand Soft", Qt::Key_F6, "HS Soft"},
        {&Splitting_Pairs, "Splitting Pairs", Qt::Key_F7, "Split"},
        {&DD_Hard, "Double Down Hard", Qt::Key_F8, "DD Hard"},
        {&DD_Soft, "Double Down Soft", Qt::Key_F9, "DD Soft"},
    };
    for (const Item& i : items) {
        QAction* a = window_menu()->addAction(QString::fromLatin1(i.caption));
        a->setShortcut(QKeySequence(i.key));
        const QString chart = QString::fromLatin1(i.chart);
        connect(a, &QAction::triggered, this, [this, chart] { show_chart(chart); });
        *i.member = a;
    }
    Window_hide = window_menu()->addAction(QStringLiteral("Hide"));
    Window_hide->setShortcut(QKeySequence(Qt::Key_F12));
    connect(Window_hide, &QAction::triggered, this, &TableWindow::hide_chart);
}

// --- commands ------------------------------------------------------------------------------------

void Form1::user_command(const std::function<void()>& command) {
    if (!step_running())
        run_step(command);
}

void Form1::card_pressed(int element, Qt::MouseButton button) {
    // Run after the press has been delivered: the action may destroy the card that was pressed.
    QPointer<CardPicture> card = felt->card(element);
    QMetaObject::invokeMethod(
        this,
        [this, element, button, card] {
            if (!card || !card->isEnabled())
                return;
            if (element == 0)
                user_command([this] { deal(); });
            else if (button == Qt::LeftButton)
                user_command([this] { hit(); });
            else if (button == Qt::RightButton)
                user_command([this] { stand(); });
        },
        Qt::QueuedConnection);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* card = qobject_cast<CardPicture*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (card && card->isEnabled() && mouse->button() == Qt::RightButton) {
            const QVariant element = card->property("element");
            if (element.isValid() && element.toInt() != 0)
                card_pressed(element.toInt(), Qt::RightButton);
            return true;
        }
    }
    return TableWindow::eventFilter(watched, event);
}

void Form1::ask_wager() {
    wager_prompt(area_of(current_hand), QString::fromStdString(card_table_wager_prompt_text()));
}

void Form1::new_game() {
    user_command([this] { start_afresh(); });
}

void Form1::start_afresh() {
    for (current_hand = 1; current_hand <= 2; ++current_hand)
        lose_hand();
    // A wager not dealt yet goes as well: New starts the table afresh.
    for (int h = 1; h <= 2; ++h)
        clear_hand(h);
    new_deal();
    restart_bankroll(true);
    current_hand = 1;
}

void Form1::show_chart(const QString& name) {
    Form2& chart = open_chart<Form2>();
    chart.setWindowState(chart.windowState() & ~Qt::WindowMinimized);
    chart.show_chart(name);
}

OptionsSetup Form1::options_setup() const {
    OptionsSetup s;
    s.card_scoring = true;
    return s;
}

void Form1::apply_options() {
    for (QLabel* l : Player_count)
        l->setVisible(shared().Card_Scoring == 1);
}

WagerArea* Form1::double_click_area() {
    WagerArea& a = area_of(current_hand);
    return a.target() && a.target()->isEnabled() ? &a : nullptr;
}

void Form1::wager_placed(WagerArea& area, WagerSource how) {
    if (area.display())
        area.display()->raise();
    if (how == WagerSource::Drag || how == WagerSource::DoubleClick)
        chips_on_bet[area.index() + 1] += 1;
    // The automatic wager's controls are new_deal's; a wager never opens a deal under way.
    if (how == WagerSource::Automatic || deal_active)
        return;
    // A wager added to an automatic one leaves Bet disabled as the automatic wager left it.
    apply_controls(Moment::WagerPlaced, false, !M_Bet->isEnabled());
}

void Form1::stacks_built() {
    // Stacks rebuilt during a deal (a double-click on the bankroll, New under automatic dealing)
    // stay locked like the old ones: no chip may raise a wager once the cards are out.
    if (deal_active)
        chips().set_top_chips_enabled(false);
}

// --- controls ------------------------------------------------------------------------------------

void Form1::set_bet_enabled(bool on) {
    M_Bet->setEnabled(on);
    c_bet->setEnabled(on);
}

void Form1::set_deal_enabled(bool on) {
    M_Deal->setEnabled(on);
    C_deal->setEnabled(on);
    felt->card(0)->setEnabled(on);
    Shoe->setVisible(on);
}

int Form1::clickable_element(Clickable c) const {
    switch (c) {
    case Clickable::Element22:
        return 22;
    case Clickable::Element42:
        return 42;
    case Clickable::NewLastCard:
        if (current_hand == 1 || current_hand == 2)
            return base_of(current_hand) + card_count[current_hand];
        return -1;
    case Clickable::None:
    case Clickable::Shoe:
        break;
    }
    return -1;
}

void Form1::apply_controls(Moment m, bool pair, bool auto_bet) {
    const ControlStates s = controls_at(m, pair, auto_bet);
    set_bet_enabled(s.bet);
    set_deal_enabled(s.deal);
    for (QAction* a : {M_Hit, M_Stand})
        a->setEnabled(s.hit_stand);
    for (QPushButton* b : {C_hit, c_stand})
        b->setEnabled(s.hit_stand);
    if (s.double_down) {
        Double_Down->setEnabled(*s.double_down);
        C_double->setEnabled(*s.double_down);
    }
    m_split->setEnabled(s.split);
    c_split->setEnabled(s.split);
    const int clickable = clickable_element(s.clickable);
    for (int e : felt->elements())
        felt->card(e)->setEnabled(e == clickable);
}

// --- cards ---------------------------------------------------------------------------------------

int Form1::base_of(int h) {
    return kHandBase[h];
}

WagerArea& Form1::area_of(int h) {
    return wager_area(h == 2 ? 1 : 0);
}

Money Form1::wager(int h) const {
    return wager_areas().at(static_cast<std::size_t>(h == 2 ? 1 : 0)).amount();
}

CardPicture* Form1::make_card(int element) {
    CardPicture* c = felt->create_card(element);
    if (c && !c->property("element").isValid()) {
        c->setProperty("element", element);
        c->installEventFilter(this);
    }
    return c;
}

void Form1::deal_to(int element, int code, double left, double top, int moves) {
    make_card(element);
    felt->deal_card_to(element, code, left, top, moves);
}

void Form1::turn_hole_card_over() {
    if (!felt->has_card(1))
        return;
    felt->turn_over(1);
    felt->card(1)->show();
    felt->card(1)->lower();
    if (OutlineLabel* s = felt->shadow(1))
        s->stackUnder(felt->card(1));
}

void Form1::set_score_caption(int h, const QString& caption) {
    QLabel* l = Player_count[h];
    l->setText(caption);
    l->adjustSize();
    const QString what = QString::fromLatin1(kScoreNames[h]);
    QString said = caption;
    said = said.replace(QChar(0x2194), QStringLiteral(" or ")).simplified();
    l->setAccessibleName(said.isEmpty() ? what + QStringLiteral(", none")
                                        : what + QStringLiteral(", ") + said);
}

void Form1::clear_score_labels() {
    for (int h = 0; h <= 2; ++h)
        set_score_caption(h, QString());
}

std::vector<int> Form1::hand_values(int h) const {
    std::vector<int> values;
    for (int e = base_of(h) + 1; e <= base_of(h) + card_count[h]; ++e)
        values.push_back(felt->card_value(e));
    return values;
}

Totals Form1::score_hand(int h) {
    const Totals t = hand_totals(hand_values(h));
    if (card_count[h] != 0)
        set_score_caption(h, to_q(score_caption(t)));
    Player_count[h]->setEnabled(true);
    return t;
}

void Form1::clear_hand(int h) {
    for (int e = base_of(h) + 1; e <= base_of(h) + card_count[h]; ++e)
        felt->destroy_card(e);
    card_count[h] = 0;
    set_score_caption(h, QString());
    area_of(h).clear();
    // Only hand one's wager ever takes chips (hand two's opens after the chips are locked).
    if (chips_on_bet[h] > 0)
        clear_placed_chips();
    chips_on_bet[h] = 0;
}

// --- announcements and insurance -----------------------------------------------------------------

void Form1::announce(const Announcement& a) {
    shared().Pending_Sound = to_q(a.cue);
    message(to_q(a.text), kExclamationStyle);
}

Money Form1::insurance_amount() const {
    return Money::parse_leading(insurance_label->property("tag").toString().toStdString())
        .value_or(Money());
}

void Form1::clear_insurance() {
    insurance_label->setText(QString());
    insurance_label->setProperty("tag", QString());
    insurance_label->adjustSize();
    insurance_label->setAccessibleName(QStringLiteral("No insurance"));
}

void Form1::offer_insurance() {
    const Announcement offer = blackjack::insurance_offer();
    shared().Pending_Sound = to_q(offer.cue);
    if (message(to_q(offer.text), kYesNoStyle) != kAnswerYes)
        return;
    const Money amount = blackjack::insurance_amount(wager(1));
    debit_bankroll(amount);
    insurance_state = InsuranceState::Taken;
    insurance_label->setText(QStringLiteral("Insurance =") + to_q(str_money(amount)));
    insurance_label->setProperty("tag", to_q(amount.to_text()));
    insurance_label->adjustSize();
    insurance_label->setAccessibleName(
        QStringLiteral("Insurance, %1 dollars").arg(to_q(amount.to_text())));
}

void Form1::settle_insurance(int dealer_starting_total) {
    if (is_dealer_blackjack(dealer_starting_total)) {
        turn_hole_card_over();
        announce(insurance_won());
        credit_bankroll(insurance_return(insurance_amount()));
        insurance_state = InsuranceState::Paid;
    } else {
        announce(insurance_lost());
        insurance_state = InsuranceState::None;
    }
    clear_insurance();
}

// --- the deal ------------------------------------------------------------------------------------

void Form1::deal() {
    if (deal_active)
        return;
    deal_active = true;
    const int this_deal = ++deal_serial_;
    auto taken_over = [this, this_deal] { return !deal_active || deal_serial_ != this_deal; };

    chips().set_top_chips_enabled(false);
    QCoreApplication::processEvents();
    set_deal_enabled(false);
    set_bet_enabled(false);

    deal_to(21, deck.draw_card(), kHandOneLeft, kHandOneTop);
    make_card(1);
    felt->deal_face_down(1, deck.draw_card(), kDealerLeft, kDealerTop);
    deal_to(22, deck.draw_card(), kHandOneLeft + kCardStep, kHandOneTop + kCardStep);
    deal_to(2, deck.draw_card(), kDealerLeft + kCardStep, kDealerTop + kCardStep);
    current_hand = 1;
    card_count = {2, 2, 0};

    const int dealer_total = dealer_starting_total(felt->card_value(1), felt->card_value(2));
    if (felt->card_rank(2) == 1)
        offer_insurance();
    if (insurance_state == InsuranceState::Taken)
        settle_insurance(dealer_total);

    apply_controls(Moment::AfterDeal, felt->card_rank(21) == felt->card_rank(22));
    for (int h = 1; h <= 2; ++h) {
        if (score_hand(h).has_21()) {
            // The player's turn is over before it began: no action while the news is read.
            apply_controls(Moment::DealerTurn);
            announce(hand_has_21(h));
            current_hand = h;
            stand();
            break;
        }
    }
    if (taken_over())
        return;

    if (is_dealer_blackjack(dealer_total)) {
        apply_controls(Moment::DealerTurn);
        score_hand(0);
        turn_hole_card_over();
        if (shared().Sound_Active)
            announce(dealer_has_21());
        settle_deal();
        if (deal_serial_ == this_deal)
            deal_active = false;
        return;
    }
    felt->card(0)->setEnabled(false);
    felt->card(22)->setEnabled(true);
}

void Form1::dealer_play() {
    current_hand = 0;
    apply_controls(Moment::DealerTurn);
    if (card_count[1] == 0 && card_count[2] == 0) {
        new_deal();
        return;
    }
    turn_hole_card_over();
    if (card_count[1] == 2 && hand_totals(hand_values(1)).high == 21) {
        settle_deal();
        return;
    }
    auto stand_now = [this] {
        if (shared().Sound_Active && insurance_state != InsuranceState::Paid)
            announce(dealer_stands_announcement());
        settle_deal();
    };
    if (dealer_first_step(score_hand(0)) == DealerStep::Stand) {
        stand_now();
        return;
    }
    for (;;) {
        const int n = card_count[0];
        const CardPicture* last = felt->card(n);
        if (!last) // the dealer's hand has gone from the felt
            return;
        deal_to(n + 1, deck.draw_card(), last->left() + kCardStep, last->top() + kCardStep);
        card_count[0] += 1;
        switch (dealer_step_after_draw(score_hand(0))) {
        case DealerStep::Bust:
            if (shared().Sound_Active)
                announce(dealer_busts());
            pay_all_hands();
            return;
        case DealerStep::Has21:
            if (shared().Sound_Active)
                announce(dealer_has_21());
            settle_deal();
            return;
        case DealerStep::Stand:
            stand_now();
            return;
        case DealerStep::Draw:
            break;
        }
    }
}

void Form1::settle_deal() {
    std::array<int, 3> finals{};
    for (int h = 0; h <= 2; ++h)
        if (card_count[h] > 0)
            finals[h] = final_total(score_hand(h));
    for (int h = 1; h <= 2; ++h) {
        current_hand = h;
        if (finals[h] == 0)
            continue;
        switch (compare_hands(finals[0], finals[h])) {
        case Outcome::Lose:
            announce(hand_loses(h));
            play_sound(QStringLiteral("ahh"));
            lose_hand();
            break;
        case Outcome::Push:
            announce(hand_push(h));
            push_hand();
            break;
        case Outcome::Win:
            pay_hand();
            break;
        }
    }
    new_deal();
}

void Form1::pay_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    const Totals t = score_hand(h);
    announce(hand_wins(h, t));
    play_sound(to_q(cue_after_win(t)));
    credit_bankroll(win_return(wager(h), t));
    clear_hand(h);
}

void Form1::lose_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    clear_hand(h);
}

void Form1::push_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    credit_bankroll(wager(h));
    clear_hand(h);
}

void Form1::pay_all_hands() {
    for (int h = 1; h <= 2; ++h) {
        current_hand = h;
        if (card_count[h] > 0)
            pay_hand();
    }
    new_deal();
}

void Form1::new_deal() {
    deck.clear();
    table->setEnabled(false);
    if (shared().Sound_Active)
        wait_for_message_closed();
    for (int e = 1; e <= card_count[0]; ++e)
        felt->destroy_card(e);
    card_count[0] = 0;
    clear_score_labels();
    if (windowTitle().endsWith(QStringLiteral("Hand-Two"))) {
        setWindowTitle(kHandOneCaption);
        Control_Panel->move(px(saved_panel_left), Control_Panel->y());
        Control_Panel->set_caption(kPanelCaption);
    }
    apply_controls(Moment::WaitingForWager);
    bet[2]->setEnabled(false);
    chips().enable_top_chips();
    current_hand = 1;
    insurance_state = InsuranceState::None;
    doubled = false;
    deal_active = false;

    if (place_auto_wager(area_of(1))) {
        clear_score_labels();
        set_bet_enabled(false);
        if (shared().Auto_Deal_Use == 1)
            deal();
        else
            apply_controls(Moment::WagerPlaced, false, true);
        table->setEnabled(true);
        return;
    }
    clear_score_labels();
    table->setEnabled(true);
    activateWindow();
    setFocus();
}

// --- the player's actions ------------------------------------------------------------------------

void Form1::hit() {
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    Double_Down->setEnabled(false);
    C_double->setEnabled(false);
    m_split->setEnabled(false);
    c_split->setEnabled(false);
    const int h = current_hand;
    const int base = base_of(h);
    const double step = h == 2 ? -kCardStep : kCardStep;
    const int last = base + card_count[h];
    CardPicture* last_card = felt->card(last);
    if (!last_card)
        return;
    last_card->setEnabled(false);
    deal_to(last + 1, deck.draw_card(), last_card->left() + step, last_card->top() + kCardStep);
    card_count[h] += 1;
    const Totals t = score_hand(h);

    if (t.busted()) {
        apply_controls(Moment::DealerTurn);
        announce(hand_busted(h));
        play_sound(QStringLiteral("ahh"));
        lose_hand();
        if (h == 1 && card_count[2] > 0)
            start_hand_two();
        else
            dealer_play();
        return;
    }
    if (t.has_21()) {
        apply_controls(Moment::DealerTurn);
        announce(hand_has_21(h));
        play_sound(QStringLiteral("ooh"));
        stand();
        return;
    }
    if (doubled) {
        stand();
        return;
    }
    apply_controls(Moment::AfterHit);
}

void Form1::stand() {
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    if (CardPicture* last = felt->card(base_of(current_hand) + card_count[current_hand]))
        last->setEnabled(false);
    if (card_count[2] > 0 && current_hand == 1) {
        start_hand_two();
        return;
    }
    apply_controls(Moment::DealerTurn);
    dealer_play();
}

void Form1::start_hand_two() {
    current_hand = 2;
    doubled = false;
    apply_controls(Moment::HandTwoBegun);
    setWindowTitle(kHandTwoCaption);
    services().beeper->beep();
    saved_panel_left = twips(Control_Panel->x());
    if (const CardPicture* c42 = felt->card(42))
        Control_Panel->move(table->x() + px(c42->left() - kPanelBesideHandTwo), Control_Panel->y());
    Control_Panel->set_caption(kPanelHandTwoCaption);
}

void Form1::double_down() {
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    doubled = true;
    Double_Down->setEnabled(false);
    const Money x = wager(current_hand);
    area_of(current_hand).set_amount(x * 2);
    debit_bankroll(x);
    hit();
}

void Form1::split_hand() {
    // One split a deal, of hand one's first two cards.
    if (!deal_active || current_hand != 1 || card_count[1] != 2 || card_count[2] != 0)
        return;
    setWindowTitle(kHandOneCaption);
    services().beeper->beep();
    m_split->setEnabled(false);
    c_split->setEnabled(false);

    const Money amount = wager(1);
    area_of(2).set_amount(amount);
    bet[2]->setEnabled(true);
    debit_bankroll(amount);

    CardPicture* c21 = felt->card(21);
    CardPicture* c22 = felt->card(22);
    if (!c21 || !c22)
        return;
    const double target_left = c21->left() + kHandTwoOffset;
    const double target_top = c21->top();

    CardPicture* c41 = make_card(41);
    felt->show_face(41, felt->card_code(22));
    c41->set_border(true);
    c41->set_geometry_twips(c22->left(), c22->top(), c22->width_twips(), c22->height_twips());
    c41->raise();
    c41->show();
    c41->setEnabled(false);
    c22->hide();
    if (OutlineLabel* s22 = felt->shadow(22))
        s22->hide();
    felt->slide_card_to(41, target_left, target_top, 20);
    felt->place_shadow(41);

    const int code = deck.draw_card();
    c22->move_twips(felt->card(0)->left(), felt->card(0)->top());
    c22->raise();
    deal_to(22, code, c21->left() + kCardStep, c21->top() + kCardStep);
    card_count[1] = 2;

    deal_to(42, deck.draw_card(), target_left - kCardStep, target_top + kCardStep);
    card_count[2] = 2;
    score_hand(2);
    score_hand(1);
    apply_controls(Moment::AfterSplit);
}

} // namespace jkv::blackjack
