// SPDX-License-Identifier: GPL-3.0-or-later
// The blackjack window's construction, layout, menus, options, controls and window commands.

#include "blackjack/blackjack_window.h"
#include "blackjack/blackjack_layout.h"
#include "blackjack/discard_holder.h"

#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/fonts.h"
#include "chips/painted_shape.h"
#include "chips/typed_wager.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace jkv::blackjack {

using namespace blackjack_layout;

namespace {

// Builds the blackjack table's window around one BlackjackRound. The constructor hands a
// description to the base window, then creates the felt with its labels, the control panel and the
// two menus, and only then loads pictures, applies the options and shows the first controls.
// Buttons and menu items carry pointers to the round's command methods, with a null pointer
// standing for the bet, so both routes lead to the same round. Positions are given in twips and
// turned into pixels by the px helpers.
TableDescription blackjack_description() {
    TableDescription d = registered_table(QStringLiteral("form1"));
    d.icon_file = QStringLiteral("blackjack.ico");
    d.first_pictures = {QStringLiteral("blackjack_back.bmp"), QStringLiteral("blackjack_felt.bmp"),
                        QStringLiteral("Cards.bmp")};
    d.cardbacks_item = true;
    d.about_caption = QStringLiteral(QT_TRANSLATE_NOOP("TableMenus", "&About Jackvale "));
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
        // Blank text draws no placard, so a label without an amount leaves the felt bare.
        if (!text().trimmed().isEmpty()) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const QRect area = contentsRect();
            // The text is measured with the label's own alignment, so the placard sits round the
            // words and not round the whole label.
            const QRect words = fontMetrics().boundingRect(area, int(alignment()), text());
            // Its margins, line and corners in pixels at 100 %, grown with the table.
            const int m = px_line(5);
            const double edge = table_scale() / 2;
            // The placard is kept inside the label by half the width of its outline, or the border
            // would be cut off. At a table scale of 1 the line is 1 wide and the inset is 0.5.
            const QRectF card = QRectF(words.adjusted(-m, 0, m, px_line(1)))
                                    .intersected(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
            p.setPen(QPen(QColor(196, 156, 60), table_scale()));
            p.setBrush(QColor(250, 244, 222, 225));
            p.drawRoundedRect(card, 4 * table_scale(), 4 * table_scale());
        }
        // The text goes on after the placard, or it would be covered. The painter above has ended
        // with its block by then, as Qt allows only one active painter on a widget at a time.
        QLabel::paintEvent(event);
    }
};

// The advice panel's own place: the room above the rail, right of the chip rack and above the
// card clip.
const QRect kAdvicePlace(5280, 30, 4200, 1290);

