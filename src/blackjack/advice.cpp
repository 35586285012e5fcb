// SPDX-License-Identifier: GPL-3.0-or-later
// Exact blackjack advice: how the figures are worked out, and where they are kept.
//
// Figures. Every card not seen (the hole card among them) is equally likely anywhere, so the
// cards the player draws may be taken before the hole card. Each figure is an expected gain
// times the chance that the hole card makes no dealer 21; advise() divides that chance out once.
// The two hands of a split meet only through the deck: hand two is played for itself from the
// deck hand one leaves, and only hand one's 21 on two cards (the dealer then draws nothing)
// changes hand two's game (play_two(), memoised in two_memo_).
//
// The dealer. For each up card every way the dealer's hand can end is listed once (a path: the
// cards drawn as counts by value, the result, the number of orders; build_dealer_paths()). From a
// deck a path weighs its orders times the falling products of its counts over that of the deck.
// DealerSplit orders the paths for sharing: their low cards (aces to fives) form a tree of shared
// products, summed into parts (result, number of cards, free cards); decks with the same low
// cards share the parts, and with as many free cards (sixes to tens) the combinations too; each
// deck weighs the combinations by its own free cards (stands_of()) into Stands: what standing on
// 16 or less and on 17 to 21 gains against that dealer.
//
// Hand one, or the only hand: Engine::play(), the best of stand, hit and double over the next
// card, memoised by deck, hand and hand two's first cards in one_memo_.
//
// A split. advise() takes hand two's second card in the outer loop, hand one's in the inner one,
// and plays every such hand one twice. Looking ahead, hand one's play only notes the decks it
// ends on (with the hand twos that end there) and the states hand two is asked for from the
// decks one card down (wants_); the wants pass down deck by deck, most cards first, and every
// wanted deck is then worked out once, fewest cards first (extend()); hand two's first play from
// each deck hand one ends on follows, for all its hand twos at once (starts_from()). The second
// run reads those figures where hand one ends. Hand two's play from a deck is one figure per
// state (hard 2-20, soft 2-10 by the low count, then a 21 and a bust), stepped through the tables
// of kStates; from hard_cut() up a state stands.
//
// Data. A deck is its counts by value, packed into a 32-bit key (three bits for aces to nines,
// five for tens). Each deck reached gets a place, found by key in the index for its number of
// cards; its record is four dense arrays by place (Chunked): DeckEntry, the places of the decks
// one card down; Figures, its block in a DoubleArena (Stands, the loss of a bust, hand two's
// states worked out so far) and its hard cut; Wants; Starts. Memos and indexes are FlatMaps
// (open addressing, at most 3/4 full); the big tables take 2 MB pages where the kernel gives them.
// All of it runs on the calling thread, which reads the stop token every few thousand steps.

#include "blackjack/advice.h"

#include "blackjack/rules.h"
#include "cards/card.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

namespace jkv::blackjack {

namespace {

// Cards left by point value and their number: n[v - 1] cards of value v (1 an ace, 10 a
// ten-valued card).
struct Deck {
    std::array<int, 10> n{};
    int total = 0;
    std::uint32_t packed = 0; // the counts as key() gives them, kept up with every change

    int count(int v) const { return n[static_cast<std::size_t>(v - 1)]; }
    // Aces and 2-9 fit three bits each, the ten-valued cards five.
    std::uint32_t key() const { return packed; }
    static std::uint32_t unit(int v) { return kUnits[static_cast<std::size_t>(v - 1)]; }
    static constexpr auto kUnits = [] {
        std::array<std::uint32_t, 10> u{};
        for (int v = 1; v <= 10; ++v)
            u[static_cast<std::size_t>(v - 1)] = std::uint32_t{1} << (v == 10 ? 27 : 3 * (9 - v));
        return u;
    }();
    void pack() {
        packed = static_cast<std::uint32_t>(count(10));
        for (int v = 1; v <= 9; ++v)
            packed = (packed << 3) | static_cast<std::uint32_t>(count(v));
    }
    static Deck of_key(std::uint32_t key) {
        Deck d;
        d.packed = key;
        for (int v = 9; v >= 1; --v, key >>= 3)
            d.total += d.n[static_cast<std::size_t>(v - 1)] = static_cast<int>(key & 7);
        d.total += d.n[9] = static_cast<int>(key);
        return d;
    }
    Deck without(int v) const {
        Deck d = *this;
        --d.n[static_cast<std::size_t>(v - 1)];
        --d.total;
        d.packed -= unit(v);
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

// Memory for the big tables of one piece of advice. Pieces of whole huge pages are aligned to
// them and advised as such, so that the kernel maps them in 2 MB at a time, not 4 KB.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
struct FreeMemory {
    template <class T> void operator()(T* p) const { std::free(p); }
};
// Bytes a whole number of cache lines, aligned to a line or, with `huge`, to a huge page.
void* take_memory(std::size_t bytes, bool huge) {
    void* p = std::aligned_alloc(huge ? kHugePage : 64, bytes);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (huge)
        madvise(p, bytes, MADV_HUGEPAGE); // only advice: without huge pages it still works
#endif
    return p;
}

// An open-addressing table, for the memos and indexes of one piece of advice.
template <class Key, class Value> class FlatMap {
  public:
    const Value* find(Key key) const {
        if (size_ == 0)
            return nullptr;
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key)
                return &slots_[i].value;
            if (slots_[i].key == kEmpty)
                return nullptr;
        }
    }
    // The key must not be in the table yet.
    const Value& insert(Key key, const Value& value) {
        if (!slots_)
            grow(64);
        else if (4 * (size_ + 1) > 3 * capacity()) // at most three quarters full
            grow(2 * capacity());
        return place(key, value);
    }

  private:
    static constexpr Key kEmpty = ~Key{0}; // no key is all ones
    // Key and value side by side: one cache line read per probe.
    struct Slot {
        Key key = kEmpty;
        Value value{};
    };
    // The top bits of the key times 2^64 over the golden ratio: keys that differ in any bits
    // spread over the whole table.
    std::size_t slot(std::uint64_t key) const { // the key widened
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    const Value& place(Key key, const Value& value) {
        std::size_t i = slot(key);
        while (slots_[i].key != kEmpty)
            i = (i + 1) & mask_;
        slots_[i] = {key, value};
        ++size_;
        return slots_[i].value;
    }
    void grow(std::size_t capacity) {
        static_assert(std::is_trivially_copyable_v<Slot> && 64 % sizeof(Slot) == 0);
        const std::size_t bytes = std::max<std::size_t>(64, capacity * sizeof(Slot));
        std::unique_ptr<Slot[], FreeMemory> old(
            static_cast<Slot*>(take_memory(bytes, bytes % kHugePage == 0)));
        std::uninitialized_fill_n(old.get(), capacity, Slot{});
        old.swap(slots_);
        const std::size_t had = size_ ? mask_ + 1 : 0;
        mask_ = capacity - 1;
        shift_ = 64 - std::countr_zero(capacity);
        size_ = 0;
        for (std::size_t i = 0; i < had; ++i)
            if (old[i].key != kEmpty)
                place(old[i].key, old[i].value);
    }
    std::size_t capacity() const { return mask_ + 1; }
    std::unique_ptr<Slot[], FreeMemory> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t size_ = 0;
};

// A growing array in chunks of one size, whose memory is only touched as its places are taken.
// The first chunk starts small, for the advice that needs few places, and is moved once to its
// full size on small pages when it fills; the others are whole huge pages and never move. So no
// reference to a place is held across emplace_back().
template <class T> class Chunked {
    static_assert(std::is_trivially_destructible_v<T>);
    static_assert(std::has_single_bit(sizeof(T)) && sizeof(T) <= 64);

  public:
    T& operator[](std::size_t i) const { return chunks_[i >> kShift].get()[i & (kChunk - 1)]; }
    std::size_t size() const { return size_; }
    T& emplace_back() {
        if (size_ == 0) {
            chunks_.emplace_back(static_cast<T*>(take_memory(kFirst * sizeof(T), false)));
        } else if (size_ == kFirst) {
            std::unique_ptr<T, FreeMemory> full(
                static_cast<T*>(take_memory(kChunk * sizeof(T), false)));
            std::memcpy(static_cast<void*>(full.get()), chunks_[0].get(), kFirst * sizeof(T));
            chunks_[0] = std::move(full);
        } else if ((size_ & (kChunk - 1)) == 0) {
            chunks_.emplace_back(static_cast<T*>(take_memory(kChunk * sizeof(T), true)));
        }
        return *std::construct_at(&(*this)[size_++]);
    }

  private:
    static_assert(64 % alignof(T) == 0 && std::is_trivially_copyable_v<T>);
    static constexpr std::size_t kFirst = 1024;
    static constexpr std::size_t kChunk = kHugePage / sizeof(T);
    static_assert(kFirst < kChunk);
    static constexpr int kShift = std::countr_zero(kChunk);
    std::vector<std::unique_ptr<T, FreeMemory>> chunks_;
    std::size_t size_ = 0;
};

// Blocks of doubles, each whole in one chunk, that stay put; the chunks grow from small, for the
// advice that needs little, to a huge page.
class DoubleArena {
  public:
    double* take(std::size_t n) {
        if (used_ + n > size_) {
            const std::size_t grown = std::min(kMost, std::max(kFirst, 2 * size_));
            // Whole cache lines: a block longer than a chunk gets a chunk of its own.
            size_ = std::max(grown, (n + 7) / 8 * 8);
            chunks_.emplace_back(
                static_cast<double*>(take_memory(size_ * sizeof(double), size_ == kMost)));
            used_ = 0;
        }
        double* block = chunks_.back().get() + used_;
        used_ += n;
        return block;
    }

