// The baccarat window's construction, layout, menus, wagers and options.

#include "baccarat/table.h"
#include "baccarat/table_layout.h"

#include "baccarat/coup.h"
#include "cards/cardbacks.h"
#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/typed_wager.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace jkv::baccarat {

using namespace table_layout;

namespace {

TableDescription baccarat_description() {
    TableDescription d;
    // The same identifier is registered in register.cpp and written into the history records, so a
    // change here has to be made there too.
    d.id = QStringLiteral("form40");
    d.caption = QStringLiteral("Baccarat");
    d.icon_file = QStringLiteral("baccarat.ico");
    d.other_tables = {kBlackjackItem, kPokerItem, kRouletteItem, kSlotsItem};
    d.cardbacks_item = true;
    return d;
}

const QColor kHighlight(0, 192, 0);
const QColor kFeltColour(112, 18, 34);

// Wager areas are numbered from 1, so entry 0 is a filler in this table and the next.
const char* const kAreaName[4] = {"", "Player wager", "Banker wager", "Tie wager"};
const char* const kPromptOpening[4] = {"", "Enter your wager on the PLAYER in dollars.",
                                       "Enter your wager on the BANKER in dollars.",
                                       "Enter your wager on a TIE in dollars."};

QRect px_rect_of(TwipsRect r) {
    return px_rect(r.left, r.top, r.width, r.height);
}

// The wager areas as the felt shows them when its picture is missing.
void paint_plain_felt(QPainter& p, const QRect& box) {
    p.fillRect(box, kFeltColour);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(236, 196, 96), 2));
    p.setBrush(QColor(255, 232, 210, 90));
    // Uses the same rectangles as the drop markers in build_felt(), so the painted areas and the
    // markers coincide.
    for (int n = 1; n <= 3; ++n) {
        const QRectF r = px_rect_of(kBetCircle[n]);
        if (n == kTieArea)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 14, 14);
    }
}

} // namespace

Form40::Form40() : TableWindow(baccarat_description()) {
    // The felt has to come first: it sets `table`, which the bankroll is given below, `felt_`,
    // which loads the card pictures, and the count labels that show_counts() walks through.
    build_felt();
    build_control_panel();
    build_menus();

    make_bankroll({1380, 3960}, {1200, 3750, 1095, 660},
                  table_font(QStringLiteral("Times New Roman"), 18, true), table);
    make_chip_stacks(background(), {60, 4020, 480, 480}, 375);

    felt_->load_card_clip();
    felt_->load_shoe();
    // Only the value 1 shows the counts; apply_options() makes the same test.
    show_counts(shared().Card_Scoring == 1);
    finish_load();
}

Form40::~Form40() {
    // The cards go before the felt that holds them.
    felt_.reset();
}

