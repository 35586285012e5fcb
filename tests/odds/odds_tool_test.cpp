// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/odds_tool.h"

#include "blackjack/advice.h"
#include "cards/card.h"
#include "poker/hand.h"
#include "poker/hold_advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace {

// Calls run_odds_tool() in the test's own process and checks the text it prints. Figures are held
// to two measures: the engines' own advice, formatted to six decimals, and slower counts made
// here, which play the blackjack dealer card by card and deal every poker draw. run() collects
// status, output and errors, lines_of() splits the output into pairs, and codes_of() and joined()
// turn card letters into codes and back. The last tests cover whole-table reports and command
// lines that must be refused.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The two streams are kept apart so that tests can require one of them to be empty. Both are
// string streams, so the tool has no terminal to write to here.
ToolRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = jkv::odds::run_odds_tool(args, out, err);
    return {status, out.str(), err.str()};
}

// "NAME FIGURE" lines, in order.
std::vector<std::pair<std::string, std::string>> lines_of(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(text);
    std::string name, figure;
    // Splits at white space, which works because neither an action name nor a hold such as "ah,kh"
    // contains a space. Reading stops at the first pair that is incomplete.
    while (in >> name >> figure)
        lines.emplace_back(name, figure);
    return lines;
}

std::string six(double value) {
    char text[64];
    // Adding 0.0 turns a negative zero into a positive one, which would otherwise print as
    // "-0.000000" and differ from "0.000000" in a text comparison.
    std::snprintf(text, sizeof text, "%.6f", value + 0.0);
    return text;
}

// value() throws on letters that name no card, so a slip in a test's own table fails at once and
// does not turn into a wrong hand.
std::vector<int> codes_of(const std::vector<const char*>& cards) {
    std::vector<int> codes;
    for (const char* c : cards)
        codes.push_back(jkv::odds::parse_card(c).value());
    return codes;
}

// The reverse of codes_of(), in the form the command line takes: codes 0 and 13 give "ac,ad". An
// empty list gives an empty text.
std::string joined(const std::vector<int>& codes) {
    std::string text;
    for (int c : codes)
        text += (text.empty() ? "" : ",") + jkv::odds::card_letters(c);
    return text;
}

// Codes run through clubs, diamonds, hearts and spades, thirteen to a suit with the ace first: 7d
// is 13 + 6 = 19 and qs is 39 + 11 = 50.
TEST(OddsTool, ReadsCardCodes) {
    const struct {
        const char* text;
        int code;
    } cards[] = {{"ac", 0},  {"2c", 1},  {"tc", 9},  {"kc", 12}, {"ad", 13},
                 {"7d", 19}, {"ah", 26}, {"AH", 26}, {"Ah", 26}, {"aH", 26},
                 {"jh", 36}, {"qs", 50}, {"KS", 51}, {"Td", 22}};
    for (const auto& c : cards)
        EXPECT_EQ(jkv::odds::parse_card(c.text), c.code) << c.text;
    // The text must be exactly a rank and then a suit: a ten is "t" and not "10", the order cannot
    // be swapped, and spaces or a trailing comma are not trimmed.
    for (const char* bad : {"", "a", "1h", "10h", "0s", "ax", "ha", "ahh", "ah ", " ah", "as,"})
        EXPECT_FALSE(jkv::odds::parse_card(bad)) << bad;
    // Goes through the whole deck, so that every code survives the trip to letters and back.
    for (int code = 0; code < jkv::kCardCount; ++code) {
        const std::string letters = jkv::odds::card_letters(code);
        EXPECT_EQ(letters.size(), 2u);
        EXPECT_EQ(jkv::odds::parse_card(letters), code) << letters;
    }
}

// --- blackjack ----------------------------------------------------------------------------------

// Cards left by point value (index value - 1).
using Counts = std::array<int, 10>;

