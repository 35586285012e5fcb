// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/rules.h"

#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv::blackjack {

// Holds the arithmetic and the wording of the game, without touching any window. hand_totals()
// turns card values into Totals, from which the functions below derive captions, the dealer's next
// step, final totals and payments; the announcements pair a translated sentence with a sound cue.
// Aces arrive as 1: low counts them all so, and high, set only when there is an ace, counts one of
// them as 11. An ace and a six give 7 and 17.
Totals hand_totals(std::span<const int> point_values) {
    Totals t;
    bool ace = false;
    for (int v : point_values) {
        t.low += v;
        ace = ace || v == 1;
    }
    if (ace)
        t.high = t.low + 10;
    return t;
}

namespace {
std::string left_aligned(int n, std::size_t width) {
    std::string s = std::to_string(n);
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}
} // namespace

std::string score_caption(const Totals& t) {
    // A soft hand worth 21 reads as the 21 it plays as: there is no choice left in it.
    if (t.soft() && *t.high != 21)
        return left_aligned(t.low, 2) + "\u2194" + left_aligned(*t.high, 2);
    if (t.soft())
        return left_aligned(*t.high, 5);
    // Five characters match a soft caption: two digits, the arrow, two digits.
    return left_aligned(t.low, 5);
}

int dealer_starting_total(int hole_value, int up_value) {
    auto eleven = [](int v) { return v == 1 ? 11 : v; };
    // Both aces count 11 here, so an ace and a ten give 21 but two aces give 22.
    return eleven(hole_value) + eleven(up_value);
}

bool dealer_stands(const Totals& t) {
    auto standing = [](int total) { return total >= 17 && total <= 21; };
    // Either total may stand: ace and six (7 or 17) stands on the soft 17, while ace, six and nine
    // (16 or 26) does not.
    return standing(t.low) || (t.soft() && standing(*t.high));
}

DealerStep dealer_first_step(const Totals& t) {
    return dealer_stands(t) ? DealerStep::Stand : DealerStep::Draw;
}

DealerStep dealer_step_after_draw(const Totals& t) {
    if (t.low > 21)
        return DealerStep::Bust;
    // Looks at low alone, so a soft 21 (11 or 21) goes on to dealer_first_step() and comes out as
    // Stand.
    if (t.low == 21)
        return DealerStep::Has21;
    return dealer_first_step(t);
}

int final_total(const Totals& t) {
    if (t.soft() && *t.high <= 21)
        return *t.high;
    return t.low;
}

Outcome compare_hands(int dealer_final, int hand_final) {
    // Busts are not considered, so neither total may exceed 21: a dealer's 22 would beat a 20.
    if (dealer_final > hand_final)
        return Outcome::Lose;
    if (dealer_final == hand_final)
        return Outcome::Push;
    return Outcome::Win;
}

Money win_return(Money wager, const Totals& hand) {
    const Money factor = hand.has_21() ? Money::cents(150) : Money::cents(100);
    // The stake comes back with the winnings: a wager of 100 returns 250 with 21 and 200
    // otherwise.
    return wager.times(factor) + wager;
}

Money insurance_amount(Money hand_one_wager) {
    return hand_one_wager.times(Money::cents(50));
}

namespace {
// A sentence about hand h: %1 in the text is the hand's number with its leading blank (" 1").
std::string about_hand(const char* text, int h) {
    return QCoreApplication::translate("BlackjackRules", text)
        .arg(QString::fromStdString(number_text(h)))
        .toStdString();
}
// A sentence with no argument.
std::string said(const char* text) {
    return QCoreApplication::translate("BlackjackRules", text).toStdString();
}
} // namespace

Announcement insurance_offer() {
    // The macro marks the literal for translation, since said() hands translate() a variable.
    return {said(QT_TRANSLATE_NOOP("BlackjackRules", "Dealer has an Ace. Do you want insurance?")),
            "bj12"};
}
Announcement insurance_won() {
    return {said(QT_TRANSLATE_NOOP("BlackjackRules",
                                   "Dealer has BlackJack!!, Player Wins Insurance Bet!!")),
            "bj5"};
}
Announcement insurance_lost() {
    return {
        said(QT_TRANSLATE_NOOP("BlackjackRules",
                               "Dealer does not have BlackJack!!, Player Loses Insurance Bet!!")),
        "bj6"};
}
Announcement hand_has_21(int h) {
    return {about_hand(QT_TRANSLATE_NOOP("BlackjackRules", "Hand%1 has 21!!"), h), "bj4"};
}
Announcement hand_busted(int h) {
    return {about_hand(QT_TRANSLATE_NOOP("BlackjackRules", "Hand%1, You Busted!"), h), "bj3"};
}
Announcement dealer_has_21() {
    return {said(QT_TRANSLATE_NOOP("BlackjackRules", "Dealer has 21!")), "bj9"};
}
Announcement dealer_stands_announcement() {
    return {said(QT_TRANSLATE_NOOP("BlackjackRules", "Dealer Stands")), "bj7"};
}
Announcement dealer_busts() {
    return {said(QT_TRANSLATE_NOOP("BlackjackRules", "Dealer Busts")), "bj8"};
}
Announcement hand_loses(int h) {
    return {about_hand(QT_TRANSLATE_NOOP("BlackjackRules", "Hand%1 Loses"), h), "bj10"};
}
Announcement hand_push(int h) {
    return {about_hand(QT_TRANSLATE_NOOP("BlackjackRules", "Hand%1 Push"), h), "bj11"};
}
Announcement hand_wins(int h, const Totals& t) {
    // The number has no leading blank here, unlike in about_hand(), so the text carries the space
    // itself.
    if (t.has_21())
        return {QCoreApplication::translate("BlackjackRules", "Hand %1 Wins with 21!")
                    .arg(h)
                    .toStdString(),
                "bj2"};
    return {QCoreApplication::translate("BlackjackRules", "Hand %1 Wins!").arg(h).toStdString(),
            "bj1"};
}
std::string cue_after_win(const Totals& t) {
    // Splits on the same test as win_return(), so the bigger cheer goes with the bigger payment.
    return t.has_21() ? "bigcheer" : "ooh";
}

} // namespace jkv::blackjack
