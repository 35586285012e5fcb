// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/wager_area.h"
#include "shell/number_display.h"

#include "chips/keyboard_play.h"
#include <QCoreApplication>

namespace jkv {

// Keeps one area's stake as decimal text in tag_, the sole record of the amount: adding parses the
// tag, sums and writes it back. Each change then refreshes the caption and the accessible name,
// both skipped for a widget that no longer exists.
WagerArea::WagerArea(int index, QWidget* target, QLabel* display, QString caption_prefix,
                     QString name)
    : index_(index), target_(target), display_(display), prefix_(std::move(caption_prefix)),
      name_(std::move(name)) {
    // The target speaks for the label that shows its amount: one object, not two alike.
    if (display_ && target_ && target_ != display_)
        leave_out_of_accessibility_tree(display_);
    show();
}

Money WagerArea::amount() const {
    // Text that does not parse counts as 0 too.
    return Money::parse_leading(tag_.toStdString()).value_or(Money());
}

void WagerArea::add(Money value) {
    set_amount(amount() + value);
}

void WagerArea::set_amount(Money value) {
    // The tag takes to_text(), not the display form, because amount() must parse it again.
    tag_ = QString::fromStdString(value.to_text());
    if (display_)
        display_->setText(prefix_ + display_amount(value));
    show();
}

void WagerArea::clear() {
    tag_.clear();
    if (display_)
        display_->setText(QString());
    show();
}

// Reads the amount back from the tag, so the tag must be changed before this is called.
void WagerArea::show() {
    const Money a = amount();
    const QString name =
        a.is_zero()
            ? QCoreApplication::translate("WagerArea", "%1, no wager").arg(name_)
            : QCoreApplication::translate("WagerArea", "%1, %2 dollars", nullptr, plural_count(a))
                  .arg(name_, display_amount(a));
    if (display_)
        display_->setAccessibleName(name);
    if (target_ && target_ != display_)
        target_->setAccessibleName(name);
}

} // namespace jkv
