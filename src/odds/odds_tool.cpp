// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/odds_tool.h"

#include "blackjack/advice.h"
#include "blackjack/rules.h"
#include "cards/card.h"
#include "odds/true_return.h"
#include "poker/machine_return.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string_view>

namespace jkv::odds {

namespace {

constexpr std::array<const char*, 9> kPayNames{"RF", "SF", "4K", "FH", "FL",
                                               "ST", "3K", "2P", "JB"};
// Indexed by the number of a poker::Hand, so the order here must follow that enum. A name left out
// would compile and leave a null pointer at the end of the array, which print_poker would turn
// into a string.
constexpr std::array<const char*, poker::kHandKinds> kHandNames{
    "royal flush", "straight flush",  "four of a kind", "full house",      "flush",
    "straight",    "three of a kind", "two pair",       "jacks or better", "no win"};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A gain that rounds to nothing reads 0, whichever side of it it lies.
    if (text[0] == '-' && std::string_view(text + 1).find_first_not_of("0.") == std::string::npos)
        return text + 1;
    return text;
}

// Takes a share of 1, not a figure already in percent: 0.995439 gives "99.5439 %".
std::string percent(double share) {
    return fixed(share * 100, 4) + " %";
}

// "12,345" for a whole number.
std::string grouped(long long n) {
    std::string digits = std::to_string(n);
    // Commas go in from the right, so an insertion does not move the places still to come:
    // "2598960" becomes "2598,960" at 4, then "2,598,960" at 1. Stopping at 0 keeps a comma from
    // leading "123456".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

// Text already as wide as the column is returned whole, so a long name pushes the rest of its row
// along instead of being cut.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The counterpart of padded for figures: the spaces go in front, so the last digits of a column
// line up.
std::string right(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

void print_slots(std::ostream& out) {
    const SlotOdds s = slot_odds();
    out << "Slots\n"
        << "  return:         " << percent(s.expected_return()) << " of the wager\n"
        << "  hit frequency:  " << percent(s.hit_frequency()) << " of the pulls pay\n";
}

void print_roulette(std::ostream& out) {
    out << "Roulette (each of the 38 pockets equally likely)\n";
    for (const RouletteBetOdds& b : roulette_odds()) {
        out << "  " << padded(b.name, 13) << right(b.payout, 5) << "  "
            << padded(percent(b.lowest), 10);
        // The bets counted in one row may differ in return; the second figure appears just when
        // they do, and otherwise the single padded figure stands for all of them.
        if (b.highest != b.lowest)
            out << " to " << percent(b.highest);
        out << "  (" << b.covered << (b.covered == 1 ? " number" : " numbers") << ", " << b.bets
            << (b.bets == 1 ? " bet" : " bets") << ")\n";
    }
}

void print_baccarat(std::ostream& out) {
    const BaccaratOdds b = baccarat_odds();
    // The odds quoted after "pays" are fixed text, while the returns beside them come from
    // baccarat_odds(). A change to the payouts has to be made here by hand as well.
    out << "Baccarat (one full deck each coup)\n"
        << "  banker wins " << percent(b.chance(b.banker)) << ", player wins "
        << percent(b.chance(b.player)) << ", tie " << percent(b.chance(b.tie)) << "\n"
        << "  BANKER  pays 0.95 to 1   return " << percent(b.banker_return) << "\n"
        << "  PLAYER  pays 1 to 1      return " << percent(b.player_return) << "\n"
        << "  TIE     pays 9 to 1      return " << percent(b.tie_return) << "\n"
        << "  (a tie loses the PLAYER and BANKER wagers)\n";
}

// progress may be null, which keeps the analysis silent. The report itself goes to out once the
// analysis has finished, so the two do not mix within a line.
void print_poker(std::ostream& out, std::ostream* progress, const poker::PayTable& pays,
                 unsigned threads) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool shown = false;
    int last = -1;
    // The callback keeps its state in shown and last, which live in this function and are captured
    // by reference. Once shown is set the waiting time is no longer looked at, and a percentage is
    // written again just when its whole number changes.
    const poker::MachineFigures f = poker::analyse_machine(pays, threads, [&](double done) {
        // Only a run long enough to be waited for shows its progress, and only to a person.
        if (!progress || (!shown && Clock::now() - start < std::chrono::milliseconds(250)))
            return;
        shown = true;
        // Truncated, not rounded, so 0.999 still reads 99 % and 100 % waits for the end. The
        // carriage return below writes each figure over the one before.
        const int pc = static_cast<int>(done * 100);
        if (pc != last)
            *progress << "\ranalysing every deal: " << pc << " %" << std::flush;
        last = pc;
    });
    // Ends the line that the carriage returns kept rewriting. shown can be true only where
    // progress is not null, so the pointer needs no second test.
    if (shown)
        *progress << "\n";

    out << "Draw poker under best play, payoff table";
    for (std::size_t i = 0; i < pays.pays.size(); ++i)
        out << (i ? "," : " ") << pays.pays[i];
    out << "\n  (returned per unit wagered, stake included; all " << grouped(poker::kDeals)
        << " deals, " << grouped(f.classes) << " up to the suits)\n";
    out << "  " << padded("final hand", 17) << right("pays", 6) << right("frequency", 13) << "\n";
    for (int h = 0; h < poker::kHandKinds; ++h) {
        const auto hand = static_cast<poker::Hand>(h);
        const double freq = f.frequency(hand);
        out << "  " << padded(kHandNames[static_cast<std::size_t>(h)], 17)
            << right(std::to_string(pays.of(hand)), 6) << right(percent(freq), 13);
        // The test for a positive frequency guards the division in the next line. Adding 0.5
        // before the cast rounds to the nearest whole number: a frequency of 0.0104 gives 96.15,
        // then 96.65, and prints "1 in 96".
        if (freq > 0 && hand != poker::Hand::no_win)
            out << "  1 in " << grouped(static_cast<long long>(1 / freq + 0.5));
        out << "\n";
    }
    out << "return under best play: " << percent(f.expected_return()) << "\n";
}

// Rank letters by rank - 1, suit letters by suit (cards/card.h).
constexpr std::string_view kRankLetters = "a23456789tjqk";
constexpr std::string_view kSuitLetters = "cdhs";

// Indexed by the number of a blackjack::Action, as print_blackjack does, so the order must follow
// that enum.
constexpr std::array<const char*, blackjack::kActionCount> kActionNames{"stand", "hit", "double",
                                                                        "split"};

// The cards of one option, "ah,kh,qh": their codes, or why not.
struct CardList {
    // After a failure this still holds the cards read before the bad one, so error has to be
    // looked at first, as run_odds_tool does.
    std::vector<int> codes;
    std::string error;
};

// Stops at the first field that is no card and names the option in the message. Empty text counts
// as one empty field and is refused, so a list without an error holds at least one card.
CardList parse_cards(const std::string& option, const std::string& text) {
    CardList list;
    std::size_t i = 0;
    while (true) {
        // Without a further comma find gives npos, and min turns that into the end of the text,
        // which also ends the loop. For "ah," the second round starts at 3, the size of the text,
        // reads an empty field and reports it.
        const std::size_t end = std::min(text.find(',', i), text.size());
        const std::string field = text.substr(i, end - i);
        const std::optional<int> code = parse_card(field);
        if (!code) {
            list.error = option + ": no card '" + field +
                         "' (a card is a rank a, 2-9, t, j, q, k and a suit c, d, h, s: ah, tc)";
            return list;
        }
        list.codes.push_back(*code);
        if (end == text.size())
            return list;
        i = end + 1;
    }
}

std::string cards_text(int count) {
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}

void print_blackjack(std::ostream& out, const blackjack::Advice& advice) {
    // Actions the table does not allow are left out before sorting, so their gains are neither
    // compared nor printed.
    std::vector<int> actions;
    for (int a = 0; a < blackjack::kActionCount; ++a)
        if (advice.allows(static_cast<blackjack::Action>(a)))
            actions.push_back(a);
    // Best first; equal gains keep the engine's order, which names the same best play.
    std::stable_sort(actions.begin(), actions.end(), [&](int a, int b) {
        return advice.of(static_cast<blackjack::Action>(a)) >
               advice.of(static_cast<blackjack::Action>(b));
    });
    for (int a : actions)
        out << kActionNames[static_cast<std::size_t>(a)] << " "
            << fixed(advice.of(static_cast<blackjack::Action>(a)) + 0.0, 6) << "\n";
}

void print_holds(std::ostream& out, const std::array<int, 5>& dealt,
                 const poker::HoldAdvice& advice) {
    // Each of the 32 numbers is a set of held cards, bit i standing for dealt[i]. Mask 5 holds the
    // first and third card, mask 0 none, mask 31 all five.
    std::array<unsigned, 32> masks{};
    for (unsigned m = 0; m < masks.size(); ++m)
        masks[m] = m;
    // Best first, compared exactly; among equal returns the smaller mask, as the engine's best.
    std::stable_sort(masks.begin(), masks.end(), [&](unsigned a, unsigned b) {
        const poker::HoldFigure& x = advice.of(a);
        const poker::HoldFigure& y = advice.of(b);
        // The two returns are handed over as totals with their numbers of draws, not as divided
        // doubles, so rounding cannot reorder holds of equal worth.
        return poker::returns_more(x.total, x.draws, y.total, y.draws);
    });
    for (unsigned m : masks) {
        std::string hold;
        // Walks the bits upwards, so the cards come out in the order dealt: with ah,2c,kh dealt
        // first, mask 5 prints "ah,kh".
        for (std::size_t i = 0; i < dealt.size(); ++i)
            if (m & (1u << i))
                hold += (hold.empty() ? "" : ",") + card_letters(dealt[i]);
        out << (hold.empty() ? "none" : hold) << " " << fixed(advice.of(m).expected_return(), 6)
            << "\n";
    }
}

} // namespace

std::optional<int> parse_card(std::string_view text) {
    // Exactly two characters, so a ten has to be written "tc"; "10c" and a card with a space
    // around it are refused.
    if (text.size() != 2)
        return std::nullopt;
    // Handles the letters A to Z by itself, so the locale has no say in which cards are accepted.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const std::size_t rank = kRankLetters.find(lower(text[0]));
    const std::size_t suit = kSuitLetters.find(lower(text[1]));
    // Has to come before the sum below, which would turn npos into a meaningless code.
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    // The places in the two letter strings are the numbers: "7S" has rank place 6 and suit place
    // 3, so 13 * 3 + 6 = 45; "ah" is 13 * 2 + 0 = 26.
    return static_cast<int>(13 * suit + rank);
}

std::string card_letters(int code) {
    // A number that is no card gives an empty string, which also keeps the two lookups below
    // inside their strings.
    if (!is_card_code(code))
        return {};
    return {kRankLetters[static_cast<std::size_t>(card_rank(code) - 1)],
            kSuitLetters[static_cast<std::size_t>(card_suit(code))]};
}

// Accepts exactly as many numbers as the table has entries, in the table's order, and gives
// nothing at all rather than a table filled in part.
std::optional<poker::PayTable> parse_pays(std::string_view text) {
    poker::PayTable t;
    std::size_t i = 0;
    for (std::size_t k = 0; k < t.pays.size(); ++k) {
        // Each field but the last must end at a comma, so too few numbers fail here. The last
        // field takes all the remaining text: with a tenth number it reads "5,3", from_chars stops
        // at the comma, and the check that the whole field was used refuses it.
        const std::size_t end = k + 1 < t.pays.size() ? text.find(',', i) : text.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = text.substr(i, end - i);
        std::int64_t v = 0;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        // ec catches text that is no number and numbers too large for 64 bits; ptr catches
        // leftovers such as "25x". A minus sign does parse, hence the separate test for values
        // below 0.
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size() || v < 0 ||
            v > poker::kMaxPay)
            return std::nullopt;
        t.pays[k] = v;
        i = end + 1;
    }
    return t;
}