QLabel* make_label(QWidget* parent, const QString& name, double left, double top, const QFont& font,
                   bool placard = false) {
    // The parent widget owns the label, so callers keep plain pointers and do not delete them. No
    // size is set here; a caller that needs a fixed area resizes the label itself.
    QLabel* l = placard ? new PlacardLabel(parent) : new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(px_point(left, top));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

// The base window is constructed before round_, which matters because wager_record() is called on
// it to build the round.
BlackjackWindow::BlackjackWindow(Player& player)
    : TableWindow(blackjack_description(), player),
      round_(*services().random, player.bankroll, wager_record()) {
    // The felt comes first because later steps use what it creates: loading needs felt_, and
    // apply_options() goes through the score labels.
    build_felt();
    build_control_panel();
    build_play_menu();
    build_window_menu();
    connect(card_backs_item(), &QAction::triggered, this, [this] { choose_card_back(*felt_); });

    // The signals from felt_ were connected in build_felt(), before this loading, so the discard
    // holder does not miss a shoe_loaded sent during it.
    felt_->load_card_clip();
    felt_->load_shoe();
    apply_options();
    finish_load();
    render_instant();
    // The new round has reported no events yet, so its starting permissions are read directly. At
    // this point only the bet is allowed.
    apply_controls({round_.allowed(), std::nullopt});
}

BlackjackWindow::~BlackjackWindow() {
    // A step still waiting goes while the round it renders is still here.
    cancel_step();
}

void BlackjackWindow::build_felt() {
    // Around the felt: the dealer's rail and the room behind it, or a plain dark colour.
    set_background(QStringLiteral("blackjack_back.bmp"), QColor(20, 16, 14));
    // The felt fills the full width and the lowest 4875 twips of the client area; what remains
    // above it is the rail.
    felt_table_ =
        make_felt(px_rect(0, kClientHeightTwips - kFeltHeight, kClientWidthTwips, kFeltHeight),
                  QStringLiteral("blackjack_felt.bmp"), paint_plain_felt, tr("Blackjack felt"));
    // Black is filled in before the felt paints itself, so it shows wherever that painting leaves
    // a gap.
    felt_table_->setAutoFillBackground(true);
    QPalette black = felt_table_->palette();
    black.setColor(QPalette::Window, Qt::black);
    felt_table_->setPalette(black);

    // A child of the background and not of the felt, since its position is measured on the window
    // background.
    discard_holder_ = new DiscardHolder(background());
    discard_holder_->setGeometry(px_rect(kDiscardLeft, kDiscardTop, kDiscardWidth, kDiscardHeight));

    felt_ = new CardFelt(felt_table_, 5400, 360, 1245, 885);
    // The cards lie on felt_table_, but the window becomes the parent of this object and so its
    // owner.
    felt_->setParent(this);
    felt_->setObjectName(QStringLiteral("card_felt"));
    CardPicture* shoe = felt_->card(0);
    // No deal is possible before a wager, so the shoe starts disabled.
    shoe->setEnabled(false);
    // A back chosen in the chooser goes to the played cards too.
    connect(felt_, &CardFelt::shoe_loaded, discard_holder_, &DiscardHolder::load_back);
    // The signal carries only the element number, so the left button is filled in for the shared
    // handler.
    connect(felt_, &CardFelt::card_pressed, this,
            [this](int element) { card_pressed(element, Qt::LeftButton); });
    // With the filter installed, the window sees the shoe's events before the shoe does.
    shoe->installEventFilter(this);

    shoe_label_ = felt_->add_shoe_label(
        tr("Deal"), table_font(QStringLiteral("Times New Roman"), 18, true), 300, 165);

    // The green circle shown under the wager while a chip is dragged.
    bet_circle_ =
        new PaintedShape(ShapeStyle::oval(QColor(0, 255, 0), QColor(0, 128, 0)), felt_table_);
    bet_circle_->setObjectName(QStringLiteral("bet_circle"));
    // It has the same corner as hand one's wager label, and equal sides so that the oval is a true
    // circle.
    bet_circle_->setGeometry(px_rect(1245, 2145, 1455, 1455));

    const QFont bet_font = table_font(QStringLiteral("Times New Roman"), 12.75);
    const QColor dark_blue(0, 0, 128);
    struct WagerLabel {
        double left, top, width, height, text_lift;
        const char* name;
    };
    // text_lift raises the amount from the bottom of its area. Hand one's text ends at 2145 + 1455
    // - 330 = 3270 twips, hand two's at 2145 + 975 - 90 = 3030.
    const WagerLabel wager_labels[2] = {{1245, 2145, 1470, 1455, 330, QT_TR_NOOP("Hand one wager")},
                                        {7170, 2145, 1470, 975, 90, QT_TR_NOOP("Hand two wager")}};
    for (std::size_t i = 0; i < std::size(wager_labels); ++i) {
        const WagerLabel& w = wager_labels[i];
        // The object names count from 1 like the hands, while wager_labels_ counts from 0: bet_2
        // is wager_labels_[1], hand two.
        QLabel* b = make_label(felt_table_, QStringLiteral("bet_%1").arg(i + 1), w.left, w.top,
                               bet_font, true);
        b->resize(px_size(w.width, w.height));
        // The amount low in its area, clear of a hand's cards stepping down towards it.
        b->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        b->setContentsMargins(0, 0, 0, px(w.text_lift));
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, dark_blue);
        // The disabled colour is set as well, or Qt would grey the amount on a disabled label.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, dark_blue);
        b->setPalette(pal);
        wager_labels_[i] = b;
        // QT_TR_NOOP only marked the name for translation; tr() looks it up here.
        add_wager_area(b, b, tr("Bet = "), tr(w.name));
    }
    // Hand two has no wager until a split, so its label starts disabled.
    wager_labels_[1]->setEnabled(false);
    set_drop_markers({bet_circle_});

    const QFont score_font = table_font(QStringLiteral("Symbol"), 12);
    // Each score just above its hand's first card, where the hand's later cards never reach.
    const double score_pos[kHandCount][2] = {
        {kDealerLeft, kDealerTop - kScoreAbove},
        {kHandOneLeft, kHandOneTop - kScoreAbove},
        {kHandOneLeft + kHandTwoOffset, kHandOneTop - kScoreAbove}};
    // The table above is indexed by hand number, so its order must match kDealer, kHandOne and
    // kHandTwo. It puts the dealer's score at 3450, 805, hand one's at 500, 55 and hand two's at
    // 7950, 55.
    for (int h = kDealer; h <= kHandTwo; ++h) {
        QLabel* s = make_label(felt_table_, QStringLiteral("Player_count_%1").arg(h),
                               score_pos[h][0], score_pos[h][1], score_font);
        QPalette pal = s->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        // Unlike the wager labels, a disabled score is meant to look different: grey instead of
        // white.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
        s->setPalette(pal);
        s->setEnabled(false);
        score_labels_[static_cast<std::size_t>(h)] = s;
        // The group is given a function and not a list, so it can ask for the hand's present
        // cards. The hand number is captured by value, which gives each group its own hand.
        card_groups_[static_cast<std::size_t>(h)] =
            new AccessibleGroup(felt_table_, [this, h] { return hand_cards(h); });
        set_score_caption(h, QString());
    }

    insurance_label_ =
        make_label(felt_table_, QStringLiteral("insurance_label"), kInsuranceLeft, kInsuranceTop,
                   table_font(QStringLiteral("Times New Roman"), 12, true), true);
    insurance_label_->setAlignment(Qt::AlignCenter);
    // Room for the placard round the text.
    insurance_label_->setContentsMargins(px_line(5), px_line(1), px_line(5), px_line(1));
    QPalette ins = insurance_label_->palette();
    ins.setColor(QPalette::WindowText, dark_blue);
    insurance_label_->setPalette(ins);
    // The label starts out with no insurance amount.
    show_insurance(std::nullopt);

    make_bankroll({1350, 4320}, {1260, 4080, 1095, 705},
                  table_font(QStringLiteral("Times New Roman"), 18, true), felt_table_);
    make_chip_stacks(felt_table_, {60, 4320, 480, 480}, 375);
}

