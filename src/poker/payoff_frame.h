#pragma once

#include <QGroupBox>
#include <map>

class QLabel;

namespace jkv::poker {

// The frame `payoffs`: the payoff table as pairs of labels `Label1`(row) (the hand's name) and
// `Label2`(row) (its return), rows 20 to 28, and the highlight of a winning row.
class PayoffFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit PayoffFrame(QWidget* parent);

    QLabel* Label1(int row) const;
    QLabel* Label2(int row) const;
    void highlight(int row);
    void remove_highlight(int row);
    bool is_highlighted(int row) const;

  private:
    void paint_row(int row, bool lit);
    std::map<int, QLabel*> names_;
    std::map<int, QLabel*> returns_;
    std::map<int, bool> lit_;
};

} // namespace jkv::poker
