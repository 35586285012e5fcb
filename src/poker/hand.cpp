// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hand.h"

#include "cards/card.h"
#include "shell/number_display.h"
#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv::poker {

namespace {

// Indexed by rank minus one, so the ace (rank 1) must stay first and the king (13) last.
constexpr std::array<std::string_view, 13> kRankNames{
    "Ace",   "Two",  "Three", "Four", "Five",  "Six",  "Seven",
    "Eight", "Nine", "Ten",   "Jack", "Queen", "King",
};
// Indexed by what card_suit returns, so the order here has to follow its numbering.
constexpr std::array<std::string_view, 4> kSuitNames{"Club", "Diamond", "Heart", "Spade"};

// The plurals the announcements put in, as the English one writes them: the rank or suit and "s".
[[maybe_unused]] constexpr const char* kPlurals[] = {
    QT_TRANSLATE_NOOP("PokerRank", "Aces"),     QT_TRANSLATE_NOOP("PokerRank", "Twos"),
    QT_TRANSLATE_NOOP("PokerRank", "Threes"),   QT_TRANSLATE_NOOP("PokerRank", "Fours"),
    QT_TRANSLATE_NOOP("PokerRank", "Fives"),    QT_TRANSLATE_NOOP("PokerRank", "Sixs"),
    QT_TRANSLATE_NOOP("PokerRank", "Sevens"),   QT_TRANSLATE_NOOP("PokerRank", "Eights"),
    QT_TRANSLATE_NOOP("PokerRank", "Nines"),    QT_TRANSLATE_NOOP("PokerRank", "Tens"),
    QT_TRANSLATE_NOOP("PokerRank", "Jacks"),    QT_TRANSLATE_NOOP("PokerRank", "Queens"),
    QT_TRANSLATE_NOOP("PokerRank", "Kings"),    QT_TRANSLATE_NOOP("PokerSuit", "Clubs"),
    QT_TRANSLATE_NOOP("PokerSuit", "Diamonds"), QT_TRANSLATE_NOOP("PokerSuit", "Hearts"),
    QT_TRANSLATE_NOOP("PokerSuit", "Spades"),
};

// A rank's or suit's plural in the player's language.
QString plural_text(const char* context, std::string_view name) {
    // The lookup key is put together at run time, so it must match an entry of kPlurals letter for
    // letter: "Six" gives "Sixs", not "Sixes". With no translation found, translate returns the
    // key itself.
    return QCoreApplication::translate(context, (std::string(name) + "s").c_str());
}

// The hand as the announcement reads it, in the player's language.
QString shown_result(const Ranking& ranking) {
    // Empty for the hands that carry rank 0; the cases that name a rank are those where rank_hand
    // fills it in.
    const std::string_view rank = rank_name(ranking.rank);
    switch (ranking.hand) {
    case Hand::royal_flush:
        return QCoreApplication::translate("PokerHand", "Royal Straight Flush!!!");
    case Hand::straight_flush:
        return QCoreApplication::translate("PokerHand", "Straight Flush!!");
    case Hand::four_of_a_kind:
        //: %1 is the rank's plural ("Aces").
        return QCoreApplication::translate("PokerHand", "Four %1!")
            .arg(plural_text("PokerRank", rank));
    case Hand::full_house:
        return QCoreApplication::translate("PokerHand", "Full House!");
    // suit_name takes a card code, not a suit, so the suit times 13 gives a code to look up: suit
    // 2 becomes code 26.
    case Hand::flush:
        //: %1 is the suit's plural ("Hearts").
        return QCoreApplication::translate("PokerHand", "Flush of %1.")
            .arg(plural_text("PokerSuit", suit_name(ranking.suit * 13)));
    case Hand::straight:
        return QCoreApplication::translate("PokerHand", "Straight.");
    case Hand::three_of_a_kind:
        //: %1 is the rank's plural ("Aces").
        return QCoreApplication::translate("PokerHand", "Three %1!")
            .arg(plural_text("PokerRank", rank));
    case Hand::two_pair:
        return QCoreApplication::translate("PokerHand", "Two Pair.");
    case Hand::jacks_or_better:
        //: %1 is the rank's plural ("Kings").
        return QCoreApplication::translate("PokerHand", "Pair of %1.")
            .arg(plural_text("PokerRank", rank));
    case Hand::no_win:
        break;
    }
    return QCoreApplication::translate("PokerHand", "Not a Winning Hand");
}

} // namespace

