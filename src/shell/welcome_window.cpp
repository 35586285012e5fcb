// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/welcome_window.h"

#include "shell/data_files.h"
#include "shell/services.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QFileInfo>
#include <QPixmap>

namespace jkv {

namespace {

// Twips, like the two tops below: 9660 is 644 pixels at 100 %.
constexpr int kLabelWidth = 9660;
constexpr int kFirstLineTop = 2040;
constexpr int kSecondLineTop = 4440;
// One step a frame: with events alone the whole welcome passes in a tenth of a second.
constexpr int kSlideStepMs = 8;

// A child widget shows its parent's background unless it fills its own, so the palette colour
// needs setAutoFillBackground() to be seen.
void paint_background(QWidget* w, const QColor& background, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The parent owns the label. It stays hidden until slide() shows it.
QLabel* make_line(QWidget* parent, const QString& text, int point_size, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    paint_background(label, QColor(0, 0, 128), QColor(255, 255, 0));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(point_size);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(text);
    label->hide();
    return label;
}

} // namespace

WelcomeWindow::WelcomeWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form3"));
    setAccessibleName(tr("Welcome to Jackvale"));
    paint_background(this, QColor(0, 0, 255), QColor(255, 255, 0));
    setCursor(Qt::WaitCursor);
    // Closing this window does not count as closing the last one, so it does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Both copies of a line start at the same top; slide() then moves them in turn.
    for (int k = 0; k < 2; ++k) {
        first_line[k] = make_line(this, tr("Welcome to Jackvale"), 41, "Label1");
        second_line[k] = make_line(this, tr("the Casino Game for Windows!"), 35, "Label2");
        // The copies share an object name, so this property tells them apart.
        first_line[k]->setProperty("index", k);
        second_line[k]->setProperty("index", k);
        // Sized to the text at its font first; the width then spans the window.
        first_line[k]->resize(px(kLabelWidth), first_line[k]->sizeHint().height());
        second_line[k]->resize(px(kLabelWidth), second_line[k]->sizeHint().height());
        set_top(first_line[k], kFirstLineTop);
        set_top(second_line[k], kSecondLineTop);
    }

    // Made after the lines and therefore stacked above them. It reaches from 2040 to 5310 twips,
    // which covers the tops where both lines start, so that they come out from behind it.
    picture_label = new QLabel(this);
    picture_label->setObjectName(QStringLiteral("Picture1"));
    picture_label->setGeometry(px_rect(0, 2040, 9585, 3270));
    picture_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_label->setAccessibleName(tr("Welcome picture"));
    paint_background(picture_label, QColor(0, 0, 255), QColor(255, 255, 0));
}

void WelcomeWindow::show_picture(const QImage& picture) {
    if (picture.isNull())
        picture_label->clear();
    else
        picture_label->setPixmap(QPixmap::fromImage(picture));
}

int WelcomeWindow::top_of(const QLabel* label) const {
    // A label that was never placed gives 0.
    return tops_.value(label);
}

void WelcomeWindow::set_top(QLabel* label, int top) {
    // The twips are kept because px() rounds: at 100 % a top of 2039 is shown at pixel 136, which
    // read back would be 2040.
    tops_[label] = top;
    label->move(0, px(top));
}

// The array is held by reference across the waits and must outlive the task; both callers pass
// members of the window.
Task<> WelcomeWindow::slide(std::array<QLabel*, 2>& copies, int distance, int direction) {
    for (QLabel* copy : copies)
        copy->show();
    // Read once before the loop, since copies[0] itself moves.
    const int top0 = top_of(copies[0]);
    QLabel* moved = nullptr;
    int c = 0;
    // Fifteen twips are one pixel at 100 %. For a distance of 1700 the last i is 1696, after 114
    // steps; for 1500 it is 1486, after 100.
    for (int i = 1; i <= distance; i += 15) {
        ++c;
        moved = copies[c % 2 == 0 ? 0 : 1];
        set_top(moved, top0 + direction * i);
        emit copy_moved(moved, top0 + direction * i);
        co_await wait_ms(kSlideStepMs);
    }
    // The copy moved last is hidden and the other stays one step behind it. The first line ends
    // after an even number of steps, so copies[1] remains, at 2040 - 1681 = 359.
    if (moved)
        moved->hide();
}

Task<> WelcomeWindow::slide_first_line() {
    return slide(first_line, 1700, -1);
}
Task<> WelcomeWindow::slide_second_line() {
    return slide(second_line, 1500, +1);
}

} // namespace jkv
