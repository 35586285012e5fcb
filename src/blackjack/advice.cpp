#include "blackjack/advice.h"

#include "blackjack/rules.h"
#include "cards/card.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace jkv::blackjack {

namespace {

// Cards left by point value 1..10 (index 0 unused) and their number.
struct Deck {
    std::array<int, 11> n{};
    int total = 0;

    // Aces and 2-9 fit three bits each, the ten-valued cards five.
    std::uint32_t key() const {
        std::uint32_t k = static_cast<std::uint32_t>(n[10]);
        for (int v = 1; v <= 9; ++v)
            k = (k << 3) | static_cast<std::uint32_t>(n[v]);
        return k;
    }
    Deck without(int v) const {
        Deck d = *this;
        --d.n[v];
        --d.total;
        return d;
    }
};

// A player hand as far as the rules look at it.
struct Hand {
    int low = 0;
    bool soft = false;
    bool two_cards = false;

    int high() const { return soft ? low + 10 : low; }
    bool busted() const { return low > 21; }
    bool has_21() const { return low == 21 || high() == 21; }
    int final_total() const { return soft && low + 10 <= 21 ? low + 10 : low; }
    Hand plus(int v) const { return {low + v, soft || v == 1, false}; }
};

Hand hand_of_values(std::span<const int> values) {
    const Totals t = hand_totals(values);
    return {t.low, t.soft(), values.size() == 2};
}

// The dealer's results: totals 17..21 stood on, then a bust.
constexpr int kDealerResults = 6;
constexpr int kDealerBust = 5;

// One way the dealer's hand can end: the cards drawn after the up card (hole card first) as
// counts by value, and how many orders of them the dealer would have drawn to the end.
// Its cards are kept as places in a table of falling factorials by value and count (place 0
// holds 1, for unused places).
constexpr int kMaxOfAValue = 4; // no dealer hand holds more of one value
struct DealerPath {
    std::array<std::uint8_t, 6> place{};
    std::uint8_t cards = 0;
    std::uint8_t result = 0;
    double orders = 0;
};
constexpr int falling_place(int value, int count) {
    return value * (kMaxOfAValue + 1) + count;
}

// The hole card values that make a two-card 21 with the up card; the player only acts when
// the hole card is none of them.
bool completes_21(int up, int hole) {
    return is_dealer_blackjack(dealer_starting_total(hole, up));
}

// Every ending of the dealer's hand after the up card, by the table's own dealer rules.
std::vector<DealerPath> build_dealer_paths(int up) {
    std::map<std::array<std::uint8_t, 11>, DealerPath> by_cards;
    std::vector<int> values{up};
    std::array<std::uint8_t, 11> drawn{};
    auto walk = [&](auto& self) -> void {
        for (int v = 1; v <= 10; ++v) {
            const int in_deck = (v == 10 ? 16 : 4) - (v == up ? 1 : 0);
            if (drawn[v] >= in_deck)
                continue;
            if (values.size() == 1 && completes_21(up, v))
                continue;
            values.push_back(v);
            ++drawn[v];
            const Totals t = hand_totals(values);
            const DealerStep step =
                values.size() == 2 ? dealer_first_step(t) : dealer_step_after_draw(t);
            if (step == DealerStep::Draw && !t.busted()) {
                self(self);
            } else {
                DealerPath& p = by_cards[drawn];
                p.orders += 1;
                p.result =
                    static_cast<std::uint8_t>(t.busted() ? kDealerBust : final_total(t) - 17);
            }
            --drawn[v];
            values.pop_back();
        }
    };
    walk(walk);

    std::vector<DealerPath> paths;
    for (const auto& [cards, path] : by_cards) {
        DealerPath p = path;
        int kinds = 0;
        for (int v = 1; v <= 10; ++v)
            if (cards[v]) {
                p.place[static_cast<std::size_t>(kinds++)] =
                    static_cast<std::uint8_t>(falling_place(v, cards[v]));
                p.cards = static_cast<std::uint8_t>(p.cards + cards[v]);
            }
        paths.push_back(p);
    }
    return paths;
}

const std::vector<DealerPath>& dealer_paths(int up) {
    static std::array<std::vector<DealerPath>, 11> paths;
    static std::once_flag once;
    std::call_once(once, [] {
        for (int u = 1; u <= 10; ++u)
            paths[u] = build_dealer_paths(u);
    });
    return paths[up];
}

// The dealer's results from a deck, each weighted by the chance of its cards, the hole card
// first; the hole cards that make 21 are left out, so the weights add up to `no_21`.
struct DealerOdds {
    std::array<double, kDealerResults> result{};
    double no_21 = 0;
    // For the settlement: what hand one of each lane gains against the dealer, and the chance of
    // each total of the dealer's two cards (for lane 13).
    std::array<double, 14> lane{};
    std::array<double, 22> two_cards{};
};

// A hand's result for the settlement: none (no such hand, or its wager already lost), bust or
// standing on a total with its stake. no_draw: hand one stood on two cards making 21, so the
// dealer keeps his two cards.
struct Result {
    enum Kind : std::uint8_t { None, Bust, Stood };
    Kind kind = None;
    std::uint8_t total = 0;
    std::uint8_t stake = 1;
    bool no_draw = false;

