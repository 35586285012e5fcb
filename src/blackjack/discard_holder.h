// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace jkv::blackjack {

// The discard holder on the dealer's rail: smoked acrylic with the played cards in it, backs up,
// showing the card back the player chose ("cardback.bmp"). Painted in pixels at 100 % and scaled
// to the table size; it takes no clicks.
class DiscardHolder : public QWidget {
    Q_OBJECT
  public:
    explicit DiscardHolder(QWidget* parent);

    // Reads the card back afresh, as it is now.
    void load_back();
    const QImage& back() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage back_;
};

} // namespace jkv::blackjack