// Plain arrays and arithmetic only: the tests rank every hand of the deck, also unoptimised.
Ranking rank_hand(const std::array<int, 5>& cards) {
    const int* codes = cards.data();
    int r[5]; // hand_ranks
    for (int i = 0; i < 5; ++i)
        r[i] = card_rank(codes[i]);
    // Goes into every Ranking, but speaks for the whole hand only when the hand is a flush.
    const int first_suit = card_suit(codes[0]);
    bool flush_made = true;
    for (int i = 1; i < 5; ++i)
        flush_made = flush_made && card_suit(codes[i]) == first_suit;

    // Insertion sort, ascending. The ranks move without their cards, which is why suits are read
    // from codes. Every test below needs equal ranks side by side.
    for (int i = 1; i < 5; ++i)
        for (int j = i; j > 0 && r[j - 1] > r[j]; --j) {
            const int t = r[j];
            r[j] = r[j - 1];
            r[j - 1] = t;
        }
    // A single ace beside a king plays high; two or more aces, or no king, keep it low.
    if (r[0] == 1 && r[1] != 1 && (r[3] == 13 || r[4] == 13)) {
        // 1, 10, 11, 12, 13 becomes 10, 11, 12, 13, 1. The ace keeps the value 1 in its high
        // place, so the step from king to ace needs its own test below.
        for (int i = 0; i < 4; ++i)
            r[i] = r[i + 1];
        r[4] = 1;
    }

    // Counts the steps of one from the lowest card up; four steps make a straight. 1 to 5 gives
    // four at once.
    int reached = 0;
    while (reached < 4 && r[reached] == r[reached + 1] - 1)
        ++reached;
    // For 10, 11, 12, 13, 1 the loop stops at three and this adds the fourth. For 2, 3, 4, 13, 1
    // it only brings two to three, so a run cannot wrap round the ace.
    if (r[3] == 13 && r[4] == 1)
        ++reached;
    const bool straight_made = reached >= 4;

    // In a straight the last place holds 1 only when the ace was moved up, which means ten to ace.
    // Ace to five ends in 5 and stays a plain straight flush.
    if (straight_made && flush_made)
        return {r[4] == 1 ? Hand::royal_flush : Hand::straight_flush, 0, first_suit};

    // The odd card sorts either last or first, so the four lie in places 1-4 or 2-5.
    if ((r[0] == r[1] && r[0] == r[2] && r[0] == r[3]) ||
        (r[4] == r[1] && r[4] == r[2] && r[4] == r[3]))
        return {Hand::four_of_a_kind, r[1], first_suit};

    // Counts equal neighbours, not pairs: 7, 7, 7, 9, 9 gives three, a full house. Four of a kind
    // would also give three, so it has to be returned before this.
    int pairs = 0;
    int pair_ranks[4] = {};
    for (int i = 0; i < 4; ++i)
        if (r[i] == r[i + 1])
            pair_ranks[pairs++] = r[i];

    if (pairs == 3)
        return {Hand::full_house, 0, first_suit};
    if (flush_made)
        return {Hand::flush, 0, first_suit};
    if (straight_made)
        return {Hand::straight, 0, first_suit};
    // Two equal neighbours are either 7, 7, 7 or 7, 7, 9, 9; the same rank recorded twice tells
    // three of a kind from two pair.
    if (pairs == 2 && pair_ranks[0] == pair_ranks[1])
        return {Hand::three_of_a_kind, pair_ranks[0], first_suit};
    if (pairs == 2)
        return {Hand::two_pair, 0, first_suit};
    // Aces count as 1 even here, so they are tested apart from jacks to kings. A pair of tens
    // falls through to no_win.
    if (pairs == 1 && (pair_ranks[0] == 1 || pair_ranks[0] >= 11))
        return {Hand::jacks_or_better, pair_ranks[0], first_suit};
    return {Hand::no_win, 0, first_suit};
}

std::string_view rank_name(int rank) {
    return rank >= 1 && rank <= 13 ? kRankNames[rank - 1] : std::string_view{};
}

std::string_view suit_name(int code) {
    return is_card_code(code) ? kSuitNames[card_suit(code)] : std::string_view{};
}

// Points into kPayoffs itself, or is null for a hand the table does not list; return_per_dollar
// turns that null into 0.
const Payoff* payoff_of(Hand hand) {
    for (const auto& p : kPayoffs)
        if (p.hand == hand)
            return &p;
    return nullptr;
}

int return_per_dollar(Hand hand) {
    const Payoff* p = payoff_of(hand);
    return p ? p->per_dollar : 0;
}

// Always English, whatever the player's language. The wording repeats the source strings of
// shown_result, so a change to one belongs in the other.
std::string result_text(const Ranking& ranking) {
    const std::string rank(rank_name(ranking.rank));
    switch (ranking.hand) {
    case Hand::royal_flush:
        return "Royal Straight Flush!!!";
    case Hand::straight_flush:
        return "Straight Flush!!";
    case Hand::four_of_a_kind:
        return "Four " + rank + "s!";
    case Hand::full_house:
        return "Full House!";
    case Hand::flush:
        return "Flush of " + std::string(suit_name(ranking.suit * 13)) + "s.";
    case Hand::straight:
        return "Straight.";
    case Hand::three_of_a_kind:
        return "Three " + rank + "s!";
    case Hand::two_pair:
        return "Two Pair.";
    case Hand::jacks_or_better:
        return "Pair of " + rank + "s.";
    case Hand::no_win:
        break;
    }
    return "Not a Winning Hand";
}

Money winnings(Hand hand, Money wager) {
    return wager * return_per_dollar(hand);
}

std::string announcement(const Ranking& ranking, Money wager) {
    const QString text = shown_result(ranking);
    if (ranking.hand == Hand::no_win)
        return text.toStdString();
    // Both arguments go in with a single arg call, so a percent sign in the hand's text is not
    // taken for a place marker.
    const Money win = winnings(ranking.hand, wager);
    //: %1 is the hand ("Full House!"), %2 the win with its leading blank (" 200").
    return QCoreApplication::translate("PokerHand", "%1 You Win%2 Dollars!", nullptr,
                                       plural_count(win))
        .arg(text, QString::fromStdString(display_amount_text(win)))
        .toStdString();
}

// Chosen by the payoff, not by the hand's name: a return of 40 already gets the big cheer, 39 does
// not, and 0 gets "Ahh".
std::string_view closing_cue(Hand hand) {
    const int per_dollar = return_per_dollar(hand);
    if (per_dollar >= 40)
        return "bigcheer";
    if (per_dollar > 0)
        return "ooh";
    return "Ahh";
}

} // namespace jkv::poker
