#include "shell/table_registry.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace jkv {

namespace {
struct Registered {
    TableIdentity identity;
    TableFactory factory;
};
std::map<QString, Registered>& factories() {
    static std::map<QString, Registered> f;
    return f;
}
std::vector<QPointer<QWidget>>& tied() {
    static std::vector<QPointer<QWidget>> t;
    return t;
}
} // namespace

void register_table(const TableIdentity& identity, TableFactory factory) {
    factories()[identity.id] = {identity, std::move(factory)};
}

void register_table(const QString& id, TableFactory factory) {
    register_table(TableIdentity{id, {}, {}, {}}, std::move(factory));
}

const TableIdentity* registered_table(const QString& id) {
    const auto it = factories().find(id);
    return it == factories().end() ? nullptr : &it->second.identity;
}

bool is_table_registered(const QString& id) {
    return factories().count(id) != 0;
}

QWidget* show_table(const QString& id) {
    const auto it = factories().find(id);
    if (it == factories().end())
        return nullptr;
    QWidget* window = it->second.factory();
    if (window)
        window->show();
    return window;
}

Table* table_with_caption(const QString& title) {
    if (title.isEmpty())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* table = dynamic_cast<Table*>(w);
        if (table && w->windowTitle() == title && w->isVisible())
            return table;
    }
    return nullptr;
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