Counts deck_less(const std::vector<int>& out) {
    // Four each of ace to nine, and sixteen cards that count ten. With th, qd and 6c out, fourteen
    // tens and three sixes are left.
    Counts n{4, 4, 4, 4, 4, 4, 4, 4, 4, 16};
    for (int c : out)
        --n[static_cast<std::size_t>(jkv::card_value(c) - 1)];
    return n;
}

// The dealer drawing to 17 or more (a soft 17 stands) from `n`, counted by every card in turn:
// the chance of each final total 17-21, and of a bust at index 0.
void dealer_finals(Counts& n, int low, bool ace, double chance, std::array<double, 22>& finals) {
    // `low` counts each ace as 1, and at most one can be raised to 11, since two would already
    // make 22. With an ace, a low of 7 becomes 17 and stands, while a low of 12 would become 22,
    // so it stays 12 and draws on.
    const int best = ace && low + 10 <= 21 ? low + 10 : low;
    if (best > 21) {
        finals[0] += chance;
        return;
    }
    if (best >= 17) {
        finals[static_cast<std::size_t>(best)] += chance;
        return;
    }
    // The number of cards left is taken before any is drawn, as it is the divisor for every value
    // tried at this step.
    int left = 0;
    for (int k : n)
        left += k;
    for (int v = 1; v <= 10; ++v) {
        int& k = n[static_cast<std::size_t>(v - 1)];
        // A value that has run out is skipped, which also keeps its count from going below zero.
        if (!k)
            continue;
        const double p = chance * k / left;
        // The deck is shared by reference through the whole recursion, so the card is taken out
        // for the deeper draws and put back after them; each value tried then starts from the same
        // deck.
        --k;
        dealer_finals(n, low + v, ace || v == 1, p, finals);
        ++k;
    }
}

// Standing on `total` against an up card that cannot make 21 with the hole card: a winning 21
// pays 1.5.
double stand_gain(Counts n, int up_value, int total) {
    // The up card is the dealer's starting total and must already be missing from `n`. The hole
    // card is simply the first card drawn, which is right only while nothing is known of it.
    std::array<double, 22> finals{};
    dealer_finals(n, up_value, up_value == 1, 1.0, finals);
    const double win = total == 21 ? 1.5 : 1.0;
    double gain = finals[0] * win;
    // A lower dealer total wins, an equal one returns the wager and a higher one loses it.
    // Standing on 16 therefore gains from dealer busts alone, as the lowest final total is 17.
    for (int d = 17; d <= 21; ++d)
        gain += finals[static_cast<std::size_t>(d)] * (d < total ? win : d > total ? -1.0 : 0.0);
    return gain;
}

// Doubling a hard `total`: one card (an ace counts 11 where it can), then a stand or a bust, for
// two wagers.
double double_gain(Counts n, int up_value, int total) {
    int left = 0;
    for (int k : n)
        left += k;
    double gain = 0;
    for (int v = 1; v <= 10; ++v) {
        int& k = n[static_cast<std::size_t>(v - 1)];
        if (!k)
            continue;
        const double p = static_cast<double>(k) / left;
        --k;
        // An ace on a total of 10 makes 21 and on 8 makes 19, but on 11 it has to count 1 and
        // makes 12.
        const int t = v == 1 && total <= 10 ? total + 11 : total + v;
        // A bust loses both wagers before the dealer draws. Otherwise the stand is valued with the
        // drawn card already out of `n`, and doubled: a win with 21 brings 2 * 1.5 = 3 wagers.
        gain += p * 2 * (t > 21 ? -1.0 : stand_gain(n, up_value, t));
        ++k;
    }
    return gain;
}

// The order has to follow the values of the Action enum, because the tests cast between an index
// in this array and an Action in both directions.
constexpr std::array<const char*, jkv::blackjack::kActionCount> kActions{"stand", "hit", "double",
                                                                         "split"};

jkv::blackjack::Action action_named(const std::string& name) {
    const auto at = std::find(kActions.begin(), kActions.end(), name);
    EXPECT_NE(at, kActions.end()) << name;
    return static_cast<jkv::blackjack::Action>(at - kActions.begin());
}

