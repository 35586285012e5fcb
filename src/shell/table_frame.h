// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's window around its table: one top-level window that stays on the screen while the
// table inside it opens afresh, at another size or as another table.
//
// The player may drag its edges, maximise it or put it on the full screen. Once the edge has
// stayed still a moment, the table opens again at the largest size that fits (whole percents,
// aspect kept, between the smallest and the largest table size), which the preferences keep;
// what is left around it shows the table's own colour. While a game is under way the table keeps
// its size, centred in the window, and takes the new one when the game is over.

#include "shell/table_registry.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace jkv {

class GameTimer;
struct Player;

class TableFrame final : public QWidget, public Table {
    Q_OBJECT
  public:
    explicit TableFrame(Player& player);
    ~TableFrame() override;

    // Puts the table into the frame, which takes its caption and icon; the frame then takes the
    // table's size unless it is maximised or on the full screen, or the table opened again for the
    // frame's own size.
    void set_table(QWidget* table);
    QWidget* table() const { return table_; }

    // The table size that fits a frame of that size around a table whose client area lies below
    // bars `bars_height` pixels high; in whole percents.
    static double fitting_scale(QSize frame, int bars_height);
    // The size the frame waits to give the table until its game is over.
    std::optional<double> waiting_scale() const { return waiting_; }
    // The table's game may have ended: a size that waited applies once the edge is still.
    void game_may_have_ended();
    // Full screen on or off.
    void set_full_screen(bool on);

    // Table: the table's own answers.
    QString table_id() const override;
    void bring_to_front() override;
    void switch_to_table(const QString& id) override;
    std::optional<QPoint> message_centre() const override;
    bool game_under_way() const override;
    QColor surround_colour() const override;

    // How long the edge stays still before the table opens again at the new size.
    static constexpr int kSettleMs = 200;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Table* current() const;
    void place_table();
    void size_settled();
    int bars_height() const;
    void tell_state();

    Player& player_;
    QPointer<QWidget> table_;
    std::unique_ptr<GameTimer> settle_;
    std::optional<double> waiting_;
    QColor surround_{0, 96, 0};
    bool reopening_ = false;
    bool closing_ = false;
};

// The frame a table lies in; nullptr for a table that is a window of its own.
TableFrame* table_frame(const QWidget* table);
// The frame a table being made now goes into (while the registry makes it), so that the table is
// made inside it and never shows as a window of its own; nullptr otherwise.
TableFrame* frame_for_new_table();
// Makes the tables made meanwhile inside the frame.
class FrameForNewTable {
  public:
    explicit FrameForNewTable(TableFrame* frame);
    ~FrameForNewTable();
    FrameForNewTable(const FrameForNewTable&) = delete;
    FrameForNewTable& operator=(const FrameForNewTable&) = delete;

  private:
    TableFrame* saved_;
};

} // namespace jkv
