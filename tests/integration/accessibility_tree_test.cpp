// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_picture.h"
#include "chips/chip_rack.h"
#include "chips/keyboard_play.h"
#include "chips/wager_area.h"
#include "support/accessibility_spy.h"
#include "table_walks.h"

#include <QAccessible>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace jkv::testing {
namespace {

// Opens a table, brings it through the states of its walk and reads the accessibility tree below
// the window in each state. A Tree gathers elements as child and parent pairs and notes siblings
// that a reader can't tell apart; the tests then query it. It holds interfaces it does not own and
// shows the table as it stood when built, so a new one is made after each state is reached. One
// suite looks for repeats, the other checks that cards lie in their owner's group and that the
// group's name follows the score label.
std::string describe(QAccessibleInterface* a) {
    QObject* o = a->object();
    return std::string(o ? o->metaObject()->className() : "no object") + " '" +
           (o ? o->objectName().toStdString() : std::string()) + "' named '" +
           a->text(QAccessible::Name).toStdString() + "'";
}

// walk() tests this before it records or enters an element, so a menu is left out together with
// what lies below it.
bool in_menu(QAccessible::Role role) {
    return role == QAccessible::MenuBar || role == QAccessible::PopupMenu ||
           role == QAccessible::MenuItem || role == QAccessible::Separator;
}

// What a screen reader walks below the window: every element once, with the parent that lists it.
struct Tree {
    std::vector<std::pair<QAccessibleInterface*, QAccessibleInterface*>> elements; // child, parent
    std::vector<std::string> faults;

    explicit Tree(QAccessibleInterface* window) { walk(window); }

    // Depth first: a child is recorded before its own children are walked. The name map belongs to
    // one parent, so an equal name under another parent is no fault; listed_twice() finds an
    // object that is listed under both.
    void walk(QAccessibleInterface* a) {
        // Two children of one parent that a reader tells apart by nothing: the same thing twice.
        std::map<std::pair<QString, int>, QAccessibleInterface*> named;
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* c = a->child(i);
            if (!c || in_menu(c->role()))
                continue;
            elements.emplace_back(c, a);
            const QString name = c->text(QAccessible::Name);
            // Name and role form the key together, so a label and a button may share a name.
            // Siblings without a name share the empty one and clash if their roles match. The
            // first holder of a key stays in the map, and later ones are reported against it.
            const auto [at, fresh] = named.emplace(std::pair(name, int(c->role())), c);
            if (!fresh)
                faults.push_back("under " + describe(a) + ": " + describe(at->second) + " and " +
                                 describe(c));
            // A table is recorded but not entered, so its cells are not compared with one another.
            if (c->role() != QAccessible::Table)
                walk(c);
        }
    }

    // The first listing of an id passes and each later one adds a line: an element found under
    // three parents gives two lines.
    std::vector<std::string> listed_twice() const {
        std::vector<std::string> twice;
        std::map<QAccessible::Id, QAccessibleInterface*> seen;
        for (const auto& [c, parent] : elements)
            if (!seen.emplace(QAccessible::uniqueId(c), c).second)
                twice.push_back(describe(c) + " (again under " + describe(parent) + ")");
        return twice;
    }
    // Counts listings, not distinct objects, so one object listed twice counts as two. Elements
    // without a QObject are passed over, and the predicate is not called with null.
    int count_of(const std::function<bool(QObject*)>& is) const {
        int n = 0;
        for (const auto& [c, parent] : elements)
            n += c->object() && is(c->object()) ? 1 : 0;
        return n;
    }
};

// An empty list gives exactly "", which the tests compare with, so a failure prints the faults
// themselves and not just a count.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += "\n  " + l;
    return all;
}

class AccessibilityTree : public ::testing::TestWithParam<QString> {};