// One position in two forms, the tool's arguments and the engine's Situation. Both are made from
// the same letters, so the tool and the engine cannot be asked about different hands.
struct Position {
    std::vector<const char*> hand;
    const char* up;
    std::vector<const char*> dead;

    std::vector<std::string> args() const {
        std::vector<std::string> a{"blackjack", "--hand", joined(codes_of(hand)), "--up", up};
        // With no dead cards the option is left out altogether, so the plain command line is tried
        // as well.
        if (!dead.empty())
            a.insert(a.end(), {"--dead", joined(codes_of(dead))});
        return a;
    }
    jkv::blackjack::Situation situation() const {
        jkv::blackjack::Situation s;
        s.hand = codes_of(hand);
        s.up_card = codes_of({up})[0];
        s.dead = codes_of(dead);
        return s;
    }
};

TEST(OddsTool, BlackjackPrintsEachAllowedActionBestFirstWithTheEnginesFigures) {
    const struct {
        Position at;
        std::vector<std::string> allowed; // in the engine's order
        const char* best;                 // nullptr: whatever the engine finds
    } cases[] = {
        {{{"th", "qd"}, "6c", {}}, {"stand", "hit", "double"}, "stand"},
        {{{"5h", "6d"}, "6c", {}}, {"stand", "hit", "double"}, "double"},
        {{{"8s", "8d"}, "6h", {}}, {"stand", "hit", "double", "split"}, "split"},
        {{{"ts", "tc"}, "6h", {}}, {"stand", "hit", "double", "split"}, "stand"},
        // A ten and a king count alike but are no pair.
        {{{"th", "kd"}, "6h", {}}, {"stand", "hit", "double"}, "stand"},
        // After a hit neither a double nor a split.
        {{{"8s", "8d", "2c"}, "6h", {}}, {"stand", "hit"}, nullptr},
        {{{"ah", "7d"}, "9c", {}}, {"stand", "hit", "double"}, nullptr},
        {{{"9h", "7c"}, "th", {"2h", "3h"}}, {"stand", "hit", "double"}, "hit"},
        {{{"5h", "3d", "4c"}, "ks", {}}, {"stand", "hit"}, "hit"},
        {{{"ah", "ad"}, "as", {"tc", "td", "th", "ts", "2c"}},
         {"stand", "hit", "double", "split"},
         nullptr},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.at.args());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto lines = lines_of(r.out);
        const auto advice = jkv::blackjack::advise(c.at.situation());
        ASSERT_TRUE(advice);

        std::vector<std::string> engine_allows;
        for (int a = 0; a < jkv::blackjack::kActionCount; ++a)
            if (advice->allows(static_cast<jkv::blackjack::Action>(a)))
                engine_allows.push_back(kActions[static_cast<std::size_t>(a)]);
        // Compared with a list written by hand, since the tool agreeing with the engine would not
        // show that the engine allows the right actions.
        EXPECT_EQ(engine_allows, c.allowed);

        std::vector<std::string> printed;
        for (const auto& line : lines)
            printed.push_back(line.first);
        // The tool orders its lines by gain and the table lists the engine's order, so both are
        // sorted before comparing; an action missing or printed twice still shows.
        std::sort(printed.begin(), printed.end());
        std::vector<std::string> allowed = c.allowed;
        std::sort(allowed.begin(), allowed.end());
        EXPECT_EQ(printed, allowed) << r.out;

        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(action_named(lines[0].first), advice->best) << r.out;
        if (c.best) {
            EXPECT_EQ(lines[0].first, c.best) << r.out;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Compares text, not numbers, so the count of decimals and the sign are checked along
            // with the value.
            EXPECT_EQ(lines[i].second, six(advice->of(action_named(lines[i].first))))
                << lines[i].first << "\n"
                << r.out;
            // The rounded figures are compared, so two gains that print alike may follow each
            // other in either order.
            if (i > 0) {
                EXPECT_GE(std::stod(lines[i - 1].second), std::stod(lines[i].second)) << r.out;
            }
        }
    }
}

