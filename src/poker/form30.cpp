/*
 * Plays draw poker at a table window: a wager is made, five cards are dealt, the player marks
 * cards, the draw follows and the final hand is paid. Control panel, menu and shoe all lead to the
 * same deal_step and draw_step, run through run_step. The enabled state of M_Bet, M_Deal and
 * M_Draw records which phase the hand is in, and hand_in_play_ covers the time from the deal to
 * the clean-up. The path is wager_placed, deal_step, draw_step, pay and new_hand, and new_hand may
 * itself place the next wager and deal again.
 */
#include "poker/form30.h"

#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>

namespace jkv::poker {

namespace {

TableDescription poker_description() {
    TableDescription d;
    d.id = QStringLiteral("form30");
    d.caption = QStringLiteral("Draw Poker");
    d.icon_file = QStringLiteral("poker.ico");
    d.other_tables = {kBaccaratItem, kBlackJackItem, kRouletteItem, kSlotsItem};
    d.cardbacks_item = true;
    return d;
}

// `bet`(1): its blue fills the betting circle printed on the felt, and its caption sits on a tab
// across the top of the ring, clear of the chips lying in the circle.
class WagerDisc : public QLabel {
  public:
    // The centre and radius are in pixels measured from the label's own top left corner, not from
    // the felt's.
    WagerDisc(QPointF centre, double radius, QWidget* parent)
        : QLabel(parent), centre_(centre), radius_(radius) {}

  protected:
    // QLabel's own painting is not called, so the caption appears only in the tab drawn here.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blue = palette().color(QPalette::Window);
        // The gradient starts up and to the left of the disc's centre, which makes the light seem
        // to fall from there. Its three shades all derive from the palette's Window colour, so
        // changing that colour is enough to recolour the disc.
        QRadialGradient fill(centre_ - QPointF(radius_ * 0.3, radius_ * 0.35), radius_ * 1.4);
        fill.setColorAt(0.0, blue.lighter(135));
        fill.setColorAt(0.55, blue);
        fill.setColorAt(1.0, blue.darker(150));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
        p.setBrush(fill);
        p.drawEllipse(centre_, radius_, radius_);

