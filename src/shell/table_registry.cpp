#include "shell/table_registry.h"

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
} // namespace

const std::vector<TableIdentity>& table_identities() {
    static const std::vector<TableIdentity> tables{
        {QStringLiteral("form10"), QStringLiteral("Slots"), QStringLiteral("&Slots"),
         QStringLiteral("slot machine")},
        {QStringLiteral("form50"), QStringLiteral("Roulette"), QStringLiteral("&Roulette"),
         QStringLiteral("roulette table")},
        {QStringLiteral("form40"), QStringLiteral("Baccarat"), QStringLiteral("&Baccarat"),
         QStringLiteral("baccarat table")},
        {QStringLiteral("form1"), QStringLiteral("BlackJack"), QStringLiteral("&Blackjack"),
         QStringLiteral("blackjack table")},
        {QStringLiteral("form30"), QStringLiteral("Draw Poker"), QStringLiteral("&Poker"),
         QStringLiteral("draw poker machine")},
    };
    return tables;
}

const TableIdentity* table_identity(const QString& id) {
    for (const TableIdentity& t : table_identities())
        if (t.id == id)
            return &t;
    return nullptr;
}

void register_table(const QString& id, TableFactory factory) {
    factories()[id] = std::move(factory);
}

bool is_table_registered(const QString& id) {
    return factories().count(id) != 0;
}

QWidget* show_table(const QString& id) {
    const auto it = factories().find(id);
    if (it == factories().end())
        return nullptr;
    QWidget* window = it->second();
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