  private:
    static constexpr std::size_t kFirst = 512;
    static constexpr std::size_t kMost = kHugePage / sizeof(double);
    std::vector<std::unique_ptr<double, FreeMemory>> chunks_;
    std::size_t size_ = 0; // of the latest chunk
    std::size_t used_ = 0;
};

// The dealer's paths split by value: the low values (aces up to kFreeFrom - 1) and the free ones
// (kFreeFrom up to tens). Decks with the same low cards share the sums of their paths' low
// weights by free cards, number of cards and result (a part). Decks that also have as many free
// cards in all share those sums over the ways their number of cards can be drawn, by free cards
// and result (a combination); each deck then weighs the combinations by its own free cards, so
// a deck's figures depend on its cards only.
constexpr int kFreeFrom = 6;
constexpr std::size_t kMaxFrees = 64; // the paths have fewer sets of free cards than this
constexpr int kMaxDealerCards = 16;   // and no path has as many cards as this
constexpr std::size_t kFreeKinds = 3; // nor more free values than this
// The place of m > 0 cards of the free value kFreeFrom + i in a table of falling factorials.
constexpr std::uint8_t free_place(std::size_t i, int m) {
    return static_cast<std::uint8_t>(1 + i * kMaxOfAValue + static_cast<std::size_t>(m - 1));
}

struct DealerSplit {
    // The paths' low cards as a tree: a node stands for a number of cards of one value on top of
    // its parent's, so paths that share their first low values share the product up to there.
    struct Node {
        std::uint16_t parent = 0; // nodes come after their parents; node 0 is the root
        std::uint8_t place = 0;   // falling_place of the node's value and count
    };
    std::vector<Node> nodes;
    // The paths by part: the paths of part p are end_node / end_orders [part_begin[p],
    // part_begin[p + 1]).
    std::vector<std::uint16_t> end_node;
    std::vector<double> end_orders;
    std::vector<std::uint32_t> part_begin;
    // Each part's number of cards and combination of result and free cards.
    std::vector<std::uint8_t> part_cards;
    std::vector<std::uint16_t> part_combination;
    // The combinations come by result: those of result r are [result_begin[r],
    // result_begin[r + 1]). Each has a set of free cards, combination_free, kept as the places of
    // its counts of the free values in a table of falling factorials (place 0 holds 1): no path
    // draws more than kFreeKinds free values.
    std::array<std::uint32_t, kDealerResults + 1> result_begin{};
    std::vector<std::uint16_t> combination_free;
    std::vector<std::array<std::uint8_t, kFreeKinds>> free_places;
};

DealerSplit split_of(const std::vector<DealerPath>& paths) {
    DealerSplit t;
    t.nodes.push_back({});
    std::map<std::vector<std::uint8_t>, std::uint16_t> node_of;
    std::map<std::array<std::uint8_t, 11 - kFreeFrom>, std::uint16_t> free_of;
    std::vector<std::array<std::uint8_t, 11 - kFreeFrom>> frees; // how many of each free value
    // Parts in order of result, number of cards and free cards.
    struct PartKey {
        std::uint8_t result;
        std::uint8_t cards;
        std::uint16_t free;
        auto operator<=>(const PartKey&) const = default;
    };
    struct End {
        std::uint16_t node;
        double orders;
    };
    std::map<PartKey, std::vector<End>> parts;
    for (const DealerPath& p : paths) {
        std::vector<std::uint8_t> low;
        std::array<std::uint8_t, 11 - kFreeFrom> free{};
        for (std::uint8_t place : p.place) {
            if (!place)
                continue;
            const int value = place / (kMaxOfAValue + 1);
            if (value < kFreeFrom)
                low.push_back(place);
            else
                free[static_cast<std::size_t>(value - kFreeFrom)] =
                    static_cast<std::uint8_t>(place % (kMaxOfAValue + 1));
        }
        std::sort(low.rbegin(), low.rend());
        std::uint16_t node = 0;
        std::vector<std::uint8_t> prefix;
        for (std::uint8_t place : low) {
            prefix.push_back(place);
            const auto [it, fresh] =
                node_of.try_emplace(prefix, static_cast<std::uint16_t>(t.nodes.size()));
            if (fresh)
                t.nodes.push_back({node, place});
            node = it->second;
        }
        const auto [f, fresh] = free_of.try_emplace(free, static_cast<std::uint16_t>(frees.size()));
        if (fresh)
            frees.push_back(free);
        parts[{p.result, p.cards, f->second}].push_back({node, p.orders});
    }
    // Nodes by depth, so that no node waits on the one just before it.
    std::vector<int> depth(t.nodes.size(), 0);
    for (std::size_t i = 1; i < t.nodes.size(); ++i)
        depth[i] = depth[t.nodes[i].parent] + 1;
    std::vector<std::uint16_t> order(t.nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint16_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return depth[a] < depth[b]; });
    std::vector<std::uint16_t> place_of(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        place_of[order[i]] = static_cast<std::uint16_t>(i);
    std::vector<DealerSplit::Node> nodes(t.nodes.size());
    for (std::size_t i = 1; i < order.size(); ++i)
        nodes[i] = {place_of[t.nodes[order[i]].parent], t.nodes[order[i]].place};
    t.nodes = std::move(nodes);
    // Combinations in order of result and free cards.
    std::map<std::pair<std::uint8_t, std::uint16_t>, std::uint16_t> combination_of;
    for (const auto& [key, ends] : parts)
        combination_of.try_emplace(std::pair(key.result, key.free), 0);
    for (auto& [key, place] : combination_of) {
        place = static_cast<std::uint16_t>(t.combination_free.size());
        t.combination_free.push_back(key.second);
        for (int r = key.first + 1; r <= kDealerResults; ++r)
            t.result_begin[static_cast<std::size_t>(r)] = place + 1u;
    }
    for (const auto& [key, ends] : parts) {
        if (key.cards >= kMaxDealerCards)
            throw std::logic_error("a dealer path with more cards than kept");
        t.part_cards.push_back(key.cards);
        t.part_combination.push_back(combination_of.at(std::pair(key.result, key.free)));
        t.part_begin.push_back(static_cast<std::uint32_t>(t.end_node.size()));
        for (const End& e : ends) {
            t.end_node.push_back(place_of[e.node]);
            t.end_orders.push_back(e.orders);
        }
    }
    t.part_begin.push_back(static_cast<std::uint32_t>(t.end_node.size()));
    if (frees.size() > kMaxFrees)
        throw std::logic_error("dealer paths with more sets of free cards than kept");
    for (const auto& free : frees) {
        std::array<std::uint8_t, kFreeKinds> places{};
        std::size_t kinds = 0;
        for (std::size_t i = 0; i < free.size(); ++i)
            if (free[i]) {
                if (kinds == kFreeKinds)
                    throw std::logic_error("a dealer path with more free values than kept");
                places[kinds++] = free_place(i, free[i]);
            }
        t.free_places.push_back(places);
    }
    return t;
}

const DealerSplit& dealer_split(int up) {
    static std::array<DealerSplit, 11> splits;
    static std::once_flag once;
    std::call_once(once, [] {
        for (int u = 1; u <= 10; ++u)
            splits[u] = split_of(dealer_paths(u));
    });
    return splits[up];
}

// Results 0-4 stand on 17-21; what a hand standing on a total gains against the dealer's
// results, per unit staked: index 0 for 16 or less, 1-5 for 17-21.
constexpr int kStandTotals = 6;
int stand_index(int total) {
    return std::max(0, total - 16);
}

// What a hand standing on a total gains against a dealer total (0 when the dealer busts).
constexpr double gain_against(int total, int dealer) {
    if (dealer == 0 || dealer < total)
        return total == 21 ? 1.5 : 1;
    return dealer == total ? 0 : -1;
}

// What standing on each total gains (by stand_index) against the dealer's results weighed so:
// a stand wins against a bust and every lower dealer total, pushes on its own, loses to a higher
// one; a 21 wins 3 to 2.
constexpr std::array<double, kStandTotals>
stands_against(const std::array<double, kDealerResults>& result) {
    // below[r]: the weight of the dealer's totals 17 to 16 + r.
    std::array<double, kDealerResults> below{};
    for (std::size_t r = 1; r < kDealerResults; ++r)
        below[r] = below[r - 1] + result[r - 1];
    const double bust = result[kDealerBust];
    const double stood = below[kDealerBust];
    std::array<double, kStandTotals> s{};
    s[0] = bust - stood;
    for (std::size_t i = 1; i + 1 < kStandTotals; ++i)
        s[i] = bust + below[i - 1] - (stood - below[i]);
    s[kStandTotals - 1] = 1.5 * (bust + below[kDealerBust - 1]);
    return s;
}

// The sums above agree with gain_against for each of the dealer's results.
static_assert([] {
    for (int r = 0; r < kDealerResults; ++r) {
        std::array<double, kDealerResults> one{};
        one[static_cast<std::size_t>(r)] = 1;
        const auto s = stands_against(one);
        for (int i = 0; i < kStandTotals; ++i)
            if (s[static_cast<std::size_t>(i)] !=
                gain_against(16 + i, r == kDealerBust ? 0 : 17 + r))
                return false;
    }
    return true;
}());

// 1 / n for every deck size.
const std::array<double, kCardCount + 1> kReciprocal = [] {
    std::array<double, kCardCount + 1> r{};
    for (int n = 1; n <= kCardCount; ++n)
        r[static_cast<std::size_t>(n)] = 1.0 / n;
    return r;
}();

// A hand's result: bust, or standing on a total with its stake; no_draw: hand one stood on two
// cards making 21, so the dealer keeps his two cards.
struct Result {
    bool busted = false;
    int total = 0;
    int stake = 1;
    bool no_draw = false;
};

Result stood(const Hand& h, int stake, bool no_draw) {
    return {false, h.final_total(), stake, no_draw};
}
Result bust(int stake) {
    return {true, 0, stake, false};
}

// Hand two's states once its first two cards are played: hard 2-20 and soft 2-10 (low count);
// a soft hand of 12 or more plays as the hard one. Two more places hold a 21 and a bust.
constexpr int kHardStates = 19;
constexpr int kSoftBase = kHardStates - 2; // soft low total s is state kSoftBase + s
constexpr int kHandStates = kHardStates + 9;
constexpr int kTwentyOne = kHandStates;
constexpr int kBusted = kHandStates + 1;
constexpr int kNoHard = 21; // an empty range of hard totals starts here
constexpr int kNoSoft = 11; // and of soft ones here

int state_of(const Hand& h) {
    return h.soft && h.low <= 10 ? kSoftBase + h.low : h.low - 2;
}

struct HandStates {
    // Where each state goes with each card value.
    std::array<std::array<std::uint8_t, 11>, kHandStates> next{};
    // The same by card value, then state; and what each place it leads to is: 0 a hard state,
    // 1 a soft one, 2 a 21 or a bust.
    std::array<std::array<std::uint8_t, kHandStates>, 11> by_card{};
    std::array<std::uint8_t, kHandStates + 2> kind{};
    std::array<std::uint8_t, kHandStates> stand_at{}; // stand_index of its total
    std::array<bool, kHandStates> keeps_drawing{};    // standing is beaten while a card is left
    // For the states from hard total h and soft total s up, the lowest hard and soft totals
    // each card value leads to.
    struct Reach {
        std::uint8_t hard = kNoHard;
        std::uint8_t soft = kNoSoft;
        bool twenty_one = false; // some state makes 21
        bool all_bust = true;    // every state busts
        bool busts() const { return all_bust; }
    };
    std::array<std::array<std::array<Reach, 11>, kNoSoft + 1>, kNoHard + 1> reach{};
};

const HandStates kStates = [] {
    HandStates t;
    t.kind[kTwentyOne] = t.kind[kBusted] = 2;
    for (int st = 0; st < kHandStates; ++st) {
        const bool soft = st >= kHardStates;
        const Hand h{soft ? st - kSoftBase : st + 2, soft, false};
        t.stand_at[static_cast<std::size_t>(st)] =
            static_cast<std::uint8_t>(stand_index(h.final_total()));
        t.keeps_drawing[static_cast<std::size_t>(st)] =
            (!h.soft && h.low <= 11) || (h.soft && h.high() <= 16);
        for (int v = 1; v <= 10; ++v) {
            const Hand n = h.plus(v);
            t.next[static_cast<std::size_t>(st)][static_cast<std::size_t>(v)] =
                static_cast<std::uint8_t>(n.busted()   ? kBusted
                                          : n.has_21() ? kTwentyOne
                                                       : state_of(n));
            t.by_card[static_cast<std::size_t>(v)][static_cast<std::size_t>(st)] =
                t.next[static_cast<std::size_t>(st)][static_cast<std::size_t>(v)];
        }
        t.kind[static_cast<std::size_t>(st)] = soft ? 1 : 0;
    }
    for (int hf = 2; hf <= kNoHard; ++hf)
        for (int sf = 2; sf <= kNoSoft; ++sf)
            for (int v = 1; v <= 10; ++v) {
                HandStates::Reach& r =
                    t.reach[static_cast<std::size_t>(hf)][static_cast<std::size_t>(sf)]
                           [static_cast<std::size_t>(v)];
                auto see = [&](int st) {
                    const int n = t.next[static_cast<std::size_t>(st)][static_cast<std::size_t>(v)];
                    r.twenty_one = r.twenty_one || n == kTwentyOne;
                    r.all_bust = r.all_bust && n == kBusted;
                    if (n >= kHandStates)
                        return;
                    if (n >= kHardStates)
                        r.soft = static_cast<std::uint8_t>(std::min<int>(r.soft, n - kSoftBase));
                    else
                        r.hard = static_cast<std::uint8_t>(std::min<int>(r.hard, n + 2));
                };
                for (int h = hf; h < kNoHard; ++h)
                    see(h - 2);
                for (int so = sf; so < kNoSoft; ++so)
                    see(kSoftBase + so);
            }
    return t;
}();

// Every value is an expected gain weighted by the chance that the hole card makes no 21, which
// only the root divides out; so the cards drawn may be taken before the hole card. For the same
// reason a hand's expected result against the dealer is the same whether taken when it ends or
// after every card the other hand draws: the other hand's play, whatever it is, draws cards the
// dealer would have drawn from at random. So hand two is played for itself, from the deck hand one
// leaves, and only hand one's 21 on two cards (the dealer then keeps his two cards) changes its
// game.
class Engine {
  public:
    explicit Engine(int up) : split_(dealer_split(up)), weight_(split_.nodes.size()) {
        for (int v = 1; v <= 10; ++v) {
            blackjack_hole_[v] = completes_21(up, v);
            if (blackjack_hole_[v]) {
                if (hole_21_)
                    throw std::logic_error("two hole card values make 21");
                hole_21_ = v;
            }
        }
        for (int v = 1; v <= 10; ++v)
            if (!blackjack_hole_[v])
                two_card_total_[v] = final_total(hand_totals(std::array<int, 2>{up, v}));
    }

