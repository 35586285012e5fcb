#pragma once

#include <QGroupBox>
#include <QLabel>
#include <vector>

namespace jkv {

// The "Payoffs of Winning Bets" panel: two columns of bet names and their odds. A click hides it.
class PayoffPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit PayoffPanel(QWidget* parent = nullptr);
    std::vector<QLabel*> Label1; // bet names
    std::vector<QLabel*> Label2; // their odds

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace jkv
