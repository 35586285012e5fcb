// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_walks.h"

#include "shell/twips.h"
#include "support/printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace jkv::testing {
namespace {

// Puts the table size back after a case.
struct TableScaleGuard {
    // The guard stands before the fixture in the case, so it is destroyed after it: the windows of
    // the case are gone before the old scale comes back.
    double saved = table_scale();
    ~TableScaleGuard() { set_table_scale(saved); }
};

class EveryWalkedTable : public ::testing::TestWithParam<std::tuple<QString, double>> {};

// The list of coverings is compared with an empty one rather than counted, so a failure prints
// what is covered.
TEST_P(EveryWalkedTable, NothingAPlayerReadsIsCoveredInAnyState) {
    const auto& [id, scale] = GetParam();
    TableScaleGuard guard;
    ProgramFixture fx;
    TableWindow* t = open_for_walk(fx, id, scale);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(coverings_over_walk(fx, *t, id), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryWalkedTable,
                         ::testing::Combine(::testing::ValuesIn(walked_tables()),
                                            ::testing::Values(1.0, 1.5, 2.0, 1.3)),
                         [](const auto& info) {
                             // The scale goes into the name as a whole percentage, since a
                             // googletest name cannot hold a decimal point: 1.5 becomes _150 and
                             // 1.3 becomes _130.
                             return std::get<0>(info.param).toStdString() + "_" +
                                    std::to_string(std::lround(std::get<1>(info.param) * 100));
                         });

} // namespace
} // namespace jkv::testing