    // Hand two's first two cards from now on, for play that starts on hand one of a split; an
    // engine takes at most kMostStarts of them.
    void start_hand_two(const Hand& h) {
        for (current_ = 0; current_ < starts_.size(); ++current_)
            if (hand_key(starts_[current_]) == hand_key(h))
                return;
        if (starts_.size() == kMostStarts)
            throw std::logic_error("more hand twos than kept");
        starts_.push_back(h);
        auto& steps = two_steps_.emplace_back();
        for (int v = 1; v <= 10; ++v) {
            const Hand next = h.plus(v);
            steps[static_cast<std::size_t>(v)] = {
                static_cast<std::int8_t>(next.busted()   ? kStepBust
                                         : next.has_21() ? kStepTwentyOne
                                                         : state_of(next)),
                static_cast<std::uint8_t>(stand_index(next.final_total()))};
        }
    }
    // Asked to stop: the figures are abandoned.
    std::stop_token stop;
    bool stopped() {
        if (!stopped_ && (++polls_ & 4095u) == 0)
            stopped_ = stop.stop_requested();
        return stopped_;
    }

    static bool can_draw(const Deck& d) { return d.total >= 2; } // the hole card stays in

    // Standing cannot be the best play while a card cannot bust the hand and only leaves it
    // better placed: a hard 11 or less, or (when the dealer draws) a soft 16 or less. The same
    // holds with hand two to come, which gains by seeing more cards first.
    static bool stand_is_beaten(const Deck& d, const Hand& h, bool no_draw) {
        return can_draw(d) && ((!h.soft && h.low <= 11) || (!no_draw && h.soft && h.high() <= 16));
    }

