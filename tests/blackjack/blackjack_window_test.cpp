// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/blackjack_window.h"
#include "blackjack/discard_holder.h"
#include "blackjack/strategy_chart.h"
#include "cards/card_felt.h"
#include "cards/cardback_art.h"
#include "cards/cardbacks.h"
#include "chips/chip_rack.h"
#include "chips/picture.h"
#include "find.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/table_frame.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/geometry.h"
#include "support/step_ending.h"
#include "support/table_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace jkv::blackjack {
namespace {

using jkv::testing::card;
using jkv::testing::cards;

// Plays scripted blackjack deals on a real table window and checks what the player would see, hear
// and be paid. A test types a wager, queues the cards it wants drawn, triggers a menu action,
// button, key or mouse press, and lets the fixture's clock run until the table waits again. The
// window's announcements gather in one list in the order they are made, while sounds, prompts,
// draws and the bankroll are read from the fixture. Cards have to be queued before the action that
// draws them, and prompt answers before the action that asks. A parameterised suite at the end
// breaks off a running step by closing the window, starting anew or switching tables, and checks
// that nothing is paid or announced twice.
class BlackjackTable : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so w already points to the fixture's
    // window. From here on the texts land in said in the order of their signals; the signal's
    // number is dropped.
    BlackjackTable() {
        QObject::connect(w, &TableWindow::announced,
                         [this](const QString& text, int) { said << text; });
    }