TEST_P(AccessibilityTree, ListsEveryObjectOnceInEveryState) {
    ProgramFixture fx;
    TableWindow* t = open_for_walk(fx, GetParam());
    ASSERT_NE(t, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(t);
    ASSERT_NE(window, nullptr);
    for (const TableState& state : table_walk(GetParam())) {
        state.reach(fx, *t);
        SCOPED_TRACE(state.name.toStdString());
        const Tree tree(window);
        EXPECT_EQ(joined(tree.listed_twice()), "") << "objects listed twice";
        EXPECT_EQ(joined(tree.faults), "") << "one thing listed twice under one parent";
        // A wager area is one object, however many widgets show it.
        for (const WagerArea& area : t->wager_areas())
            EXPECT_EQ(tree.count_of([&area](QObject* o) {
                // Listing both widgets of an area would give 2 and listing neither 0; both fail.
                return o == area.target() || o == area.display();
            }),
                      1)
                << area.target()->objectName().toStdString();
        // A stack is one control, whatever chips it holds.
        EXPECT_LE(tree.count_of([](QObject* o) {
            // Stacks and single chips are counted together, so a chip listed beside its stack uses
            // up part of the three.
            return qobject_cast<ChipStack*>(o) || qobject_cast<ChipWidget*>(o);
        }),
                  3);
    }
}

// The cards of a card table, grouped by owner: what each group may be called, and the label
// whose figure its name repeats while the table shows it ("Dealer score, 17": "Dealer, 17").
struct Owners {
    QString table;
    // Matched against the whole name, figure included: "Dealer" and "Dealer, 17" pass, "Dealers"
    // does not.
    QRegularExpression group;
    std::vector<std::pair<QString, QString>> scored; // owner, label naming its figure
};

const std::vector<Owners>& card_tables() {
    static const std::vector<Owners> tables = {
        {QStringLiteral("form1"),
         QRegularExpression(QStringLiteral("^(Dealer|Hand one|Hand two)(, .+)?$")),
         {{QStringLiteral("Dealer"), QStringLiteral("Dealer score")},
          {QStringLiteral("Hand one"), QStringLiteral("Hand one score")},
          {QStringLiteral("Hand two"), QStringLiteral("Hand two score")}}},
        {QStringLiteral("form40"),
         QRegularExpression(QStringLiteral("^(Banker|Player)(, [0-9])?$")),
         {{QStringLiteral("Banker"), QStringLiteral("Banker count")},
          {QStringLiteral("Player"), QStringLiteral("Player count")}}},
        {QStringLiteral("form30"), QRegularExpression(QStringLiteral("^Card place [1-5]$")), {}},
    };
    return tables;
}

class CardGroups : public ::testing::TestWithParam<Owners> {};

TEST_P(CardGroups, EveryCardLiesInItsOwnersGroupNamedWithItsFigure) {
    const Owners& owners = GetParam();
    ProgramFixture fx;
    TableWindow* t = open_for_walk(fx, owners.table);
    ASSERT_NE(t, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(t);
    // Made once the window is open and before the first state, so the renames judged at the end
    // come from the walk.
    AccessibilitySpy events;
    std::set<QString> figures_named;
    int cards_seen = 0;
    for (const TableState& state : table_walk(owners.table)) {
        state.reach(fx, *t);
        SCOPED_TRACE(state.name.toStdString());
        const Tree tree(window);
        std::map<QString, QString> labels; // label name before its figure: the figure
        std::map<QString, QAccessibleInterface*> groups;
        for (const auto& [c, parent] : tree.elements) {
            const QString name = c->text(QAccessible::Name);
            if (c->role() == QAccessible::Grouping && qobject_cast<AccessibleGroup*>(c->object())) {
                EXPECT_TRUE(owners.group.match(name).hasMatch()) << describe(c);
                // The part before the first comma is the key, so "Dealer, 17" is found again as
                // "Dealer" whatever the figure.
                groups[name.section(QStringLiteral(", "), 0, 0)] = c;
            }
            // "Dealer score, 17" is stored as "Dealer score" with the figure "17"; a label without
            // a comma gets an empty figure. Hidden labels are left out, and the group must then
            // drop its figure too.
            if (c->role() == QAccessible::StaticText && !c->state().invisible)
                labels[name.section(QStringLiteral(", "), 0, 0)] =
                    name.section(QStringLiteral(", "), 1);
            auto* card = qobject_cast<CardPicture*>(c->object());
            if (!card || card->objectName() == QLatin1String("card_0") || !card->isVisible())
                continue;
            ++cards_seen;
            EXPECT_TRUE(parent->role() == QAccessible::Grouping &&
                        owners.group.match(parent->text(QAccessible::Name)).hasMatch())
                << describe(c) << " lies under " << describe(parent);
        }
        for (const auto& [owner, label] : owners.scored) {
            SCOPED_TRACE(owner.toStdString());
            // Stops the test here because groups[owner] below would otherwise insert a null
            // interface and call through it.
            ASSERT_TRUE(groups.count(owner));
            const auto shown = labels.find(label);
            // A missing or hidden label, an empty figure and the word "none" all mean no figure,
            // and the group must then carry the bare owner's name.
            const bool figure =
                shown != labels.end() && !shown->second.isEmpty() && shown->second != "none";
            const QString name = groups[owner]->text(QAccessible::Name);
            EXPECT_EQ(name, figure ? owner + QStringLiteral(", ") + shown->second : owner);
            if (figure)
                figures_named.insert(owner);
        }
    }
    // Guards against a walk that shows no card, where the check of the cards' parents would pass
    // without having run.
    EXPECT_GT(cards_seen, 0);
    if (!owners.scored.empty()) {
        EXPECT_GE(figures_named.size(), 2u) << "the walk shows the figures of two hands or more";
    }
    // A group's name changes with one event, sent only when it differs.
    std::map<QObject*, std::vector<QString>> renamed;
    for (const AccessibilitySpy::Event& e : events.events)
        if (e.type == QAccessible::NameChanged && qobject_cast<AccessibleGroup*>(e.object.data()))
            renamed[e.object.data()].push_back(e.name);
    // Compares neighbours only: 17, then 12, then 17 again is right, while 17 twice in a row is a
    // needless event.
    for (const auto& [group, names] : renamed)
        for (std::size_t i = 1; i < names.size(); ++i)
            EXPECT_NE(names[i], names[i - 1]) << group->objectName().toStdString();
    // The map holds groups renamed at least once. For form30, which has no scored owners, this
    // demands that no group is renamed at all.
    EXPECT_EQ(renamed.size(), owners.scored.size()) << "each scored hand's group is renamed";
}

INSTANTIATE_TEST_SUITE_P(EveryCardTable, CardGroups, ::testing::ValuesIn(card_tables()),
                         [](const auto& info) { return info.param.table.toStdString(); });

// The table id becomes part of the test's name, so it must be unique and use only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryTable, AccessibilityTree, ::testing::ValuesIn(walked_tables()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace jkv::testing