    // Hand one (or the only hand): best play, from the deck d at `at`.
    double play(const Deck& d, std::uint32_t at, const Hand& h) {
        const std::uint64_t key =
            d.key() | (hand_key(h) << 32) | (split() ? hand_key(hand_two()) << 40 : 0);
        if (const double* found = one_memo_.find(key))
            return *found;
        double best = -1e300;
        if (!stand_is_beaten(d, h, false))
            best = stand(d, at, h);
        if (can_draw(d)) {
            best = std::max(best, hit(d, at, h));
            if (h.two_cards)
                best = std::max(best, double_down(d, at, h));
        }
        one_memo_.insert(key, best);
        return best;
    }

    double stand(const Deck& d, std::uint32_t at, const Hand& h) {
        return after(d, at, stood(h, 1, h.two_cards && h.soft && h.low == 11));
    }

    // The mean of value(v, rest) over the next card v the deck gives, rest the deck without it.
    template <class Value> static double over_next_card(const Deck& d, Value value) {
        double sum = 0;
        for (int v = 1; v <= 10; ++v)
            if (d.count(v))
                sum += d.count(v) * value(v, d.without(v));
        return sum * kReciprocal[static_cast<std::size_t>(d.total)];
    }
    double hit(const Deck& d, std::uint32_t at, const Hand& h) {
        // Hand one goes on from the decks one card down: their records are read ahead.
        for (std::uint32_t c : decks_[at].kids)
            if (c != kUnknown) {
                __builtin_prefetch(&decks_[c]);
                __builtin_prefetch(&figures_[c]);
                __builtin_prefetch(&starts_of_[c]);
            }
        return over_next_card(d, [&](int v, const Deck& rest) {
            const Hand next = h.plus(v);
            if (next.busted())
                return after_bust(d, rest, at, v, 1);
            const std::uint32_t c = child_of(at, d, v);
            if (next.has_21())
                return after(rest, c, stood(next, 1, false));
            return play(rest, c, next);
        });
    }

    double double_down(const Deck& d, std::uint32_t at, const Hand& h) {
        return over_next_card(d, [&](int v, const Deck& rest) {
            const Hand next = h.plus(v);
            if (next.busted())
                return after_bust(d, rest, at, v, 2);
            return after(rest, child_of(at, d, v), stood(next, 2, false));
        });
    }

    // after() of a hand one that busts on a v from the deck d at `at`, leaving `rest`: without a
    // hand two the dealer's figures are not needed.
    double after_bust(const Deck& d, const Deck& rest, std::uint32_t at, int v, int stake) {
        if (!split())
            return looking_ahead_ ? 0 : -stake * no_21(rest);
        return after(rest, child_of(at, d, v), bust(stake));
    }

    // Hand one's result on the deck d at `at` and, after a split, hand two played from it.
    double after(const Deck& d, std::uint32_t at, const Result& one) {
        if (looking_ahead_) {
            if (split() && !one.no_draw) {
                // Hand one ends on the same deck by many ways: it is noted, and its wants passed
                // on, once for each hand two.
                const auto bit = static_cast<std::uint16_t>(1u << current_);
                Starts& e = starts_of_[at];
                if (e.starts & bit)
                    return 0;
                if (!e.starts)
                    ends_.emplace_back(d.key(), at);
                e.starts |= bit;
                if (can_draw(d))
                    for (int v = 1; v <= 10; ++v) {
                        const int st = two_steps_[current_][static_cast<std::size_t>(v)].state;
                        if (d.count(v) && st >= 0)
                            want(child_of(at, d, v), d, v, st);
                    }
            }
            return 0;
        }
        if (one.no_draw)
            return settle(d, one) + (split() ? play_two(d, hand_two(), true) : 0);
        if (!split())
            return settle_at(at, d, one);
        return settle_at(at, d, one) + start_two(d, at);
    }

    // play_two() of hand two's first two cards, for a hand one that lets the dealer draw: worked
    // out while looking ahead for every hand two that ends hand one on this deck.
    double start_two(const Deck& d, std::uint32_t at) {
        const Starts& e = starts_of_[at];
        const auto bit = static_cast<std::uint16_t>(1u << current_);
        if (e.starts & bit)
            return start_values_[e.start_at + static_cast<std::uint32_t>(
                                                  std::popcount(unsigned{e.starts} & (bit - 1u)))];
        std::array<double, kMostStarts> one;
        starts_from(d, at, bit, one.data());
        return one[0];
    }

    // The deck one card of value v down from the deck at `at`, looked up once.
    std::uint32_t child_of(std::uint32_t at, const Deck& d, int v) {
        if (const std::uint32_t c = decks_[at].kids[static_cast<std::size_t>(v - 1)]; c != kUnknown)
            return c;
        return new_child(at, d, v);
    }
    [[gnu::noinline]] std::uint32_t new_child(std::uint32_t at, const Deck& d, int v) {
        const std::uint32_t c = entry_of(d.without(v));
        decks_[at].kids[static_cast<std::size_t>(v - 1)] = c;
        return c;
    }

    // settle() for a deck with its place known and a hand one that lets the dealer draw.
    double settle_at(std::uint32_t at, const Deck& d, const Result& r) {
        if (r.busted)
            return -r.stake * no_21(d);
        return r.stake * stands(at)[stand_index(r.total)];
    }