void Form40::build_felt() {
    // The table's rail and the carpet below the felt.
    set_background(QStringLiteral("baccarat_back.bmp"), QColor(52, 8, 16));
    // The wager and count labels are children of this picture. Their positions therefore count
    // from the felt's corner, and disabling `table`, as lock_for_coup() does, disables them along
    // with it.
    table = make_felt(px_rect_of(kFelt), QStringLiteral("baccarat_felt.bmp"), paint_plain_felt,
                      QStringLiteral("Baccarat table"));

    felt_ = std::make_unique<CardFelt>(table, kShoe.left, kShoe.top, kShoe.width, kShoe.height);
    // There is no wager yet, so the shoe takes no click until enable_dealing() switches it on.
    felt_->card(0)->setEnabled(false);
    if (OutlineLabel* outline = felt_->shadow(0))
        outline->set_geometry_twips(kShadowTemplate.left, kShadowTemplate.top,
                                    kShadowTemplate.width, kShadowTemplate.height);
    // The signal carries the element that was clicked; only element 0, the shoe, deals, and clicks
    // on dealt cards do nothing.
    connect(felt_.get(), &CardFelt::card_clicked, this, [this](int element) {
        if (element == 0)
            deal_from_shoe();
    });

    Shoe = felt_->add_shoe_label(QStringLiteral("Deal"),
                                 table_font(QStringLiteral("Times New Roman"), 18), kShoeLabel.x,
                                 kShoeLabel.y);

    // Filled in the order of the areas, so the marker at position n - 1 belongs to area n, just as
    // area(n) looks up wager_area(n - 1).
    std::vector<QWidget*> markers;
    for (int n = 1; n <= 3; ++n) {
        auto* circle =
            new PaintedShape(n == kTieArea ? ShapeStyle::oval(kHighlight)
                                           : ShapeStyle::rounded_rectangle(14, kHighlight),
                             table);
        circle->setObjectName(QStringLiteral("bet_circle_%1").arg(n));
        circle->setGeometry(px_rect_of(kBetCircle[n]));
        bet_circle[n] = circle;
        markers.push_back(circle);
    }
    set_drop_markers(markers);

    // The areas themselves are drawn on the felt; the labels write the amounts over the chips.
    for (int n = 1; n <= 3; ++n) {
        auto* label = new QLabel(QStringLiteral(" "), table);
        label->setObjectName(QStringLiteral("bet_%1").arg(n));
        label->setGeometry(px_rect_of(kBet[n]));
        label->setFont(table_font(QStringLiteral("Times New Roman"), 18));
        // Across the top, above the area's name printed on the felt; the TIE label's top lies
        // above the window's edge, so its amount is written in the middle.
        label->setAlignment(Qt::AlignHCenter | (n == kTieArea ? Qt::AlignVCenter : Qt::AlignTop));
        QPalette ink = label->palette();
        // Without a colour group, setColor() covers the disabled group too, so the ink stays black
        // while the felt is disabled during a coup.
        ink.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(ink);
        bet[n] = label;
        // The order of these calls matters: area(n) reads index n - 1, so PLAYER, BANKER and TIE
        // have to be added first, second and third.
        add_wager_area(label, label, QStringLiteral("Bet = "), QString::fromLatin1(kAreaName[n]));
    }

    for (int hand = 0; hand < 2; ++hand) {
        auto* count = new QLabel(table);
        count->setObjectName(QStringLiteral("Player_count_%1").arg(hand));
        count->setFont(table_font(QStringLiteral("Symbol"), 12));
        count->setAlignment(hand == kBanker ? Qt::AlignRight : Qt::AlignLeft);
        QPalette ink = count->palette();
        // White in the disabled group as well, since the count starts out disabled and
        // hand_total() enables it.
        ink.setColor(QPalette::WindowText, Qt::white);
        count->setPalette(ink);
        count->move(px_point(kCountLabel[hand].x, kCountLabel[hand].y));
        count->setEnabled(false);
        count->setAccessibleName(QString::fromLatin1(kCountName[hand]));
        Player_count[hand] = count;
    }
}

void Form40::build_control_panel() {
    // The buttons start 360 twips apart but are 375 high, so neighbours overlap by 15. The last
    // one ends at 1320 + 375 = 1695, the panel's height.
    make_control_panel({1200, 360, 1335, 1695}, QStringLiteral("Control Panel"));
    c_bet_player = Control_Panel->add_button(QStringLiteral("Bet &Player"),
                                             QStringLiteral("c_bet_player"), {0, 240, 1335, 375});
    C_bet_banker = Control_Panel->add_button(QStringLiteral("Bet &Banker"),
                                             QStringLiteral("C_bet_banker"), {0, 600, 1335, 375});
    C_bet_Tie = Control_Panel->add_button(QStringLiteral("Bet &Tie"), QStringLiteral("C_bet_Tie"),
                                          {0, 960, 1335, 375});
    C_deal = Control_Panel->add_button(QStringLiteral("&Deal"), QStringLiteral("C_deal"),
                                       {0, 1320, 1335, 375});
    connect(c_bet_player, &QPushButton::clicked, this, [this] { wager_prompt(kPlayerArea); });
    connect(C_bet_banker, &QPushButton::clicked, this, [this] { wager_prompt(kBankerArea); });
    connect(C_bet_Tie, &QPushButton::clicked, this, [this] { wager_prompt(kTieArea); });
    connect(C_deal, &QPushButton::clicked, this,
            [this] { run_from_panel([this] { deal_coup(); }); });
    // Deal waits for a wager. enable_dealing() switches on this button, the menu item and the shoe
    // together, and new_coup() switches all three off again, so a new way to deal has to be added
    // in both places.
    C_deal->setEnabled(false);
}

