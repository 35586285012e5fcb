// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/placement.h"

#include <QFrame>
#include <QString>
#include <functional>

class QPushButton;

namespace jkv {

// The style sheet of the control panel's buttons, for other push buttons that go with them.
QString panel_button_style();

// The style sheet of a captioned grey panel over a table (the payoff tables): light grey with a
// raised edge and its title at the top left. object_name picks the panel.
QString raised_panel_style(const QString& object_name);

// The movable control panel: a grey frame with a caption that holds the table's buttons. A press
// on the frame itself (not on a button) starts dragging it. Its buttons take the focus from Tab
// only, not from a click, so that after a click the space bar still reaches the window.
class ControlPanel : public QFrame {
    Q_OBJECT
  public:
    inline static const QString kTag = QStringLiteral("Control Panel");

    ControlPanel(const QString& caption, QWidget* parent);
    QString tag() const { return kTag; }
    QString caption() const { return caption_; }
    void set_caption(const QString& caption);
    // A button of the panel: caption, object name, and its rectangle in the panel's twips.
    QPushButton* add_button(const QString& caption, const QString& name, TwipsRect rect);

    std::function<void()> on_press;

  protected:
    // Height of the caption strip above the buttons.
    int caption_height() const;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString caption_;
};

} // namespace jkv