    // play_two() of hand two's first two cards from the deck d at `at`, for a hand one that lets
    // the dealer draw, for each hand two in the set `starts` in order: the decks one card down are
    // read once for all of them.
    void starts_from(const Deck& d, std::uint32_t at, unsigned starts, double* out) {
        std::array<std::size_t, kMostStarts> which{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < starts_.size(); ++i)
            if (starts & (1u << i))
                which[count++] = i;
        std::array<double, kMostStarts> hit{};
        std::array<double, kMostStarts> doubled{};
        const bool draw = can_draw(d);
        if (draw) {
            fetch_kids(at);
            for (int v = 1; v <= 10; ++v) {
                if (!d.count(v))
                    continue;
                const double n = d.count(v);
                std::uint32_t c = kUnknown;
                for (std::size_t k = 0; k < count; ++k) {
                    const StartStep step = two_steps_[which[k]][static_cast<std::size_t>(v)];
                    if (step.state == kStepBust) {
                        const double lost = no_21(d.without(v));
                        hit[k] -= n * lost;
                        doubled[k] -= n * (2 * lost);
                        continue;
                    }
                    if (c == kUnknown)
                        c = child_of(at, d, v);
                    const double stand = stands(c)[step.stand];
                    doubled[k] += n * (2 * stand);
                    if (step.state == kStepTwentyOne) {
                        hit[k] += n * stand;
                    } else {
                        const int st = step.state;
                        if (st >= kHardStates)
                            extend_if_short(d, v, c, kNoHard, st - kSoftBase);
                        else
                            extend_if_short(d, v, c, st + 2, kNoSoft);
                        hit[k] += n * value_of(c, st);
                    }
                }
            }
        }
        const double per_card = kReciprocal[static_cast<std::size_t>(d.total)];
        for (std::size_t k = 0; k < count; ++k) {
            const Hand& h = starts_[which[k]];
            double best = -1e300;
            if (!stand_is_beaten(d, h, false))
                best = stands(at)[stand_index(h.final_total())];
            if (draw) {
                best = std::max(best, hit[k] * per_card);
                if (h.two_cards)
                    best = std::max(best, doubled[k] * per_card);
            }
            out[k] = best;
        }
    }

    // extend() of the deck d without a v, at `at`, when it lacks some of the states.
    void extend_if_short(const Deck& d, int v, std::uint32_t at, int hard, int soft) {
        if (hard < figures_[at].hard_from || soft < figures_[at].soft_from)
            extend(d.without(v), at, hard, soft);
    }

    // Starts reading the record of the deck at `at`, for a loop over decks that gets to it kAhead
    // decks later.
    static constexpr std::size_t kAhead = 8;
    void fetch_record(std::uint32_t at) const {
        __builtin_prefetch(&decks_[at]);
        __builtin_prefetch(&figures_[at]);
        __builtin_prefetch(&wants_[at]);
        __builtin_prefetch(&starts_of_[at]);
    }

    // Starts reading where the figures of the decks one card down from the deck at `at` are,
    // and then the figures, so that the reads overlap instead of waiting one for another.
    void fetch_kids(std::uint32_t at) const {
        const DeckEntry& e = decks_[at];
        for (std::uint32_t c : e.kids)
            if (c != kUnknown)
                __builtin_prefetch(&figures_[c]);
        for (std::uint32_t c : e.kids)
            if (c != kUnknown)
                if (const double* block = figures_[c].block) {
                    __builtin_prefetch(block);
                    __builtin_prefetch(block + 8);
                }
    }

    // Runs `play` once to see which decks and states hand two will be asked for, then works
    // them out deck by deck, each once, the fewest cards first; then `play` runs again for its
    // figures.
    template <class Play> void look_ahead(Play&& play) {
        looking_ahead_ = true;
        play();
        looking_ahead_ = false;
        one_memo_ = FlatMap<std::uint64_t, double>();
        // Every deck's wanted states are known once the decks with more cards have passed them on.
        for (std::size_t level = 0; level < wanted_.size(); ++level)
            for (std::size_t i = 0; i < wanted_[level].size(); ++i) {
                if (i + kAhead < wanted_[level].size())
                    fetch_record(wanted_[level][i + kAhead].second);
                const auto [key, at] = wanted_[level][i];
                const Deck d = Deck::of_key(key);
                if (!can_draw(d))
                    continue;
                const int hard = wants_[at].hard;
                const int lowest = hard < hard_cut(d, at, hard) ? hard : kNoHard;
                const auto& reach =
                    kStates.reach[static_cast<std::size_t>(lowest)][wants_[at].soft];
                for (int v = 1; v <= 10; ++v) {
                    if (!d.count(v))
                        continue;
                    const HandStates::Reach r = reach[static_cast<std::size_t>(v)];
                    if (!r.busts())
                        want_from(child_of(at, d, v), d, v, r.hard, r.soft);
                }
            }
        children_done_ = true;
        for (std::size_t level = wanted_.size(); level-- > 0;) {
            const auto& decks = wanted_[level];
            for (std::size_t i = 0; i < decks.size(); ++i) {
                if (i + kAhead < decks.size())
                    fetch_record(decks[i + kAhead].second);
                const auto [key, at] = decks[i];
                extend(Deck::of_key(key), at, wants_[at].hard, wants_[at].soft);
            }
        }
        children_done_ = false;
        wanted_.clear();
        // Hand two's first play from every deck hand one ends on, for every hand two at once.
        for (std::size_t i = 0; i < ends_.size(); ++i) {
            if (i + kAhead < ends_.size())
                fetch_record(ends_[i + kAhead].second);
            const auto [key, at] = ends_[i];
            const unsigned starts = starts_of_[at].starts;
            std::array<double, kMostStarts> values;
            starts_from(Deck::of_key(key), at, starts, values.data());
            starts_of_[at].start_at = static_cast<std::uint32_t>(start_values_.size());
            start_values_.insert(start_values_.end(), values.begin(),
                                 values.begin() + std::popcount(starts));
        }
        ends_.clear();
    }

    // Hand two's state st wanted from the deck at `at`: `parent` without a v.
    void want(std::uint32_t at, const Deck& parent, int v, int st) {
        if (st >= kHardStates)
            want_from(at, parent, v, kNoHard, st - kSoftBase);
        else
            want_from(at, parent, v, st + 2, kNoSoft);
    }

    void want_from(std::uint32_t at, const Deck& parent, int v, int hard, int soft) {
        Wants& w = wants_[at];
        w.hard = static_cast<std::uint8_t>(std::min<int>(w.hard, hard));
        w.soft = static_cast<std::uint8_t>(std::min<int>(w.soft, soft));
        if (!w.wanted)
            add_wanted(at, parent, v);
    }
    [[gnu::noinline]] void add_wanted(std::uint32_t at, const Deck& parent, int v) {
        wants_[at].wanted = true;
        const auto level = static_cast<std::size_t>(root.total - parent.total + 1);
        if (wanted_.size() <= level)
            wanted_.resize(level + 1);
        wanted_[level].emplace_back(parent.key() - Deck::unit(v), at);
    }

    // Hand two: best play, for itself.
    double play_two(const Deck& d, const Hand& h, bool no_draw) {
        const std::uint64_t key =
            d.key() | (hand_key(h) << 32) | (static_cast<std::uint64_t>(no_draw) << 39);
        if (const double* found = two_memo_.find(key))
            return *found;
        if (stopped())
            return 0;
        double best = -1e300;
        if (!stand_is_beaten(d, h, no_draw))
            best = stand_two(d, h, no_draw);
        if (can_draw(d)) {
            best = std::max(best, hit_two(d, h, no_draw));
            if (h.two_cards)
                best = std::max(best, double_two(d, h, no_draw));
        }
        two_memo_.insert(key, best);
        return best;
    }

    double stand_two(const Deck& d, const Hand& h, bool no_draw) {
        return settle(d, stood(h, 1, no_draw));
    }

    double hit_two(const Deck& d, const Hand& h, bool no_draw) {
        return over_next_card(d, [&](int v, const Deck& rest) {
            const Hand next = h.plus(v);
            if (next.busted())
                return settle(rest, bust(1));
            if (next.has_21())
                return settle(rest, stood(next, 1, no_draw));
            if (no_draw)
                return play_two(rest, next, true);
            const int st = state_of(next);
            const std::uint32_t at = entry_of(rest);
            if (st >= kHardStates)
                extend(rest, at, kNoHard, st - kSoftBase);
            else
                extend(rest, at, st + 2, kNoSoft);
            return value_of(at, st);
        });
    }

