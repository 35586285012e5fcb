// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <concepts>
#include "shell/task.h"
#else
namespace jkv {
template <class T = void> class Task;
}
#endif

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>

namespace jkv {

// The welcome window `Form3`: the welcome picture and two lines of text that slide out from
// behind it. Positions are kept in twips.
class WelcomeWindow final : public QWidget {
    Q_OBJECT
  public:
    WelcomeWindow();

    // Shows the picture in picture_label; a null picture leaves it empty.
    void show_picture(const QImage& picture);
    // The first line slides up 1700 twips, then the second line down 1500 twips.
    Task<> slide_first_line();
    Task<> slide_second_line();

    // The top of a label copy, in twips.
    int top_of(const QLabel* label) const;

    QLabel* picture_label;                // `Picture1`
    std::array<QLabel*, 2> first_line{};  // `Label1`, two copies of the line that slide
    std::array<QLabel*, 2> second_line{}; // `Label2`, likewise

  signals:
    // One step of a slide: that copy is now at that top.
    void copy_moved(QLabel* copy, int top);

  private:
    void set_top(QLabel* label, int top);
    // Moves the two copies of a line from their top by i = 1, 16, 31, ... up to distance,
    // alternating copies, in the direction given (-1 up, +1 down).
    Task<> slide(std::array<QLabel*, 2>& copies, int distance, int direction);

    QHash<const QLabel*, int> tops_;
};

} // namespace jkv
