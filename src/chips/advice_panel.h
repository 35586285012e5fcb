// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advice panel of a table where the player decides (blackjack, draw poker): a place of its
// own on the table, clear of every card, control and printed text, where the advice for the
// decision due now is shown in words: the leading sentence, then each play weighed with its
// figure, the best one in bold. The screen reader is given the same words as one announcement.
// The table hides it when the round moves on.

#include "shell/advice_text.h"

#include <QFrame>

class QLabel;

namespace jkv {

class SpokenLine;

class AdvicePanel : public QFrame {
    Q_OBJECT
  public:
    // rect: in twips inside parent, at the table's size.
    AdvicePanel(QWidget* parent, const QRect& rect);

    // Shows the advice and announces it.
    void show_advice(const AdviceText& text);
    // Figures that take long are on their way.
    void show_working();
    // The round moved on: the panel goes.
    void withdraw();

    // What the panel shows now; empty while hidden or working.
    const AdviceText& advice() const { return advice_; }
    // The words given to the screen reader for the advice shown.
    QString spoken() const;

  signals:
    void shown();

  private:
    void name_parts();

    QLabel* sentence_ = nullptr; // `advice_sentence`
    QLabel* lines_ = nullptr;    // `advice_lines`
    SpokenLine* spoken_ = nullptr;
    AdviceText advice_;
};

} // namespace jkv
