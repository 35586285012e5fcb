// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/table_registry.h"

#include "shell/language.h"
#include "shell/startup.h"
#include "shell/table_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace jkv {

namespace {
// Built on first use, so a registration made during the static initialisation of another source
// file finds the map ready.
std::map<QString, TableFactory>& factories() {
    static std::map<QString, TableFactory> f;
    return f;
}
// The QPointers turn null when a window is destroyed elsewhere, so the list may hold entries that
// close_tied_windows() has to skip.
std::vector<QPointer<QWidget>>& tied() {
    static std::vector<QPointer<QWidget>> t;
    return t;
}

// The order of the other tables in a Game menu: the machines keep one, the tables another.
constexpr const char* kMachineMenuOrder[] = {"form40", "form1", "form50", "form30", "form10"};
// Each order names all five tables, the asking one too, which game_menu_tables() leaves out:
// form40 gets form1, form30, form50, form10.
constexpr const char* kTableMenuOrder[] = {"form1", "form40", "form30", "form50", "form10"};

// Where a Game menu words another table its own way (nullptr: the identity's words): the
// machines say "Black&Jack", and the slot machine alone calls the poker machine a plain one.
struct MenuWording {
    const char* at;
    const char* of;
    const char* caption;
    const char* name;
};
// A row applies only when both `at` and `of` match. The macro merely marks the words for
// translation; they are looked up when a menu is built.
constexpr MenuWording kMenuWordings[] = {
    {"form10", "form1", QT_TRANSLATE_NOOP("TableIdentity", "Black&Jack"), nullptr},
    {"form30", "form1", QT_TRANSLATE_NOOP("TableIdentity", "Black&Jack"), nullptr},
    {"form10", "form30", nullptr, QT_TRANSLATE_NOOP("TableIdentity", "poker machine")},
};
} // namespace

// Built once and never changed, so the pointers table_identity() hands out stay valid and can be
// compared by address. The texts stay in English here, because table_text() uses them as lookup
// keys; a row that ends without `true` is not a machine.
const std::vector<TableIdentity>& table_identities() {
    static const std::vector<TableIdentity> tables{
        {QStringLiteral("form10"), QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "Slots")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "&Slots")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "slot machine")), true},
        {QStringLiteral("form50"), QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "Roulette")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "&Roulette")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "roulette table"))},
        {QStringLiteral("form40"), QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "Baccarat")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "&Baccarat")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "baccarat table"))},
        {QStringLiteral("form1"), QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "BlackJack")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "Black&jack")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "blackjack table"))},
        {QStringLiteral("form30"), QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "Draw Poker")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "&Poker")),
         QStringLiteral(QT_TRANSLATE_NOOP("TableIdentity", "draw poker machine")), true},
    };
    return tables;
}

// The context must be the one in the QT_TRANSLATE_NOOP marks above; a text without a translation
// comes back in English.
QString table_text(const QString& english) {
    return QCoreApplication::translate("TableIdentity", english.toUtf8().constData());
}

const TableIdentity* table_identity(const QString& id) {
    for (const TableIdentity& t : table_identities())
        if (t.id == id)
            return &t;
    return nullptr;
}

// Walks the order for the asking table's kind and starts each item with the identity's words,
// which a matching wording row then replaces. For form10 this gives form40, form1 as "Black&Jack",
// form50, and form30 under the name "poker machine", each translated.
std::vector<OtherTable> game_menu_tables(const QString& id) {
    const TableIdentity* me = table_identity(id);
    if (!me)
        return {};
    std::vector<OtherTable> others;
    for (const char* other_id : me->machine ? kMachineMenuOrder : kTableMenuOrder) {
        const TableIdentity* t = table_identity(QString::fromLatin1(other_id));
        if (!t || t == me)
            continue;
        OtherTable other{table_text(t->menu_caption), t->id, table_text(t->name)};
        for (const MenuWording& w : kMenuWordings) {
            if (id != QLatin1String(w.at) || t->id != QLatin1String(w.of))
                continue;
            if (w.caption)
                other.caption = QCoreApplication::translate("TableIdentity", w.caption);
            if (w.name)
                other.name = QCoreApplication::translate("TableIdentity", w.name);
        }
        others.push_back(std::move(other));
    }
    return others;
}

// A second registration under the same identifier replaces the first.
void register_table(const QString& id, TableFactory factory) {
    factories()[id] = std::move(factory);
}

bool is_table_registered(const QString& id) {
    return factories().count(id) != 0;
}

QWidget* show_table(const QString& id, Player& player, QWidget* beside) {
    // Looked up first, so that an unknown identifier changes neither the language nor any window.
    const auto it = factories().find(id);
    if (it == factories().end())
        return nullptr;
    // A language chosen in the Options dialog speaks from the next table window on.
    install_pending_language();
    TableFrame* frame = table_frame(beside);
    const bool fresh = !frame;
    if (fresh)
        frame = new TableFrame(player);
    QWidget* window = nullptr;
    {
        // The block ends the guard as soon as the factory returns, which restores the frame that
        // was set before.
        const FrameForNewTable inside(frame);
        window = it->second(player);
    }
    if (!window) {
        // Only a frame made here is discarded; one that was already there keeps its present table.
        if (fresh)
            frame->deleteLater();
        return nullptr;
    }
    // Must come before centring: it gives a fresh frame the table's size.
    frame->set_table(window);
    if (fresh) {
        centre_on_screen(frame);
        frame->show();
    }
    return window;
}

void tie_window(QWidget* window) {
    tied().emplace_back(window);
}

void close_tied_windows() {
    // Taken out first, so that a window tied while these close joins a new list and does not
    // disturb the loop.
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