    std::uint32_t key() const {
        return static_cast<std::uint32_t>(kind) | (static_cast<std::uint32_t>(total) << 2) |
               (static_cast<std::uint32_t>(stake) << 7) |
               (static_cast<std::uint32_t>(no_draw) << 9);
    }
    // What the hand gains against a dealer total (0 when the dealer busts).
    double against(int dealer) const {
        if (kind == None)
            return 0;
        if (kind == Bust)
            return -stake;
        if (dealer == 0 || dealer < total)
            return total == 21 ? 1.5 * stake : stake;
        return dealer == total ? 0 : -stake;
    }
};

Result stood(const Hand& h, int stake, bool no_draw) {
    return {Result::Stood, static_cast<std::uint8_t>(h.final_total()),
            static_cast<std::uint8_t>(stake), no_draw};
}
Result bust(int stake) {
    return {Result::Bust, 0, static_cast<std::uint8_t>(stake), false};
}

// An open-addressing table from 64-bit keys, for the memos of one piece of advice.
template <class Value> class FlatMap {
  public:
    FlatMap() { grow(1u << 12); }
    const Value* find(std::uint64_t key) const {
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key)
                return &values_[i];
            if (keys_[i] == kEmpty)
                return nullptr;
        }
    }
    void insert(std::uint64_t key, const Value& value) {
        if (2 * (size_ + 1) > keys_.size())
            grow(2 * keys_.size());
        place(key, value);
    }

  private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    std::size_t slot(std::uint64_t key) const {
        key ^= key >> 31;
        key *= 0x7FB5D329728EA185ull;
        key ^= key >> 27;
        key *= 0x81DADEF4BC2DD44Dull;
        return static_cast<std::size_t>(key ^ (key >> 33)) & mask_;
    }
    void place(std::uint64_t key, const Value& value) {
        std::size_t i = slot(key);
        while (keys_[i] != kEmpty)
            i = (i + 1) & mask_;
        keys_[i] = key;
        values_[i] = value;
        ++size_;
    }
    void grow(std::size_t capacity) {
        std::vector<std::uint64_t> keys(capacity, kEmpty);
        std::vector<Value> values(capacity);
        keys.swap(keys_);
        values.swap(values_);
        mask_ = capacity - 1;
        size_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmpty)
                place(keys[i], values[i]);
    }
    std::vector<std::uint64_t> keys_;
    std::vector<Value> values_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

