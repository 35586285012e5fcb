// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace jkv {

// The in-window drag. From the press to the release the surface (a widget that stays visible,
// the window's client area) holds the mouse, so that hiding the pressed chip loses no event.
// The release hands the widget under the point, and the point in that widget's coordinates (in
// pixels), to the drop handler; released beyond the surface's edges, it hands no widget. A
// double-click that arrives during the drag cancels it and goes to the double-click handler
// instead.
class InWindowDrag : public QObject {
    Q_OBJECT
  public:
    explicit InWindowDrag(QWidget* surface);
    ~InWindowDrag() override;

    using DropHandler = std::function<void(QWidget* target, QPoint at)>;
    // Starts a drag: grabs the mouse and shows the cursor until the release.
    void start(const QCursor& cursor, DropHandler on_drop,
               std::function<void()> on_double_click = {});
    bool active() const { return active_; }
    // Ends a drag without a drop (the handlers are not called).
    void cancel();

    // The widget of the surface under a global point (the surface itself over its background),
    // skipping widgets that let the mouse through (drop markers); nullptr beyond its edges.
    QWidget* widget_at(QPoint global) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void finish();

    QPointer<QWidget> surface_;
    bool active_ = false;
    DropHandler on_drop_;
    std::function<void()> on_double_click_;
};

} // namespace jkv
