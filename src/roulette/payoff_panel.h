// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <vector>

namespace jkv::roulette {

// The "Payoffs of Winning Bets" panel, in the marquee's look: each bet's name, its odds and
// what it returns on average. A click hides it.
class PayoffPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit PayoffPanel(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    std::vector<QLabel*> bet_names_; // `Label1`
    std::vector<QLabel*> odds_;      // `Label2`
    std::vector<QLabel*> returns_;   // each bet's true return
};

} // namespace jkv::roulette
