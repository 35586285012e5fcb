#include "odds/odds_tool.h"

#include "odds/true_return.h"
#include "poker/machine_return.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace jkv::odds {

namespace {

constexpr std::array<const char*, 9> kPayNames{"RF", "SF", "4K", "FH", "FL",
                                               "ST", "3K", "2P", "JB"};
constexpr std::array<const char*, poker::kHandKinds> kHandNames{
    "royal flush", "straight flush",  "four of a kind", "full house",      "flush",
    "straight",    "three of a kind", "two pair",       "jacks or better", "no win"};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string percent(double share) {
    return fixed(share * 100, 4) + " %";
}

// "12,345" for a whole number.
std::string grouped(long long n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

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
        if (b.highest != b.lowest)
            out << " to " << percent(b.highest);
        out << "  (" << b.covered << (b.covered == 1 ? " number" : " numbers") << ", " << b.bets
            << (b.bets == 1 ? " bet" : " bets") << ")\n";
    }
}

void print_baccarat(std::ostream& out) {
    const BaccaratOdds b = baccarat_odds();
    out << "Baccarat (one full deck each coup)\n"
        << "  banker wins " << percent(b.chance(b.banker)) << ", player wins "
        << percent(b.chance(b.player)) << ", tie " << percent(b.chance(b.tie)) << "\n"
        << "  BANKER  pays 0.95 to 1   return " << percent(b.banker_return) << "\n"
        << "  PLAYER  pays 1 to 1      return " << percent(b.player_return) << "\n"
        << "  TIE     pays 9 to 1      return " << percent(b.tie_return) << "\n"
        << "  (a tie loses the PLAYER and BANKER wagers)\n";
}

void print_poker(std::ostream& out, std::ostream* progress, const poker::PayTable& pays,
                 unsigned threads) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool shown = false;
    int last = -1;
    const poker::MachineFigures f = poker::analyse_machine(pays, threads, [&](double done) {
        // Only a run long enough to be waited for shows its progress, and only to a person.
        if (!progress || (!shown && Clock::now() - start < std::chrono::milliseconds(250)))
            return;
        shown = true;
        const int pc = static_cast<int>(done * 100);
        if (pc != last)
            *progress << "\ranalysing every deal: " << pc << " %" << std::flush;
        last = pc;
    });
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
        if (freq > 0 && hand != poker::Hand::no_win)
            out << "  1 in " << grouped(static_cast<long long>(1 / freq + 0.5));
        out << "\n";
    }
    out << "return under best play: " << percent(f.expected_return()) << "\n";
}

} // namespace

std::optional<poker::PayTable> parse_pays(std::string_view text) {
    poker::PayTable t;
    std::size_t i = 0;
    for (std::size_t k = 0; k < t.pays.size(); ++k) {
        const std::size_t end = k + 1 < t.pays.size() ? text.find(',', i) : text.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = text.substr(i, end - i);
        std::int64_t v = 0;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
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
    u << "Usage: jackvale-odds [TABLE] [--pays RF,SF,4K,FH,FL,ST,3K,2P,JB] [--threads N]\n"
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
         "Options:\n"
         "  --pays RF,SF,4K,FH,FL,ST,3K,2P,JB\n"
         "             draw poker with another payoff table: what royal flush, straight\n"
         "             flush, four of a kind, full house, flush, straight, three of a kind,\n"
         "             two pair and jacks or better pay per unit wagered, stake included,\n"
         "             as nine whole numbers. This machine pays 4000,250,125,40,25,20,15,10,5;\n"
         "             the common nine-six table is 800,50,25,9,6,4,3,2,1 (99.5439 %).\n"
         "  --threads N  analyse the poker deals on N threads (default: one per core)\n"
         "  --help     shows this text\n";
    return u.str();
}

int run_odds_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  bool err_is_terminal) {
    std::string table;
    std::optional<poker::PayTable> pays;
    unsigned threads = 0;
    auto fail = [&](const std::string& why) {
        err << "jackvale-odds: " << why << "\n"
            << "Try 'jackvale-odds --help'.\n";
        return 2;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << usage();
            return 0;
        }
        if (a == "--pays" || a == "--threads") {
            if (i + 1 == args.size())
                return fail(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--pays") {
                pays = parse_pays(value);
                if (!pays)
                    return fail("--pays takes nine whole numbers from 0 to " +
                                std::to_string(poker::kMaxPay) + " separated by commas (" +
                                "RF,SF,4K,FH,FL,ST,3K,2P,JB), not '" + value + "'");
            } else {
                int n = 0;
                const auto [ptr, ec] =
                    std::from_chars(value.data(), value.data() + value.size(), n);
                if (ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > 1024)
                    return fail("--threads takes a number from 1 to 1024, not '" + value + "'");
                threads = static_cast<unsigned>(n);
            }
            continue;
        }
        if (a == "slots" || a == "roulette" || a == "baccarat" || a == "poker") {
            if (!table.empty())
                return fail("one table at a time: '" + table + "' or '" + a + "'");
            table = a;
            continue;
        }
        return fail("unknown argument '" + a + "'");
    }
    if (pays && !table.empty() && table != "poker")
        return fail("--pays is for the poker table");

    const poker::PayTable poker_pays = pays.value_or(poker::machine_pays());
    if (table.empty() || table == "slots")
        print_slots(out);
    if (table.empty() || table == "roulette")
        print_roulette(out);
    if (table.empty() || table == "baccarat")
        print_baccarat(out);
    if (table.empty() || table == "poker")
        print_poker(out, err_is_terminal ? &err : nullptr, poker_pays, threads);
    return 0;
}

} // namespace jkv::odds
