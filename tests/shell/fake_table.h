// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/player.h"
#include "shell/startup.h"
#include "shell/table_frame.h"
#include "shell/table_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace jkv::testing {

// A table window as the shell sees one: an identifier, a caption, the closing steps on close,
// and the player it was opened for (none when made by hand).
class FakeTable final : public QWidget, public Table {
  public:
    FakeTable(const QString& id, const QString& caption, Player* player = nullptr)
        : id_(id), player_(player) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(caption);
        resize(640, 480);
        centre_on_screen(this);
    }
    QString table_id() const override { return id_; }
    void bring_to_front() override {
        ++brought_to_front;
        raise();
    }
    void switch_to_table(const QString& id) override { switched_to << id; }
    int brought_to_front = 0;
    QStringList switched_to;
    Player* player() const { return player_; }

  protected:
    void closeEvent(QCloseEvent* event) override {
        close_table(id_, this);
        event->accept();
    }

  private:
    QString id_;
    Player* player_;
};

// Registers a fake table under each identifier ("form10" as "Slots" and so on).
inline void register_fake_tables() {
    const std::pair<const char*, const char*> tables[] = {{"form10", "Slots"},
                                                          {"form50", "Roulette"},
                                                          {"form40", "Baccarat"},
                                                          {"form1", "BlackJack"},
                                                          {"form30", "Draw Poker"}};
    for (const auto& [id, caption] : tables) {
        const QString i = QString::fromLatin1(id);
        const QString c = QString::fromLatin1(caption);
        register_table(i, [i, c](Player& player) { return new FakeTable(i, c, &player); });
    }
}

// The visible window of that table, if one is open.
inline FakeTable* open_table(const QString& id) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A table the registry opened lies in its window.
        auto* frame = qobject_cast<TableFrame*>(w);
        auto* t = dynamic_cast<FakeTable*>(frame ? frame->table() : w);
        if (t && t->isVisible() && t->table_id() == id)
            return t;
    }
    return nullptr;
}

} // namespace jkv::testing