// Hand two is played once for every way hand one can have ended, all at the same time: lane 0
// for no hand one (or one already lost: its stake is then taken off separately), lanes 1-6 for
// hand one standing on 16 or less, 17, 18, 19, 20 or 21 with one wager, lanes 7-12 the same
// doubled, lane 13 for hand one standing on an ace and a ten-valued card (the dealer then keeps
// his two cards).
constexpr int kLanes = 14;
constexpr int kNoDrawLane = 13;
using Lanes = std::array<double, kLanes>;

int lane_of(const Result& r) {
    if (r.kind != Result::Stood)
        return 0;
    if (r.no_draw)
        return kNoDrawLane;
    return (r.stake == 2 ? 6 : 0) + 1 + std::max(0, r.total - 16);
}

// What hand one of each lane gains against each dealer result (lane 13 is paid apart).
std::array<std::array<double, kDealerResults>, kLanes> lane_gains() {
    std::array<std::array<double, kDealerResults>, kLanes> g{};
    for (int lane = 1; lane < kNoDrawLane; ++lane) {
        const int stake = lane > 6 ? 2 : 1;
        const int total = 16 + (lane - 1) % 6;
        const Result r{Result::Stood, static_cast<std::uint8_t>(total),
                       static_cast<std::uint8_t>(stake), false};
        for (int o = 0; o < kDealerResults; ++o)
            g[lane][o] = r.against(o == kDealerBust ? 0 : 17 + o);
    }
    return g;
}

// 1 / n for every deck size.
const std::array<double, kCardCount + 1> kReciprocal = [] {
    std::array<double, kCardCount + 1> r{};
    for (int n = 1; n <= kCardCount; ++n)
        r[static_cast<std::size_t>(n)] = 1.0 / n;
    return r;
}();

class Engine {
  public:
    explicit Engine(int up) : up_(up), paths_(dealer_paths(up)), lane_gain_(lane_gains()) {
        for (int v = 1; v <= 10; ++v)
            blackjack_hole_[v] = completes_21(up, v);
        for (int v = 1; v <= 10; ++v)
            if (!blackjack_hole_[v])
                two_card_total_[v] = final_total(hand_totals(std::array<int, 2>{up, v}));
    }

    // Hand two's first two cards, for play that starts on hand one of a split.
    std::optional<Hand> hand_two_start;

    static bool can_draw(const Deck& d) { return d.total >= 2; } // the hole card stays in

    // Every value below is weighted by the chance that the hole card makes no 21, which only
    // the root divides out; so the cards drawn may be taken before the hole card.

    // Hand one (or the only hand): best play.
    double play(const Deck& d, const Hand& h) {
        const std::uint64_t key =
            d.key() | (hand_key(h) << 32) | (hand_two_start ? hand_key(*hand_two_start) << 40 : 0);
        if (const double* found = one_memo_.find(key))
            return *found;
        double best = stand(d, h);
        if (can_draw(d)) {
            best = std::max(best, hit(d, h));
            if (h.two_cards)
                best = std::max(best, double_down(d, h));
        }
        one_memo_.insert(key, best);
        return best;
    }

    double stand(const Deck& d, const Hand& h) {
        return after(d, stood(h, 1, h.two_cards && h.soft && h.low == 11));
    }

    double hit(const Deck& d, const Hand& h) {
        double sum = 0;
        for (int v = 1; v <= 10; ++v) {
            if (!d.n[v])
                continue;
            const Deck rest = d.without(v);
            const Hand next = h.plus(v);
            double value;
            if (next.busted())
                value = after(rest, bust(1));
            else if (next.has_21())
                value = after(rest, stood(next, 1, false));
            else
                value = play(rest, next);
            sum += d.n[v] * value;
        }
        return sum / d.total;
    }

    double double_down(const Deck& d, const Hand& h) {
        double sum = 0;
        for (int v = 1; v <= 10; ++v) {
            if (!d.n[v])
                continue;
            const Hand next = h.plus(v);
            sum += d.n[v] * after(d.without(v), next.busted() ? bust(2) : stood(next, 2, false));
        }
        return sum / d.total;
    }

