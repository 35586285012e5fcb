// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window's controls lie against each other and against the table, whatever size the View
// menu gives it: relations, not the layout's numbers again.
//
//     EXPECT_TRUE(lies_inside(bet_target, bet));
//     EXPECT_TRUE(apart({reels, payoff_picture, wager, arm}));
//     EXPECT_TRUE(left_to_right({player, tie, banker}));
//     EXPECT_TRUE(lies_in_part(chip_stacks, w.background(), {0, 0.8, 0.25, 0.2})); // bottom left
//
// Rectangles are compared in the pixels of the widgets' common window.

#include <QRect>
#include <QRectF>
#include <gtest/gtest.h>
#include <vector>

class QWidget;

namespace jkv::testing {

// w's rectangle in the pixels of its window.
QRect rect_in_window(const QWidget* w);

// inner lies wholly within outer.
::testing::AssertionResult lies_inside(const QWidget* inner, const QWidget* outer);
// No two of them overlap by more than `slack` pixels either way.
::testing::AssertionResult apart(const std::vector<const QWidget*>& widgets, int slack = 0);
// Each starts to the right of where the one before ends (less `slack`), their tops level.
::testing::AssertionResult left_to_right(const std::vector<const QWidget*>& widgets, int slack = 0);
// upper ends before lower starts.
::testing::AssertionResult above(const QWidget* upper, const QWidget* lower);
// w lies within the part of view given in fractions of its width and height (x, y, width,
// height): {0.5, 0, 0.5, 1} is its right half.
::testing::AssertionResult lies_in_part(const QWidget* w, const QWidget* view, QRectF part);
// The widgets are all of one size.
::testing::AssertionResult same_size(const std::vector<const QWidget*>& widgets);

// w's rectangle in the pixels of `ancestor`, one of the widgets it lies in.
QRect rect_in(const QWidget* w, const QWidget* ancestor);
// Each edge of `scaled` lies within `slack` pixels of the same edge of `base` times `scale`: a
// control laid out at one table size as at another.
::testing::AssertionResult scaled_from(const QRect& scaled, const QRect& base, double scale,
                                       double slack = 1.0);
// w is placed or sized by a layout (its own, or its parent's), from its contents rather than twips.
bool in_a_layout(const QWidget* w);
// The points of the type w writes in; 0 when it writes nothing.
double text_points(const QWidget* w);

} // namespace jkv::testing
