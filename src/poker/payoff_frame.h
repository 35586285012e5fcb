// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <map>

class QLabel;

namespace jkv::poker {

// The frame `payoffs`: the payoff table as pairs of labels, the hand's name (object names
// `Label1_<row>`) and what it pays (`Label2_<row>`), rows 20 to 28, and the highlight of a
// winning row.
class PayoffFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit PayoffFrame(QWidget* parent);

    // Shows the frame over the table, with the machine's return under best play (worked out
    // on the first opening, about 0.15 s on all cores, and kept for the program's life).
    void open();
    QLabel* return_label() const { return return_label_; }

    QLabel* name_label(int row) const;
    QLabel* pays_label(int row) const;
    void highlight(int row);
    void remove_highlight(int row);
    bool is_highlighted(int row) const;

  private:
    void paint_row(int row, bool lit);
    std::map<int, QLabel*> names_;
    std::map<int, QLabel*> returns_;
    std::map<int, bool> lit_;
    QLabel* return_label_ = nullptr;
};

} // namespace jkv::poker
