#pragma once

#include <QGroupBox>
#include <QLabel>
#include <vector>

namespace jkv::roulette {

// The "Payoffs of Winning Bets" panel: two columns of bet names and their odds. A click hides it.
class PayoffPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit PayoffPanel(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::vector<QLabel*> bet_names_; // `Label1`
    std::vector<QLabel*> odds_;      // `Label2`
};

} // namespace jkv::roulette