    // Hand one's result moves play on to hand two, or to the dealer.
    double after(const Deck& d, const Result& one) {
        const double lost = one.kind == Result::Bust ? -one.stake * no_21(d) : 0;
        if (hand_two_start)
            return play_two(d, *hand_two_start)[static_cast<std::size_t>(lane_of(one))] + lost;
        if (one.kind != Result::Stood)
            return lost;
        const DealerOdds& o = dealer(d);
        double sum = 0;
        for (int r = 0; r < kDealerResults; ++r)
            sum += o.result[r] * one.against(r == kDealerBust ? 0 : 17 + r);
        return sum;
    }

    // Hand two: best play in every lane.
    Lanes play_two(const Deck& d, const Hand& h) {
        const std::uint64_t key = d.key() | (hand_key(h) << 32);
        if (const Lanes* found = two_memo_.find(key))
            return *found;
        Lanes best = stand_two(d, h);
        if (can_draw(d)) {
            const Lanes hit = hit_two(d, h);
            for (int k = 0; k < kLanes; ++k)
                best[k] = std::max(best[k], hit[k]);
            if (h.two_cards) {
                const Lanes dbl = double_two(d, h);
                for (int k = 0; k < kLanes; ++k)
                    best[k] = std::max(best[k], dbl[k]);
            }
        }
        two_memo_.insert(key, best);
        return best;
    }

    Lanes stand_two(const Deck& d, const Hand& h) { return settle(d, stood(h, 1, false)); }

    Lanes hit_two(const Deck& d, const Hand& h) {
        Lanes sum{};
        for (int v = 1; v <= 10; ++v) {
            if (!d.n[v])
                continue;
            const Deck rest = d.without(v);
            const Hand next = h.plus(v);
            const Lanes value = next.busted()   ? settle(rest, bust(1))
                                : next.has_21() ? settle(rest, stood(next, 1, false))
                                                : play_two(rest, next);
            for (int k = 0; k < kLanes; ++k)
                sum[k] += d.n[v] * value[k];
        }
        for (double& x : sum)
            x /= d.total;
        return sum;
    }

    Lanes double_two(const Deck& d, const Hand& h) {
        Lanes sum{};
        for (int v = 1; v <= 10; ++v) {
            if (!d.n[v])
                continue;
            const Hand next = h.plus(v);
            const Lanes value =
                settle(d.without(v), next.busted() ? bust(2) : stood(next, 2, false));
            for (int k = 0; k < kLanes; ++k)
                sum[k] += d.n[v] * value[k];
        }
        for (double& x : sum)
            x /= d.total;
        return sum;
    }

    // Both hands done: the dealer plays (or keeps his two cards, lane 13) and settles.
    Lanes settle(const Deck& d, const Result& two) {
        const DealerOdds& o = dealer(d);
        double mine = 0;
        for (int r = 0; r < kDealerResults; ++r)
            mine += o.result[r] * two.against(r == kDealerBust ? 0 : 17 + r);
        Lanes out;
        for (int k = 0; k < kNoDrawLane; ++k)
            out[k] = o.lane[k] + mine;
        // Hand one's 21 beats any two cards the dealer can hold here.
        double sum = 0;
        for (int t = 2; t <= 20; ++t)
            sum += o.two_cards[t] * (1.5 + two.against(t));
        out[kNoDrawLane] = sum;
        return out;
    }

    double no_21(const Deck& d) const {
        int bad = 0;
        for (int v = 1; v <= 10; ++v)
            if (blackjack_hole_[v])
                bad += d.n[v];
        return d.total ? static_cast<double>(d.total - bad) / d.total : 0;
    }