    // Hand two's best play from this deck for every state from hard total `hard` and soft total
    // `soft` up, kept with the deck's dealer figures; the states it has already stay as they are.
    void extend(const Deck& d, std::uint32_t at, int hard, int soft) {
        const int had_hard = figures_[at].hard_from;
        const int had_soft = figures_[at].soft_from;
        hard = std::min(hard, had_hard);
        soft = std::min(soft, had_soft);
        if (hard == had_hard && soft == had_soft)
            return;
        const bool draw = can_draw(d);
        // The new hard states that may gain by a card: from `hard` up to `live`; those above
        // stand. The lowest new states decide which cards lead somewhere.
        const int live = draw ? std::min(had_hard, hard_cut(d, at, hard)) : hard;
        const int lowest_hard = hard < live ? hard : kNoHard;
        const int lowest_soft = soft < had_soft ? soft : kNoSoft;
        const auto& reach = kStates.reach[static_cast<std::size_t>(lowest_hard)]
                                         [static_cast<std::size_t>(lowest_soft)];
        // The new states that may draw: hard ones, then soft ones.
        const int ranges[2][2] = {{hard - 2, live - 2}, {kSoftBase + soft, kSoftBase + had_soft}};
        std::array<double, kHandStates> hit;
        for (const auto& range : ranges)
            std::fill(hit.begin() + range[0], hit.begin() + std::max(range[0], range[1]), 0.0);
        if (draw && !stopped()) {
            fetch_kids(at);
            for (int v = 1; v <= 10; ++v) {
                if (!d.count(v))
                    continue;
                const double n = d.count(v);
                const HandStates::Reach r = reach[static_cast<std::size_t>(v)];
                if (r.busts()) {
                    // Every state busts with this card.
                    const double lost = -n * no_21(d.without(v));
                    for (const auto& range : ranges)
                        for (int st = range[0]; st < range[1]; ++st)
                            hit[static_cast<std::size_t>(st)] += lost;
                    continue;
                }
                const std::uint32_t c = child_of(at, d, v);
                // Looking ahead works the decks out deepest first: the children are done.
                if (!children_done_)
                    extend(d.without(v), c, r.hard, r.soft);
                const Figures& ce = figures_[c];
                const double* from = ce.block;
                // Where a place of each kind sits in the block: a 21 and a bust by the dealer's.
                const int at_kind[3] = {hard_offset(ce), soft_offset(ce),
                                        kStandTotals - 1 - kHandStates};
                const auto& to = kStates.by_card[static_cast<std::size_t>(v)];
                for (const auto& range : ranges)
                    for (int st = range[0]; st < range[1]; ++st) {
                        const int next = to[static_cast<std::size_t>(st)];
                        hit[static_cast<std::size_t>(st)] +=
                            n * from[next + at_kind[kStates.kind[static_cast<std::size_t>(next)]]];
                    }
            }
        }
        const double per_card = kReciprocal[static_cast<std::size_t>(d.total)];
        Figures& e = figures_[at];
        // A new block for the wider range, with the states it had moved over.
        const double* old = e.block;
        const int old_hard_at = hard_offset(e);
        const int old_soft_at = soft_offset(e);
        e.hard_from = static_cast<std::uint8_t>(hard);
        e.soft_from = static_cast<std::uint8_t>(soft);
        double* block = arena_.take(
            static_cast<std::size_t>(kDealerFigures + (kNoHard - hard) + (kNoSoft - soft)));
        std::copy(old, old + kDealerFigures, block);
        const int hard_at = hard_offset(e);
        const int soft_at = soft_offset(e);
        for (int st = had_hard - 2; st < kHardStates; ++st)
            block[st + hard_at] = old[st + old_hard_at];
        for (int st = kSoftBase + had_soft; st < kHandStates; ++st)
            block[st + soft_at] = old[st + old_soft_at];
        e.block = block;
        for (const auto& range : ranges)
            for (int st = range[0]; st < range[1]; ++st) {
                const auto i = static_cast<std::size_t>(st);
                double best = -1e300;
                if (!draw || !kStates.keeps_drawing[i])
                    best = block[kStates.stand_at[i]];
                if (draw)
                    best = std::max(best, hit[i] * per_card);
                block[st < kHardStates ? st + hard_at : st + soft_at] = best;
            }
        for (int st = live - 2; st < had_hard - 2; ++st)
            block[st + hard_at] = block[kStates.stand_at[static_cast<std::size_t>(st)]];
    }

    // The lowest hard total from `from` up at which hand two's hit cannot beat standing, as
    // standing beats the most a card could give: a bust loses, and any hand it keeps gains at most
    // a 21's 3 to 2 against a dealer without 21. 21 when there is none. Hitting gains less still
    // from any higher total, so every total from there up stands.
    int hard_cut(const Deck& d, std::uint32_t at, int from) {
        std::uint8_t& cut = figures_[at].cut;
        if (!cut)
            cut = static_cast<std::uint8_t>(lowest_cut(d, at));
        return std::max<int>(from, cut);
    }
    // The same from 12, below which no card busts.
    int lowest_cut(const Deck& d, std::uint32_t at) const {
        const int bad = hole_21_ ? d.count(hole_21_) : 0;
        // kept[v]: n_u times the chance of no dealer 21 once a u is gone, summed over u up to v.
        // Taking the hole card's 21-making value leaves one more card that makes no 21.
        std::array<double, 11> kept{};
        const double per_rest =
            d.total > 1 ? kReciprocal[static_cast<std::size_t>(d.total - 1)] : 0;
        const double no_21_after = (d.total - 1 - bad) * per_rest;
        int cards = 0;
        for (int v = 1; v <= 10; ++v) {
            cards += d.count(v);
            kept[static_cast<std::size_t>(v)] = cards * no_21_after;
        }
        if (hole_21_)
            for (int v = hole_21_; v <= 10; ++v)
                kept[static_cast<std::size_t>(v)] += bad * per_rest;
        const double per_card = kReciprocal[static_cast<std::size_t>(d.total)];
        const double* stand = stands(at);
        for (int t = 12; t <= 20; ++t) {
            const double keeps = kept[static_cast<std::size_t>(21 - t)];
            const double most = (1.5 * keeps - (kept[10] - keeps)) * per_card;
            // A margin over rounding: the cut must never drop a hit that could be best.
            if (stand[stand_index(t)] >= most + 1e-9)
                return t;
        }
        return kNoHard;
    }

    double double_two(const Deck& d, const Hand& h, bool no_draw) {
        return over_next_card(d, [&](int v, const Deck& rest) {
            const Hand next = h.plus(v);
            return settle(rest, next.busted() ? bust(2) : stood(next, 2, no_draw));
        });
    }

    // What one hand's result gains against the dealer playing from this deck (or keeping his
    // two cards).
    double settle(const Deck& d, const Result& r) {
        if (r.busted)
            return -r.stake * no_21(d);
        if (r.no_draw) {
            double sum = 0;
            for (int v = 1; v <= 10; ++v)
                if (!blackjack_hole_[v])
                    sum += d.count(v) * gain_against(r.total, two_card_total_[v]);
            return r.stake * sum * kReciprocal[static_cast<std::size_t>(d.total)];
        }
        return r.stake * dealer(d)[static_cast<std::size_t>(stand_index(r.total))];
    }

    double no_21(const Deck& d) const {
        const int bad = hole_21_ ? d.count(hole_21_) : 0;
        return (d.total - bad) * kReciprocal[static_cast<std::size_t>(d.total)];
    }

    using Stands = std::array<double, kStandTotals>;

    // What standing on each total gains against the dealer playing from this deck.
    // The deck the advice starts from.
    Deck root;

    const double* dealer(const Deck& d) { return stands(entry_of(d)); }

    // The deck's place among those with dealer figures, made when it has none.
    std::uint32_t entry_of(const Deck& d) {
        if (const std::uint32_t* found = index_of(d).find(d.key()))
            return *found;
        return new_entry(d);
    }
    [[gnu::noinline]] std::uint32_t new_entry(const Deck& d) {
        const std::uint32_t low =
            (d.key() >> (3 * (10 - kFreeFrom))) & ((std::uint32_t{1} << (3 * (kFreeFrom - 1))) - 1);
        int frees = 0;
        for (int v = kFreeFrom; v <= 10; ++v)
            frees += d.count(v);
        const std::uint32_t key = low | static_cast<std::uint32_t>(frees) << (3 * (kFreeFrom - 1));
        const double* const* combined = combination_index_.find(key);
        if (!combined) {
            const double* const* part = part_index_.find(low);
            if (!part)
                part = &part_index_.insert(low, parts_of(d));
            combined = &combination_index_.insert(key, combinations_of(*part, d.total));
        }
        return add_deck(d, stands_of(d, *combined));
    }