void BlackjackWindow::build_control_panel() {
    make_control_panel({1020, 240, 1695, 1335}, tr(kPanelCaption));
    struct Button {
        // Points to the window's own button field, so the loop can both create the button and
        // store it there.
        QPushButton** member;
        const char* name;
        const char* caption;
        double left, top;
        Command command; // none: the Bet command
    };
    // Two columns and three rows. The buttons are 855 by 375 twips but stand 840 and 360 apart, so
    // neighbours overlap by 15 twips.
    const Button buttons[] = {
        {&bet_button_, "c_bet", QT_TR_NOOP("&Bet"), 0, 240, nullptr},
        {&deal_button_, "C_deal", QT_TR_NOOP("&Deal"), 840, 240, &BlackjackRound::deal},
        {&hit_button_, "C_hit", QT_TR_NOOP("&Hit"), 0, 600, &BlackjackRound::hit},
        {&stand_button_, "c_stand", QT_TR_NOOP("&Stand"), 840, 600, &BlackjackRound::stand},
        {&split_button_, "c_split", QT_TR_NOOP("Spli&t"), 0, 960, &BlackjackRound::split},
        {&double_button_, "C_double", QT_TR_NOOP("&Double"), 840, 960,
         &BlackjackRound::double_down},
    };
    for (const Button& b : buttons) {
        QPushButton* button = control_panel()->add_button(
            tr(b.caption), QString::fromLatin1(b.name), {b.left, b.top, 855, 375});
        // Copied so that the lambda holds its own value; the array is gone by the time a button is
        // clicked.
        const Command command = b.command;
        connect(button, &QPushButton::clicked, this, [this, command] {
            // A null command has no round method to call, because a bet needs an amount first. The
            // true tells bet_command() that the request came from the panel; the menu passes
            // false.
            if (command)
                play_from_panel(command);
            else
                bet_command(true);
        });
        *b.member = button;
    }
}