// A hole card counts 11 at most, so a 5 reaches 16 and a 6 reaches 17. Against a ten or an ace the
// tool has to leave out hole cards that make 21, which dealer_finals() does not do.
TEST(OddsTool, BlackjackAgreesWithTheDealerPlayedCardByCard) {
    // Against a 5 or a 6 the hole card never makes 21, so nothing is known of it.
    const struct {
        Position at;
        // The hand's hard total, given by hand for stand_gain() and double_gain(): none of these
        // hands holds an ace.
        int total;
    } cases[] = {
        {{{"th", "qd"}, "6c", {}}, 20},
        {{{"th", "qd"}, "6c", {"2h", "3h", "4s", "ks"}}, 20},
        {{{"5h", "6d"}, "6c", {}}, 11},
        {{{"5h", "6d"}, "5c", {"tc", "td", "jh", "qs", "kd"}}, 11},
        {{{"4h", "4d"}, "6s", {"ac"}}, 8},
        {{{"9h", "7d"}, "5s", {}}, 16},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.at.args());
        ASSERT_EQ(r.status, 0) << r.err;
        std::map<std::string, double> gain;
        for (const auto& [name, figure] : lines_of(r.out))
            gain[name] = std::stod(figure);
        const jkv::blackjack::Situation s = c.at.situation();
        // Every card known to be out leaves the deck: the hand, the dead cards and the up card.
        // Missing one would shift all the chances.
        std::vector<int> out = s.hand;
        out.insert(out.end(), s.dead.begin(), s.dead.end());
        out.push_back(s.up_card);
        const Counts left = deck_less(out);
        const int up = jkv::card_value(s.up_card);
        // Needed before the lookups below, because operator[] on a map would add a missing action
        // with a gain of 0.
        ASSERT_TRUE(gain.count("stand") && gain.count("double")) << r.out;
        // 5e-7 is half a unit of the sixth decimal, the most that printing with six decimals can
        // take from the exact figure.
        EXPECT_NEAR(gain["stand"], stand_gain(left, up, c.total), 5e-7) << r.out;
        EXPECT_NEAR(gain["double"], double_gain(left, up, c.total), 5e-7) << r.out;
    }
}

TEST(OddsTool, CardCodesInEitherCase) {
    const ToolRun lower = run({"blackjack", "--hand", "8s,8d", "--up", "th", "--dead", "2h,3h"});
    const ToolRun upper = run({"blackjack", "--hand", "8S,8d", "--up", "TH", "--dead", "2H,3h"});
    EXPECT_EQ(lower.status, 0);
    EXPECT_EQ(lower.out, upper.out);
    // A pair of eights allows all four actions. The count also shows that the outputs compared
    // above are not both empty.
    EXPECT_EQ(lines_of(lower.out).size(), 4u) << lower.out;
    const ToolRun poker_lower = run({"poker", "--deal", "ah,kh,qh,jh,2c"});
    const ToolRun poker_upper = run({"poker", "--deal", "AH,Kh,qH,JH,2C"});
    EXPECT_EQ(poker_lower.status, 0);
    EXPECT_EQ(poker_lower.out, poker_upper.out);
}

// --- draw poker ---------------------------------------------------------------------------------

// The mask of a printed hold: bit i for each card of the deal it keeps.
unsigned mask_of(const std::string& hold, const std::array<int, 5>& dealt) {
    unsigned mask = 0;
    if (hold == "none")
        return mask;
    std::istringstream in(hold);
    std::string card;
    while (std::getline(in, card, ',')) {
        // The card's place in the deal is its bit: from 7s, 2d, js, 9c, jh the hold "js,jh" sets
        // bits 2 and 4, a mask of 20.
        const auto at = std::find(dealt.begin(), dealt.end(), jkv::odds::parse_card(card));
        EXPECT_NE(at, dealt.end()) << hold;
        mask |= 1u << (at - dealt.begin());
    }
    return mask;
}

