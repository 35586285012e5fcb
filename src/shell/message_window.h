// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <memory>

namespace jkv {

// The message window `modal`: the text in a small grey window over its owner, on top of every
// other window, until its timer runs out or it is clicked.
class MessageWindow final : public QFrame {
    Q_OBJECT
  public:
    explicit MessageWindow(QWidget* owner);
    ~MessageWindow() override;

    // Shows text with the caller's caption as title, sized to the text and placed over the owner.
    void show_message(const QString& text, const QString& title);
    // The closing steps: behind the others, the titled table to the front, then closed.
    void close_message();
    // Closes it without the closing steps, for a message that replaces it.
    void discard();
    bool is_closed() const { return closed_; }

    QLabel* text_label;                     // `Label1`, the text shown
    QLabel* title_label;                    // `Label2`, hidden: the caller's caption
    std::unique_ptr<GameTimer> close_timer; // closes it when it runs out

  signals:
    // Once, when it closes for any reason.
    void closed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    bool closed_ = false;
};

// A line said to the screen reader alone, for a result the table shows with no message: an
// alert of no size, so nothing shows on screen, shown again for each line. Unnamed (and so left
// out of the tree) until its first line.
class SpokenLine final : public QWidget {
    Q_OBJECT
  public:
    explicit SpokenLine(QWidget* parent);

    void say(const QString& text);
    // Takes the last line back, out of the tree.
    void clear();
};

} // namespace jkv
