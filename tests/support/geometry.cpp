// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QString>
#include <QWidget>
#include <cmath>

namespace jkv::testing {

namespace {

// Compares widgets by their rectangles in window pixels and answers with gtest assertion results
// whose failure text gives each widget's name, place and size. The checks that take widgets look
// for null pointers first, so a lookup that found nothing becomes a failed assertion instead of a
// crash; rect_in_window, rect_in, in_a_layout and text_points do no such check and need a real
// widget. Positions are relative to each widget's own window, so comparing widgets of two windows
// means nothing. No state is kept between calls.
std::string name_of(const QWidget* w) {
    if (!w)
        return "(no widget)";
    const QRect r = rect_in_window(w);
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    return QStringLiteral("%1 at (%2, %3) %4 x %5")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// An empty list has nothing missing, so apart, left_to_right and same_size succeed on one.
bool missing(const std::vector<const QWidget*>& widgets) {
    for (const QWidget* w : widgets)
        if (!w)
            return true;
    return false;
}

} // namespace

// A window maps onto itself, so its own rectangle starts at (0, 0).
QRect rect_in_window(const QWidget* w) {
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

::testing::AssertionResult lies_inside(const QWidget* inner, const QWidget* outer) {
    if (!inner || !outer)
        return ::testing::AssertionFailure() << "a widget is missing";
    // Shared edges count as inside, so a widget that fills outer exactly passes.
    if (rect_in_window(outer).contains(rect_in_window(inner)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name_of(inner) << " is not inside " << name_of(outer);
}

::testing::AssertionResult apart(const std::vector<const QWidget*>& widgets, int slack) {
    if (missing(widgets))
        return ::testing::AssertionFailure() << "a widget is missing";
    // j starts after i, so each pair is tested once and no entry is tested against itself.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            // Both sides of the common area must exceed slack to fail: with slack 2, a strip 2
            // wide and 50 high passes, one 3 wide fails. Widgets that merely touch have no common
            // area.
            const QRect both = rect_in_window(widgets[i]) & rect_in_window(widgets[j]);
            if (both.width() > slack && both.height() > slack)
                return ::testing::AssertionFailure()
                       << name_of(widgets[i]) << " overlaps " << name_of(widgets[j]);
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult left_to_right(const std::vector<const QWidget*>& widgets, int slack) {
    if (missing(widgets))
        return ::testing::AssertionFailure() << "a widget is missing";
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        const QRect before = rect_in_window(widgets[i - 1]);
        const QRect r = rect_in_window(widgets[i]);
        // right() is the last pixel inside, left + width - 1. After a widget at 10 that is 20
        // wide, right() is 29, so the next may start at 30, or at 28 with slack 2.
        if (r.left() + slack <= before.right())
            return ::testing::AssertionFailure()
                   << name_of(widgets[i]) << " does not start right of " << name_of(widgets[i - 1]);
        // Slack does not apply here: tops must match to the pixel.
        if (r.top() != before.top())
            return ::testing::AssertionFailure()
                   << name_of(widgets[i]) << " is not level with " << name_of(widgets[i - 1]);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult above(const QWidget* upper, const QWidget* lower) {
    if (!upper || !lower)
        return ::testing::AssertionFailure() << "a widget is missing";
    // bottom() is the last row inside, so a widget may start on the very next row. Horizontal
    // positions play no part.
    if (rect_in_window(upper).bottom() < rect_in_window(lower).top())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name_of(upper) << " is not above " << name_of(lower);
}

::testing::AssertionResult lies_in_part(const QWidget* w, const QWidget* view, QRectF part) {
    if (!w || !view)
        return ::testing::AssertionFailure() << "a widget is missing";
    const QRectF v = rect_in_window(view);
    // For a view of 640 x 460 at (0, 20), the part {0, 0.8, 0.25, 0.2} becomes 160 x 92 at (0,
    // 388).
    const QRectF area(v.x() + part.x() * v.width(), v.y() + part.y() * v.height(),
                      part.width() * v.width(), part.height() * v.height());
    const QRect r = rect_in_window(w);
    // A pixel's rounding either way.
    if (area.adjusted(-1, -1, 1, 1).contains(QRectF(r)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name_of(w) << " is not within (" << part.x() << ", " << part.y() << ", "
           << part.width() << ", " << part.height() << ") of " << name_of(view);
}

::testing::AssertionResult same_size(const std::vector<const QWidget*>& widgets) {
    if (missing(widgets))
        return ::testing::AssertionFailure() << "a widget is missing";
    // The first widget sets the size; front() is reached only inside the loop, so an empty list is
    // no problem.
    for (const QWidget* w : widgets)
        if (w->size() != widgets.front()->size())
            return ::testing::AssertionFailure()
                   << name_of(w) << " is not the size of " << name_of(widgets.front());
    return ::testing::AssertionSuccess();
}

// mapTo needs ancestor to be a widget that w lies in; neither pointer may be null.
QRect rect_in(const QWidget* w, const QWidget* ancestor) {
    return {w->mapTo(ancestor, QPoint(0, 0)), w->size()};
}

::testing::AssertionResult scaled_from(const QRect& scaled, const QRect& base, double scale,
                                       double slack) {
    // Edges, not sizes: the twips conversion rounds each edge once.
    const double want[] = {base.left() * scale, base.top() * scale,
                           (base.left() + base.width()) * scale,
                           (base.top() + base.height()) * scale};
    // Far edges are left + width, as in want; right() would be one pixel short. Base left 10 and
    // width 21 at scale 1.5 want edges 15 and 46.5.
    const int got[] = {scaled.left(), scaled.top(), scaled.left() + scaled.width(),
                       scaled.top() + scaled.height()};
    // The tiny extra tolerance keeps floating-point error from failing an edge that is off by
    // exactly slack.
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > slack + 1e-9)
            return ::testing::AssertionFailure()
                   << "(" << scaled.x() << ", " << scaled.y() << ") " << scaled.width() << " x "
                   << scaled.height() << " is not (" << base.x() << ", " << base.y() << ") "
                   << base.width() << " x " << base.height() << " times " << scale;
    return ::testing::AssertionSuccess();
}

bool in_a_layout(const QWidget* w) {
    if (w->layout())
        return true;
    // Looks for w itself in the layout of each ancestor, up to the window; indexOf gives -1 where
    // it is absent.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->layout() && p->layout()->indexOf(const_cast<QWidget*>(w)) >= 0)
            return true;
    return false;
}

double text_points(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const auto* group = qobject_cast<const QGroupBox*>(w);
    // A label that shows only a picture has empty text and so does not count, while an item view
    // counts whatever it holds.
    const bool writes =
        (label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
        (group && !group->title().isEmpty()) || qobject_cast<const QAbstractItemView*>(w);
    // Qt gives -1 as the point size of a font that was set in pixels.
    return writes ? w->font().pointSizeF() : 0;
}

} // namespace jkv::testing
