// SPDX-License-Identifier: GPL-3.0-or-later
// The baccarat window's construction, layout, menus, wagers and options.

#include "baccarat/baccarat_window.h"
#include "baccarat/baccarat_window_layout.h"

#include "cards/cardbacks.h"
#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/typed_wager.h"
#include "odds/true_return.h"
#include "shell/advice_text.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace jkv::baccarat {

namespace {

// Builds the baccarat table and turns the player's input into wagers and coups. The constructor
// makes the felt, the control panel and the menus in turn, with dealing locked until a wager is
// placed. Typed wagers run as steps, while dropped and double-clicked chips are first checked
// against the round, which decides whether a wager may go on. render_round() draws what the round
// reports and locks dealing again when no stake is left. Areas, buttons, labels and menu items
// share one index, area_index().
TableDescription baccarat_description() {
    TableDescription d = registered_table(QStringLiteral("form40"));
    d.icon_file = QStringLiteral("baccarat.ico");
    d.first_pictures = {QStringLiteral("baccarat_back.bmp"), QStringLiteral("baccarat_felt.bmp"),
                        QStringLiteral("Cards.bmp")};
    d.cardbacks_item = true;
    return d;
}

const QColor kHighlight(0, 192, 0);
const QColor kFeltColour(112, 18, 34);

// By area: PLAYER, BANKER, TIE.
constexpr std::array<const char*, 3> kAreaName{
    {QT_TRANSLATE_NOOP("jkv::baccarat::BaccaratWindow", "Player wager"),
     QT_TRANSLATE_NOOP("jkv::baccarat::BaccaratWindow", "Banker wager"),
     QT_TRANSLATE_NOOP("jkv::baccarat::BaccaratWindow", "Tie wager")}};
// Translated where the prompt is made.
constexpr std::array<const char*, 3> kPromptOpening{
    {QT_TRANSLATE_NOOP("TypedWager", "Enter your wager on the PLAYER in dollars."),
     QT_TRANSLATE_NOOP("TypedWager", "Enter your wager on the BANKER in dollars."),
     QT_TRANSLATE_NOOP("TypedWager", "Enter your wager on a TIE in dollars.")}};

// What a bet on the area pays and returns on average, from every coup a full deck can deal.
QString area_return_text(Area a) {
    // Worked out on the first call and shared by the calls for the other areas.
    static const odds::BaccaratOdds o = odds::baccarat_odds();
    switch (a) {
    case Area::Player:
        return bet_return_text(QCoreApplication::translate("Advice", "%1 to 1").arg(1),
                               per_dollar(o.player_return));
    case Area::Banker:
        return bet_return_text(QCoreApplication::translate("Advice", "0.95 to 1"),
                               per_dollar(o.banker_return));
    case Area::Tie:
        break;
    }
    return bet_return_text(QCoreApplication::translate("Advice", "%1 to 1").arg(9),
                           per_dollar(o.tie_return));
}

QRect px_rect_of(TwipsRect r) {
    return px_rect(r.left, r.top, r.width, r.height);
}

// The wager areas as the felt shows them when its picture is missing.
void paint_plain_felt(QPainter& p, const QRect& box) {
    p.fillRect(box, kFeltColour);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(236, 196, 96), 2));
    p.setBrush(QColor(255, 232, 210, 90));
    // These are the same rectangles and shapes that build_felt() gives the highlights, an oval for
    // TIE and corners of 14 for the others, so a highlight fits its area on the plain felt too.
    for (Area a : kAreas) {
        const QRectF r = px_rect_of(kBetCircle[area_index(a)]);
        if (a == Area::Tie)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 14, 14);
    }
}

} // namespace

// The round keeps references to the random source, the player's bankroll and the wager record, so
// all three must outlive it. build_felt() has to run before the bankroll and the card loading,
// which use felt_picture_ and felt_.
BaccaratWindow::BaccaratWindow(Player& player)
    : TableWindow(baccarat_description(), player),
      round_(*services().random, player.bankroll, wager_record()) {
    build_felt();
    build_control_panel();
    build_menus();

    make_bankroll(kBankrollFigure, kMoneyBag,
                  table_font(QStringLiteral("Times New Roman"), 18, true), felt_picture_);
    make_chip_stacks(background(), kChipTemplate, 375);
    set_message_centre(kMessageCentre);

    felt_->load_card_clip();
    felt_->load_shoe();
    // The count labels exist since build_felt(); they start out as the shared option says, just as
    // apply_options() sets them later.
    show_counts(shared().Card_Scoring);
    finish_load();
}

