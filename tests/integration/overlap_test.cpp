#include "table_walks.h"

#include "support/printing.h"

#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

class EveryWalkedTable : public ::testing::TestWithParam<QString> {};

TEST_P(EveryWalkedTable, NothingAPlayerReadsIsCoveredInAnyState) {
    ProgramFixture fx;
    TableWindow* t = open_for_walk(fx, GetParam());
    ASSERT_NE(t, nullptr);
    const std::vector<TableState> walk = table_walk(GetParam());
    ASSERT_FALSE(walk.empty());
    for (const TableState& state : walk) {
        state.reach(fx, *t);
        EXPECT_EQ(describe(coverings_on_screen(*t)), QString()) << state.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryWalkedTable, ::testing::ValuesIn(walked_tables()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace jkv::testing