    // The next draws, in dealing order: hand one, hole card, hand one, up card, then whatever
    // is split, hit or drawn.
    void script(const std::vector<int>& codes) { fx.random.push_cards(codes); }
    // Queues the typed text first because the prompt is answered while the action runs. It does
    // not settle. Repeated calls add to the wager instead of replacing it: 25, 25 and 12.5 make
    // 62.5.
    void wager(const QString& typed) {
        fx.prompts.answer(typed);
        item("M_Bet")->trigger();
    }
    // Lets every announcement go, so that the table waits again.
    void settle() {
        // Both conditions are needed: a message can still be up after its step has ended, and a
        // step can still be running with no message up. A failure here returns from this helper,
        // not from the calling test.
        ASSERT_TRUE(
            fx.clock.run_until([this] { return !message_window_open() && !w->step_running(); }));
    }
    // For steps that are to run to their end. Tests that look into the middle of a step trigger
    // the action themselves and drive the clock.
    void run(QAction* a) {
        a->trigger();
        settle();
    }
    // The item is a toggle, so this relies on sound being on beforehand; the assertion catches a
    // call that would switch it on instead. With sound off some announcements are left out, so it
    // has to come before the deal being tested.
    void sound_off() {
        w->sounds_item()->trigger();
        ASSERT_FALSE(shared().Sound_Active);
    }
    // Names of the sounds in the order they were started. One announcement can bring more than one
    // cue, so this list and said need not have the same length.
    QStringList cues() const { return fx.sound.cue_names(); }
    // The window's controls by the names the table gives them.
    template <class T> T* find(const QString& name) const { return testing::find<T>(w, name); }
    QAction* item(const QString& name) const { return find<QAction>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QLabel* wager_label(int h) const { return label(QStringLiteral("bet_%1").arg(h)); }
    // Index 0 is the dealer's score, 1 and 2 are the player's two hands, the same numbering as the
    // round's hands.
    QLabel* score(int h) const { return label(QStringLiteral("Player_count_%1").arg(h)); }
    // card(element) of the felt; nullptr when it holds no card.
    CardPicture* felt_card(int element) const {
        // Element 0 is the shoe, 1 the hole card, 2 the up card and onward for the dealer's draws;
        // hand one starts at 21 and hand two at 41. So hand one's third card is card_23.
        return w->findChild<CardPicture*>(QStringLiteral("card_%1").arg(element));
    }
    // The elements holding a card, the shoe apart.
    int cards_on_felt() const {
        int n = 0;
        // The shoe is a CardPicture too, under the name card_0, and stays on the table when the
        // felt is cleared; counting it would keep the result from ever reaching 0.
        for (CardPicture* c : w->findChildren<CardPicture*>())
            n += c->objectName() != QLatin1String("card_0") ? 1 : 0;
        return n;
    }
    // A card lying face down reads "Face-down card", while an element without a card gives an
    // empty string, so the two can be told apart.
    QString face(int element) const {
        CardPicture* c = felt_card(element);
        return c ? c->accessibleName() : QString();
    }
    // Taken from the round's own record and not from the widgets on the felt, so a test can check
    // the two separately. After a split of a fresh pair it gives 2, 2, 2: dealer, hand one, hand
    // two.
    std::array<int, 3> card_counts() const {
        std::array<int, 3> n{};
        for (int h = 0; h < 3; ++h)
            n[static_cast<std::size_t>(h)] = static_cast<int>(w->round().hand(h).cards.size());
        return n;
    }
    QList<QLabel*> scores() const { return {score(0), score(1), score(2)}; }

    // Has to stay declared above w, which is initialised from its window pointer; members are
    // initialised in order of declaration.
    testing::TableFixture<BlackjackWindow> fx;
    BlackjackWindow* w = fx.window;
    QStringList said;
};

// --- scoring on the felt -------------------------------------------------------------------------

TEST_F(BlackjackTable, ScoreLabelsShowHardAndSoftHands) {
    struct Case {
        int first, second;
        QString caption;
    };
    // A soft hand shows its low and its high count joined by a double arrow: ace and six give 7
    // and 17, two aces give 2 and 12. A hard hand shows one number followed by three blanks, and
    // the comparison includes those blanks.
    const Case cases[] = {
        {card("Ac"), card("6h"), QString::fromUtf8("7 \u219417")},
        {card("Tc"), card("2h"), QStringLiteral("12   ")},
        {card("Ac"), card("Ah"), QString::fromUtf8("2 \u219412")},
        {card("Kc"), card("Qh"), QStringLiteral("20   ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        wager("10");
        // The dealer holds nine and eight in every case: 17, with no ace showing, so no insurance
        // question breaks into the deal.
        script({c.first, card("9s"), c.second, card("8s")});
        run(item("M_Deal"));
        EXPECT_EQ(score(1)->text(), c.caption);
        EXPECT_EQ(score(0)->text(), QString()); // the dealer's score waits
        EXPECT_TRUE(score(1)->isEnabled());
        EXPECT_TRUE(score(1)->accessibleName().startsWith("Hand one score, "));
        // Abandons the unfinished deal and clears the felt, so the next case starts with an empty
        // table and a full bankroll.
        run(w->new_item());
    }
}

// A soft hand worth 21 reads 21 where the dealer's and the player's scores are announced.
TEST_F(BlackjackTable, ASoftTwentyOneReadsTwentyOne) {
    struct Case {
        const char* cards; // hand one, hole card, hand one, up card
        int hand;          // whose score reads 21
    };
    // In the first case the up card is an ace over a king, 11 or 21; in the second the player's
    // ace and king make the same. The plain 21 has to win over the two-number form in both.
    const Case cases[] = {
        {"Tc Kh 8c Ah", 0}, // the dealer's blackjack
        {"Ac 9h Kc 8s", 1}, // the player's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        QStringList shown;
        // The label is read at the moment of each announcement, because the hand may already be
        // settled and its score wiped once run() returns.
        const QMetaObject::Connection watch = QObject::connect(
            w, &TableWindow::announced, w, [&] { shown << score(c.hand)->text(); });
        // Declines the insurance that the first case's ace brings up. The second case shows an
        // eight, and nothing is asked there.
        fx.prompts.answer_yes_no(false);
        wager("10");
        script(cards(c.cards));
        run(item("M_Deal"));
        // The lambda holds references to shown and c, which end with this pass of the loop; left
        // connected, it would write into a dead list in the next pass.
        QObject::disconnect(watch);
        // One reading of 21 is enough, since an announcement such as the insurance question comes
        // before the dealer's score is shown. The loop below then requires that no reading has the
        // double arrow.
        EXPECT_TRUE(shown.contains(QStringLiteral("21   "))) << shown.join(" | ").toStdString();
        for (const QString& text : shown)
            EXPECT_FALSE(text.contains(QChar(0x2194))) << text.toStdString();
        run(w->new_item());
    }
}

// --- the felt's layout ---------------------------------------------------------------------------

// How many pixels of the felt's picture inside r (pixels of the felt) carry its printed rules,
// gold and cream where the plain felt is green; with a band, only those between the two lines
// that border the insurance rule, which the felt prints on arcs round (320, -330).
int printed_pixels(const QImage& felt, const QRect& r, bool insurance_band = false) {
    int n = 0;
    // Clamping to the picture keeps the pixel reads in range when r reaches over its edge. QRect's
    // bottom and right are themselves inside the rectangle, hence the inclusive comparison.
    for (int y = std::max(0, r.top()); y <= std::min(felt.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(felt.width() - 1, r.right()); ++x) {
            // Distance from the centre (320, -330), so subtracting -330 becomes adding 330.
            // Straight below the centre, at x = 320, the band from 533 to 554 covers y = 203 to
            // 224; 100 pixels to either side its upper line has risen to about y = 193.5.
            const double from_centre = std::hypot(x - 320.0, y + 330.0);
            if (insurance_band && (from_centre < 533 || from_centre > 554))
                continue;
            // Gold and cream are strong in red while the green felt is weak in it, so one channel
            // is enough to tell print from plain cloth. A red value of exactly 120 still counts as
            // plain.
            n += qRed(felt.pixel(x, y)) > 120 ? 1 : 0;
        }
    return n;
}

// The felt picture is loaded at scale 1.0 so that its pixels can be compared with the geometry of
// the cards lying on it.
TEST_F(BlackjackTable, TheDealersCardsLieOnPlainFeltClearOfTheShoe) {
    const QImage felt = load_data_picture(QStringLiteral("blackjack_felt.bmp"), 1.0);
    ASSERT_FALSE(felt.isNull());
    const QWidget* shoe = felt_card(0);
    // The dealer's cards as they lie when the result is announced.
    std::vector<QRect> dealt;
    // Starts over at each announcement, so what remains afterwards is the layout at the last one,
    // with all the dealer's draws down and the felt not yet cleared.
    QObject::connect(w, &TableWindow::announced, w, [&] {
        dealt.clear();
        // Elements 1 to 7 are the dealer's first seven cards. A card is taken only when it shares
        // the shoe's parent, since geometries can be compared only within one parent.
        for (int i = 0; i < 7; ++i)
            if (const CardPicture* c = felt_card(1 + i);
                c && c->parentWidget() == shoe->parentWidget())
                dealt.push_back(c->geometry().adjusted(0, 0, 1, 1)); // with its outline
    });
    // The dealer's total goes 4, 6, 9, 12, 16, 18: it stays under 17 until the seventh card, which
    // is what makes so long a row.
    wager("10");
    // Hand one stands on 19; the dealer draws to seven cards: 2 2, 2 3 3 4 2.
    script(cards("Tc 2c 9c 2d 2h 3s 3h 4c 2s"));
    run(item("M_Deal"));
    run(item("M_Stand"));
    // Guards the indexing below, and shows that the last announcement still found the whole row on
    // the felt.
    ASSERT_EQ(dealt.size(), 7u);
    // A rare sixth or seventh card reaches the foot of the shoe's mat.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(printed_pixels(felt, dealt[i]), 0);
        EXPECT_FALSE(dealt[i].intersects(shoe->geometry()));
    }
}

// A wager of 25 is insured against an ace with a king beneath, so the insurance is bought and
// settled within this one deal. The label's place has to be caught while it shows an amount.
TEST_F(BlackjackTable, TheInsuranceAmountLiesClearOfThePrintedInsuranceRule) {
    const QImage felt = load_data_picture(QStringLiteral("blackjack_felt.bmp"), 1.0);
    QRect shown;
    // The label is emptied once the insurance is settled, so later announcements must not
    // overwrite the place recorded while it had text.
    QObject::connect(w, &TableWindow::announced, w, [&] {
        QLabel* l = label("insurance_label");
        if (!l->text().isEmpty())
            shown = l->geometry();
    });
    wager("25");
    fx.prompts.answer_yes_no(true);
    script(cards("Tc Kh 8c Ah"));
    run(item("M_Deal"));
    // An unset rectangle would make the pixel count below come out as 0 without a single pixel
    // having been looked at.
    ASSERT_FALSE(shown.isEmpty());
    // The label with its placard, a clear gap right of the printed words in the band.
    EXPECT_EQ(printed_pixels(felt, shown.adjusted(-6, 0, 0, 0), true), 0);
}

// --- the deal in its time ------------------------------------------------------------------------

TEST_F(BlackjackTable, EachFaceUpCardSlidesInItsOwnTimeTheHoleCardIsLaidAtOnce) {
    sound_off();
    wager("10");
    script(cards("Tc 9h 8c 7h")); // hand one, hole card, hand one, up card
    // Holding starts before the deal is triggered. The slides still run while the clock's waits
    // are held, so the times measured below are those of the slides alone.
    fx.clock.hold_waits(true);
    const qint64 start = fx.clock.now_ms();
    item("M_Deal")->trigger();
    // Position is given in the units of the card's own left and top: hand one begins at 500, 400,
    // and its next card lies 200 further right and 200 lower. Being visible is part of the test,
    // since a card can have its place before it is shown.
    auto landed = [this](int element, int left, int top) {
        CardPicture* c = felt_card(element);
        return c && c->isVisible() && c->left() == left && c->top() == top;
    };
    ASSERT_TRUE(fx.clock.run_until([&] { return landed(21, 500, 400); }));
    // Exact equality works because the clock belongs to the fixture. The first card lands after
    // one slide; the second is not at its place yet, so the cards travel one after the other and
    // not together.
    EXPECT_EQ(fx.clock.now_ms() - start, CardFelt::kSlideMs);
    EXPECT_FALSE(landed(22, 700, 600)); // on its way from the shoe
    ASSERT_TRUE(fx.clock.run_until([&] { return landed(22, 700, 600); }));
    // Two slides for three cards: the hole card comes between hand one's two cards and adds no
    // time.
    EXPECT_EQ(fx.clock.now_ms() - start, 2 * CardFelt::kSlideMs);
    EXPECT_EQ(face(1), "Face-down card");
    ASSERT_TRUE(fx.clock.run_until([&] { return landed(2, 3650, 1150); }));
    EXPECT_EQ(fx.clock.now_ms() - start, 3 * CardFelt::kSlideMs);
    // Released before settling so that the rest of the deal can finish; the score and the Hit
    // command are checked only after that.
    fx.clock.hold_waits(false);
    settle();
    EXPECT_EQ(score(1)->text(), "18   ");
    EXPECT_TRUE(item("M_Hit")->isEnabled());
}

// --- the dealer ----------------------------------------------------------------------------------

TEST_F(BlackjackTable, DealerStandsOnAceSix) {
    // Ace and six are 7 or 17, and the dealer counts the high value and stands. The ace is the
    // hole card and the six shows, so no insurance is offered. The player's 19 wins: 10000 - 10 +
    // 20 = 10010.
    wager("10");
    script(cards("Tc Ah 9c 6h"));
    run(item("M_Deal"));
    run(item("M_Stand"));
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    // Three cues for two announcements: the win brings a second sound after its own.
    EXPECT_EQ(cues(), (QStringList{"bj7", "bj1", "ooh"}));
    EXPECT_EQ(fx.random.draws, 4); // no card drawn for the dealer
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10010));
}

// Two aces are 2 or 12, below 17 either way, so the dealer must draw; the five makes 7 or 17 and
// ends the draw. The player's 18 beats it.
TEST_F(BlackjackTable, DealerStandsOnAceAceFive) {
    wager("10");
    fx.prompts.answer_yes_no(false);
    script(cards("Tc Ah 8c As 5h"));
    run(item("M_Deal"));
    EXPECT_EQ(said.value(0), "Dealer has an Ace. Do you want insurance?");
    run(item("M_Stand"));
    EXPECT_EQ(fx.random.draws, 5); // one card, then low 7, high 17 stands
    // The first announcement is the insurance question, already checked above, so the comparison
    // starts at the second.
    EXPECT_EQ(said.mid(1), (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10010));
}

// Five and five are 10, and the ace makes 11 or 21. If the dealer were compared by the low count,
// the player's 20 would win and the balance would be 10010 instead of 9990.
TEST_F(BlackjackTable, DealerFiveFiveAceStandsWithTwentyOne) {
    wager("10");
    script(cards("Tc 5h Qc 5s Ah"));
    run(item("M_Deal"));
    run(item("M_Stand"));
    // A soft 21 reached by drawing is a stand, and counts 21 against the player's 20.
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Loses"}));
    EXPECT_EQ(cues(), (QStringList{"bj7", "bj10", "ahh"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
}

// The player stays on 12 and the dealer must draw on 16; the king makes 26. A busted dealer loses
// to a standing hand whatever it holds.
TEST_F(BlackjackTable, DealerDrawsToSeventeenAndBusts) {
    wager("10");
    script(cards("Tc Th 2c 6h Ks"));
    run(item("M_Deal"));
    run(item("M_Stand"));
    EXPECT_EQ(said, (QStringList{"Dealer Busts", "Hand 1 Wins!"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10010));
}

// --- twenty-one and blackjack --------------------------------------------------------------------

TEST_F(BlackjackTable, AceKingAgainstNoDealerBlackjackPaysTwoAndAHalfTimesBack) {
    // The deal alone finishes the round: with 21 in two cards the player is given no turn, and the
    // dealer's 19 is not played out. The stake of 10 comes back with 15 on top, 25 in all.
    wager("10");
    script(cards("Ac Th Kc 9h"));
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Hand 1 has 21!!", "Hand 1 Wins with 21!"}));
    EXPECT_EQ(cues(), (QStringList{"bj4", "bj2", "bigcheer"}));
    EXPECT_EQ(fx.random.draws, 4); // the dealer draws nothing
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10 + 25));
    EXPECT_FALSE(w->round().deal_active());
    EXPECT_TRUE(item("M_Bet")->isEnabled());
}

// The dealer's ace lies face down under a queen, so no insurance question comes first. Both have
// 21 in two cards and the stake goes back: 10000 - 10 + 10.
TEST_F(BlackjackTable, AceKingAgainstDealerAceQueenPushes) {
    wager("10");
    script(cards("Ac Ah Kc Qh"));
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Hand 1 has 21!!", "Hand 1 Push"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
}

// The up card is a queen with the ace beneath it, so the dealer's 21 comes out without an
// insurance question and the deal ends before the player's 18 can be played.
TEST_F(BlackjackTable, DealerBlackjackWithSoundAnnouncesItThenTheLoss) {
    wager("10");
    script(cards("Tc Ah 8c Qh"));
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Dealer has 21!", "Hand 1 Loses"}));
    EXPECT_EQ(cues(), (QStringList{"bj9", "bj10", "ahh"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    EXPECT_FALSE(item("M_Hit")->isEnabled()); // the player never acts
    EXPECT_FALSE(w->round().deal_active());
}

// The same cards as in the deal with sound. The dealer's 21 is then only a spoken step and is
// skipped, while the loss is still shown and the money is the same.
TEST_F(BlackjackTable, DealerBlackjackWithSoundOffOnlyAnnouncesTheLoss) {
    sound_off();
    wager("10");
    script(cards("Tc Ah 8c Qh"));
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Hand 1 Loses"}));
    EXPECT_TRUE(cues().isEmpty());
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
}

// --- insurance -----------------------------------------------------------------------------------

TEST_F(BlackjackTable, InsuranceOnTwentyFiveAgainstDealerBlackjack) {
    // Half of the 25 is staked on insurance. The up card is the ace and the king lies beneath it,
    // so the insurance wins and the main wager loses.
    wager("25");
    fx.prompts.answer_yes_no(true);
    script(cards("Tc Kh 8c Ah"));
    run(item("M_Deal"));
    ASSERT_EQ(fx.prompts.questions_asked.size(), 1u);
    EXPECT_EQ(fx.prompts.questions_asked[0].prompt, "Dealer has an Ace. Do you want insurance?");
    EXPECT_EQ(fx.prompts.questions_asked[0].title, "BlackJack");
    // The first entry is the question itself, which is announced too; its cue, bj12, heads the
    // list of cues below.
    EXPECT_EQ(said.mid(1), (QStringList{"Dealer has BlackJack!!, Player Wins Insurance Bet!!",
                                        "Dealer has 21!", "Hand 1 Loses"}));
    EXPECT_EQ(cues(), (QStringList{"bj12", "bj5", "bj9", "bj10", "ahh"}));
    // 12.5 bought, 25 back, the main wager lost.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::cents(10000'00 - 25'00 - 12'50 + 25'00));
    // The figure shows whole dollars and drops the cents: the bankroll holds 9987.50 and reads
    // 9987.
    EXPECT_EQ(w->bankroll_figure()->text(), "9987");
    EXPECT_EQ(label("insurance_label")->text(), QString());
}

// Nine under the ace makes 10 or 20, so the 12.50 is lost at once while the main wager stays in
// play. The hole card stays face down because the player still has to act on 18.
TEST_F(BlackjackTable, InsuranceLostWhenTheDealerHasNoBlackjack) {
    wager("25");
    fx.prompts.answer_yes_no(true);
    script(cards("Tc 9h 8c Ah"));
    run(item("M_Deal"));
    EXPECT_EQ(said.mid(1),
              (QStringList{"Dealer does not have BlackJack!!, Player Loses Insurance Bet!!"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::cents(10000'00 - 25'00 - 12'50));
    // 10000 - 25 - 12.50 leaves 9962.50, shown without its cents.
    EXPECT_EQ(w->bankroll_figure()->text(), "9962");
    EXPECT_EQ(w->round().insurance(), InsuranceState::None);
    EXPECT_EQ(face(1), "Face-down card"); // the hole card stays down
    EXPECT_TRUE(item("M_Hit")->isEnabled());
}

// The same cards as in the lost insurance, so the balance shows the difference: 9975 here against
// 9962.50 there.
TEST_F(BlackjackTable, InsuranceDeclinedCostsNothing) {
    wager("25");
    fx.prompts.answer_yes_no(false);
    script(cards("Tc 9h 8c Ah"));
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Dealer has an Ace. Do you want insurance?"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9975));
}

// --- the player's actions ------------------------------------------------------------------------

TEST_F(BlackjackTable, SevenSevenSevenIsPaidOneAndAHalf) {
    // Three sevens make 21 by hitting, and the win still returns 25 for a stake of 10. Unlike a 21
    // dealt in two cards, this one lets the dealer take a turn first, who stands on 18.
    wager("10");
    script(cards("7c Th 7d 8h 7s"));
    run(item("M_Deal"));
    run(item("M_Hit"));
    EXPECT_EQ(said, (QStringList{"Hand 1 has 21!!", "Dealer Stands", "Hand 1 Wins with 21!"}));
    EXPECT_EQ(cues(), (QStringList{"bj4", "ooh", "bj7", "bj2", "bigcheer"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 10 + 25));
}

// Fifteen and a six make 21. One Hit has to carry the round to its end: no Stand is triggered, yet
// the dealer plays and the deal is over. value() gives an empty string for a missing entry, so a
// shorter list fails the check without stopping the test.
TEST_F(BlackjackTable, HittingToExactlyTwentyOneStandsByItself) {
    wager("10");
    script(cards("Tc Th 5c 9h 6s"));
    run(item("M_Deal"));
    run(item("M_Hit"));
    EXPECT_EQ(said.value(0), "Hand 1 has 21!!");
    EXPECT_EQ(cues().mid(0, 2), (QStringList{"bj4", "ooh"}));
    EXPECT_EQ(said.value(1), "Dealer Stands"); // straight on to the dealer
    EXPECT_FALSE(w->round().deal_active());
}

// Sixteen and a king make 26. With no second hand left to play for, the dealer neither turns the
// hole card nor draws, so the count stays at five draws.
TEST_F(BlackjackTable, BustWithoutHandTwoLeavesTheHoleCardDown) {
    wager("10");
    script(cards("Tc Th 6c 9h Ks"));
    run(item("M_Deal"));
    QString hole_at_bust;
    // Only the first announcement is recorded, the bust itself. Afterwards the felt is cleared and
    // element 1 holds no card to ask.
    QObject::connect(w, &TableWindow::announced, [&](const QString&, int) {
        if (hole_at_bust.isEmpty())
            hole_at_bust = face(1);
    });
    run(item("M_Hit"));
    EXPECT_EQ(said, (QStringList{"Hand 1, You Busted!"}));
    EXPECT_EQ(cues(), (QStringList{"bj3", "ahh"}));
    EXPECT_EQ(hole_at_bust, "Face-down card");
    EXPECT_EQ(fx.random.draws, 5);
    EXPECT_TRUE(cards_on_felt() == 0); // the felt is clear for the next deal
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    EXPECT_TRUE(item("M_Bet")->isEnabled());
}

// Eleven and the nine make 20 against the dealer's 17. Doubling takes another 10 and deals a
// single card, after which the hand stands without a further command.
TEST_F(BlackjackTable, DoubleDownOnElevenTakesOneCard) {
    wager("10");
    script(cards("5c Th 6c 7h 9s"));
    run(item("M_Deal"));
    EXPECT_TRUE(item("Double_Down")->isEnabled());
    QString caption_after_double;
    // The raised wager has to be read while the result is being announced, since the hand's
    // caption is gone once it is settled.
    QObject::connect(w, &TableWindow::announced, [&](const QString&, int) {
        if (caption_after_double.isEmpty())
            caption_after_double = wager_label(1)->text();
    });
    run(item("Double_Down"));
    EXPECT_EQ(caption_after_double, "Bet = 20");
    EXPECT_EQ(fx.random.draws, 5); // one card, then the dealer stands on 17
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 20 + 40));
}

// King and queen both count ten, but a pair goes by rank, so splitting is refused in the menu and
// on the button while the hand itself can be played.
TEST_F(BlackjackTable, KingQueenIsNoPair) {
    wager("10");
    script(cards("Kc 9h Qc 8h"));
    run(item("M_Deal"));
    EXPECT_FALSE(item("m_split")->isEnabled());
    EXPECT_FALSE(button("c_split")->isEnabled());
    EXPECT_TRUE(item("M_Hit")->isEnabled());
}

TEST_F(BlackjackTable, SplitEightsPlaysBothHandsAndABustOnOne) {
    // The last two cards of the script are drawn by the split and not by the deal: the three goes
    // to hand one, the ten to hand two.
    wager("10");
    // Hand one's new second card makes 11, hand two's 18.
    script(cards("8c Th 8d 7h 3c Td"));
    run(item("M_Deal"));
    ASSERT_TRUE(item("m_split")->isEnabled());
    // Remembered before the split, so that the panel's way to hand two and back can be checked
    // against where it really stood.
    const int panel_left = w->control_panel()->x();
    run(item("m_split"));
    EXPECT_EQ(w->windowTitle(), "BlackJack    Hand-One");
    EXPECT_EQ(fx.beeper.beeps, 1);
    EXPECT_EQ(wager_label(2)->text(), "Bet = 10");
    // The second hand has a stake of its own, equal to the first: 10000 - 10 - 10.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9980));
    EXPECT_EQ(card_counts(), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(face(21), "8 of Clubs");
    EXPECT_EQ(face(22), "3 of Clubs");
    EXPECT_EQ(face(41), "8 of Diamonds");
    EXPECT_EQ(face(42), "10 of Diamonds");
    // Hand two begins 7450 to the right of hand one and runs the other way: its second card lies
    // 200 to the left of its first, where hand one's lies 200 to the right.
    EXPECT_EQ(felt_card(41)->left(), 500 + 7450);
    EXPECT_EQ(felt_card(41)->top(), 400);
    EXPECT_EQ(felt_card(42)->left(), 500 + 7450 - 200);
    EXPECT_EQ(score(1)->text(), "11   ");
    EXPECT_EQ(score(2)->text(), "18   ");
    EXPECT_FALSE(item("m_split")->isEnabled());
    // The clickable card is the last one of the hand in play. Hand two's last card stays disabled
    // until its turn comes, and the two swap over further below.
    EXPECT_TRUE(felt_card(22)->isEnabled()); // the clickable card
    EXPECT_FALSE(felt_card(42)->isEnabled());

    // Eleven and the king make 21, which ends hand one without a Stand. The deal goes on with hand
    // two, so the title, a second beep and the panel's place all change within this one Hit.
    script(cards("Kh")); // hand one: 21, stands, hand two begins
    run(item("M_Hit"));
    EXPECT_EQ(said, (QStringList{"Hand 1 has 21!!"}));
    EXPECT_EQ(w->windowTitle(), "BlackJack    Hand-Two");
    EXPECT_EQ(fx.beeper.beeps, 2);
    EXPECT_EQ(w->round().current_hand(), 2);
    EXPECT_EQ(w->control_panel()->caption(), "Control Panel >>>");
    // Over to the right, by hand two.
    EXPECT_GT(w->control_panel()->x(), panel_left);
    // The four numbers are fractions of the background, left, top, width and height: here its
    // upper right quarter.
    EXPECT_TRUE(testing::lies_in_part(w->control_panel(), w->background(), {0.5, 0, 0.5, 0.5}));
    // Clear of the discard holder on the rail.
    const QWidget* holder = find<QWidget>("discard_holder");
    // Positions are relative to the parent, so the intersection test means something only when
    // both widgets share one.
    ASSERT_EQ(holder->parentWidget(), w->control_panel()->parentWidget());
    EXPECT_FALSE(w->control_panel()->geometry().intersects(holder->geometry()));
    EXPECT_TRUE(felt_card(42)->isEnabled());
    // Hand two still has its two cards, so doubling is open to it although hand one has already
    // drawn.
    EXPECT_TRUE(item("Double_Down")->isEnabled());

    // Eighteen and the king make 28. The dealer plays all the same, since hand one's 21 is still
    // waiting for its result.
    script(cards("Ks")); // hand two busts; the dealer stands on 17
    run(item("M_Hit"));
    EXPECT_EQ(said.mid(1),
              (QStringList{"Hand 2, You Busted!", "Dealer Stands", "Hand 1 Wins with 21!"}));
    // Two stakes of 10 went out. Hand one's 21 in three cards returns 25 and hand two returns
    // nothing, which leaves 10005.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 20 + 25));
    EXPECT_EQ(w->windowTitle(), "BlackJack    Hand-One");
    EXPECT_EQ(w->control_panel()->x(), panel_left);
    EXPECT_EQ(w->control_panel()->caption(), "<<< Control Panel");
    EXPECT_EQ(wager_label(2)->text(), QString());
    EXPECT_FALSE(wager_label(2)->isEnabled());
}

TEST_F(BlackjackTable, DealerBustPaysBothSplitHands) {
    wager("10");
    // After the split hand one has eight and ten, 18, and hand two eight and nine, 17. The first
    // Stand passes the turn to hand two; only the second brings the dealer, who holds 16 and must
    // draw.
    script(cards("8c Th 8d 6h Tc 9d"));
    run(item("M_Deal"));
    run(item("m_split"));
    run(item("M_Stand")); // hand one 18
    script(cards("Ks"));
    run(item("M_Stand")); // hand two 17; the dealer draws to 26
    EXPECT_EQ(said, (QStringList{"Dealer Busts", "Hand 1 Wins!", "Hand 2 Wins!"}));
    // Each winning hand returns 20 for its 10, so 40 comes back on the 20 staked.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 20 + 40));
}

TEST_F(BlackjackTable, RightButtonOnTheClickableCardStands) {
    wager("10");
    script(cards("Tc Th 9c 8h"));
    run(item("M_Deal"));
    // Near the first card's upper left corner, which the second card, lying lower and further
    // right, leaves uncovered.
    const QPoint first = fx.in_window(felt_card(21), QPoint(5, 5));
    QTest::mousePress(fx.handle(), Qt::RightButton, {}, first);
    QTest::mouseRelease(fx.handle(), Qt::RightButton, {}, first);
    settle();
    EXPECT_TRUE(w->round().deal_active()); // a press on another card does nothing
    EXPECT_TRUE(said.isEmpty());
    CardPicture* last = felt_card(22);
    // The press stands at once and the card goes with the settled hand before the release.
    const QPoint corner = fx.in_window(last, last->rect().bottomRight() - QPoint(4, 4));
    QTest::mousePress(fx.handle(), Qt::RightButton, {}, corner);
    QTest::mouseRelease(fx.handle(), Qt::RightButton, {}, corner);
    settle();
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    EXPECT_FALSE(w->round().deal_active());
}

// Twelve and the three make 15, so the hand stays open after the click. The drawn card becomes the
// clickable one and the former last card stops answering; with three cards, doubling is no longer
// on offer.
TEST_F(BlackjackTable, LeftButtonOnTheClickableCardHits) {
    wager("10");
    script(cards("Tc Th 2c 8h 3c"));
    run(item("M_Deal"));
    CardPicture* last = felt_card(22);
    const QPoint corner = fx.in_window(last, last->rect().bottomRight() - QPoint(4, 4));
    QTest::mousePress(fx.handle(), Qt::LeftButton, {}, corner);
    QTest::mouseRelease(fx.handle(), Qt::LeftButton, {}, corner);
    settle();
    EXPECT_EQ(card_counts()[1], 3);
    EXPECT_EQ(face(23), "3 of Clubs");
    EXPECT_FALSE(felt_card(22)->isEnabled());
    EXPECT_TRUE(felt_card(23)->isEnabled());
    EXPECT_FALSE(item("Double_Down")->isEnabled());
}

// The split has put out a second 25 when New comes in the middle of hand one. Both stakes vanish
// with the deal and the bankroll returns to its opening 10000, with no result announced for the
// abandoned hands.
TEST_F(BlackjackTable, NewInTheMiddleOfADeal) {
    wager("25");
    script(cards("8c Th 8d 7h 3c Td"));
    run(item("M_Deal"));
    run(item("m_split"));
    ASSERT_EQ(fx.player.bankroll.balance(), Money::dollars(9950));
    run(w->new_item());
    EXPECT_TRUE(cards_on_felt() == 0);
    EXPECT_EQ(wager_label(1)->text(), QString());
    EXPECT_EQ(wager_label(2)->text(), QString());
    EXPECT_EQ(card_counts(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
    EXPECT_EQ(w->bankroll_figure()->text(), "10000");
    EXPECT_FALSE(w->round().deal_active());
    EXPECT_TRUE(item("M_Bet")->isEnabled());
    EXPECT_FALSE(item("M_Hit")->isEnabled());
    EXPECT_TRUE(said.isEmpty());
    EXPECT_GE(fx.random.reseeds, 1);
}

// --- which controls answer when ------------------------------------------------------------------

TEST_F(BlackjackTable, ControlsFollowTheMomentsOfADeal) {
    // The order is Bet, Deal, Hit, Stand, Double Down, Split; each expected array below is read in
    // that order.
    auto state = [&] {
        return std::array<bool, 6>{item("M_Bet")->isEnabled(),       item("M_Deal")->isEnabled(),
                                   item("M_Hit")->isEnabled(),       item("M_Stand")->isEnabled(),
                                   item("Double_Down")->isEnabled(), item("m_split")->isEnabled()};
    };
    // The panel's buttons and the menu's items are separate controls for the same commands, so
    // they are compared pair by pair after each change of state.
    auto buttons_match_menus = [&] {
        EXPECT_EQ(button("c_bet")->isEnabled(), item("M_Bet")->isEnabled());
        EXPECT_EQ(button("C_deal")->isEnabled(), item("M_Deal")->isEnabled());
        EXPECT_EQ(button("C_hit")->isEnabled(), item("M_Hit")->isEnabled());
        EXPECT_EQ(button("c_stand")->isEnabled(), item("M_Stand")->isEnabled());
        EXPECT_EQ(button("C_double")->isEnabled(), item("Double_Down")->isEnabled());
        EXPECT_EQ(button("c_split")->isEnabled(), item("m_split")->isEnabled());
    };
    EXPECT_EQ(state(), (std::array<bool, 6>{true, false, false, false, false, false}));
    EXPECT_FALSE(felt_card(0)->isEnabled());
    buttons_match_menus();

    // Bet stays open next to Deal, because a wager may still be raised until the cards are out.
    // The shoe becomes clickable along with Deal.
    wager("10");
    EXPECT_EQ(state(), (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_TRUE(felt_card(0)->isEnabled());
    EXPECT_TRUE(label("Shoe")->isVisible());
    buttons_match_menus();

    // A pair of nines makes splitting possible, so all four playing commands are open at once. The
    // dealer has 18, and the two brings the player from 18 to 20.
    script(cards("9c Th 9d 8h 2c"));
    run(item("M_Deal"));
    EXPECT_EQ(state(), (std::array<bool, 6>{false, false, true, true, true, true}));
    EXPECT_FALSE(felt_card(0)->isEnabled());
    EXPECT_FALSE(label("Shoe")->isVisible());
    EXPECT_TRUE(felt_card(22)->isEnabled());
    EXPECT_FALSE(felt_card(21)->isEnabled());
    EXPECT_FALSE(felt_card(1)->isEnabled());
    EXPECT_FALSE(felt_card(2)->isEnabled());
    buttons_match_menus();

    // A third card closes doubling and splitting while Hit and Stand remain.
    run(item("M_Hit"));
    EXPECT_EQ(state(), (std::array<bool, 6>{false, false, true, true, false, false}));
    EXPECT_TRUE(felt_card(23)->isEnabled());
    EXPECT_FALSE(felt_card(22)->isEnabled());
    buttons_match_menus();

    run(item("M_Stand"));
    EXPECT_EQ(state(), (std::array<bool, 6>{true, false, false, false, false, false}));
    buttons_match_menus();
}

// Plays a deal with mouse clicks on the panel, where settle() has to be called by hand. The
// player's 19 beats the dealer's 18.
TEST_F(BlackjackTable, PanelButtonsRunTheActions) {
    wager("10");
    script(cards("Tc Th 9c 8h"));
    QTest::mouseClick(button("C_deal"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(w->round().deal_active());
    EXPECT_TRUE(w->control_panel()->isEnabled());
    QTest::mouseClick(button("c_stand"), Qt::LeftButton);
    settle();
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    EXPECT_TRUE(w->control_panel()->isEnabled());
}

TEST_F(BlackjackTable, AWholeDealByTheKeyboard) {
    // Shortcuts reach only the active window, so the keys must not be sent before the window
    // system has made this one active.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    fx.prompts.answer("30");
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(wager_label(1)->text(), "Bet = 30");
    // The first four cards give 7 against the dealer's 17; the nine is the card that doubling
    // draws. The doubled stake of 60 is lost.
    script(cards("4c Th 3c 7h 9c"));
    QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
    settle();
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier); // double on 7: a nine, 16, and stand
    settle();
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Loses"}));
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 60));
    EXPECT_EQ(w->bankroll_figure()->text(), "9940");
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_EQ(w->bankroll_figure()->text(), "10000");
}

TEST_F(BlackjackTable, CardbacksItemOpensTheChooser) {
    w->card_backs_item()->trigger();
    Cardbacks* chooser = nullptr;
    // The chooser is a window of its own and not a child of the table, so it is looked for among
    // the top-level windows. Hidden ones are passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Cardbacks*>(top); c && c->isVisible())
            chooser = c;
    ASSERT_NE(chooser, nullptr);
    chooser->Cancel->click();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(felt_card(0)->picture().isNull());
}

// The played cards in the discard holder show the back the player chose, as the shoe does.
TEST_F(BlackjackTable, TheDiscardHolderShowsTheChosenBack) {
    // The chooser saves into the fixture's own files, not through its links to the build's.
    for (const char* name : {"cardback.bmp", "shoe.bmp"}) {
        QFile built(testing::build_data_dir() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        fx.write_file(QLatin1String(name), built.readAll());
    }
    auto* holder = find<DiscardHolder>("discard_holder");
    // Brings both pictures to one format before comparing, so that only their colours decide and
    // not how the pixels are stored.
    const auto rgb = [](const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(rgb(holder->back()), rgb(cardback_design(0)));
    // A picture of the whole holder as drawn. Comparing it at the end shows that the new back
    // reaches the screen and not only the stored image.
    const QImage before = holder->grab().toImage();
    w->card_backs_item()->trigger();
    Cardbacks* chooser = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Cardbacks*>(top); c && c->isVisible())
            chooser = c;
    ASSERT_NE(chooser, nullptr);
    chooser->choose(4);
    chooser->Done->click();
    // Lets the events left over from closing the chooser be handled before the holder is looked at
    // again.
    QApplication::processEvents();
    EXPECT_EQ(rgb(holder->back()), rgb(cardback_design(4)));
    EXPECT_NE(holder->grab().toImage(), before);
}

// --- wagers --------------------------------------------------------------------------------------

TEST_F(BlackjackTable, TypedWagers) {
    // The prompt is cancelled here, so the helper that queues an answer cannot be used. An empty
    // prompt leaves the table as it was, apart from the announcement.
    fx.prompts.cancel();
    item("M_Bet")->trigger();
    settle();
    EXPECT_EQ(said, (QStringList{"No Wager Placed!"}));
    EXPECT_EQ(wager_label(1)->text(), QString());
    EXPECT_FALSE(item("M_Deal")->isEnabled());

    wager("25");
    EXPECT_TRUE(item("M_Deal")->isEnabled());
    wager("25");
    EXPECT_EQ(wager_label(1)->text(), "Bet = 50");
    EXPECT_EQ(wager_label(1)->accessibleName(), "Hand one wager, 50 dollars");
    // Half dollars are accepted. The bankroll then holds 9937.50, and the figure shows 9937.
    wager("12.5");
    EXPECT_EQ(wager_label(1)->text(), "Bet = 62.5");
    EXPECT_EQ(fx.player.bankroll.balance(), Money::cents(10000'00 - 62'50));
    EXPECT_EQ(w->bankroll_figure()->text(), "9937");
    ASSERT_FALSE(fx.prompts.inputs_asked.empty());
    // Entry 0 is the prompt that was cancelled at the start; each call of the helper adds one
    // more.
    EXPECT_EQ(fx.prompts.inputs_asked[0].prompt,
              "Enter your wager in dollars. You may also place a bet by 'DRAGGING' a TOP CHIP into"
              " the WAGER AREA or 'DOUBLE CLICKING' a TOP CHIP.\r\n White = 10; Red = 25; Blue = "
              "50");
    EXPECT_EQ(fx.prompts.inputs_asked[0].title, "BlackJack");
}

TEST_F(BlackjackTable, DraggedAndDoubleClickedChipsGoOnHandOne) {
    ChipRack& chips = w->chips();
    // A red chip is worth 25 and a white one 10. Dragging onto the caption and double clicking
    // both add to hand one's wager, 25 and then 35, and both raise the count of chips lying on it.
    fx.drag(chips.coin(chips.top_red()), wager_label(1));
    EXPECT_EQ(wager_label(1)->text(), "Bet = 25");
    EXPECT_EQ(chips.placed_count(), 1);
    EXPECT_TRUE(item("M_Deal")->isEnabled());
    EXPECT_TRUE(label("Shoe")->isVisible());
    EXPECT_FALSE(find<QWidget>("bet_circle")->isVisible());
    fx.double_click(chips.coin(chips.top_white()));
    EXPECT_EQ(wager_label(1)->text(), "Bet = 35");
    EXPECT_EQ(w->bankroll_figure()->text(), "9965");
    EXPECT_EQ(chips.placed_count(), 2);

    // Dropped on the shoe, a chip goes back to its stack.
    const int top = chips.top_blue();
    fx.drag(chips.coin(top), felt_card(0));
    EXPECT_TRUE(chips.coin(top)->isVisible());
    EXPECT_EQ(wager_label(1)->text(), "Bet = 35");

    // The chips lying on the wager go with the hand.
    script(cards("Tc Th 9c 8h"));
    // With a wager placed the shoe acts as the Deal command. That same card has just served as a
    // drop target, where it left the wager alone.
    fx.press(felt_card(0)); // a press on the shoe deals
    fx.release(felt_card(0));
    settle();
    EXPECT_TRUE(w->round().deal_active());
    run(item("M_Stand"));
    EXPECT_EQ(chips.placed_count(), 0);
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 + 35));
}

// Automatic wager and deal both start inside the Stand that ends the first deal, so the cards for
// both deals are queued beforehand.
TEST_F(BlackjackTable, AutomaticWagerAndDeal) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "25";
    shared().Auto_Deal_Use = true;
    wager("10");
    script(cards("Tc Th 9c 8h")); // won
    script(cards("5c 9h 6d 8s")); // dealt at once
    run(item("M_Deal"));
    run(item("M_Stand"));
    EXPECT_EQ(said, (QStringList{"Dealer Stands", "Hand 1 Wins!"}));
    EXPECT_TRUE(w->round().deal_active());
    EXPECT_EQ(wager_label(1)->text(), "Bet = 25");
    EXPECT_EQ(face(21), "5 of Clubs");
    EXPECT_FALSE(item("M_Bet")->isEnabled());
    EXPECT_TRUE(item("M_Hit")->isEnabled());
    // The first deal wins 10 and the next has already staked 25: 10000 + 10 - 25 = 9985. The new
    // hand is 11 against 17, which calls for no announcement, so said holds the first deal's two
    // lines and no more.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 + 10 - 25));
}

// With automatic dealing off the wager of 25 is placed for the next round, but the table then
// waits for Deal or a press on the shoe.
TEST_F(BlackjackTable, AutomaticWagerWithoutAutomaticDeal) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "25";
    shared().Auto_Deal_Use = false;
    wager("10");
    script(cards("Tc Th 9c 8h"));
    run(item("M_Deal"));
    run(item("M_Stand"));
    EXPECT_FALSE(w->round().deal_active());
    EXPECT_EQ(wager_label(1)->text(), "Bet = 25");
    EXPECT_FALSE(item("M_Bet")->isEnabled());
    EXPECT_TRUE(item("M_Deal")->isEnabled());
    EXPECT_TRUE(label("Shoe")->isVisible());
}

// After an automatic wager Bet stays disabled, also when chips are added to it.
TEST_F(BlackjackTable, ChipsOnAnAutomaticWagerLeaveBetDisabled) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = false;
    // New places the automatic wager straight away, so the settings have to be made before it. The
    // chips then add to it: 10 + 25 + 10 = 45.
    run(w->new_item());
    ASSERT_EQ(wager_label(1)->text(), "Bet = 10");
    ASSERT_FALSE(item("M_Bet")->isEnabled());
    ChipRack& chips = w->chips();
    fx.drag(chips.coin(chips.top_red()), wager_label(1));
    fx.double_click(chips.coin(chips.top_white()));
    EXPECT_EQ(wager_label(1)->text(), "Bet = 45");
    EXPECT_FALSE(item("M_Bet")->isEnabled());
    EXPECT_FALSE(button("c_bet")->isEnabled());
    EXPECT_TRUE(item("M_Deal")->isEnabled());
    EXPECT_TRUE(label("Shoe")->isVisible());
}

// No chip can raise a wager once the cards are out, not even from stacks rebuilt meanwhile.
TEST_F(BlackjackTable, StacksRebuiltDuringADealStayLocked) {
    wager("10");
    script(cards("Tc Th 6c 8h"));
    run(item("M_Deal"));
    ASSERT_TRUE(item("M_Hit")->isEnabled());
    // A double click on the bankroll figure rebuilds the stacks in the middle of the deal. The new
    // coins must come up as locked as the old ones were.
    fx.double_click(w->bankroll_figure());
    ChipRack& chips = w->chips();
    // The tops are asked for afresh after the rebuild, since a stack's top coin need not have the
    // number it had before.
    for (int top : {chips.top_white(), chips.top_red(), chips.top_blue()})
        EXPECT_FALSE(chips.coin(top)->isEnabled()) << top;
    fx.double_click(chips.coin(chips.top_white()));
    fx.drag(chips.coin(chips.top_red()), wager_label(1));
    EXPECT_EQ(wager_label(1)->text(), "Bet = 10");
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(9990));
    // Ends the deal, 16 against 18. The unlocking is checked too, so that a lock that never opened
    // again would not pass.
    run(item("M_Stand"));
    for (int top : {chips.top_white(), chips.top_red(), chips.top_blue()})
        EXPECT_TRUE(chips.coin(top)->isEnabled()) << top;
}

// New under automatic dealing deals at once; the rebuilt stacks stay locked for that deal.
TEST_F(BlackjackTable, NewGameWithAutomaticDealingKeepsTheChipsLocked) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = true;
    // Queued before New, because under automatic dealing New goes on to draw the first four cards
    // by itself.
    script(cards("Tc Th 6c 8h"));
    run(w->new_item());
    ASSERT_TRUE(w->round().deal_active());
    ChipRack& chips = w->chips();
    for (int top : {chips.top_white(), chips.top_red(), chips.top_blue()})
        EXPECT_FALSE(chips.coin(top)->isEnabled()) << top;
}

TEST_F(BlackjackTable, BlackjackUnderAutomaticDealingLeavesTheNextDealIntact) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "10";
    shared().Auto_Deal_Use = true;
    wager("10");
    // Player ace-king against dealer ace-queen (push); the next deal starts inside the first and
    // must not be settled by it.
    script(cards("Ac Ah Kc Qh Tc Th 9c 8h"));
    // Eight cards are waiting: four for the push and four for the deal that follows it within this
    // one command. A hole card still face down and counts of 2, 2, 0 show that the second deal was
    // left standing.
    run(item("M_Deal"));
    EXPECT_EQ(said, (QStringList{"Hand 1 has 21!!", "Hand 1 Push"}));
    EXPECT_TRUE(w->round().deal_active());
    EXPECT_EQ(face(1), "Face-down card");
    EXPECT_TRUE(item("M_Hit")->isEnabled());
    EXPECT_EQ(card_counts(), (std::array<int, 3>{2, 2, 0}));
}

// --- window --------------------------------------------------------------------------------------

TEST_F(BlackjackTable, OpensAsTheTableLayoutSays) {
    EXPECT_EQ(w->windowTitle(), "BlackJack");
    // The felt: the lower part of the window, side to side; the control panel above it at the
    // left.
    QWidget* felt = find<QWidget>("table");
    EXPECT_EQ(felt->x(), 0);
    EXPECT_EQ(felt->width(), w->background()->width());
    // QRect's bottom is the last row inside the rectangle, so touching the lower edge means height
    // - 1.
    EXPECT_EQ(felt->geometry().bottom(), w->background()->height() - 1);
    EXPECT_TRUE(testing::lies_in_part(felt, w->background(), {0, 0.25, 1, 0.75}));
    EXPECT_EQ(w->control_panel()->caption(), "<<< Control Panel");
    EXPECT_TRUE(testing::above(w->control_panel(), felt));
    EXPECT_TRUE(testing::lies_in_part(w->control_panel(), w->background(), {0, 0, 0.5, 0.5}));
    // The shoe is on the felt from the start but disabled, with its label hidden, until a wager is
    // placed.
    EXPECT_EQ(felt_card(0)->left(), 5400);
    EXPECT_FALSE(felt_card(0)->isEnabled());
    EXPECT_FALSE(label("Shoe")->isVisible());
    EXPECT_FALSE(wager_label(2)->isEnabled());
    EXPECT_EQ(w->bankroll_figure()->text(), "10000");
    EXPECT_EQ(w->chips().top_white(), 9);
    for (QLabel* l : scores())
        EXPECT_FALSE(l->isEnabled());
    // Runs parallel to the list of buttons below, so an entry moved in one has to be moved in the
    // other. The buttons must also share one size, lie inside the panel and keep clear of each
    // other.
    const QStringList captions = {"&Bet", "&Deal", "&Hit", "&Stand", "Spli&t", "&Double"};
    const QList<QPushButton*> buttons = {button("c_bet"),   button("C_deal"),  button("C_hit"),
                                         button("c_stand"), button("c_split"), button("C_double")};
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_EQ(buttons[i]->size(), buttons[0]->size());
        EXPECT_TRUE(testing::lies_inside(buttons[i], w->control_panel()));
    }
    EXPECT_TRUE(testing::apart({buttons.begin(), buttons.end()}, 1));
    // Deal has Ctrl+D, so Double Down takes Ctrl+O, matching the marked letter in its menu text;
    // Split takes Ctrl+T beside Stand's Ctrl+S.
    const QList<std::pair<QAction*, QKeySequence>> keys = {
        {item("M_Bet"), QKeySequence("Ctrl+B")},
        {item("M_Deal"), QKeySequence("Ctrl+D")},
        {item("M_Hit"), QKeySequence("Ctrl+H")},
        {item("M_Stand"), QKeySequence("Ctrl+S")},
        {item("m_split"), QKeySequence("Ctrl+T")},
        {item("Double_Down"), QKeySequence("Ctrl+O")},
        {item("HS_Hard"), QKeySequence("F5")},
        {item("HS_Soft"), QKeySequence("F6")},
        {item("Splitting_Pairs"), QKeySequence("F7")},
        {item("DD_Hard"), QKeySequence("F8")},
        {item("DD_Soft"), QKeySequence("F9")},
        {item("Window_hide"), QKeySequence("F12")},
    };
    for (const auto& [action, key] : keys)
        EXPECT_EQ(action->shortcut(), key) << action->text().toStdString();
    EXPECT_EQ(item("Double_Down")->text(), "D&ouble Down");
    EXPECT_EQ(item("HS_Hard")->text(), "Hit or Stand - Hard Hands");
    EXPECT_EQ(w->table_items().at(2)->text(), "&Roulette");
    EXPECT_EQ(w->about_item()->text(), "&About Jackvale ");
    ASSERT_NE(w->card_backs_item(), nullptr);
}

TEST_F(BlackjackTable, CardScoringOptionShowsOrHidesTheThreeScores) {
    w->options_item()->trigger();
    // The dialog may be a child of the table or a window of its own; the top-level windows are
    // searched only when the first look finds none.
    OptionsDialog* dialog = w->findChild<OptionsDialog*>();
    if (!dialog)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<OptionsDialog*>(top))
                dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->card_scoring->isVisibleTo(dialog));
    dialog->card_scoring->setChecked(false);
    dialog->ok();
    // isVisibleTo asks whether a label would show if the table did, so the answer does not depend
    // on the state of the window itself.
    for (QLabel* l : scores())
        EXPECT_FALSE(l->isVisibleTo(w));
    EXPECT_FALSE(shared().Card_Scoring);
}

// The number given to the finders picks the chart: 2 for pairs, 0 for hitting or standing on hard
// hands, 3 for doubling on hard hands. One window serves them, showing one grid with its caption
// and hiding the one before.
TEST_F(BlackjackTable, ChartKeysShowPairsThenHardHands) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F7);
    StrategyChart* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(find_chart_grid(chart, 2)->isVisible());
    EXPECT_EQ(find_chart_grid(chart, 2)->rowCount(), 11);
    EXPECT_EQ(find_chart_grid(chart, 2)->columnCount(), 11);
    EXPECT_EQ(find_chart_caption(chart, 2)->text(), "Strategy for Splitting Pairs");
    EXPECT_TRUE(chart->rect().contains(find_chart_grid(chart, 2)->geometry()));
    // Opened by its table, not in a corner of the screen away from it.
    EXPECT_TRUE(w->frameGeometry().adjusted(-16, -16, 16, 16).intersects(chart->frameGeometry()));
    // Kept to compare with the next chart: 7 rows instead of 11, and the window must shrink to
    // fit.
    const int pairs_height = chart->height();
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    // The chart opens without taking the activation from the table. The keys below are sent to the
    // table and depend on that.
    EXPECT_EQ(QApplication::activeWindow(), w); // the keys stay with the table

    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_FALSE(find_chart_grid(chart, 2)->isVisible());
    EXPECT_TRUE(find_chart_grid(chart, 0)->isVisible());
    EXPECT_EQ(find_chart_grid(chart, 0)->rowCount(), 7);
    EXPECT_EQ(find_chart_caption(chart, 0)->text(),
              "Strategy for Hitting or Standing on Hard Hands");
    EXPECT_FALSE(find_chart_caption(chart, 2)->isVisible());
    EXPECT_TRUE(chart->rect().contains(find_chart_grid(chart, 0)->geometry()));
    EXPECT_LT(find_chart_caption(chart, 0)->geometry().bottom(), find_chart_grid(chart, 0)->y());
    EXPECT_LT(chart->height(), pairs_height);

    // Hides the chart without destroying it: the same pointer is used for the checks after F8
    // brings it back.
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_FALSE(chart->isVisible());
    QTest::keyClick(w, Qt::Key_F8);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(find_chart_grid(chart, 3)->isVisible());
}

TEST_F(BlackjackTable, ChartKeepsTheKeysWithTheTable) {
    wager("10");
    script(cards("Tc Th 2c 8h 3c"));
    run(item("M_Deal"));
    item("HS_Hard")->trigger();
    // Tries to give the chart the activation on purpose. After the events are handled the table
    // must be active again, so that Ctrl+H still draws the three: 12 becomes 15, and the hand
    // stays open.
    w->chart()->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier);
    settle();
    EXPECT_EQ(card_counts()[1], 3);
}