    const DealerOdds& dealer(const Deck& d) {
        if (const std::uint32_t* found = dealer_index_.find(d.key()))
            return dealer_odds_[*found];
        dealer_index_.insert(d.key(), static_cast<std::uint32_t>(dealer_odds_.size()));
        DealerOdds& o = dealer_odds_.emplace_back();
        // falling: n(n-1)...(n-m+1) for the m cards of a value; per_order[k]: 1 / the same for k
        // cards of the whole deck.
        std::array<double, falling_place(10, kMaxOfAValue) + 1> falling{};
        falling[0] = 1;
        for (int v = 1; v <= 10; ++v) {
            double f = 1;
            falling[static_cast<std::size_t>(falling_place(v, 0))] = 1;
            for (int m = 1; m <= kMaxOfAValue; ++m) {
                f *= std::max(0, d.n[v] - m + 1);
                falling[static_cast<std::size_t>(falling_place(v, m))] = f;
            }
        }
        std::array<double, 16> per_order{};
        per_order[0] = 1;
        for (int k = 1; k < 16 && d.total - k + 1 > 0; ++k)
            per_order[k] =
                per_order[k - 1] * kReciprocal[static_cast<std::size_t>(d.total - k + 1)];
        for (const DealerPath& p : paths_) {
            double w = p.orders * per_order[p.cards];
            for (std::uint8_t place : p.place)
                w *= falling[place];
            o.result[p.result] += w;
        }
        for (double r : o.result)
            o.no_21 += r;
        for (int k = 0; k < kNoDrawLane; ++k)
            for (int r = 0; r < kDealerResults; ++r)
                o.lane[k] += o.result[r] * lane_gain_[k][r];
        for (int v = 1; v <= 10; ++v)
            if (!blackjack_hole_[v])
                o.two_cards[two_card_total_[v]] +=
                    d.n[v] * kReciprocal[static_cast<std::size_t>(d.total)];
        return o;
    }

  private:
    static std::uint64_t hand_key(const Hand& h) {
        return static_cast<std::uint64_t>(h.low) | (static_cast<std::uint64_t>(h.soft) << 5) |
               (static_cast<std::uint64_t>(h.two_cards) << 6);
    }

    int up_;
    const std::vector<DealerPath>& paths_;
    std::array<std::array<double, kDealerResults>, kLanes> lane_gain_;
    std::array<bool, 11> blackjack_hole_{};
    std::array<int, 11> two_card_total_{};
    FlatMap<double> one_memo_;
    FlatMap<Lanes> two_memo_;
    FlatMap<std::uint32_t> dealer_index_;
    std::deque<DealerOdds> dealer_odds_;
};

// The deck without every card seen; nothing when a code is bad or seen twice.
std::optional<Deck> deck_without(std::initializer_list<std::span<const int>> seen) {
    std::array<bool, kCardCount> out{};
    Deck d;
    for (int v = 1; v <= 10; ++v)
        d.n[v] = v == 10 ? 16 : 4;
    d.total = kCardCount;
    for (auto cards : seen)
        for (int c : cards) {
            if (!is_card_code(c) || out[static_cast<std::size_t>(c)])
                return std::nullopt;
            out[static_cast<std::size_t>(c)] = true;
            --d.n[card_value(c)];
            --d.total;
        }
    return d;
}

std::vector<int> values_of(std::span<const int> codes) {
    std::vector<int> v;
    for (int c : codes)
        v.push_back(card_value(c));
    return v;
}

} // namespace