  private:
    // Where hand two's first two cards go with each card value: a state, or a bust or a 21; and
    // the stand_index of the total.
    static constexpr int kStepBust = -1;
    static constexpr int kStepTwentyOne = -2;
    struct StartStep {
        std::int8_t state = kStepBust;
        std::uint8_t stand = 0;
    };
    // The hand twos so far, and where each one's first two cards go with each card value.
    static constexpr std::size_t kMostStarts = 10;
    std::vector<Hand> starts_;
    std::vector<std::array<StartStep, 11>> two_steps_;
    std::size_t current_ = 0; // the place of the latest start_hand_two() among them
    // Whether hand one is played with a hand two to come, and that hand two's first two cards.
    bool split() const { return !starts_.empty(); }
    const Hand& hand_two() const { return starts_[current_]; }
    // The decks hand one ends on while looking ahead, and hand two's first play from them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ends_;
    std::vector<double> start_values_;

    // A deck's dealer figures, and hand two's best play from it for the states worked out so
    // far: hard totals from hard_from and soft ones from soft_from up to the highest; then what
    // a 21 and a bust gain.
    static constexpr std::uint32_t kUnknown = ~std::uint32_t{0};
    // A deck's figures: what standing on each total gains (by stand_index), then what a bust
    // loses, then hand two's best play for the hard states from hard_from up and the soft ones
    // from soft_from up.
    static constexpr int kDealerFigures = kStandTotals + 1;
    // Each deck's record is in four parts, each kept densely by the deck's place: its links; its
    // figures; what looking ahead asks of it; and the hand twos hand one leaves it to. Most reads
    // of a deck want only one part, and the small parts pack many decks to a cache line.
    struct alignas(64) DeckEntry {
        std::array<std::uint32_t, 10> kids = filled(kUnknown); // the decks one card down
    };
    static_assert(sizeof(DeckEntry) == 64, "a deck's links are one cache line");
    struct Starts {
        // The hand twos (by place in starts_) that hand one leaves this deck to, and where their
        // first play from it is kept in start_values_, in their order.
        std::uint32_t start_at = 0;
        std::uint16_t starts = 0;
        std::uint16_t unused = 0;
    };
    static_assert(sizeof(Starts) == 8);
    struct Figures {
        double* block = nullptr;
        // Hand two's states worked out so far.
        std::uint8_t hard_from = kNoHard;
        std::uint8_t soft_from = kNoSoft;
        std::uint8_t cut = 0; // hard_cut() from 12, once known
    };
    static_assert(sizeof(Figures) == 16);
    struct Wants {
        // The states hand two is asked for from this deck.
        std::uint8_t hard = kNoHard;
        std::uint8_t soft = kNoSoft;
        bool wanted = false;
        std::uint8_t unused = 0;
    };
    static_assert(sizeof(Wants) == 4);
    static std::array<std::uint32_t, 10> filled(std::uint32_t x) {
        std::array<std::uint32_t, 10> a;
        a.fill(x);
        return a;
    }

    // Where a hard and a soft state's figures sit in the deck's block.
    static int hard_offset(const Figures& e) { return kDealerFigures + 2 - e.hard_from; }
    static int soft_offset(const Figures& e) {
        return kDealerFigures + (kNoHard - e.hard_from) - kSoftBase - e.soft_from;
    }

    const double* stands(std::uint32_t at) const { return figures_[at].block; }
    // Hand two's figure for a state the deck has worked out.
    double value_of(std::uint32_t at, int st) const {
        const Figures& e = figures_[at];
        return e.block[st < kHardStates ? st + hard_offset(e) : st + soft_offset(e)];
    }

    std::uint32_t add_deck(const Deck& d, const Stands& stands) {
        const auto at = static_cast<std::uint32_t>(decks_.size());
        decks_.emplace_back();
        wants_.emplace_back();
        starts_of_.emplace_back();
        Figures& e = figures_.emplace_back();
        e.block = arena_.take(kDealerFigures);
        std::copy(stands.begin(), stands.end(), e.block);
        e.block[kStandTotals] = -no_21(d);
        index_of(d).insert(d.key(), at);
        return at;
    }

    using Falling = std::array<double, falling_place(10, kMaxOfAValue) + 1>;

    // The sum of weight[at[i]] * value[i] for i in [begin, end), in two sums side by side for
    // speed.
    static double weighted_sum(const double* weight, const std::uint16_t* at, const double* value,
                               std::size_t begin, std::size_t end) {
        double a = 0;
        double b = 0;
        std::size_t i = begin;
        for (; i + 1 < end; i += 2) {
            a += weight[at[i]] * value[i];
            b += weight[at[i + 1]] * value[i + 1];
        }
        if (i < end)
            a += weight[at[i]] * value[i];
        return a + b;
    }

    // falling: n(n-1)...(n-m+1) for the m cards of a value, by falling_place.
    static Falling falling_of(const Deck& d) {
        Falling falling{};
        falling[0] = 1;
        for (int v = 1; v <= 10; ++v) {
            double f = 1;
            falling[static_cast<std::size_t>(falling_place(v, 0))] = 1;
            for (int m = 1; m <= kMaxOfAValue; ++m) {
                f *= std::max(0, d.count(v) - m + 1);
                falling[static_cast<std::size_t>(falling_place(v, m))] = f;
            }
        }
        return falling;
    }

    // The parts' sums of the paths' weights by their low cards (their orders times the ways
    // those can be drawn), for the decks with the low cards of this one.
    const double* parts_of(const Deck& d) {
        const Falling falling = falling_of(d);
        weight_[0] = 1;
        for (std::size_t i = 1; i < split_.nodes.size(); ++i)
            weight_[i] = weight_[split_.nodes[i].parent] * falling[split_.nodes[i].place];
        double* out = sums_.take(split_.part_cards.size());
        const std::uint16_t* node = split_.end_node.data();
        const double* orders = split_.end_orders.data();
        for (std::size_t p = 0; p + 1 < split_.part_begin.size(); ++p)
            out[p] = weighted_sum(weight_.data(), node, orders, split_.part_begin[p],
                                  split_.part_begin[p + 1]);
        return out;
    }

    // The combinations' sums of the parts for the decks with these low cards and this many cards
    // in all: each part over the ways its number of cards can be drawn from the whole deck.
    const double* combinations_of(const double* parts, int total) {
        // per_order: 1 / n(n-1)...(n-k+1) for k cards of the whole deck, 0 for more than it has.
        std::array<double, kMaxDealerCards> per_order{};
        per_order[0] = 1;
        for (int k = 1; k < kMaxDealerCards && total - k + 1 > 0; ++k)
            per_order[static_cast<std::size_t>(k)] =
                per_order[static_cast<std::size_t>(k - 1)] *
                kReciprocal[static_cast<std::size_t>(total - k + 1)];
        double* out = sums_.take(split_.combination_free.size());
        std::fill_n(out, split_.combination_free.size(), 0.0);
        for (std::size_t p = 0; p < split_.part_cards.size(); ++p)
            out[split_.part_combination[p]] += parts[p] * per_order[split_.part_cards[p]];
        return out;
    }