TEST_F(BlackjackTable, ClosingUnloadsTheChartAndWritesTheSettings) {
    item("Splitting_Pairs")->trigger();
    // A QPointer turns null when its object is destroyed, so the chart's end can be checked
    // without touching a dead pointer.
    QPointer<StrategyChart> chart = w->chart();
    ASSERT_TRUE(chart);
    w->close();
    QApplication::processEvents();
    // Deferred deletions need not be carried out by processEvents(), so they are sent here
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chart);
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form1"));
}

TEST_F(BlackjackTable, BringToFrontPutsTheChartOnTopAgain) {
    item("DD_Soft")->trigger();
    // Pushed behind other windows first, so that the call below has something to undo. The table,
    // not the chart, has to end up active.
    w->chart()->lower();
    w->bring_to_front();
    EXPECT_TRUE(w->chart()->isVisible());
    EXPECT_TRUE(w->chart()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isActiveWindow());
}

TEST_F(BlackjackTable, AccessibleNamesOfCardsChipsAndScores) {
    wager("10");
    script(cards("As Th 6c 8h"));
    run(item("M_Deal"));
    EXPECT_EQ(face(21), "Ace of Spades");
    EXPECT_EQ(face(1), "Face-down card");
    EXPECT_EQ(face(2), "8 of Hearts");
    // Spoken text puts "or" where the label has the double arrow: ace and six read 7 or 17.
    EXPECT_EQ(score(1)->accessibleName(), "Hand one score, 7 or 17");
    EXPECT_EQ(wager_label(1)->accessibleName(), "Hand one wager, 10 dollars");
    EXPECT_EQ(w->chips().coin(9)->accessibleName(), "White chip, 10 dollars");
    // Standing on 17 loses to 18 and settles the hand, after which the dealer's score is wiped and
    // its spoken name says none.
    run(item("M_Stand"));
    EXPECT_EQ(score(0)->accessibleName(), "Dealer score, none");
}