std::optional<Advice> advise(const Situation& s, unsigned threads) {
    const int up_code[1] = {s.up_card};
    const auto root = deck_without({s.hand, s.other_hand, s.dead, up_code});
    if (!root || s.hand.size() < 2 || (s.hand_number != 1 && s.hand_number != 2))
        return std::nullopt;
    const std::vector<int> values = values_of(s.hand);
    const Hand hand = hand_of_values(values);
    // A 21 stands at once, except a split hand dealt an ace and a ten-valued card.
    if (hand.busted() || (hand.has_21() && (!s.split || !hand.two_cards)))
        return std::nullopt;

    Engine e(card_value(s.up_card));
    const double no_21 = e.no_21(*root);
    if (no_21 <= 0)
        return std::nullopt;
    Advice a;
    auto set = [&](Action act, double value) {
        a.gain[static_cast<std::size_t>(act)] = value / no_21;
    };
    const bool draw = Engine::can_draw(*root);
    if (s.split && s.hand_number == 2) {
        // Hand one is done: its lane of hand two's play.
        std::size_t lane = 0;
        if (!s.other_hand.empty()) {
            const Hand one = hand_of_values(values_of(s.other_hand));
            if (!one.busted())
                lane = static_cast<std::size_t>(lane_of(
                    stood(one, s.other_doubled ? 2 : 1, one.two_cards && one.high() == 21)));
        }
        set(Action::Stand, e.stand_two(*root, hand)[lane]);
        if (draw) {
            set(Action::Hit, e.hit_two(*root, hand)[lane]);
            if (hand.two_cards)
                set(Action::Double, e.double_two(*root, hand)[lane]);
        }
    } else {
        if (s.split && s.other_hand.size() >= 2)
            e.hand_two_start = hand_of_values(values_of(s.other_hand));
        set(Action::Stand, e.stand(*root, hand));
        if (draw) {
            set(Action::Hit, e.hit(*root, hand));
            if (hand.two_cards)
                set(Action::Double, e.double_down(*root, hand));
        }
    }
    const bool pair = s.hand.size() == 2 && card_rank(s.hand[0]) == card_rank(s.hand[1]);
    if (!s.split && pair && root->total >= 3) {
        // Each hand takes a new second card, hand one first; hand one is then played, then two.
        // Each first card is worked out on its own, and may go to a thread of its own.
        const int c = values[0];
        std::array<double, 11> by_first{};
        auto first_card = [&](int x1) {
            Engine mine(card_value(s.up_card));
            const Deck d1 = root->without(x1);
            double part = 0;
            for (int x2 = 1; x2 <= 10; ++x2) {
                if (!d1.n[x2])
                    continue;
                mine.hand_two_start = hand_of_values(std::array<int, 2>{c, x2});
                part +=
                    d1.n[x2] * mine.play(d1.without(x2), hand_of_values(std::array<int, 2>{c, x1}));
            }
            by_first[static_cast<std::size_t>(x1)] = root->n[x1] * part;
        };
        std::vector<std::thread> pool;
        for (int x1 = 1; x1 <= 10; ++x1) {
            if (!root->n[x1])
                continue;
            if (pool.size() + 1 < threads)
                pool.emplace_back(first_card, x1);
            else
                first_card(x1);
        }
        for (auto& t : pool)
            t.join();
        double sum = 0;
        for (double part : by_first)
            sum += part;
        set(Action::Split, sum / (static_cast<double>(root->total) * (root->total - 1)));
    }
    for (int act = 0; act < kActionCount; ++act)
        if (a.gain[static_cast<std::size_t>(act)] &&
            *a.gain[static_cast<std::size_t>(act)] > a.of(a.best))
            a.best = static_cast<Action>(act);
    return a;
}

std::optional<InsuranceAdvice> advise_insurance(std::span<const int> hand, int up_card,
                                                std::span<const int> dead) {
    const int up_code[1] = {up_card};
    const auto root = deck_without({hand, dead, up_code});
    if (!root || root->total == 0 || card_value(up_card) != 1)
        return std::nullopt;
    InsuranceAdvice a;
    a.blackjack_chance = static_cast<double>(root->n[10]) / root->total;
    // Half a wager bought: twice that back on a blackjack, the half lost otherwise.
    a.gain = 0.5 * (2 * a.blackjack_chance - 1);
    a.take = a.gain > 0;
    return a;
}

} // namespace jkv::blackjack