void Form40::build_menus() {
    M_Bet = play_menu()->addMenu(QStringLiteral("&Bet"));
    Bet_Player = M_Bet->addAction(QStringLiteral("&Player"));
    Bet_Player->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Bet_Banker = M_Bet->addAction(QStringLiteral("&Banker"));
    Bet_Banker->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Bet_Tie = M_Bet->addAction(QStringLiteral("&Tie"));
    Bet_Tie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(Bet_Player, &QAction::triggered, this, [this] { wager_prompt(kPlayerArea); });
    connect(Bet_Banker, &QAction::triggered, this, [this] { wager_prompt(kBankerArea); });
    connect(Bet_Tie, &QAction::triggered, this, [this] { wager_prompt(kTieArea); });
    M_Deal = play_menu()->addAction(QStringLiteral("&Deal"));
    M_Deal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    M_Deal->setEnabled(false);
    // The menu item calls deal_coup() directly, while the panel's button goes through
    // run_from_panel(). Both skip deal_from_shoe(), as lock_for_coup() hides the "Deal" label
    // anyway.
    connect(M_Deal, &QAction::triggered, this, &Form40::deal_coup);

    connect(card_select, &QAction::triggered, this, [this] { choose_card_back(*felt_); });

    Play_Rules = window_menu()->addAction(QStringLiteral("Player Rules"));
    Play_Rules->setShortcut(QKeySequence(Qt::Key_F7));
    Play_stood = window_menu()->addAction(QStringLiteral("Banker Rules (Player Stood)"));
    Play_stood->setShortcut(QKeySequence(Qt::Key_F8));
    Play_Drew = window_menu()->addAction(QStringLiteral("Banker Rules(Player Drew)"));
    Play_Drew->setShortcut(QKeySequence(Qt::Key_F9));
    Window_hide = window_menu()->addAction(QStringLiteral("Hide"));
    Window_hide->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
    // The three rule items share one chart window and differ only in the mode they pass.
    connect(Play_Rules, &QAction::triggered, this, [this] { show_rules_chart(ChartMode::Player); });
    connect(Play_stood, &QAction::triggered, this,
            [this] { show_rules_chart(ChartMode::BankerStood); });
    connect(Play_Drew, &QAction::triggered, this,
            [this] { show_rules_chart(ChartMode::BankerDrew); });
    connect(Window_hide, &QAction::triggered, this, &TableWindow::hide_chart);
}

// --- wagers
// ---------------------------------------------------------------------------------------

void Form40::wager_prompt(int n) {
    // The base class has to be named: this one-argument wager_prompt() hides the base version that
    // takes an area and a text. n must be 1 to 3, as it indexes kPromptOpening unchecked.
    TableWindow::wager_prompt(
        area(n), QString::fromStdString(card_table_wager_prompt_text(kPromptOpening[n])));
}

void Form40::chip_dropped(int k, QWidget* target, QPoint at) {
    // A drop outside the felt's areas gives no area, either because there is no target or because
    // the target belongs to none; the chip then goes back.
    WagerArea* a = target ? wager_area_at(target) : nullptr;
    if (!a) {
        return_chip(k);
        return;
    }
    // Remembered as a number from 1, so a drop on TIE, index 2, stores 3. double_click_area()
    // sends later double-clicked chips there. It starts at PLAYER, and new_coup() leaves it alone,
    // so the choice lasts from coup to coup.
    last_area = a->index() + 1;
    place_chip(k, *a, at, WagerSource::Drag);
}

void Form40::chip_double_clicked(int k) {
    // While a coup is dealt or settled the felt takes no wager, whichever way it comes.
    if (coup_dealt || !table->isEnabled())
        return;
    TableWindow::chip_double_clicked(k);
}

WagerArea* Form40::double_click_area() {
    return &area(last_area);
}

TwipsPoint Form40::placed_chip_position(const WagerArea& a, QPoint at, WagerSource how) {
    // Only a double click needs a made-up spot; the other sources keep the base class's placing.
    if (how != WagerSource::DoubleClick)
        return TableWindow::placed_chip_position(a, at, how);
    // Drawn in two statements because C++ does not fix the order in which function arguments are
    // evaluated; inside the call, r1 and r2 could trade places.
    const double r1 = services().random->next();
    const double r2 = services().random->next();
    // The offset is a fraction of the PLAYER area's size, whichever area the chip goes to.
    return card_double_click_position(kBet[a.index() + 1], kBet[kPlayerArea], r1, r2);
}

void Form40::wager_placed(WagerArea& a, WagerSource how) {
    // Brings the amount back above the chip that was just put down.
    if (how == WagerSource::Drag || how == WagerSource::DoubleClick)
        bet[a.index() + 1]->raise();
    // Automatic wagers are left out because new_coup() places them in a loop and calls
    // enable_dealing() itself once they are all down.
    if (how != WagerSource::Automatic)
        enable_dealing();
}

// --- menus and closing --------------------------------------------------------------------------

void Form40::new_game() {
    // Also raises coup_serial_, so a settle_coup() still waiting on its message or sound finds the
    // table reset and returns without touching the new coup.
    new_coup();
    restart_bankroll(true);
}

OptionsSetup Form40::options_setup() const {
    OptionsSetup setup;
    setup.card_scoring = true;
    setup.frame_width = 4935;
    setup.auto_deal = false;
    return setup;
}

void Form40::apply_options() {
    show_counts(shared().Card_Scoring == 1);
}

void Form40::show_rules_chart(ChartMode mode) {
    // rules_chart() casts chart_window() to Form41 without a check, so this window must not open
    // any other kind of chart.
    open_chart<Form41>().show_rules_chart(mode);
}

} // namespace jkv::baccarat