std::array<int, 5> deal_of(const std::vector<const char*>& cards) {
    const std::vector<int> codes = codes_of(cards);
    std::array<int, 5> dealt{};
    std::copy(codes.begin(), codes.end(), dealt.begin());
    return dealt;
}

// Every draw to the hold from the 47 cards not dealt, each ranked by the machine's own tests.
double drawn_return(const std::array<int, 5>& dealt, unsigned mask,
                    const jkv::poker::PayTable& pays) {
    std::vector<int> rest;
    for (int c = 0; c < jkv::kCardCount; ++c)
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
            rest.push_back(c);
    // The cards held are moved to the front of the hand, and the draw fills the places from `kept`
    // to the end.
    std::array<int, 5> hand{};
    int kept = 0;
    for (std::size_t i = 0; i < 5; ++i)
        if (mask & (1u << i))
            hand[static_cast<std::size_t>(kept++)] = dealt[i];
    // Payoffs are whole numbers and are summed as such, so the single division at the end is the
    // only rounding.
    std::int64_t total = 0, draws = 0;
    // A std::function held by reference, because the lambda has to call itself by name.
    std::function<void(int, std::size_t)> draw = [&](int place, std::size_t from) {
        // Holding all five cards arrives here at once: one draw is counted and the return is the
        // payoff of the hand as dealt.
        if (place == 5) {
            total += pays.of(jkv::poker::rank_hand(hand).hand);
            ++draws;
            return;
        }
        // Each further card comes from behind the last one taken, so a set of cards is counted
        // once and not in every order. Holding two cards gives 47 * 46 * 45 / 6 = 16215 draws,
        // holding four gives 47.
        for (std::size_t i = from; i < rest.size(); ++i) {
            hand[static_cast<std::size_t>(place)] = rest[i];
            draw(place + 1, i + 1);
        }
    };
    draw(kept, 0);
    return static_cast<double>(total) / static_cast<double>(draws);
}

TEST(OddsTool, PokerPrintsEveryHoldBestFirstWithTheEnginesFigures) {
    const jkv::poker::PayTable nine_six = jkv::odds::parse_pays("800,50,25,9,6,4,3,2,1").value();
    const struct {
        std::vector<const char*> deal;
        std::vector<std::string> pays; // the extra arguments
        jkv::poker::PayTable table;
        const char* best;
    } cases[] = {
        {{"ah", "kh", "qh", "jh", "th"}, {}, jkv::poker::machine_pays(), "ah,kh,qh,jh,th"},
        {{"ah", "kh", "qh", "jh", "2c"}, {}, jkv::poker::machine_pays(), "ah,kh,qh,jh"},
        {{"7s", "2d", "js", "9c", "jh"}, {}, jkv::poker::machine_pays(), "js,jh"},
        {{"3c", "8d", "5h", "kc", "tc"}, {"--pays", "800,50,25,9,6,4,3,2,1"}, nine_six, nullptr},
        {{"ks", "qs", "js", "ts", "9s"},
         {"--pays", "800,50,25,9,6,4,3,2,1"},
         nine_six,
         "ks,qs,js,ts,9s"},
    };
    for (const auto& c : cases) {
        const std::array<int, 5> dealt = deal_of(c.deal);
        std::vector<std::string> args{"poker", "--deal", joined(codes_of(c.deal))};
        args.insert(args.end(), c.pays.begin(), c.pays.end());
        const ToolRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto lines = lines_of(r.out);
        // Each of the five cards is either held or not, which makes 2^5 = 32 holds, "none" among
        // them.
        ASSERT_EQ(lines.size(), 32u) << r.out;
        const jkv::poker::HoldAdvice advice = jkv::poker::advise_hold(dealt, c.table);

        std::array<bool, 32> seen{};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const unsigned mask = mask_of(lines[i].first, dealt);
            // With exactly 32 lines and no mask seen twice, every hold must have been printed.
            EXPECT_FALSE(seen[mask]) << lines[i].first;
            seen[mask] = true;
            // The cards of a hold are named in the order dealt.
            std::vector<int> held;
            for (std::size_t k = 0; k < 5; ++k)
                if (mask & (1u << k))
                    held.push_back(dealt[k]);
            // The hold is rebuilt from its mask in the order of the deal, so a line "jh,js" would
            // fail where js was dealt first.
            EXPECT_EQ(lines[i].first, held.empty() ? "none" : joined(held));
            EXPECT_EQ(lines[i].second, six(advice.of(mask).expected_return())) << lines[i].first;
            if (i > 0) {
                EXPECT_GE(std::stod(lines[i - 1].second), std::stod(lines[i].second)) << r.out;
            }
        }
        // The first line has to be the very hold the engine picks, which a figure alone would not
        // show when two holds are equal.
        EXPECT_EQ(mask_of(lines[0].first, dealt), advice.best_mask) << r.out;
        if (c.best) {
            EXPECT_EQ(lines[0].first, c.best) << r.out;
        }
    }
}