void BlackjackWindow::build_play_menu() {
    struct Item {
        QAction** member;
        const char* name;
        const char* caption;
        Qt::Key key;
        Command command; // none: the Bet command
    };
    // The shortcuts follow the underlined letters. S and D already belong to Stand and Deal, so
    // Split takes Ctrl+T and Double Down takes Ctrl+O.
    const Item items[] = {
        {&bet_item_, "M_Bet", QT_TR_NOOP("&Bet"), Qt::Key_B, nullptr},
        {&deal_item_, "M_Deal", QT_TR_NOOP("&Deal"), Qt::Key_D, &BlackjackRound::deal},
        {&hit_item_, "M_Hit", QT_TR_NOOP("&Hit"), Qt::Key_H, &BlackjackRound::hit},
        {&stand_item_, "M_Stand", QT_TR_NOOP("&Stand"), Qt::Key_S, &BlackjackRound::stand},
        {&split_item_, "m_split", QT_TR_NOOP("Spli&t"), Qt::Key_T, &BlackjackRound::split},
        {&double_item_, "Double_Down", QT_TR_NOOP("D&ouble Down"), Qt::Key_O,
         &BlackjackRound::double_down},
    };
    for (const Item& i : items) {
        const Command command = i.command;
        QAction* a = add_command(play_menu(), tr(i.caption), QKeySequence(Qt::CTRL | i.key),
                                 [this, command] {
                                     // The same choice as on the panel, but a menu command goes
                                     // through play() and not play_from_panel().
                                     if (command)
                                         play(command);
                                     else
                                         bet_command(false);
                                 });
        a->setObjectName(QString::fromLatin1(i.name));
        *i.member = a;
    }
    // Created after the loop, so the Play menu it receives already holds its commands.
    hint_ = new ActionHint(background(), kAdvicePlace, play_menu(), round_);
}

void BlackjackWindow::build_window_menu() {
    struct Item {
        const char* name;
        const char* caption;
        Qt::Key key;
        const char* chart;
    };
    // The last column is the name show_chart() is called with. It is not marked for translation,
    // unlike the caption, so it stays the same in every language.
    const Item items[] = {
        {"HS_Hard", QT_TR_NOOP("Hit or Stand - Hard Hands"), Qt::Key_F5, "HS Hard"},
        {"HS_Soft", QT_TR_NOOP("Hit/Stand Soft"), Qt::Key_F6, "HS Soft"},
        {"Splitting_Pairs", QT_TR_NOOP("Splitting Pairs"), Qt::Key_F7, "Split"},
        {"DD_Hard", QT_TR_NOOP("Double Down Hard"), Qt::Key_F8, "DD Hard"},
        {"DD_Soft", QT_TR_NOOP("Double Down Soft"), Qt::Key_F9, "DD Soft"},
    };
    for (const Item& i : items) {
        const QString chart = QString::fromLatin1(i.chart);
        // The chart name is captured by value because the lambda outlives this function.
        add_command(window_menu(), tr(i.caption), QKeySequence(i.key), [this, chart] {
            show_chart(chart);
        })->setObjectName(QString::fromLatin1(i.name));
    }
    add_command(window_menu(), tr("Hide"), QKeySequence(Qt::Key_F12), [this] {
        hide_chart();
    })->setObjectName(QStringLiteral("Window_hide"));
}

// --- window commands -----------------------------------------------------------------------------

void BlackjackWindow::show_chart(const QString& name) {
    StrategyChart& chart = open_chart<StrategyChart>();
    // Only the minimised flag is removed, so a minimised chart comes back while a maximised one
    // stays maximised.
    chart.setWindowState(chart.windowState() & ~Qt::WindowMinimized);
    chart.show_chart(name);
}

OptionsSetup BlackjackWindow::options_setup() const {
    // Fields not set here keep the defaults of OptionsSetup.
    OptionsSetup s;
    s.card_scoring = true;
    s.trainer = TrainerTable::Blackjack;
    return s;
}

void BlackjackWindow::apply_options() {
    set_trainer(trainer_setting(TrainerTable::Blackjack));
    // The setting only shows or hides the labels. Their contents are left alone, so scores can be
    // switched on in the middle of a deal.
    for (QLabel* l : score_labels_)
        l->setVisible(shared().Card_Scoring);
    // The card groups are named again each time the options are applied, after the labels'
    // visibility has been updated.
    for (int h = kDealer; h <= kHandTwo; ++h)
        name_card_group(h);
}

void BlackjackWindow::stacks_built() {
    // Stacks rebuilt during a deal (a double-click on the bankroll, New under automatic dealing)
    // stay locked like the old ones: no chip may raise a wager once the cards are out.
    if (round_.deal_active())
        chips().set_top_chips_enabled(false);
}

} // namespace jkv::blackjack