// --- ending a step in the middle -----------------------------------------------------------------

// A table to switch to: any window that the registry can show.
void register_stand_in_baccarat() {
    // A local static is initialised once per process, so the table is registered a single time
    // however many of the parameterised tests call this.
    static const bool registered = [] {
        register_table(QStringLiteral("form40"), [](Player&) {
            auto* stand_in = new QWidget;
            stand_in->setObjectName(QStringLiteral("stand-in baccarat"));
            stand_in->setAttribute(Qt::WA_DeleteOnClose);
            return stand_in;
        });
        return true;
    }();
    (void)registered;
}

using Ending = testing::StepEnding;

// One point at which a step stands still: how to reach it and what the table has to show there.
// The figure and the bankroll are separate, because the round pays before the window shows the
// payment.
struct StepCase {
    const char* name;
    bool sound;
    bool hold_waits; // the clock's waits stay pending
    // The four cards of the deal, followed by those the action itself draws.
    std::vector<int> cards;
    const char* action;     // the command that starts the step, after the deal
    int said_before_end;    // announcements made when the step waits
    Money figure_at_wait;   // what the bankroll figure shows then
    Money bankroll_at_wait; // what the bankroll holds then: the round has settled the deal
};

// Inherits the table's helpers and adds the pair of a case and a way of ending it, so every case
// runs with every ending.
class StepEnding : public BlackjackTable,
                   public ::testing::WithParamInterface<std::tuple<StepCase, Ending>> {};

