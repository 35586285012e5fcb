// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/table_registry.h"

#include "shell/language.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace jkv {

namespace {
std::map<QString, TableFactory>& factories() {
    static std::map<QString, TableFactory> f;
    return f;
}
std::vector<QPointer<QWidget>>& tied() {
    static std::vector<QPointer<QWidget>> t;
    return t;
}

// The order of the other tables in a Game menu: the machines keep one, the tables another.
constexpr const char* kMachineMenuOrder[] = {"form40", "form1", "form50", "form30", "form10"};
constexpr const char* kTableMenuOrder[] = {"form1", "form40", "form30", "form50", "form10"};

// Where a Game menu words another table its own way (nullptr: the identity's words): the
// machines say "Black&Jack", and the slot machine alone calls the poker machine a plain one.
struct MenuWording {
    const char* at;
    const char* of;
    const char* caption;
    const char* name;
};
constexpr MenuWording kMenuWordings[] = {
    {"form10", "form1", "Black&Jack", nullptr},
    {"form30", "form1", "Black&Jack", nullptr},
    {"form10", "form30", nullptr, "poker machine"},
};
} // namespace

const std::vector<TableIdentity>& table_identities() {
    static const std::vector<TableIdentity> tables{
        {QStringLiteral("form10"), QStringLiteral("Slots"), QStringLiteral("&Slots"),
         QStringLiteral("slot machine"), true},
        {QStringLiteral("form50"), QStringLiteral("Roulette"), QStringLiteral("&Roulette"),
         QStringLiteral("roulette table")},
        {QStringLiteral("form40"), QStringLiteral("Baccarat"), QStringLiteral("&Baccarat"),
         QStringLiteral("baccarat table")},
        {QStringLiteral("form1"), QStringLiteral("BlackJack"), QStringLiteral("Black&jack"),
         QStringLiteral("blackjack table")},
        {QStringLiteral("form30"), QStringLiteral("Draw Poker"), QStringLiteral("&Poker"),
         QStringLiteral("draw poker machine"), true},
    };
    return tables;
}

const TableIdentity* table_identity(const QString& id) {
    for (const TableIdentity& t : table_identities())
        if (t.id == id)
            return &t;
    return nullptr;
}

std::vector<OtherTable> game_menu_tables(const QString& id) {
    const TableIdentity* me = table_identity(id);
    if (!me)
        return {};
    std::vector<OtherTable> others;
    for (const char* other_id : me->machine ? kMachineMenuOrder : kTableMenuOrder) {
        const TableIdentity* t = table_identity(QString::fromLatin1(other_id));
        if (!t || t == me)
            continue;
        OtherTable other{t->menu_caption, t->id, t->name};
        for (const MenuWording& w : kMenuWordings) {
            if (id != QLatin1String(w.at) || t->id != QLatin1String(w.of))
                continue;
            if (w.caption)
                other.caption = QString::fromLatin1(w.caption);
            if (w.name)
                other.name = QString::fromLatin1(w.name);
        }
        others.push_back(std::move(other));
    }
    return others;
}

void register_table(const QString& id, TableFactory factory) {
    factories()[id] = std::move(factory);
}

bool is_table_registered(const QString& id) {
    return factories().count(id) != 0;
}

QWidget* show_table(const QString& id, Player& player) {
    const auto it = factories().find(id);
    if (it == factories().end())
        return nullptr;
    // A language chosen in the Options dialog speaks from the next table window on.
    install_pending_language();
    QWidget* window = it->second(player);
    if (window)
        window->show();
    return window;
}

void tie_window(QWidget* window) {
    tied().emplace_back(window);
}

void close_tied_windows() {
    auto windows = std::move(tied());
    tied().clear();
    for (const auto& w : windows) {
        if (w) {
            w->close();
            w->deleteLater();
        }
    }
}

} // namespace jkv
