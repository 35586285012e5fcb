#include "odds/odds_tool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = jkv::odds::run_odds_tool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(OddsTool, ReadsAPayoffTable) {
    const auto t = jkv::odds::parse_pays("800,50,25,9,6,4,3,2,1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pays, (std::array<std::int64_t, 9>{800, 50, 25, 9, 6, 4, 3, 2, 1}));
    for (const char* bad :
         {"", "800,50,25,9,6,4,3,2", "800,50,25,9,6,4,3,2,1,1", "800,50,25,9,6,4,3,2,x",
          "800,50,25,9,6,4,3,2,-1", "800,,25,9,6,4,3,2,1", "800,50,25,9,6,4,3,2,1.5",
          "800,50,25,9,6,4,3,2,1000000001"})
        EXPECT_FALSE(jkv::odds::parse_pays(bad)) << bad;
}

TEST(OddsTool, PokerWithAnotherPayoffTable) {
    const ToolRun r = run({"poker", "--pays", "800,50,25,9,6,4,3,2,1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("return under best play: 99.5439 %\n"), std::string::npos) << r.out;
    for (const char* hand :
         {"royal flush", "straight flush", "four of a kind", "full house", "flush", "straight",
          "three of a kind", "two pair", "jacks or better", "no win"})
        EXPECT_NE(r.out.find(hand), std::string::npos) << hand;
    EXPECT_EQ(r.out.find("Roulette"), std::string::npos);
}

TEST(OddsTool, ALongAnalysisShowsNoProgressWhenErrorsGoToAFile) {
    // On one thread the whole machine takes long enough that a terminal would see progress.
    const ToolRun r = run({"poker", "--threads", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("return under best play: 486.4922 %"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(OddsTool, EveryTableWithThisMachinesPayoffs) {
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
    EXPECT_EQ(help.out, jkv::odds::usage());
    EXPECT_NE(help.out.find("--pays RF,SF,4K,FH,FL,ST,3K,2P,JB"), std::string::npos);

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
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos);
    }
}

} // namespace