std::string usage() {
    std::ostringstream u;
    // The numbers in this text, such as the count of deals, this machine's payoff table and the
    // return of the nine-six table, are written out and not taken from the code, so they must be
    // kept in step by hand.
    u << "Usage: jackvale-odds [TABLE] [--pays RF,SF,4K,FH,FL,ST,3K,2P,JB] [--threads N]\n"
         "       jackvale-odds blackjack --hand CARDS --up CARD [--dead CARDS]\n"
         "       jackvale-odds poker --deal CARDS [--pays RF,SF,4K,FH,FL,ST,3K,2P,JB]\n"
         "\n"
         "Prints what every bet of the Jackvale casino returns on average, worked out exactly\n"
         "from the tables' own rules, as a share of the amount wagered (stake included).\n"
         "\n"
         "TABLE is one of:\n"
         "  slots      the slot machine's return and hit frequency, from its outcome table\n"
         "  roulette   each roulette bet, every pocket of the wheel equally likely\n"
         "  baccarat   the BANKER, PLAYER and TIE bets, each coup dealt from a full deck\n"
         "  poker      draw poker played the best way: every one of the 2,598,960 deals held\n"
         "             the way that returns most, with how often each final hand comes up\n"
         "Without TABLE all four are printed.\n"
         "\n"
         "Positions:\n"
         "  blackjack --hand CARDS --up CARD [--dead CARDS]\n"
         "             each action the table allows on the hand against the dealer's up card,\n"
         "             best first, as 'ACTION GAIN': ACTION is stand, hit, double or split, GAIN\n"
         "             the expected gain per unit of the hand's first wager (-1 the wager lost)\n"
         "             with the best play afterwards, from the single deck less the hand, the\n"
         "             up card and the dead cards, the dealer known to hold no 21\n"
         "  poker --deal CARDS\n"
         "             the 32 ways to hold the five cards dealt, best first, as 'HOLD RETURN':\n"
         "             HOLD the cards kept in the order dealt, or none, RETURN the expected\n"
         "             return per unit wagered, stake included, under the payoff table\n"
         "CARDS are cards separated by commas; a card is its rank (a, 2-9, t, j, q, k) and its\n"
         "suit (c, d, h, s), in either case: ah,tc,7S.\n"
         "\n"
         "Options:\n"
         "  --pays RF,SF,4K,FH,FL,ST,3K,2P,JB\n"
         "             draw poker with another payoff table: what royal flush, straight\n"
         "             flush, four of a kind, full house, flush, straight, three of a kind,\n"
         "             two pair and jacks or better pay per unit wagered, stake included,\n"
         "             as nine whole numbers. This machine pays 4000,250,125,40,25,20,15,10,5;\n"
         "             the common nine-six table is 800,50,25,9,6,4,3,2,1 (99.5439 %).\n"
         "  --threads N  analyse the poker deals on N threads (default: one per core)\n"
         "  --hand CARDS  the blackjack hand to play, two cards or more in the order dealt\n"
         "  --up CARD  the dealer's face-up card\n"
         "  --dead CARDS  other cards known to be out of the deck\n"
         "  --deal CARDS  the five cards dealt at draw poker, in the order dealt\n"
         "  --help     shows this text\n";
    return u.str();
}