    // What standing on each total gains against the dealer playing from this deck, from the
    // combinations for its low cards and number of cards, each weighed by the ways its free cards
    // can be drawn.
    Stands stands_of(const Deck& d, const double* combinations) const {
        // n(n-1)...(n-m+1) for m cards of each free value, by free_place; place 0 holds 1.
        std::array<double, 1 + (11 - kFreeFrom) * kMaxOfAValue> fall;
        static_assert(kMaxOfAValue == 4);
        fall[0] = 1;
        for (std::size_t i = 0; i < 11 - kFreeFrom; ++i) {
            const int n = d.count(kFreeFrom + static_cast<int>(i));
            const double one = n;
            const double two = one * std::max(0, n - 1);
            const double three = two * std::max(0, n - 2);
            double* at = &fall[free_place(i, 1)];
            at[0] = one;
            at[1] = two;
            at[2] = three;
            at[3] = three * std::max(0, n - 3);
        }
        std::array<double, kMaxFrees> free;
        const auto weigh = [&]<std::size_t... K>(std::index_sequence<K...>) {
            for (std::size_t f = 0; f < split_.free_places.size(); ++f)
                free[f] = (fall[split_.free_places[f][K]] * ...);
        };
        weigh(std::make_index_sequence<kFreeKinds>());
        std::array<double, kDealerResults> result{};
        for (std::size_t r = 0; r < kDealerResults; ++r)
            result[r] = weighted_sum(free.data(), split_.combination_free.data(), combinations,
                                     split_.result_begin[r], split_.result_begin[r + 1]);
        return stands_against(result);
    }

    static std::uint64_t hand_key(const Hand& h) {
        return static_cast<std::uint64_t>(h.low) | (static_cast<std::uint64_t>(h.soft) << 5) |
               (static_cast<std::uint64_t>(h.two_cards) << 6);
    }

    const DealerSplit& split_;
    std::vector<double> weight_;
    bool stopped_ = false;
    unsigned polls_ = 0;
    std::array<bool, 11> blackjack_hole_{};
    int hole_21_ = 0; // the one hole card value that makes 21 with the up card, 0 for none
    std::array<int, 11> two_card_total_{};
    FlatMap<std::uint64_t, double> one_memo_;
    FlatMap<std::uint64_t, double> two_memo_;
    Chunked<DeckEntry> decks_;
    Chunked<Figures> figures_;
    Chunked<Wants> wants_;
    Chunked<Starts> starts_of_;
    DoubleArena arena_;
    bool looking_ahead_ = false;
    bool children_done_ = false;
    // The decks wanted, by cards gone: their keys and places.
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> wanted_;

    // The decks' places by their cards, one index for each number of cards: the decks one card
    // down from those at hand are all in one small index.
    std::array<FlatMap<std::uint32_t, std::uint32_t>, kCardCount + 1> deck_index_;
    FlatMap<std::uint32_t, std::uint32_t>& index_of(const Deck& d) {
        return deck_index_[static_cast<std::size_t>(d.total)];
    }
    // The sums for the dealer's figures: the parts of each deck's low cards, by those cards (the
    // deck's key without its free cards), and the combinations of its low cards and number of
    // free cards, by those.
    DoubleArena sums_;
    FlatMap<std::uint32_t, const double*> part_index_;
    FlatMap<std::uint32_t, const double*> combination_index_;
};

// The deck without every card seen; nothing when a code is bad or seen twice.
std::optional<Deck> deck_without(std::initializer_list<std::span<const int>> seen) {
    std::array<bool, kCardCount> out{};
    Deck d;
    for (int v = 1; v <= 10; ++v)
        d.n[static_cast<std::size_t>(v - 1)] = v == 10 ? 16 : 4;
    d.total = kCardCount;
    for (auto cards : seen)
        for (int c : cards) {
            if (!is_card_code(c) || out[static_cast<std::size_t>(c)])
                return std::nullopt;
            out[static_cast<std::size_t>(c)] = true;
            --d.n[static_cast<std::size_t>(card_value(c) - 1)];
            --d.total;
        }
    d.pack();
    return d;
}

std::vector<int> values_of(std::span<const int> codes) {
    std::vector<int> v;
    for (int c : codes)
        v.push_back(card_value(c));
    return v;
}

} // namespace

std::optional<Advice> advise(const Situation& s, std::stop_token stop) {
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
    e.root = *root;
    e.stop = stop;
    const double no_21 = e.no_21(*root);
    if (no_21 <= 0)
        return std::nullopt;
    Advice a;
    auto set = [&](Action act, double value) {
        a.gain[static_cast<std::size_t>(act)] = value / no_21;
    };
    const bool draw = Engine::can_draw(*root);
    if (s.split && s.hand_number == 2) {
        // Hand one is done: its result against the dealer, and hand two's own play.
        double one = 0;
        bool no_draw = false;
        if (!s.other_hand.empty()) {
            const Hand h = hand_of_values(values_of(s.other_hand));
            if (!h.busted()) {
                no_draw = h.two_cards && h.high() == 21;
                one = e.settle(*root, stood(h, s.other_doubled ? 2 : 1, no_draw));
            }
        }
        set(Action::Stand, one + e.stand_two(*root, hand, no_draw));
        if (draw) {
            set(Action::Hit, one + e.hit_two(*root, hand, no_draw));
            if (hand.two_cards)
                set(Action::Double, one + e.double_two(*root, hand, no_draw));
        }
    } else {
        if (s.split && s.other_hand.size() >= 2) {
            e.start_hand_two(hand_of_values(values_of(s.other_hand)));
            e.look_ahead([&] {
                const std::uint32_t at = e.entry_of(*root);
                e.stand(*root, at, hand);
                if (draw) {
                    e.hit(*root, at, hand);
                    if (hand.two_cards)
                        e.double_down(*root, at, hand);
                }
            });
        }
        const std::uint32_t at = e.entry_of(*root);
        set(Action::Stand, e.stand(*root, at, hand));
        if (draw) {
            set(Action::Hit, e.hit(*root, at, hand));
            if (hand.two_cards)
                set(Action::Double, e.double_down(*root, at, hand));
        }
    }
    const bool pair = s.hand.size() == 2 && card_rank(s.hand[0]) == card_rank(s.hand[1]);
    if (!s.split && pair && root->total >= 3) {
        // Each hand takes a new second card, hand one first; hand one is then played, then two.
        // One engine keeps every memo for all of them. Taking every hand one for one hand two at
        // a time lets the decks keep hand two's first play for longest.
        const int c = values[0];
        Engine pair_engine(card_value(s.up_card));
        pair_engine.root = *root;
        pair_engine.stop = stop;
        double sum = 0;
        auto play_all = [&] {
            sum = 0;
            for (int x2 = 1; x2 <= 10; ++x2) {
                if (!root->count(x2))
                    continue;
                pair_engine.start_hand_two(hand_of_values(std::array<int, 2>{c, x2}));
                double part = 0;
                for (int x1 = 1; x1 <= 10; ++x1) {
                    const Deck d1 = root->without(x1);
                    if (!root->count(x1) || !d1.count(x2))
                        continue;
                    const Deck d = d1.without(x2);
                    part += root->count(x1) * d1.count(x2) *
                            pair_engine.play(d, pair_engine.entry_of(d),
                                             hand_of_values(std::array<int, 2>{c, x1}));
                }
                sum += part;
            }
        };
        pair_engine.look_ahead(play_all);
        play_all();
        set(Action::Split, sum / (static_cast<double>(root->total) * (root->total - 1)));
        if (pair_engine.stopped() || stop.stop_requested())
            return std::nullopt;
    }
    for (int act = 0; act < kActionCount; ++act)
        if (a.gain[static_cast<std::size_t>(act)] &&
            *a.gain[static_cast<std::size_t>(act)] > a.of(a.best))
            a.best = static_cast<Action>(act);
    if (stop.stop_requested())
        return std::nullopt;
    return a;
}

std::optional<InsuranceAdvice> advise_insurance(std::span<const int> hand, int up_card,
                                                std::span<const int> dead) {
    const int up_code[1] = {up_card};
    const auto root = deck_without({hand, dead, up_code});
    if (!root || root->total == 0 || card_value(up_card) != 1)
        return std::nullopt;
    InsuranceAdvice a;
    a.blackjack_chance = static_cast<double>(root->count(10)) / root->total;
    // Half a wager bought: twice that back on a blackjack, the half lost otherwise.
    a.gain = 0.5 * (2 * a.blackjack_chance - 1);
    a.take = a.gain > 0;
    return a;
}

} // namespace jkv::blackjack