BaccaratWindow::~BaccaratWindow() {
    // A step still waiting uses this window's members: it goes first.
    cancel_step();
    // The cards go before the felt that holds them.
    felt_.reset();
}

// The felt picture comes first because the cards, highlights, labels and counts are all placed on
// it. The highlights are made before the wager labels, so the labels lie above them.
void BaccaratWindow::build_felt() {
    // The table's rail and the carpet below the felt.
    set_background(QStringLiteral("baccarat_back.bmp"), QColor(52, 8, 16));
    felt_picture_ = make_felt(px_rect_of(kFelt), QStringLiteral("baccarat_felt.bmp"),
                              paint_plain_felt, tr("Baccarat table"));

    felt_ =
        std::make_unique<CardFelt>(felt_picture_, kShoe.left, kShoe.top, kShoe.width, kShoe.height);
    // Element 0 is the card at the shoe. It takes no clicks until there is a wager to deal for.
    felt_->card(0)->setEnabled(false);
    if (OutlineLabel* outline = felt_->shadow(0))
        outline->set_geometry_twips(kShadowTemplate.left, kShadowTemplate.top,
                                    kShadowTemplate.width, kShadowTemplate.height);
    // Clicks on the other cards arrive here as well and do nothing.
    connect(felt_.get(), &CardFelt::card_clicked, this, [this](int element) {
        if (element == 0)
            deal_from_shoe();
    });

    deal_label_ = felt_->add_shoe_label(
        tr("Deal"), table_font(QStringLiteral("Times New Roman"), 18), kShoeLabel.x, kShoeLabel.y);

    std::vector<QWidget*> markers;
    for (Area a : kAreas) {
        const std::size_t i = area_index(a);
        auto* circle =
            new PaintedShape(a == Area::Tie ? ShapeStyle::oval(kHighlight)
                                            : ShapeStyle::rounded_rectangle(14, kHighlight),
                             felt_picture_);
        circle->setObjectName(QStringLiteral("bet_circle_%1").arg(i + 1));
        circle->setGeometry(px_rect_of(kBetCircle[i]));
        area_highlights_[i] = circle;
        markers.push_back(circle);
    }
    set_drop_markers(markers);

    // The areas themselves are drawn on the felt; the labels write the amounts over the chips.
    for (Area a : kAreas) {
        const std::size_t i = area_index(a);
        auto* label = new QLabel(QStringLiteral(" "), felt_picture_);
        label->setObjectName(QStringLiteral("bet_%1").arg(i + 1));
        label->setGeometry(px_rect_of(kBet[i]));
        label->setFont(table_font(QStringLiteral("Times New Roman"), 18));
        // Across the top, above the area's name printed on the felt.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(ink);
        wager_labels_[i] = label;
        // Areas are added in the order of kAreas, so a WagerArea's index() equals area_index() of
        // its area. area(), chip_dropped() and placed_chip_position() rely on this when they go
        // from one to the other.
        add_wager_area(label, label, tr("Bet = "), tr(kAreaName[i]));
        const QString returns = area_return_text(a);
        label->setToolTip(returns);
        label->setAccessibleDescription(returns);
    }

    // The hand itself is the index into the count labels, card groups and positions, and the
    // number in the label's object name.
    for (Hand hand : {kBanker, kPlayer}) {
        auto* count = new QLabel(felt_picture_);
        count->setObjectName(QStringLiteral("Player_count_%1").arg(hand));
        count->setFont(table_font(QStringLiteral("Symbol"), 12));
        count->setAlignment(Qt::AlignLeft);
        QPalette ink = count->palette();
        ink.setColor(QPalette::WindowText, Qt::white);
        count->setPalette(ink);
        count->move(px_point(kCountLabel[hand].x, kCountLabel[hand].y));
        count->setEnabled(false);
        count->setAccessibleName(tr(kCountName[hand]));
        count_labels_[hand] = count;
        // The group asks for its cards through this function instead of holding a list. A hand has
        // at most three cards, hence three elements from its first one; those without a picture
        // are left out. felt_ is tested because the destructor resets it while the groups still
        // exist, and the group is then empty.
        card_groups_[hand] = new AccessibleGroup(felt_picture_, [this, hand] {
            std::vector<QWidget*> cards;
            for (int e = kFirstElement[hand]; e < kFirstElement[hand] + 3; ++e)
                if (CardPicture* c = felt_ ? felt_->card(e) : nullptr)
                    cards.push_back(c);
            return cards;
        });
        name_card_group(hand);
    }
}