        const QString caption = text().trimmed();
        if (caption.isEmpty())
            return;
        const QFontMetricsF fm(font());
        // The tab is centred on the disc, so a width of twice centre_.x() is the most that fits
        // before its left end leaves the label.
        const double w = std::min(fm.horizontalAdvance(caption) + 14, 2 * centre_.x());
        // Half a pixel down, the one-pixel outline covers the label's first row exactly instead of
        // being cut in half by its edge.
        const QRectF tab(centre_.x() - w / 2, 0.5, w, fm.height() + 2);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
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

const QString kDeal = QStringLiteral("Deal");
const QString kDraw = QStringLiteral("Draw");

} // namespace

Form30::Form30(QWidget* parent) : TableWindow(poker_description(), parent) {
    set_background(QStringLiteral("poker_back.bmp"), QColor(192, 0, 0));

    // Has to come before the calls below, which use table, bet1 and bet_circle; build_felt is
    // where these are made.
    build_felt();
    build_control_panel();
    build_menus();

    // The Payoffs and Hide actions read this pointer only when triggered, so it can be set after
    // build_menus has connected them.
    payoffs = new PayoffFrame(background());

    // The bankroll and the stacks lie on the felt, below the card places.
    make_bankroll({1590, 3960}, {1410, 3690, 1095, 765},
                  table_font(QStringLiteral("Times New Roman"), 18), table);
    make_chip_stacks(table, {75, 4020, 480, 480});
    add_wager_area(bet1, bet1, QStringLiteral("Bet = "), QStringLiteral("Wager"));
    set_drop_markers({bet_circle});

    reseed_random();
    finish_load();
}

Form30::~Form30() = default;

void Form30::build_felt() {
    // The felt picture is 640 x 300 pixels; the five card places need its whole width.
    table = make_felt(px_rect(0, 945, 9600, 4500), QStringLiteral("poker_felt.bmp"),
                      paint_plain_felt, QStringLiteral("Draw poker felt"));

    hand = std::make_unique<MachineHand>(table);
    connect(hand.get(), &MachineHand::shoe_clicked, this, &Form30::shoe_clicked);

    // The wager label and the betting circle printed on the felt (the drop marker's place).
    constexpr TwipsRect kBet{1290, 180, 1470, 1455};
    constexpr TwipsRect kRing{1230, 205, 1455, 1455};
    // Both rectangles are in felt twips, so subtracting the label's corner gives the ring's centre
    // within the label. At 15 twips to the pixel, across: 1230 + 727 - 1290 = 667 twips, about 44
    // pixels.
    const QPointF centre((kRing.left + kRing.width / 2 - kBet.left) / kTwipsPerPixel,
                         (kRing.top + kRing.height / 2 - kBet.top) / kTwipsPerPixel);
    const QRect bet_rect = px_rect(kBet.left, kBet.top, kBet.width, kBet.height);
    // The nearest of the four label edges limits the circle, here the left one. The 0.8 leaves
    // room for the outline: half of its 1.2 pixel pen lies outside the radius.
    const double radius = std::min({centre.x(), centre.y(), bet_rect.width() - centre.x(),
                                    bet_rect.height() - centre.y()}) -
                          0.8;
    bet1 = new WagerDisc(centre, radius, table);
    bet1->setObjectName(QStringLiteral("bet_1"));
    bet1->setGeometry(bet_rect);
    // WagerDisc paints its fill from the Window role and its caption from WindowText.
    QPalette pal = bet1->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    bet1->setPalette(pal);
    bet1->setFont(table_font(QStringLiteral("Times New Roman"), 12.75));
    bet1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    bet_circle = new PaintedShape(ShapeStyle::oval(QColor(0, 192, 0), Qt::black), table);
    bet_circle->setObjectName(QStringLiteral("bet_circle"));
    bet_circle->setGeometry(px_rect(kRing.left, kRing.top, kRing.width, kRing.height));
}

void Form30::build_control_panel() {
    // Above the felt, clear of the wager's caption.
    make_control_panel({1695, 0, 1695, 975}, QStringLiteral("Control Panel"));
    c_bet = Control_Panel->add_button(QStringLiteral("&Bet"), QStringLiteral("c_bet"),
                                      {0, 240, 855, 375});
    C_deal = Control_Panel->add_button(QStringLiteral("&Deal"), QStringLiteral("C_deal"),
                                       {840, 240, 855, 375});
    c_draw = Control_Panel->add_button(QStringLiteral("&Draw"), QStringLiteral("c_draw"),
                                       {0, 600, 1695, 375});
    // Deal waits for a wager (show_deal_ready) and Draw for the cards (deal_step). Each button is
    // switched together with its menu action, because the steps test only the action.
    C_deal->setEnabled(false);
    c_draw->setEnabled(false);

    connect(c_bet, &QPushButton::clicked, this, [this] { panel_step([this] { typed_wager(); }); });
    connect(C_deal, &QPushButton::clicked, this, [this] { panel_step([this] { deal_hand(); }); });
    connect(c_draw, &QPushButton::clicked, this,
            [this] { panel_step([this] { draw_and_evaluate(); }); });
}

void Form30::build_menus() {
    M_Bet = play_menu()->addAction(QStringLiteral("&Bet"));
    M_Bet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(M_Bet, &QAction::triggered, this, &Form30::typed_wager);
    M_Deal = play_menu()->addAction(QStringLiteral("&Deal"));
    M_Deal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // A disabled action ignores its shortcut as well, so Ctrl+D does nothing until a wager lies on
    // the table.
    M_Deal->setEnabled(false);
    connect(M_Deal, &QAction::triggered, this, &Form30::deal_hand);
    M_Draw = play_menu()->addAction(QStringLiteral("&Draw"));
    M_Draw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    M_Draw->setEnabled(false);
    connect(M_Draw, &QAction::triggered, this, &Form30::draw_and_evaluate);

    See_payoffs = window_menu()->addAction(QStringLiteral("&Payoffs"));
    See_payoffs->setShortcut(QKeySequence(Qt::Key_F11));
    // raise is needed besides show, which does nothing for a frame that is already visible but
    // covered.
    connect(See_payoffs, &QAction::triggered, this, [this] {
        payoffs->show();
        payoffs->raise();
    });
    Window_hide = window_menu()->addAction(QStringLiteral("Hide"));
    Window_hide->setShortcut(QKeySequence(Qt::Key_F12));
    connect(Window_hide, &QAction::triggered, this, [this] { payoffs->hide(); });

    connect(card_select, &QAction::triggered, this, [this] { hand->choose_card_back(); });

    for (int i = 1; i <= MachineHand::kPlaces; ++i) {
        auto* key = new QAction(QStringLiteral("Mark card %1").arg(i), this);
        // Card 1 is on F2 and card 5 on F6, since i counts from 1.
        key->setShortcut(QKeySequence(Qt::Key_F1 + i));
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, i] { toggle_hold(i); });
        // An action's shortcut works only once the action belongs to a widget, and these are in no
        // menu.
        addAction(key);
        hold_keys[static_cast<std::size_t>(i - 1)] = key;
    }
}

