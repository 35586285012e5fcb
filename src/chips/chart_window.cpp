// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/chart_window.h"

#include "shell/twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

namespace jkv {

// Keeps a chart on top of its table without letting it hold the keyboard. set_look() stores the
// colours and type sizes that the style methods read when they are called, so it comes before
// them; labels and grids styled earlier keep their old look. fit_grid() measures with the items'
// fonts and so follows style_grid(). Once activated or focused, the window hands the focus back to
// the table.
ChartWindow::ChartWindow(QWidget* table, QWidget* parent, Qt::WindowFlags extra_flags)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | extra_flags),
      table_(table) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(red);
}

void ChartWindow::set_look(const ChartLook& look) {
    look_ = look;
    QPalette ground = palette();
    ground.setColor(QPalette::Window, look.cloth);
    ground.setColor(QPalette::WindowText, look.note_ink);
    setPalette(ground);
}

void ChartWindow::style_title(QLabel* title) const {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(look_.title_points * table_scale());
    f.setBold(true);
    title->setFont(f);
    QPalette ink = title->palette();
    ink.setColor(QPalette::WindowText, look_.title_ink);
    title->setPalette(ink);
    title->setAlignment(Qt::AlignCenter);
}

void ChartWindow::style_grid(QTableWidget* grid) const {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(look_.cell_points * table_scale());
    grid->setFont(f);
    // The first arg() fills %1 to %3 in one go; the second then takes the lowest number left, %4,
    // for the border width.
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: %1; color: %2; gridline-color: "
                                       "%3; border: %4px solid %3; }")
                            .arg(look_.cell.name(), look_.cell_ink.name(), look_.title_ink.name())
                            .arg(px_line(2)));
    QFont bold = f;
    bold.setBold(true);
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QTableWidgetItem* item = grid->item(row, column)) {
                // Row 0 and column 0 are the captions, so they get the gold ground and bold type.
                // Bold is wider, which is why it has to be set before the columns are measured.
                const bool fixed = row == 0 || column == 0;
                item->setForeground(look_.cell_ink);
                item->setBackground(fixed ? look_.fixed_cell : look_.cell);
                item->setFont(fixed ? bold : f);
            }
}

void ChartWindow::fit_grid(QTableWidget* grid, int row_height_at_100) const {
    // Sizes in pixels at 100 %, grown with the table.
    const int row_height = px_line(row_height_at_100);
    const int padding = px_line(kCellPadding);
    // The first row's captions wrap between words; the other cells keep to one line.
    grid->setWordWrap(true);
    int width = 0;
    int caption_lines = 1;
    for (int column = 0; column < grid->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (!item)
                continue;
            const QFontMetrics fm(item->font());
            // A caption is measured word by word, since it may wrap at its spaces: "Dealer shows"
            // needs only the width of its wider word. Text in other rows is measured whole.
            const QStringList words =
                row == 0 ? item->text().split(QLatin1Char(' ')) : QStringList{item->text()};
            for (const QString& word : words)
                widest = std::max(widest, fm.horizontalAdvance(word));
        }
        const int column_width = widest + padding;
        if (const QTableWidgetItem* caption = grid->item(0, column)) {
            // Lays the caption out in the width just chosen to see how tall it becomes; 1000 is
            // only ample height to wrap into.
            const QRect text = QFontMetrics(caption->font())
                                   .boundingRect(QRect(0, 0, column_width - padding, 1000),
                                                 Qt::TextWordWrap, caption->text());
            // Turns the height into a number of lines, rounding up generously. At 100 % with rows
            // of 22, each further line counts as 16: a caption 32 high gives (32 + 11) / 16 = 2
            // lines, and the first row becomes 22 + 16 = 38. The lower limit of 1 prevents a
            // division by zero for very low rows.
            caption_lines = std::max(caption_lines, (text.height() + row_height / 2) /
                                                        std::max(1, row_height - px_line(6)));
        }
        grid->setColumnWidth(column, column_width);
        width += column_width;
    }
    int height = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int h =
            row == 0 ? row_height + (caption_lines - 1) * (row_height - px_line(6)) : row_height;
        grid->setRowHeight(row, h);
        height += h;
    }
    // The cells and the border on each side.
    grid->resize(width + 2 * px_line(2), height + 2 * px_line(2));
}

void ChartWindow::style_note(QLabel* note) const {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF((look_.cell_points - 1) * table_scale());
    note->setFont(f);
    QPalette ink = note->palette();
    ink.setColor(QPalette::WindowText, look_.note_ink);
    note->setPalette(ink);
    note->setAlignment(Qt::AlignCenter);
}

void ChartWindow::place_by_table() {
    if (!table_)
        return;
    const QRect table = table_->window()->frameGeometry();
    const QScreen* screen = table_->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    // Centred on the table's height, but not above the top of the screen's usable area.
    const int top = std::max(room.top(), table.top() + (table.height() - size.height()) / 2);
    // With the table's right edge at 800 and a chart 300 wide, the usable area must reach at least
    // to 1108. Failing that, the same gap of 8 is tried on the left.
    if (table.right() + 8 + size.width() <= room.right()) {
        move(table.right() + 8, top);
    } else if (table.left() - 8 - size.width() >= room.left()) {
        move(table.left() - 8 - size.width(), top);
    } else {
        move(table.left() + (table.width() - size.width()) / 2, table.bottom() - size.height() - 4);
    }
}

void ChartWindow::make_topmost() {
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        // Changing a window flag hides the window in Qt, so it has to be shown again.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    raise();
}

void ChartWindow::give_focus_back() {
    // `table_` becomes null when the table is destroyed, and a hidden table is not activated.
    if (table_ && table_->isVisible()) {
        table_->activateWindow();
        table_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void ChartWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Handing over deactivates this window and brings the same event again; isActiveWindow() is
    // false by then, which ends the exchange.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        give_focus_back();
        // And once more when the activation is over: some platforms undo a hand-over made inside
        // it.
        QMetaObject::invokeMethod(
            this, [this] { give_focus_back(); }, Qt::QueuedConnection);
    }
}

void ChartWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    give_focus_back();
}

} // namespace jkv