void BaccaratWindow::build_control_panel() {
    make_control_panel({1200, 360, 1335, 1695}, tr("Control Panel"));
    struct Button {
        const char* caption;
        const char* name;
        TwipsRect rect;
    };
    // Places are in twips within the panel. The tops are 360 apart and the heights 375, so each
    // button overlaps the one above by 15. Deal follows at 1320 and ends at 1695, the panel's
    // height.
    constexpr std::array<Button, 3> kBetButtons{{
        {QT_TR_NOOP("Bet &Player"), "c_bet_player", {0, 240, 1335, 375}},
        {QT_TR_NOOP("Bet &Banker"), "C_bet_banker", {0, 600, 1335, 375}},
        {QT_TR_NOOP("Bet &Tie"), "C_bet_Tie", {0, 960, 1335, 375}},
    }};
    for (Area a : kAreas) {
        const Button& b = kBetButtons[area_index(a)];
        QPushButton* button =
            control_panel()->add_button(tr(b.caption), QString::fromLatin1(b.name), b.rect);
        connect(button, &QPushButton::clicked, this, [this, a] { bet_on(a); });
        bet_buttons_[area_index(a)] = button;
    }
    deal_button_ =
        control_panel()->add_button(tr("&Deal"), QStringLiteral("C_deal"), {0, 1320, 1335, 375});
    // This starts the coup itself rather than through deal_coup(), because play_coup() is told
    // that the panel's button was used.
    connect(deal_button_, &QPushButton::clicked, this,
            [this] { start_step(play_coup(/*from_panel=*/true)); });
    // wager_placed() leads to its being enabled, and render_round() disables it again when the
    // last stake is gone.
    deal_button_->setEnabled(false);
}