// The step is captured by reference, so run_step must be finished with it on return. Steps such as
// deal_hand call run_step again, which means it is entered nested here.
void Form30::panel_step(const std::function<void()>& step) {
    run_step([this, &step] { run_from_panel(step); });
}

void Form30::stacks_built() {
    // Stacks rebuilt during a hand (a double-click on the bankroll, New under automatic dealing)
    // stay locked like the old ones: no chip may raise a wager once the cards are out.
    if (hand_in_play_)
        chips().set_top_chips_enabled(false);
}

void Form30::typed_wager() {
    run_step(
        [this] { wager_prompt(wager(), QString::fromStdString(card_table_wager_prompt_text())); });
}

void Form30::wager_placed(WagerArea&, WagerSource how) {
    // The disc goes up first and the chips after it; the other way round it would hide them.
    // Placed chips are numbered from 101.
    bet1->raise();
    // The chips lying on the wager stay in sight above it.
    for (int n = 1; n <= chips().placed_count(); ++n)
        if (ChipWidget* chip = chips().coin(100 + n))
            chip->raise();
    show_deal_ready();
    if (how == WagerSource::Automatic) {
        M_Bet->setEnabled(true);
        c_bet->setEnabled(true);
    }
    update();
}

// Opens the way to the deal from menu, panel and shoe once a wager is down. new_hand takes all
// four of these settings back.
void Form30::show_deal_ready() {
    card(0)->setEnabled(true);
    M_Deal->setEnabled(true);
    C_deal->setEnabled(true);
    hand->show_shoe_caption(kDeal);
}

void Form30::chip_dropped(int k, QWidget* target, QPoint at) {
    // A chip dropped on the chips already lying on the wager joins them.
    auto* placed = qobject_cast<ChipWidget*>(target);
    // An index above 100 marks a chip on the wager rather than one of the stacks. The parents must
    // match before the geometries are compared, since each is relative to its parent, and mapTo
    // below needs an ancestor.
    if (placed && placed->index() > 100 && placed->parentWidget() == bet1->parentWidget() &&
        bet1->geometry().intersects(placed->geometry()) && bet1->isEnabled()) {
        // The drop point comes in twips from the chip's corner and is wanted in twips from the
        // label's. With the chip at pixel (100, 40) and the label at (86, 12), a drop at (150, 75)
        // twips is pixel (10, 5) on the chip, (110, 45) on the felt and (24, 33) on the label, or
        // (360, 495) twips.
        const QPoint on_bet =
            placed->mapTo(bet1->parentWidget(), QPoint(px(at.x()), px(at.y()))) - bet1->pos();
        place_chip(k, wager(),
                   {static_cast<int>(twips(on_bet.x())), static_cast<int>(twips(on_bet.y()))},
                   WagerSource::Drag);
        return;
    }
    TableWindow::chip_dropped(k, target, at);
}

// Does whichever step is due. With neither action enabled the click has no effect.
void Form30::shoe_clicked() {
    if (M_Deal->isEnabled())
        deal_hand();
    else if (M_Draw->isEnabled())
        draw_and_evaluate();
}

void Form30::deal_hand() {
    run_step([this] { deal_step(); });
}