// Here the figures are checked against a full count of the draws, not against the engine that
// produced them; the count shares only the ranking of hands and the payoff table.
TEST(OddsTool, PokerAgreesWithEveryDrawCounted) {
    const struct {
        std::vector<const char*> deal;
        std::vector<const char*> hold;
        const char* pays;
        const char* figure; // when it is known outright
    } cases[] = {
        {{"ah", "kh", "qh", "jh", "th"}, {"ah", "kh", "qh", "jh", "th"}, nullptr, "4000.000000"},
        // One royal flush, eight flushes, three straights and twelve high pairs among 47 draws.
        {{"ah", "kh", "qh", "jh", "2c"}, {"ah", "kh", "qh", "jh"}, nullptr, "91.914894"},
        {{"ah", "kh", "qh", "jh", "2c"}, {"ah", "kh", "qh"}, nullptr, nullptr},
        {{"ah", "kh", "qh", "jh", "2c"},
         {"ah", "kh", "qh", "jh"},
         "800,50,25,9,6,4,3,2,1",
         nullptr},
        {{"7s", "2d", "js", "9c", "jh"}, {"js", "jh"}, nullptr, nullptr},
        {{"7s", "2d", "js", "9c", "jh"}, {"7s", "9c", "jh"}, "800,50,25,9,6,4,3,2,1", nullptr},
    };
    for (const auto& c : cases) {
        const std::array<int, 5> dealt = deal_of(c.deal);
        std::vector<std::string> args{"poker", "--deal", joined(codes_of(c.deal))};
        if (c.pays)
            args.insert(args.end(), {"--pays", c.pays});
        const ToolRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string hold = joined(codes_of(c.hold));
        const auto lines = lines_of(r.out);
        // Lines are found by the text of the hold, so a case has to list its held cards in the
        // order dealt.
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const auto& l) { return l.first == hold; });
        ASSERT_NE(line, lines.end()) << hold << "\n" << r.out;
        // Without a payoff text no --pays is passed, and the count uses the machine's own table,
        // which the tool then has to use by itself.
        const jkv::poker::PayTable pays =
            c.pays ? jkv::odds::parse_pays(c.pays).value() : jkv::poker::machine_pays();
        EXPECT_NEAR(std::stod(line->second), drawn_return(dealt, mask_of(hold, dealt), pays), 5e-7)
            << hold;
        // For the four hearts held, at this machine's payoffs: 4000 + 8 * 25 + 3 * 20 + 12 * 5 =
        // 4320 over 47 draws, which is 91.914894. This checks the count itself as well as the
        // tool.
        if (c.figure) {
            EXPECT_EQ(line->second, c.figure);
        }
    }
}