// Works in stages: read the words, check that the options fit the table, turn the card texts into
// codes, then compute. Apart from the help text, nothing is written to out until the checks for
// the chosen table have passed. Returns 0 on success and 2 for a request it refuses.
int run_odds_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool err_is_terminal) {
    std::string table;
    std::optional<poker::PayTable> pays;
    // 0 means not given, since --threads itself accepts nothing below 1. The position branches
    // rely on this to refuse the option, and the full analysis receives the 0 as it is.
    unsigned threads = 0;
    // --hand, --up, --dead, --deal: the text given, by option.
    std::vector<std::pair<std::string, std::string>> card_options;
    // Returns the exit status so that a caller can report and leave in one statement.
    auto fail = [&](const std::string& why) {
        err << "jackvale-odds: " << why << "\n"
            << "Try 'jackvale-odds --help'.\n";
        return 2;
    };
    // Tells an option left out from one given with empty text: the first is null, the second a
    // pointer to an empty string, which parse_cards then refuses. The pointer refers into
    // card_options, so it must not be kept across an insertion there.
    auto given = [&](const std::string& option) -> const std::string* {
        for (const auto& [name, text] : card_options)
            if (name == option)
                return &text;
        return nullptr;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Acts as soon as it is reached: a wrong word before it is reported instead, and directly
        // after an option that needs a value it is taken as that value.
        if (a == "--help" || a == "-h") {
            out << usage();
            return 0;
        }
        if (a == "--pays" || a == "--threads" || a == "--hand" || a == "--up" || a == "--dead" ||
            a == "--deal") {
            // Must come before the step to the next word, which would otherwise read past the end
            // of args.
            if (i + 1 == args.size())
                return fail(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--pays") {
                // A repeated --pays or --threads replaces the earlier one, whereas a card option
                // given twice is refused below.
                pays = parse_pays(value);
                if (!pays)
                    return fail("--pays takes nine whole numbers from 0 to " +
                                std::to_string(poker::kMaxPay) + " separated by commas (" +
                                "RF,SF,4K,FH,FL,ST,3K,2P,JB), not '" + value + "'");
            } else if (a == "--threads") {
                int n = 0;
                const auto [ptr, ec] =
                    std::from_chars(value.data(), value.data() + value.size(), n);
                if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > 1024)
                    return fail("--threads takes a number from 1 to 1024, not '" + value + "'");
                threads = static_cast<unsigned>(n);
            } else {
                if (given(a))
                    return fail(a + " is given twice");
                card_options.emplace_back(a, value);
            }
            continue;
        }
        if (a == "slots" || a == "roulette" || a == "baccarat" || a == "poker" ||
            a == "blackjack") {
            // Also refuses the same table named twice.
            if (!table.empty())
                return fail("one table at a time: '" + table + "' or '" + a + "'");
            table = a;
            continue;
        }
        return fail("unknown argument '" + a + "'");
    }
    // Checked after all words are read, so options may stand before or after the table. Without a
    // table --pays is accepted, because poker is then among the tables printed.
    if (pays && !table.empty() && table != "poker")
        return fail("--pays is for the poker table");
    for (const char* option : {"--hand", "--up", "--dead"})
        if (given(option) && table != "blackjack")
            return fail(std::string(option) + " is for the blackjack table");
    if (given("--deal") && table != "poker")
        return fail("--deal is for the poker table");

    // Every card named, each once.
    std::vector<std::pair<std::string, std::vector<int>>> cards;
    // One set of marks for all the options together, so a card given in --hand and again in --dead
    // or --up is caught as well as one repeated within a list.
    std::array<bool, kCardCount> named{};
    for (const auto& [option, text] : card_options) {
        CardList list = parse_cards(option, text);
        if (!list.error.empty())
            return fail(list.error);
        for (int c : list.codes) {
            if (named[static_cast<std::size_t>(c)])
                return fail("the card " + card_letters(c) + " is named twice");
            named[static_cast<std::size_t>(c)] = true;
        }
        cards.emplace_back(option, std::move(list.codes));
    }
    // Gives a copy, and an empty list for an option left out; that is how a missing --dead comes
    // to mean no dead cards.
    auto cards_of = [&](const std::string& option) {
        for (const auto& [name, codes] : cards)
            if (name == option)
                return codes;
        return std::vector<int>{};
    };

    if (table == "blackjack") {
        if (threads)
            return fail("--threads is for the analysis of the whole poker machine");
        if (!given("--hand"))
            return fail("blackjack needs --hand, the player's cards, and --up, the dealer's");
        if (!given("--up"))
            return fail("--hand needs --up, the dealer's up card");
        blackjack::Situation s;
        s.hand = cards_of("--hand");
        s.dead = cards_of("--dead");
        const std::vector<int> up = cards_of("--up");
        if (up.size() != 1)
            return fail("--up takes one card, not " + std::to_string(up.size()));
        s.up_card = up[0];
        if (s.hand.size() < 2)
            return fail("--hand takes two cards or more, not " +
                        cards_text(static_cast<int>(s.hand.size())));
        std::vector<int> values;
        for (int c : s.hand)
            values.push_back(card_value(c));
        const blackjack::Totals t = blackjack::hand_totals(values);
        // A bust hand and a hand of 21 are turned away here, each with its own reason, before the
        // engine is asked for advice.
        if (t.busted())
            return fail("the hand is bust: no decision is due");
        if (t.has_21())
            return fail("the hand holds 21 and stands at once: no decision is due");
        // The 1 is the up card. With 52 cards, a hand of 2 and 49 dead cards use up the deck and
        // are refused; with 48 dead, one card is left to be the hole card.
        if (s.hand.size() + s.dead.size() + 1 >= static_cast<std::size_t>(kCardCount))
            return fail("no card is left in the deck for the dealer's hole card");
        const std::optional<blackjack::Advice> advice = blackjack::advise(s);
        // An empty answer is an outcome of its own: the dealer is taken to hold no 21, and no
        // remaining card can be the hole card under that condition.
        if (!advice)
            return fail("no decision is due: every card left gives the dealer 21");
        print_blackjack(out, *advice);
        return 0;
    }
    // The machine's own payoff table stands in when --pays is absent, both for a single deal and
    // for the full analysis.
    const poker::PayTable poker_pays = pays.value_or(poker::machine_pays());
    if (given("--deal")) {
        if (threads)
            return fail("--threads is for the analysis of the whole poker machine");
        const std::vector<int> deal = cards_of("--deal");
        // Has to precede the copy below, which writes into an array of exactly five.
        if (deal.size() != 5)
            return fail("--deal takes the five cards dealt, not " +
                        cards_text(static_cast<int>(deal.size())));
        std::array<int, 5> dealt{};
        std::copy(deal.begin(), deal.end(), dealt.begin());
        print_holds(out, dealt, poker::advise_hold(dealt, poker_pays));
        return 0;
    }

    // An empty table name passes all four tests, so the tables print one after another in this
    // order. Blackjack and --deal have already returned above.
    if (table.empty() || table == "slots")
        print_slots(out);
    if (table.empty() || table == "roulette")
        print_roulette(out);
    if (table.empty() || table == "baccarat")
        print_baccarat(out);
    // Progress goes to err and just when that is a terminal, so a redirected error stream gets no
    // carriage returns.
    if (table.empty() || table == "poker")
        print_poker(out, err_is_terminal ? &err : nullptr, poker_pays, threads);
    return 0;
}

} // namespace jkv::odds