TEST_P(StepEnding, EndsTheStepAtOnceAndSettlesNothingTwice) {
    const auto& [c, ending] = GetParam();
    register_stand_in_baccarat();
    if (!c.sound)
        sound_off();
    wager("10");
    fx.random.push_cards(c.cards);
    // Dealt with the clock's waits still passing normally. Holding them earlier could keep this
    // deal from settling.
    run(item("M_Deal"));
    ASSERT_TRUE(w->round().deal_active());
    fx.clock.hold_waits(c.hold_waits);
    // Triggered bare and not through run(), which would let the step finish before it could be
    // interrupted.
    item(c.action)->trigger();
    // A card drawn slides in first, in held waits too; the step then waits where the case says.
    ASSERT_TRUE(
        fx.clock.run_until([&] { return static_cast<int>(said.size()) >= c.said_before_end; }));
    QApplication::processEvents();
    // The endings are worth testing only while a step is really under way; these assertions also
    // pin down the point it has reached before it is cut off.
    ASSERT_TRUE(w->step_running());
    ASSERT_EQ(said.size(), c.said_before_end);
    ASSERT_EQ(label("stake_label")->text(), QString::number(c.figure_at_wait.floor_dollars()));
    ASSERT_EQ(fx.player.bankroll.balance(), c.bankroll_at_wait);
    const int announced = static_cast<int>(said.size());

    // Closing and switching destroy the window, after which w must not be used. This pointer shows
    // whether it is still there.
    QPointer<BlackjackWindow> window(w);
    testing::end_step(*w, ending); // a switch goes to "&Baccarat"
    // Held waits are let go after the ending, so that anything left over from the cut-off step
    // would now run and be noticed.
    fx.clock.hold_waits(false);
    // Asks only about message windows and not about w->step_running(), since w may already be
    // gone.
    ASSERT_TRUE(fx.clock.run_until([&] { return !message_window_open(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list belongs to the fixture and outlives the window, so it can be compared for all three
    // endings.
    EXPECT_EQ(static_cast<int>(said.size()), announced); // nothing more of the ended deal

    if (ending == Ending::New) {
        ASSERT_TRUE(window);
        EXPECT_FALSE(w->step_running());
        // New resets the bankroll whatever the interrupted deal had paid, so the three cases share
        // one expected balance here.
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));
        EXPECT_EQ(label("stake_label")->text(), "10000");
        EXPECT_EQ(cards_on_felt(), 0);
        EXPECT_EQ(w->round().phase(), Phase::WaitingForWager);
        EXPECT_TRUE(item("M_Bet")->isEnabled());
        EXPECT_FALSE(item("M_Hit")->isEnabled());
        EXPECT_TRUE(find<QWidget>("Control_Panel")->isEnabled());
        // The table plays on.
        wager("10");
        script(cards("Tc Th 9c 8h"));
        run(item("M_Deal"));
        run(item("M_Stand"));
        EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10010));
    } else {
        EXPECT_FALSE(window);
        // The round had settled the deal before the ending came. The balance must be neither
        // raised a second time nor taken back.
        EXPECT_EQ(fx.player.bankroll.balance(), c.bankroll_at_wait);
    }
    if (ending == Ending::Switch) {
        bool shown = false;
        // The registry opens the next table in a window of its own (a frame).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const auto* frame = qobject_cast<TableFrame*>(top);
            const QWidget* table = frame ? frame->table() : top;
            shown = shown ||
                    (table && table->objectName() == "stand-in baccarat" && table->isVisible());
        }
        EXPECT_TRUE(shown);
    }
}