TEST(OddsTool, ReadsAPayoffTable) {
    const auto t = jkv::odds::parse_pays("800,50,25,9,6,4,3,2,1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pays, (std::array<std::int64_t, 9>{800, 50, 25, 9, 6, 4, 3, 2, 1}));
    // A table needs exactly nine whole numbers: eight or ten of them, an empty place, a letter, a
    // minus sign, a fraction and a figure as large as 1000000001 are all refused.
    for (const char* bad :
         {"", "800,50,25,9,6,4,3,2", "800,50,25,9,6,4,3,2,1,1", "800,50,25,9,6,4,3,2,x",
          "800,50,25,9,6,4,3,2,-1", "800,,25,9,6,4,3,2,1", "800,50,25,9,6,4,3,2,1.5",
          "800,50,25,9,6,4,3,2,1000000001"})
        EXPECT_FALSE(jkv::odds::parse_pays(bad)) << bad;
}

TEST(OddsTool, PokerWithAnotherPayoffTable) {
    const ToolRun r = run({"poker", "--pays", "800,50,25,9,6,4,3,2,1"});
    EXPECT_EQ(r.status, 0);
    // The line break in the text sought makes sure that nothing follows the percentage on its
    // line.
    EXPECT_NE(r.out.find("return under best play: 99.5439 %\n"), std::string::npos) << r.out;
    for (const char* hand :
         {"royal flush", "straight flush", "four of a kind", "full house", "flush", "straight",
          "three of a kind", "two pair", "jacks or better", "no win"})
        EXPECT_NE(r.out.find(hand), std::string::npos) << hand;
    // Naming one table must leave the others out of the report.
    EXPECT_EQ(r.out.find("Roulette"), std::string::npos);
}

TEST(OddsTool, ALongAnalysisShowsNoProgressWhenErrorsGoToAFile) {
    // On one thread the whole machine takes long enough that a terminal would see progress.
    const ToolRun r = run({"poker", "--threads", "1"});
    EXPECT_EQ(r.status, 0);
    // One thread has to arrive at the same return that the report on all tables shows for this
    // machine.
    EXPECT_NE(r.out.find("return under best play: 486.4922 %"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(OddsTool, EveryTableWithThisMachinesPayoffs) {
    // With no arguments at all the tool reports on each of its tables in one run.
    const ToolRun r = run({});
    EXPECT_EQ(r.status, 0);
    for (const char* line :
         {"Slots", "308.7719 %", "Roulette", "94.7368 %", "92.1053 %", "Baccarat", "Draw poker",
          "4000,250,125,40,25,20,15,10,5", "return under best play: 486.4922 %"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(OddsTool, HelpAndWrongCommandLines) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help that was asked for goes to the output with status 0, unlike the refusals below, which
    // go to the errors.
    EXPECT_EQ(help.out, jkv::odds::usage());
    for (const char* names :
         {"--pays RF,SF,4K,FH,FL,ST,3K,2P,JB", "blackjack --hand CARDS --up CARD", "--dead CARDS",
          "poker --deal CARDS", "HOLD RETURN", "ACTION GAIN"})
        EXPECT_NE(help.out.find(names), std::string::npos) << names;

    // Every card but the hand, the up card and those kept back is dead.
    auto dead_but = [](const std::vector<int>& kept) {
        std::vector<int> dead;
        for (int c = 0; c < jkv::kCardCount; ++c)
            if (std::find(kept.begin(), kept.end(), c) == kept.end())
                dead.push_back(c);
        return joined(dead);
    };
    // Keeps 2c, 2d, as and the sixteen ten-valued cards, so that dead_but() kills the other 33.
    // Only tens are then left for the hole card, and each makes 21 with the ace: no hand remains
    // to be valued.
    std::vector<int> tens = codes_of({"2c", "2d", "as"});
    for (int c = 0; c < jkv::kCardCount; ++c)
        if (jkv::card_value(c) == 10)
            tens.push_back(c);

    // `says` is a part of the expected message, not all of it. A card named twice is reported in
    // lower case however it was typed, so "8s,8d" against "8S" complains of 8s.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"craps"}, "unknown argument 'craps'"},
        {{"poker", "--pays"}, "--pays needs a value"},
        {{"poker", "--pays", "1,2,3"}, "nine whole numbers"},
        {{"slots", "--pays", "800,50,25,9,6,4,3,2,1"}, "--pays is for the poker table"},
        {{"poker", "--threads", "0"}, "--threads takes a number"},
        {{"poker", "slots"}, "one table at a time"},
        {{"blackjack", "--hand", "8s,8d"}, "--hand needs --up"},
        {{"blackjack", "--up", "th"}, "blackjack needs --hand"},
        {{"blackjack"}, "blackjack needs --hand"},
        {{"blackjack", "--hand", "8s,8d", "--up"}, "--up needs a value"},
        {{"blackjack", "--hand", "8s,8x", "--up", "th"}, "--hand: no card '8x'"},
        {{"blackjack", "--hand", "8s,10d", "--up", "th"}, "--hand: no card '10d'"},
        {{"blackjack", "--hand", "8s,8d,", "--up", "th"}, "--hand: no card ''"},
        {{"blackjack", "--hand", "8s,8d", "--up", "t"}, "--up: no card 't'"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--dead", "2h,zz"}, "--dead: no card 'zz'"},
        {{"blackjack", "--hand", "8s,8s", "--up", "th"}, "the card 8s is named twice"},
        {{"blackjack", "--hand", "8s,8d", "--up", "8S"}, "the card 8s is named twice"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--dead", "2h,8D"},
         "the card 8d is named twice"},
        {{"blackjack", "--hand", "8s", "--up", "th"}, "--hand takes two cards or more, not 1 card"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th,2c"}, "--up takes one card, not 2"},
        {{"blackjack", "--hand", "ts,8d,5c", "--up", "th"}, "the hand is bust"},
        {{"blackjack", "--hand", "as,kd", "--up", "th"}, "the hand holds 21"},
        {{"blackjack", "--hand", "7s,7d,7c", "--up", "th"}, "the hand holds 21"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--hand", "2c,3c"},
         "--hand is given twice"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--pays", "800,50,25,9,6,4,3,2,1"},
         "--pays is for the poker table"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--threads", "2"},
         "--threads is for the analysis of the whole poker machine"},
        {{"blackjack", "--hand", "8s,8d", "--up", "th", "--dead",
          dead_but(codes_of({"8s", "8d", "th"}))},
         "no card is left in the deck for the dealer's hole card"},
        {{"blackjack", "--hand", "2c,2d", "--up", "as", "--dead", dead_but(tens)},
         "every card left gives the dealer 21"},
        {{"blackjack", "--deal", "ah,kh,qh,jh,2c"}, "--deal is for the poker table"},
        {{"--deal", "ah,kh,qh,jh,2c"}, "--deal is for the poker table"},
        {{"poker", "--deal", "ah,kh,qh,jh"}, "--deal takes the five cards dealt, not 4 cards"},
        {{"poker", "--deal", "ah,kh,qh,jh,2c,3c"},
         "--deal takes the five cards dealt, not 6 cards"},
        {{"poker", "--deal", "ah"}, "--deal takes the five cards dealt, not 1 card"},
        {{"poker", "--deal", "ah,kh,qh,jh,AH"}, "the card ah is named twice"},
        {{"poker", "--deal", "ah,kh,qh,jh,1c"}, "--deal: no card '1c'"},
        {{"poker", "--deal", "ah,kh,qh,jh,2c", "--dead", "3c"},
         "--dead is for the blackjack table"},
        {{"poker", "--deal", "ah,kh,qh,jh,2c", "--hand", "3c,4c"},
         "--hand is for the blackjack table"},
        {{"poker", "--up", "3c"}, "--up is for the blackjack table"},
        {{"roulette", "--dead", "3c"}, "--dead is for the blackjack table"},
        {{"poker", "--deal", "ah,kh,qh,jh,2c", "--threads", "2"},
         "--threads is for the analysis of the whole poker machine"},
        {{"poker", "--deal", "ah,kh,qh,jh,2c", "--pays", "1,2"}, "nine whole numbers"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        // A refused command prints no figures, so whatever reads the output cannot take a partial
        // result for an answer.
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos);
        // The reason takes one line, then the pointer to the help.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
}

} // namespace