void Form30::deal_step() {
    // Drops a second request to deal while a hand is running. The flag is set before anything else
    // happens and cleared only in new_hand.
    if (hand_in_play_)
        return;
    hand_in_play_ = true;
    // Disabling the felt also disables the widgets on it, so cards and chips take no clicks during
    // the deal.
    table->setEnabled(false);
    M_Deal->setEnabled(false);
    C_deal->setEnabled(false);
    M_Bet->setEnabled(false);
    c_bet->setEnabled(false);

    hand->deal_cards(shared().Poker_Buttons_Visible == 1);

    M_Draw->setEnabled(true);
    c_draw->setEnabled(true);
    hand->show_shoe_caption(kDraw);
    table->setEnabled(true);
    QApplication::processEvents();
    // Locks the stacks until new_hand enables them again.
    chips().set_top_chips_enabled(false);
}

void Form30::toggle_hold(int position) {
    hand->toggle_hold(position);
}

void Form30::draw_and_evaluate() {
    run_step([this] { draw_step(); });
}

void Form30::draw_step() {
    if (!M_Draw->isEnabled())
        return;
    // Switched off before the cards are drawn, so a repeated request stops at the check above and
    // no hand is drawn or paid twice.
    M_Draw->setEnabled(false);
    c_draw->setEnabled(false);
    hand->draw_marked();
    pay(hand->ranking());
}

void Form30::pay(const Ranking& ranking) {
    const Payoff* payoff = payoff_of(ranking.hand);
    // The wager's amount has to be read before new_hand, which clears it; the same goes for the
    // winnings below.
    const QString text = QString::fromStdString(announcement(ranking, wager().amount()));
    const QString cue = QString::fromUtf8(closing_cue(ranking.hand).data(),
                                          static_cast<qsizetype>(closing_cue(ranking.hand).size()));
    // No entry in the payoff table means a losing hand: it is announced and nothing is credited.
    if (!payoff) {
        message(text, kExclamationStyle);
        play_sound(cue);
        new_hand();
        return;
    }
    shared().Pending_Sound =
        QString::fromUtf8(payoff->cue.data(), static_cast<qsizetype>(payoff->cue.size()));
    payoffs->highlight(payoff->row);
    repaint();
    const Money win = winnings(ranking.hand, wager().amount());
    message(text, kExclamationStyle);
    play_sound(cue);
    // Credited before new_hand, because that may stake the next automatic wager at once.
    credit_bankroll(win);
    new_hand();
    // The row stays lit through the message and the clean-up and goes dark last.
    payoffs->remove_highlight(payoff->row);
}

void Form30::new_hand() {
    hand->deck.clear();
    if (shared().Sound_Active != 0)
        wait_for_message_closed();
    // M_Bet is off only after a deal, so this asks whether cards are out. The test has to precede
    // the line below that turns it on again; a new game started before any deal skips the
    // clearing.
    if (!M_Bet->isEnabled())
        hand->clear();
    M_Deal->setEnabled(false);
    C_deal->setEnabled(false);
    card(0)->setEnabled(false);
    M_Bet->setEnabled(true);
    c_bet->setEnabled(true);
    M_Draw->setEnabled(false);
    c_draw->setEnabled(false);
    hand->hide_shoe_caption();
    wager().clear();
    clear_placed_chips();
    chips().enable_top_chips();
    // Must be reset before the automatic deal below, or deal_step would return at once.
    hand_in_play_ = false;
    update();

    if (auto_wager_applies()) {
        // Keeps the player's input out while the wager and cards are placed automatically.
        // Enabling the window again leaves disabled those buttons that were switched off
        // individually.
        setEnabled(false);
        add_wager(wager(), auto_wager_amount(), WagerSource::Automatic);
        if (shared().Auto_Deal_Use == 1)
            deal_hand();
        setEnabled(true);
    }
}

void Form30::new_game() {
    run_step([this] { new_game_step(); });
}

// Under automatic dealing new_hand may already have started the next hand when the bankroll
// restarts; stacks_built allows for that.
void Form30::new_game_step() {
    new_hand();
    restart_bankroll(true);
}

OptionsSetup Form30::options_setup() const {
    OptionsSetup setup;
    setup.poker_buttons = true;
    return setup;
}

// M_Bet stays off from deal_step until new_hand, so its state tells whether a hand is running.
void Form30::apply_options() {
    // Only during a hand: between hands the buttons appear with the next deal.
    if (!M_Bet->isEnabled())
        hand->show_hold_buttons(shared().Poker_Buttons_Visible == 1);
}

} // namespace jkv::poker
