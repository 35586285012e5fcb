#pragma once

#include <QPointer>
#include <QWidget>

namespace jkv {

// A chart window of a table (the baccarat rules, the blackjack strategy grids): a top-most window
// with a caption and no control box, on a red ground. It never keeps the keyboard: whenever it
// becomes active it hands the focus back to its table. The table keeps it through
// TableWindow::open_chart().
class ChartWindow : public QWidget {
    Q_OBJECT
  public:
    // table: the window that keeps the keyboard; parent: the chart's owner, or none.
    ChartWindow(QWidget* table, QWidget* parent, Qt::WindowFlags extra_flags = {});

    // Puts the chart above every other window again.
    void make_topmost();

  protected:
    void give_focus_back();
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QPointer<QWidget> table_;
};

} // namespace jkv
