// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/payoff_frame.h"

#include "chips/control_panel.h"
#include "chips/fonts.h"
#include "poker/hand.h"
#include "poker/machine_return.h"
#include "shell/number_display.h"
#include "shell/twips.h"

#include <QLabel>

namespace jkv::poker {

namespace {

// Shows the payoff table as two columns of label pairs and lights or dims a pair by its row
// number. The constructor fills the maps from row number to label, and paint_row uses them for
// every colour change, also keeping the lit state that is_highlighted reports. The line with the
// machine's return stays empty until open first needs it. The labels are children of the frame,
// which deletes them; the maps only point to them.
constexpr int kLeftColumnRows = 5; // rows 20-24 on the left, 25-28 on the right
// Tops are 360 twips apart and labels 315 high, which leaves a gap of 45. Both columns share these
// tops, so neither may have more than five rows.
constexpr double kRowTops[] = {360, 720, 1080, 1440, 1800};

QLabel* make_label(QWidget* parent, const QString& text, double left, double top, double width,
                   Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(px_rect(left, top, width, 315));
    label->setAlignment(align | Qt::AlignVCenter);
    // Without this the label would not fill itself with the palette's Window colour, which is how
    // paint_row shows the highlight.
    label->setAutoFillBackground(true);
    label->setIndent(3);
    label->setFont(table_font(QStringLiteral("MS Sans Serif"), 8.25));
    return label;
}

// The hands' names of hand.h's payoff table, translated where the frame shows them.
[[maybe_unused]] constexpr const char* kHandNames[] = {
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Royal Flush"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Straight Flush"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Four Of A Kind"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Full House"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Flush"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Straight"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Three Of A Kind"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Two Pair"),
    QT_TRANSLATE_NOOP("jkv::poker::PayoffFrame", "Jacks Or Better"),
};

} // namespace

PayoffFrame::PayoffFrame(QWidget* parent) : QGroupBox(tr("Payoffs of Winning Hands"), parent) {
    setObjectName(QStringLiteral("payoffs"));
    setGeometry(px_rect(4800, -15, 4455, 2535));
    setFont(table_font(QStringLiteral("MS Sans Serif"), 12));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    // The style is built from the object name, so the name must already be set.
    setStyleSheet(raised_panel_style(objectName()));

    for (std::size_t i = 0; i < kPayoffs.size(); ++i) {
        const Payoff& p = kPayoffs[i];
        const bool left = static_cast<int>(i) < kLeftColumnRows;
        // The right column starts again at the top: index 6 gives 6 - 5 = 1, hence 720.
        const double top = kRowTops[left ? i : i - kLeftColumnRows];
        // tr needs a terminated string, which the temporary std::string supplies until the call is
        // over. The text is looked up at run time, so a name is translated only if it matches an
        // entry of kHandNames exactly.
        QLabel* name = make_label(this, tr(std::string(p.name).c_str()), left ? 240 : 2400, top,
                                  1455, Qt::AlignLeft);
        QLabel* ret = make_label(
            this, QString::fromUtf8(p.return_text.data(), p.return_text.size()), left ? 1680 : 3840,
            top, left ? 615 : 495, left ? Qt::AlignHCenter : Qt::AlignRight);
        name->setObjectName(QStringLiteral("Label1_%1").arg(p.row));
        ret->setObjectName(QStringLiteral("Label2_%1").arg(p.row));
        name->setAccessibleName(name->text());
        ret->setAccessibleName(tr("%1 pays %2 a dollar").arg(name->text(), ret->text()));
        names_[p.row] = name;
        returns_[p.row] = ret;
        // Must come after both map entries are stored, since paint_row returns without painting
        // when it finds no label.
        paint_row(p.row, false);
    }
    return_label_ = new QLabel(this);
    return_label_->setObjectName(QStringLiteral("machine_return"));
    return_label_->setGeometry(px_rect(240, 2160, 4095, 315));
    return_label_->setAlignment(Qt::AlignCenter);
    return_label_->setFont(table_font(QStringLiteral("MS Sans Serif"), 8.25, true));
    hide();
}

void PayoffFrame::open() {
    // The empty text marks a frame that has not been opened yet; later openings skip straight to
    // showing it.
    if (return_label_->text().isEmpty()) {
        // Being static, the figure is shared by all frames. The analysis runs to its end within
        // this call, so the first opening waits for it.
        static const double best_play = analyse_machine().expected_return();
        // The return is a fraction of the wager, so 0.98 would be shown as 98 percent.
        return_label_->setText(
            tr("Best play returns %1 % of the wagers").arg(display_decimal(100 * best_play, 2)));
        return_label_->setAccessibleName(return_label_->text());
    }
    show();
    raise();
}

// Uses find so that an unknown row gives null and adds no entry to the map.
QLabel* PayoffFrame::name_label(int row) const {
    auto it = names_.find(row);
    return it == names_.end() ? nullptr : it->second;
}

QLabel* PayoffFrame::pays_label(int row) const {
    auto it = returns_.find(row);
    return it == returns_.end() ? nullptr : it->second;
}

void PayoffFrame::highlight(int row) {
    paint_row(row, true);
}
void PayoffFrame::remove_highlight(int row) {
    paint_row(row, false);
}

// A row that was never painted counts as not highlighted.
bool PayoffFrame::is_highlighted(int row) const {
    auto it = lit_.find(row);
    return it != lit_.end() && it->second;
}

void PayoffFrame::paint_row(int row, bool lit) {
    QLabel* name = name_label(row);
    QLabel* ret = pays_label(row);
    if (!name || !ret)
        return;
    // Recorded only after the check above, so lit_ holds no row without labels.
    lit_[row] = lit;
    for (QLabel* label : {name, ret}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, lit ? QColor(192, 0, 0) : QColor(255, 255, 0));
        pal.setColor(QPalette::WindowText, lit ? QColor(255, 255, 255) : QColor(0, 0, 0));
        label->setPalette(pal);
    }
    // Puts the highlight into words for screen readers; dimming the row clears the description
    // again.
    name->setAccessibleDescription(lit ? tr("winning hand") : QString());
}

} // namespace jkv::poker