// Builds a readable test name from the case and its ending, for example last_message_New.
std::string step_case_name(const ::testing::TestParamInfo<std::tuple<StepCase, Ending>>& info) {
    static const char* const endings[] = {"Close", "New", "Switch"};
    std::string name = std::string(std::get<0>(info.param).name) + "_" +
                       endings[static_cast<int>(std::get<1>(info.param))];
    // Test names may not contain blanks, and one of the cases has one in its name.
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
}

// Three cases times three endings make nine tests. In the first two the bankroll is ahead of the
// figure: 19 against 18 has paid 10000 - 10 + 20 = 10010, and the 21 reached by a hit has paid
// 10000 - 10 + 25 = 10015, while the figure still reads 9990. In the third the figure has caught
// up.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStep, StepEnding,
    ::testing::Combine(::testing::Values(
                           // Sound off: "Hand 1 Wins!" waits to be read, the win paid by the
                           // round but not shown yet.
                           StepCase{"announcement", false, false, cards("Tc Th 9c 8h"), "M_Stand",
                                    1, Money::dollars(9990), Money::dollars(10010)},
                           // Sound on: "Hand 1 has 21!!" still sounds when "ooh" is to start.
                           StepCase{"cue", true, true, cards("Tc Th 5c 9h 6s"), "M_Hit", 1,
                                    Money::dollars(9990), Money::dollars(10015)},
                           // Sound on: all paid, the next deal waits for the last message to go.
                           StepCase{"last message", true, false, cards("Tc Th 9c 8h"), "M_Stand", 2,
                                    Money::dollars(10010), Money::dollars(10010)}),
                       ::testing::Values(Ending::Close, Ending::New, Ending::Switch)),
    step_case_name);

} // namespace
} // namespace jkv::blackjack
