// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/table_frame.h"

#include "shell/message.h"
#include "shell/preferences.h"
#include "shell/services.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace jkv {

namespace {
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
} // namespace

TableFrame::TableFrame(Player& player)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinMaxButtonsHint),
      player_(player), settle_(services().clock->make_timer(this)) {
    setObjectName(QStringLiteral("table_frame"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    settle_->set_single_shot(true);
    connect(settle_.get(), &GameTimer::timeout, this, [this] { size_settled(); });
}

TableFrame::~TableFrame() {
    // The tables go with the frame: what they tell of their going is no longer the frame's.
    for (QObject* child : children())
        child->disconnect(this);
}

TableFrame* table_frame(const QWidget* table) {
    return table ? qobject_cast<TableFrame*>(table->parentWidget()) : nullptr;
}

namespace {
TableFrame*& new_table_frame() {
    static TableFrame* frame = nullptr;
    return frame;
}
} // namespace

TableFrame* frame_for_new_table() {
    return new_table_frame();
}

FrameForNewTable::FrameForNewTable(TableFrame* frame) : saved_(new_table_frame()) {
    new_table_frame() = frame;
}

FrameForNewTable::~FrameForNewTable() {
    new_table_frame() = saved_;
}

Table* TableFrame::current() const {
    return dynamic_cast<Table*>(table_.data());
}

void TableFrame::set_table(QWidget* table) {
    if (table->parentWidget() != this)
        table->setParent(this);
    table->installEventFilter(this);
    table_ = table;
    // The frame goes with its last table.
    connect(table, &QObject::destroyed, this, [this](QObject* gone) {
        if ((!table_ || table_.data() == gone) && isHidden())
            deleteLater();
    });
    setWindowTitle(table->windowTitle());
    setWindowIcon(table->windowIcon());
    // Painted, not set in the palette, which the table and its menu bar would take on.
    surround_ = current() ? current()->surround_colour() : QColor(0, 96, 0);
    update();
    setMinimumSize(qRound(kTableClientWidthPx), qRound(kTableClientHeightPx) + bars_height());
    if (!reopening_) {
        // A maximised window keeps another table at the size that fills it; a size chosen in the
        // View menu, or a table in a window of ordinary size, gives the window the table's size.
        const bool large = windowState() & kLargeStates;
        const bool fills = std::abs(fitting_scale(size(), bars_height()) - table_scale()) < 1e-9;
        if (large && !fills)
            setWindowState(windowState() & ~kLargeStates);
        if (!large || !fills)
            resize(table->size());
    }
    place_table();
    table->show();
    tell_state();
}

int TableFrame::bars_height() const {
    const auto* main = qobject_cast<const QMainWindow*>(table_.data());
    if (!main || !main->centralWidget())
        return 0;
    return std::max(0, main->height() - main->centralWidget()->height());
}

double TableFrame::fitting_scale(QSize frame, int bars_height) {
    const double across = frame.width() / kTableClientWidthPx;
    const double down = (frame.height() - bars_height) / kTableClientHeightPx;
    // Whole percents: the preferences keep them, and a small move of the edge opens nothing.
    const double percent = std::floor(std::min(across, down) * 100 + 1e-6);
    return std::clamp(percent / 100, kSmallestTableScale, kLargestTableScale);
}

void TableFrame::place_table() {
    if (!table_)
        return;
    table_->move((width() - table_->width()) / 2, (height() - table_->height()) / 2);
}

void TableFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_table();
    if (!table_ || reopening_)
        return;
    if (std::abs(fitting_scale(size(), bars_height()) - table_scale()) < 1e-9) {
        settle_->stop();
        waiting_.reset();
        return;
    }
    // The table opens again only once the edge has stayed still.
    settle_->start(kSettleMs);
}

void TableFrame::size_settled() {
    Table* table = current();
    if (!table)
        return;
    const double scale = fitting_scale(size(), bars_height());
    if (std::abs(scale - table_scale()) < 1e-9) {
        waiting_.reset();
        return;
    }
    if (table->game_under_way() || !is_table_registered(table->table_id())) {
        waiting_ = scale;
        return;
    }
    waiting_.reset();
    set_table_scale(scale);
    QString error;
    // Only the size: the language and the trainers kept beside it stay as they are.
    if (!write_table_scale(table_scale(), &error))
        start_detached(announce(
            QCoreApplication::translate("TableFrame", "The table size could not be kept: %1.")
                .arg(error),
            kExclamationStyle, windowTitle(), this));
    reopening_ = true;
    switch_table(table_, table->table_id(), player_);
    reopening_ = false;
}

void TableFrame::game_may_have_ended() {
    if (waiting_ && current() && !current()->game_under_way())
        settle_->start(kSettleMs);
}

void TableFrame::set_full_screen(bool on) {
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
    show();
}

void TableFrame::tell_state() {
    if (Table* table = current())
        table->window_state_changed(windowState());
}

void TableFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        tell_state();
}

bool TableFrame::eventFilter(QObject* watched, QEvent* event) {
    // The table closed itself (Exit, the player's close): the window closes with it.
    if (watched == table_ && event->type() == QEvent::Hide && !event->spontaneous() &&
        table_->isHidden() && !closing_) {
        closing_ = true;
        close();
    }
    return QWidget::eventFilter(watched, event);
}

void TableFrame::closeEvent(QCloseEvent* event) {
    closing_ = true;
    settle_->stop();
    if (table_ && !table_->isHidden())
        table_->close();
    event->accept();
    if (!table_)
        deleteLater();
}

QString TableFrame::table_id() const {
    return current() ? current()->table_id() : QString();
}

void TableFrame::bring_to_front() {
    if (Table* table = current()) {
        table->bring_to_front();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TableFrame::switch_to_table(const QString& id) {
    if (Table* table = current())
        table->switch_to_table(id);
}

std::optional<QPoint> TableFrame::message_centre() const {
    return current() ? current()->message_centre() : std::nullopt;
}

bool TableFrame::game_under_way() const {
    return current() && current()->game_under_way();
}

QColor TableFrame::surround_colour() const {
    return surround_;
}

void TableFrame::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), surround_);
}

} // namespace jkv
