#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QTableWidget;

namespace jkv::blackjack {

// The strategy chart window: one of five fixed charts at a time, always on top, handing the
// keyboard focus back to the blackjack table whenever it becomes active.
class Form2 : public QWidget {
    Q_OBJECT
  public:
    explicit Form2(QWidget* table_window);

    // Shows the chart of that name (any other name shows chart 0) and fits the window around it.
    void show_chart(const QString& name);
    // Puts the chart above every window again.
    void make_topmost();

    std::array<QTableWidget*, 5> grid{};
    std::array<QLabel*, 5> label{};
    // The chart on show, -1 before the first.
    int shown_chart() const { return shown_; }

  protected:
    bool event(QEvent* e) override;

  private:
    void give_focus_to_table();

    QPointer<QWidget> table_window_;
    int shown_ = -1;
};

} // namespace jkv::blackjack
