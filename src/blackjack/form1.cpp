// The blackjack window's construction, layout, menus, options, controls and window commands.

#include "blackjack/form1.h"
#include "blackjack/form1_layout.h"

#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/typed_wager.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace jkv::blackjack {

using namespace form1_layout;

namespace {

TableDescription blackjack_description() {
    TableDescription d;
    d.id = QStringLiteral("form1");
    d.caption = kCaption;
    d.icon_file = QStringLiteral("blackjack.ico");
    // The constructor picks these items out of table_items by position, 0 for baccarat to 3 for
    // Slots, so a change of order here must be made there too.
    d.other_tables = {kBaccaratItem, kPokerItem, kRouletteItem, kSlotsItem};
    d.cardbacks_item = true;
    d.about_caption = QStringLiteral("&About Jackvale ");
    return d;
}

// Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so the arc
// runs from 200 to 340 degrees, along the lower side of an ellipse half as wide again as r.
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
    // Measures the words under the label's alignment, draws the card round them, then lets QLabel
    // write the text on top. Words 40 pixels wide get a card 50 wide, unless the label is
    // narrower. Blank text draws no card, so an empty caption leaves no mark on the felt.
    void paintEvent(QPaintEvent* event) override {
        if (!text().trimmed().isEmpty()) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const QRect area = contentsRect();
            const QRect words = fontMetrics().boundingRect(area, int(alignment()), text());
            // Holding the card half a pixel inside the label keeps its one-pixel border from being
            // cut off at the edge.
            const QRectF card = QRectF(words.adjusted(-5, 0, 5, 1))
                                    .intersected(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(QPen(QColor(196, 156, 60), 1));
            p.setBrush(QColor(250, 244, 222, 225));
            p.drawRoundedRect(card, 4, 4);
        }
        QLabel::paintEvent(event);
    }
};

// left and top are twips within parent, which px_point turns into pixels. The parent owns the
// label through Qt, so callers keep plain pointers.
QLabel* make_label(QWidget* parent, const QString& name, double left, double top, const QFont& font,
                   bool placard = false) {
    QLabel* l = placard ? new PlacardLabel(parent) : new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(px_point(left, top));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

// The builders come first because the later steps use what they create: apply_options walks
// Player_count, and apply_controls works on the buttons, menu actions, shoe label and shoe card.
// Ending with apply_controls opens the window with Bet as the one play control enabled.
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
    table = make_felt(px_rect(0, kClientHeightTwips - kFeltHeight, kClientWidthTwips, kFeltHeight),
                      QStringLiteral("blackjack_felt.bmp"), paint_plain_felt,
                      QStringLiteral("Blackjack felt"));
    table->setAutoFillBackground(true);
    QPalette black = table->palette();
    black.setColor(QPalette::Window, Qt::black);
    table->setPalette(black);

    felt = new CardFelt(table, 5400, 360, 1245, 885);
    // felt is built on table but belongs to the window, so Qt deletes it together with the window.
    felt->setParent(this);
    CardPicture* shoe = felt->card(0);
    shoe->setEnabled(false);
    // The signal carries only an element, and its presses are passed on as left clicks; right
    // clicks come through eventFilter, which is why the shoe gets the filter below.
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
    // Row 0 is a filler that lets h, 1 or 2, index both tables and the bet array directly. Each
    // row holds left, top, width and height in twips.
    const double bet_rect[3][4] = {{0, 0, 0, 0}, {1245, 2145, 1470, 1455}, {7275, 2145, 1260, 975}};
    const char* const bet_names[3] = {"", "Hand one wager", "Hand two wager"};
    for (int h = 1; h <= 2; ++h) {
        QLabel* b = make_label(table, QStringLiteral("bet_%1").arg(h), bet_rect[h][0],
                               bet_rect[h][1], bet_font, true);
        b->resize(px_size(bet_rect[h][2], bet_rect[h][3]));
        b->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, dark_blue);
        // A disabled label would otherwise be greyed, and hand two's label is disabled until a
        // split.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, dark_blue);
        b->setPalette(pal);
        bet[h] = b;
        // Hand one's area has to be added first: wager_placed gets the hand by adding 1 to
        // area.index().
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
        // The array is gone once this function returns, so the connection keeps its own copy of
        // the command.
        auto command = b.command;
        // A click passes through run_from_panel first and user_command second, whereas the menu
        // items go to user_command directly; both end in the same player action.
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
        // Charts do not go through user_command, so one can be opened while a step of play is
        // still running.
        connect(a, &QAction::triggered, this, [this, chart] { show_chart(chart); });
        *i.member = a;
    }
    Window_hide = window_menu()->addAction(QStringLiteral("Hide"));
    Window_hide->setShortcut(QKeySequence(Qt::Key_F12));
    connect(Window_hide, &QAction::triggered, this, &TableWindow::hide_chart);
}

// --- commands ------------------------------------------------------------------------------------

void Form1::user_command(const std::function<void()>& command) {
    // Nothing is queued: a Hit chosen during another step is lost and has to be chosen again.
    // Player actions call each other directly, as hit calls stand, because going through here
    // again would drop the inner call.
    if (!step_running())
        run_step(command);
}

void Form1::ask_wager() {
    wager_prompt(area_of(current_hand), QString::fromStdString(card_table_wager_prompt_text()));
}

void Form1::new_game() {
    user_command([this] { start_afresh(); });
}

void Form1::start_afresh() {
    // lose_hand takes no argument and works on current_hand, so the member itself serves as the
    // counter. The loop ends with it at 3, which is no hand.
    for (current_hand = 1; current_hand <= 2; ++current_hand)
        lose_hand();
    // A wager not dealt yet goes as well: New starts the table afresh.
    for (int h = 1; h <= 2; ++h)
        clear_hand(h);
    new_deal();
    restart_bankroll(true);
    // Back to hand one, since ask_wager and double_click_area look up the wager area through
    // current_hand.
    current_hand = 1;
}

void Form1::show_chart(const QString& name) {
    Form2& chart = open_chart<Form2>();
    // Clearing just this flag brings a minimized chart back while a maximized one stays maximized.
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
    // The answer is null when the current hand's target is missing or disabled, so hand two gets
    // no chips this way before a split.
    WagerArea& a = area_of(current_hand);
    return a.target() && a.target()->isEnabled() ? &a : nullptr;
}

// Counts the chips moved by hand, then updates the controls for a wager made before the deal.
// index() 0 is hand one, so its chips go to chips_on_bet[1]. auto_bet is read from Bet's present
// state: after a typed wager Bet is still on, giving false, so it stays on; after an automatic one
// it is off, giving true, and a chip added then keeps it off while Deal is enabled.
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
    // Card 0 is the shoe. It is switched here rather than by the card loop in apply_controls,
    // where clickable_element gives -1 for Clickable::Shoe.
    felt->card(0)->setEnabled(on);
    Shoe->setVisible(on);
}

// Element numbers are a hand's base plus the card's place in it: hand one's second card is 22, so
// with three cards NewLastCard gives 20 + 3 = 23. card_count must already include the new card. -1
// matches no card.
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

// Sets the play controls from one ControlStates, so no button keeps a state from an earlier
// moment, except Double Down when its value is empty. At most one card among felt->elements() ends
// up enabled, and card_pressed ignores the disabled ones.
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

} // namespace jkv::blackjack
