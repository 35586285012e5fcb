// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/table_menus.h"

#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/preferences.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

namespace jkv {

// Builds a table window's menu bar and sends each choice to the table's MenuCommands. The
// constructor fills the Game, Options, View and Help menus, but leaves Play empty and the
// statistics action outside the Window menu: the table adds its own items first and then calls
// add_statistics_item(). Choosing a size and choosing another table both end in switch_table(),
// after a test that the table to open is registered.
QAction* add_command(QObject* context, QMenu* menu, const QString& text,
                     const QKeySequence& shortcut, std::function<void()> handler, bool enabled) {
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    action->setEnabled(enabled);
    // With context as the receiver the connection ends when context is deleted, so a handler that
    // captures it is not called afterwards. The handler is called untested and must not be empty.
    QObject::connect(action, &QAction::triggered, context,
                     [handler = std::move(handler)] { handler(); });
    return action;
}

// A child of the window, and deleted with it. The commands are stored before any menu is built,
// and the items look them up through this object when triggered.
TableMenus::TableMenus(QMainWindow* window, MenuContents contents, MenuCommands commands)
    : QObject(window), window_(window), contents_(std::move(contents)),
      commands_(std::move(commands)) {
    QMenuBar* bar = window_->menuBar();

    game_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&Game"));
    build_game_menu();
    play_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&Play"));
    options_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&Options"));
    build_options_menu();
    view_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&View"));
    build_view_menu();
    window_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&Window"));
    // Put at the menu's end by add_statistics_item(), after the table's own items.
    statistics_item_ =
        new QAction(QCoreApplication::translate("TableMenus", "&Statistics"), window_);
    statistics_item_->setObjectName(QStringLiteral("M_statistics"));
    connect(statistics_item_, &QAction::triggered, this, [this] { commands_.open_statistics(); });
    help_menu_ = bar->addMenu(QCoreApplication::translate("TableMenus", "&Help"));
    build_help_menu();
}

void TableMenus::build_game_menu() {
    new_item_ = game_menu_->addAction(QCoreApplication::translate("TableMenus", "&New"));
    new_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(new_item_, &QAction::triggered, this, [this] { commands_.new_game(); });
    // The registered list comes first and the table's own additions after it; table_items_ keeps
    // that same order.
    std::vector<OtherTable> others = game_menu_tables(contents_.table_id);
    others.insert(others.end(), contents_.other_tables.begin(), contents_.other_tables.end());
    for (const OtherTable& other : others) {
        QAction* a = game_menu_->addAction(other.caption);
        // Captures the entry by value, because the list is local and gone by the time the item is
        // chosen.
        connect(a, &QAction::triggered, this, [this, other] { switch_to(other); });
        table_items_.push_back(a);
    }
    game_menu_->addSeparator();
    exit_item_ = game_menu_->addAction(QCoreApplication::translate("TableMenus", "E&xit"));
    connect(exit_item_, &QAction::triggered, this, [this] { commands_.exit(); });
}

void TableMenus::build_options_menu() {
    options_item_ =
        options_menu_->addAction(QCoreApplication::translate("TableMenus", "&Game Options"));
    connect(options_item_, &QAction::triggered, this, [this] { commands_.open_options(); });
    control_panel_item_ =
        options_menu_->addAction(QCoreApplication::translate("TableMenus", "&Control Panel"));
    control_panel_item_->setCheckable(true);
    // triggered() comes from the user's choice and not from setChecked(), so code can bring the
    // check mark up to date without running the command again.
    connect(control_panel_item_, &QAction::triggered, this,
            [this](bool checked) { commands_.show_control_panel(checked); });
    sounds_item_ = options_menu_->addAction(QCoreApplication::translate("TableMenus", "&Sounds"));
    sounds_item_->setCheckable(true);
    connect(sounds_item_, &QAction::triggered, this, [](bool checked) {
        shared().Sound_Active = checked;
        // The flag alone is enough to turn sounds on; turning them off also tells the sound
        // service, when there is one.
        if (!checked && services().sound)
            services().sound->let_go();
    });
    if (contents_.cardbacks_item)
        card_backs_item_ =
            options_menu_->addAction(QCoreApplication::translate("TableMenus", "Card&backs"));
}

void TableMenus::build_view_menu() {
    // The group is exclusive: checking one size unchecks the others.
    auto* sizes = new QActionGroup(window_);
    const QString captions[] = {QCoreApplication::translate("TableMenus", "&100 %"),
                                QCoreApplication::translate("TableMenus", "1&50 %"),
                                QCoreApplication::translate("TableMenus", "&200 %")};
    // Captions and scales are paired by position, so both lists need the same order, and there
    // must be a caption for every scale.
    std::size_t i = 0;
    for (const double scale : kTableScales) {
        QAction* a = view_menu_->addAction(captions[i++]);
        a->setCheckable(true);
        // Scales are doubles, so they are compared with a small tolerance rather than for
        // equality, here and wherever a size is matched.
        a->setChecked(std::abs(scale - table_scale()) < 1e-9);
        sizes->addAction(a);
        connect(a, &QAction::triggered, this, [this, scale] { choose_table_size(scale); });
        size_items_.push_back(a);
    }
    view_menu_->addSeparator();
    const double current = table_scale();
    const auto* first = std::begin(kTableScales);
    const auto* last = std::end(kTableScales);
    // The next scale above the current one, and on the next line the current one itself, whose
    // predecessor is the next below. With scales 1, 1.5 and 2 and 1.5 in force, above points to 2
    // and below to 1.5, so Smaller uses 1. The tolerance keeps a rounding difference from offering
    // the current size again.
    const auto* above = std::upper_bound(first, last, current + 1e-9);
    const auto* below = std::lower_bound(first, last, current - 1e-9);
    // The target is fixed when the menu is built. At the largest size there is nothing to read at
    // the end pointer, so the current scale stands in and the item is disabled.
    larger_item_ = add_command(
        this, view_menu_, QCoreApplication::translate("TableMenus", "&Larger"),
        QKeySequence(Qt::CTRL | Qt::Key_Plus),
        [this, scale = above == last ? current : *above] { choose_table_size(scale); },
        above != last);
    // Ctrl+= is Ctrl+Plus without Shift on most keyboards.
    larger_item_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // The mirror case: at the smallest size there is no predecessor, so the item is disabled.
    smaller_item_ = add_command(
        this, view_menu_, QCoreApplication::translate("TableMenus", "&Smaller"),
        QKeySequence(Qt::CTRL | Qt::Key_Minus),
        [this, scale = below == first ? current : *(below - 1)] { choose_table_size(scale); },
        below != first);
    view_menu_->addSeparator();
    // F11 opens a table's payoff chart: the desktop's own keys for full screen less that one,
    // and Ctrl+Shift+F on every desktop.
    QList<QKeySequence> full_screen_keys;
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (key != QKeySequence(Qt::Key_F11))
            full_screen_keys.push_back(key);
    // The desktop may bind this combination itself; the test keeps it from being listed twice.
    if (!full_screen_keys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)))
        full_screen_keys.push_back(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    full_screen_item_ =
        view_menu_->addAction(QCoreApplication::translate("TableMenus", "&Full Screen"));
    full_screen_item_->setObjectName(QStringLiteral("M_Full_Screen"));
    full_screen_item_->setCheckable(true);
    full_screen_item_->setShortcuts(full_screen_keys);
    // The one command tested before its call, so a table may leave it empty.
    connect(full_screen_item_, &QAction::triggered, this, [this](bool on) {
        if (commands_.full_screen)
            commands_.full_screen(on);
    });
}