void BaccaratWindow::build_menus() {
    bet_menu_ = play_menu()->addMenu(tr("&Bet"));
    bet_menu_->setObjectName(QStringLiteral("M_Bet"));
    struct Item {
        const char* text;
        const char* name;
        Qt::Key key;
    };
    constexpr std::array<Item, 3> kBetItems{{
        {QT_TR_NOOP("&Player"), "Bet_Player", Qt::Key_P},
        {QT_TR_NOOP("&Banker"), "Bet_Banker", Qt::Key_B},
        {QT_TR_NOOP("&Tie"), "Bet_Tie", Qt::Key_T},
    }};
    for (Area a : kAreas) {
        const Item& i = kBetItems[area_index(a)];
        // The area is captured by value, since the loop variable is gone by the time the command
        // is chosen.
        QAction* item = add_command(bet_menu_, tr(i.text), QKeySequence(Qt::CTRL | i.key),
                                    [this, a] { bet_on(a); });
        item->setObjectName(QString::fromLatin1(i.name));
        bet_items_[area_index(a)] = item;
    }
    deal_item_ = add_command(
        play_menu(), tr("&Deal"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { deal_coup(); },
        false);
    deal_item_->setObjectName(QStringLiteral("M_Deal"));

    connect(card_backs_item(), &QAction::triggered, this, [this] { choose_card_back(*felt_); });

    struct RulesItem {
        const char* text;
        const char* name;
        QKeySequence keys;
        std::optional<ChartMode> mode; // none: hides the chart
    };
    const RulesItem rules_items[] = {
        {QT_TR_NOOP("Player Rules"), "Play_Rules", QKeySequence(Qt::Key_F7), ChartMode::Player},
        {QT_TR_NOOP("Banker Rules (Player Stood)"), "Play_stood", QKeySequence(Qt::Key_F8),
         ChartMode::BankerStood},
        {QT_TR_NOOP("Banker Rules(Player Drew)"), "Play_Drew", QKeySequence(Qt::Key_F9),
         ChartMode::BankerDrew},
        {QT_TR_NOOP("Hide"), "Window_hide", QKeySequence(Qt::SHIFT | Qt::Key_F12), std::nullopt},
    };
    for (const RulesItem& r : rules_items) {
        // Copied out for the lambda: rules_items is a local array, and a reference into it would
        // dangle once this function returns.
        const std::optional<ChartMode> mode = r.mode;
        QAction* item = add_command(window_menu(), tr(r.text), r.keys, [this, mode] {
            if (mode)
                show_rules_chart(*mode);
            else
                hide_chart();
        });
        item->setObjectName(QString::fromLatin1(r.name));
    }
}

// --- wagers
// ---------------------------------------------------------------------------------------

void BaccaratWindow::bet_on(Area a) {
    start_step(type_wager(a));
}

// The area is passed by value because the coroutine can go on after bet_on() has returned.
Task<> BaccaratWindow::type_wager(Area a) {
    co_await ask_wager(area(a), QString::fromStdString(
                                    card_table_wager_prompt_text(kPromptOpening[area_index(a)])));
}

void BaccaratWindow::chip_dropped(int k, QWidget* target, QPoint at) {
    // No target, a target that is no wager area and a round past betting all end the same way: the
    // chip goes back.
    WagerArea* a = target ? wager_area_at(target) : nullptr;
    if (!a) {
        return_chip(k);
        return;
    }
    // Remembered before the chip is placed, whatever comes of the placing, so the next
    // double-clicked chip goes to this area.
    last_area_ = kAreas[static_cast<std::size_t>(a->index())];
    place_chip(k, *a, at, WagerSource::Drag);
}

void BaccaratWindow::chip_double_clicked(int k) {
    // While a coup is dealt or settled the felt takes no wager, whichever way it comes.
    if (!round_.takes_wagers())
        return;
    TableWindow::chip_double_clicked(k);
}

// Finds the area whose label is the target. Giving null while the round takes no wagers is what
// makes chip_dropped() return a chip that is dropped during a coup, even right on a label.
WagerArea* BaccaratWindow::wager_area_at(QWidget* target) {
    // The round says whether a wager goes on, not whether the felt looks enabled.
    if (!round_.takes_wagers())
        return nullptr;
    for (Area a : kAreas)
        if (area(a).target() == target)
            return &area(a);
    return nullptr;
}

WagerArea* BaccaratWindow::double_click_area() {
    return &area(last_area_);
}

// Only a double-clicked chip gets a random place; for any other source the base class decides.
TwipsPoint BaccaratWindow::placed_chip_position(const WagerArea& a, QPoint at, WagerSource how) {
    if (how != WagerSource::DoubleClick)
        return TableWindow::placed_chip_position(a, at, how);
    // Two statements fix which draw is r1 and which is r2, as the order in which arguments are
    // evaluated is not specified. The round deals from the same source, so adding or removing a
    // draw here shifts the numbers that later deals get.
    const double r1 = services().random->next();
    const double r2 = services().random->next();
    // The offset is a fraction of the PLAYER area's size, whichever area the chip goes to.
    return card_double_click_position(kBet[static_cast<std::size_t>(a.index())],
                                      bet_rect(Area::Player), r1, r2);
}

// Locks dealing but never unlocks it; wager_placed() does that. If a lone $25 wager is taken back,
// staked() is 0 and the shoe card, menu item and button go off together. With $5 still on TIE it
// returns early and they stay as they are.
void BaccaratWindow::render_round() {
    render_events();
    if (!round_.staked().is_zero())
        return;
    // Nothing left on the felt to deal for.
    card(0)->setEnabled(false);
    deal_item_->setEnabled(false);
    deal_button_->setEnabled(false);
    deal_label_->hide();
}

void BaccaratWindow::wager_placed(WagerArea& a, WagerSource how) {
    // Raised so that the amount stays readable above a chip just put down by hand.
    const auto i = static_cast<std::size_t>(a.index());
    if (how == WagerSource::Drag || how == WagerSource::DoubleClick)
        wager_labels_[i]->raise();
    // An automatic wager leaves the dealing controls as they are; enabling them is then up to the
    // code that placed it.
    if (how != WagerSource::Automatic)
        enable_dealing();
}

// --- menus --------------------------------------------------------------------------------------

void BaccaratWindow::new_game() {
    start_step(restart());
}

// The bankroll starts over only when new_coup() has run to its end, which can include a wait for
// the result's message. Swapping the two would reset the bankroll while the old coup is still on
// the table.
Task<> BaccaratWindow::restart() {
    co_await new_coup();
    restart_bankroll(true);
}

OptionsSetup BaccaratWindow::options_setup() const {
    OptionsSetup setup;
    setup.card_scoring = true;
    setup.frame_width = 4935;
    setup.auto_deal = false;
    return setup;
}

// Card scoring is the one option that is applied to the table here: it shows or hides the hands'
// counts.
void BaccaratWindow::apply_options() {
    show_counts(shared().Card_Scoring);
}

// rules_chart() casts the window's chart to BaccaratRulesChart without a check, so this window
// must not open a chart of another type.
void BaccaratWindow::show_rules_chart(ChartMode mode) {
    open_chart<BaccaratRulesChart>().show_rules_chart(mode);
}

} // namespace jkv::baccarat
