// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <deque>

namespace jkv::roulette {

// The board over the table that shows the last winning numbers, newest first from the left, each
// on its colour as the layout shows it.
class HistoryBoard : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kShown = 14;

    explicit HistoryBoard(QWidget* parent = nullptr);

    // The codes shown, newest first.
    const std::deque<int>& codes() const { return codes_; }
    // The codes of the table's last rounds in the history.
    void load_from_history();
    // A new winning code on top.
    void add(int code);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void describe();
    std::deque<int> codes_;
};

} // namespace jkv::roulette