void TableMenus::build_help_menu() {
    help_item_ = help_menu_->addAction(QCoreApplication::translate("TableMenus", "&Help"));
    help_item_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help_item_, &QAction::triggered, this, [this] {
        // The help in the program's language, or the English one when it has none.
        services().help->open_contents(data_file_in_language(QStringLiteral("casino.html")),
                                       window_);
    });
    // The caption serves as the lookup key, so it must be the untranslated source text; one
    // without a translation is shown unchanged.
    about_item_ = help_menu_->addAction(
        QCoreApplication::translate("TableMenus", contents_.about_caption.toUtf8().constData()));
    connect(about_item_, &QAction::triggered, this, [this] { commands_.about(); });
}

// Appends at the end of the menu, so it has to run after the table has added its items, and only
// once, as each call adds another separator.
void TableMenus::add_statistics_item() {
    window_menu_->addSeparator();
    window_menu_->addAction(statistics_item_);
}

// Serves the size items as well as Larger and Smaller. The refusals come first and change nothing
// but the check marks; only then is the scale set, saved and the same table opened again.
void TableMenus::choose_table_size(double scale) {
    // A click has already moved the check mark when the handler runs, so each return without a
    // change must put it back on the size in force. size_items_ follows the order of kTableScales.
    const auto keep_checks = [this] {
        for (std::size_t i = 0; i < size_items_.size(); ++i)
            size_items_[i]->setChecked(std::abs(kTableScales[i] - table_scale()) < 1e-9);
    };
    if (std::abs(scale - table_scale()) < 1e-9)
        return keep_checks();
    if (commands_.game_under_way()) {
        keep_checks();
        commands_.say(QCoreApplication::translate("TableMenus",
                                                  "The table size can be changed between games."),
                      kInformationStyle);
        return;
    }
    if (!is_table_registered(contents_.table_id))
        return keep_checks();
    set_table_scale(scale);
    QString error;
    // Writes the scale now in force. A failure is only reported: the table still opens at the new
    // size, but the choice was not stored.
    if (!write_table_scale(table_scale(), &error))
        commands_.say(
            QCoreApplication::translate("TableMenus", "The table size could not be kept: %1.")
                .arg(error),
            kExclamationStyle);
    commands_.switch_table(contents_.table_id);
}

void TableMenus::switch_to(const OtherTable& other) {
    // Tested before leave(), so that choosing a table that can't be opened doesn't make the player
    // leave this one.
    if (!is_table_registered(other.id)) {
        commands_.say(
            QCoreApplication::translate("TableMenus", "The %1 is not open yet.").arg(other.name),
            kInformationStyle);
        return;
    }
    commands_.leave();
    commands_.switch_table(other.id);
}

} // namespace jkv
