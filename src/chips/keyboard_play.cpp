// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/keyboard_play.h"

#include "shell/accessible_event.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace jkv {

namespace {

// Gives plain widgets key handling, an accessible interface and a focus outline.
// make_key_control() hangs a KeyControlFilter on a widget as a named child, and finding that child
// is how the rest of the code knows a control: the accessible classes read its role and checked
// state, the focus mark its rectangle. A screen reader's press is posted as Return key events, so
// it takes the same path through the filter as a real key. The accessible tree leaves out fillers
// and puts grouped widgets under their group, and its child and parent lookups must agree on both.
const QString kFilterName = QStringLiteral("jkv_key_control");
constexpr const char* kLeftOut = "jkv_left_out_of_accessibility";

// What a control of keyboard play does with its keys; a child of the control.
class KeyControlFilter : public QObject {
  public:
    // The widget owns the filter as its QObject parent, so the two go together.
    KeyControlFilter(QWidget* w, KeyControl control) : QObject(w), control_(std::move(control)) {
        setObjectName(kFilterName);
        w->installEventFilter(this);
    }
    const KeyControl& control() const { return control_; }
    // Forgets what the control does (its owner is going), keeping what it is.
    void disarm() { control_ = KeyControl{.role = control_.role}; }

    void activate(QWidget* w) const {
        if (!w->isEnabled() || !control_.activate)
            return;
        // The action may delete w and this filter with it, so after the call only the local guard
        // is consulted.
        const QPointer<QWidget> guard(w);
        control_.activate();
        if (guard)
            update_focus_mark(guard);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that the keypad's Enter and arrows count as plain keys;
        // with Ctrl, Shift or another modifier the key goes on to the widget untouched.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier)
            return false;
        const int k = key->key();
        const bool press = event->type() == QEvent::KeyPress;
        // Press and release are both consumed, but only the press acts, so one keystroke does not
        // activate twice.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            if (press)
                activate(w);
            return true;
        }
        const bool arrow =
            k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
        // Without an arrow callback the arrows pass through. With one, its result decides whether
        // the press stops here: false lets the widget handle the key as usual.
        if (arrow && control_.arrow) {
            if (!press)
                return true;
            const QPointer<QWidget> guard(w);
            const bool taken = control_.arrow(k);
            if (guard)
                update_focus_mark(guard);
            return taken;
        }
        return false;
    }

  private:
    KeyControl control_;
};

const KeyControlFilter* filter_of(const QWidget* w) {
    // KeyControlFilter has no Q_OBJECT, so the search can tell it from other QObjects only by its
    // name; no other child may bear kFilterName. Looking at direct children alone keeps a
    // container from passing for a control because one lies inside it.
    return w ? w->findChild<KeyControlFilter*>(kFilterName, Qt::FindDirectChildrenOnly) : nullptr;
}

// A widget Qt gives no interface of its own: a plain QWidget or QFrame, or one of ours built on
// them.
bool generic_widget(const QWidget* w) {
    // Climbs through our own classes until it meets a Qt one. ControlPanel leads to QFrame and
    // gives true; a QLabel, or a class of ours built on it, stops at QLabel and gives false.
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
        if (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject)
            return true;
        if (!QByteArray(m->className()).startsWith("jkv::"))
            return false;
    }
    return false;
}

// An unnamed widget that only paints or holds others: left out of the tree.
bool is_filler(const QWidget* w) {
    // A window, a control of keyboard play or a named widget is kept whatever its class.
    if (w->isWindow() || filter_of(w) || !w->accessibleName().isEmpty())
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return generic_widget(w);
}

bool listed(const QWidget* w) {
    // add_children() does not go into a widget that fails this test, so everything inside it is
    // left out as well.
    return !w->isWindow() && !qobject_cast<const QMenu*>(w) &&
           !qobject_cast<const QFocusFrame*>(w) && !w->property(kLeftOut).toBool();
}

std::vector<AccessibleGroup*> groups_of(const QWidget* w) {
    std::vector<AccessibleGroup*> groups;
    if (w)
        for (QObject* o : w->children())
            if (auto* g = qobject_cast<AccessibleGroup*>(o))
                groups.push_back(g);
    return groups;
}

AccessibleGroup* group_of(const QWidget* w) {
    // members() admits only direct children of the group's parent, so w's own parent is the one
    // place to look. If two groups claim w, the first one wins.
    for (AccessibleGroup* g : groups_of(w->parentWidget()))
        if (g->has(w))
            return g;
    return nullptr;
}

// The nearest widget from w up that the tree lists (w itself unless it is a filler).
QWidget* listed_ancestor(QWidget* w) {
    while (w && !w->isWindow() && is_filler(w))
        w = w->parentWidget();
    return w;
}

void add_children(const QWidget* w, QList<QObject*>& out) {
    // Grouped widgets are skipped below because they appear under their group instead.
    const std::vector<AccessibleGroup*> groups = groups_of(w);
    const auto grouped = [&groups](const QWidget* c) {
        return std::any_of(groups.begin(), groups.end(),
                           [c](const AccessibleGroup* g) { return g->has(c); });
    };
    for (QObject* o : w->children()) {
        if (auto* g = qobject_cast<AccessibleGroup*>(o)) {
            out.append(g);
            continue;
        }
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || !listed(c) || grouped(c))
            continue;
        // A filler is replaced by its contents: an unnamed frame holding two named buttons adds
        // both buttons to out at the place where the frame stood.
        if (is_filler(c))
            add_children(c, out);
        else
            out.append(c);
    }
}

// The interface of a group: its members as its children, the rectangle they cover on screen.
class GroupAccessible : public QAccessibleObject {
  public:
    explicit GroupAccessible(AccessibleGroup* g) : QAccessibleObject(g) {}

    AccessibleGroup* group() const { return static_cast<AccessibleGroup*>(object()); }
    bool isValid() const override {
        return QAccessibleObject::isValid() && group()->parent_widget();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? group()->name() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        const std::vector<QWidget*> members = group()->members();
        // none_of is true for an empty list, so a group without members counts as invisible.
        s.invisible = std::none_of(members.begin(), members.end(),
                                   [](const QWidget* m) { return m->isVisible(); });
        return s;
    }
    QRect rect() const override {
        // The union starts from a null rectangle, which adds nothing. Two 10 by 10 members at x =
        // 0 and x = 30 give a width of 40; with no visible member the result stays null.
        QRect covered;
        for (QWidget* m : group()->members())
            if (m->isVisible())
                covered |= QRect(m->mapToGlobal(QPoint()), m->size());
        return covered;
    }
    QAccessibleInterface* parent() const override {
        // Skips fillers as add_children() does, so that the parent named here is the one that
        // lists the group as a child.
        QWidget* p = listed_ancestor(group()->parent_widget());
        return p ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }
    int childCount() const override { return static_cast<int>(group()->members().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> members = group()->members();
        if (index < 0 || index >= static_cast<int>(members.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(members[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> members = group()->members();
        // A null child, or one that is no widget, searches for nullptr; members() has removed
        // nulls, so the answer is -1.
        const auto it = std::find(members.begin(), members.end(),
                                  child ? qobject_cast<QWidget*>(child->object()) : nullptr);
        return it == members.end() ? -1 : static_cast<int>(it - members.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
};

// The interface of our own widgets: the children without the fillers, and for a control of
// keyboard play its role, press action and checked state.
class TableAccessible : public QAccessibleWidget {
  public:
    TableAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::Role role() const override {
        // Looked up at each call, so a widget that becomes a key control after its interface was
        // made still reports the right role.
        const KeyControlFilter* f = filter_of(widget());
        return f ? f->control().role : QAccessibleWidget::role();
    }

    // The list is rebuilt from the widget tree at each call, so an index holds only until widgets
    // or group members change.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(child->object()));
    }
    QAccessibleInterface* parent() const override {
        if (widget()->isWindow())
            return QAccessibleWidget::parent();
        // The group comes before the ancestors, mirroring add_children(); otherwise a reader going
        // down into a group and up again would land elsewhere.
        if (AccessibleGroup* g = group_of(widget()))
            return QAccessible::queryAccessibleInterface(g);
        QWidget* p = listed_ancestor(widget()->parentWidget());
        return p ? QAccessible::queryAccessibleInterface(p) : QAccessibleWidget::parent();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Only a control with a checked callback is checkable; disarm() clears the callback, and
        // the state then falls back to the widget's own.
        if (const KeyControlFilter* f = filter_of(widget()); f && f->control().checked) {
            s.checkable = true;
            s.checked = f->control().checked();
        }
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (filter_of(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        // The event queue owns both events and drops them if the widget is deleted before they are
        // delivered.
        if (name == pressAction() && filter_of(widget())) {
            // As the Enter key, after the reader's call has returned: a step of play that holds
            // the window's input holds it too.
            QCoreApplication::postEvent(
                widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(
                widget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction() && filter_of(widget()))
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

  private:
    QList<QObject*> children() const {
        QList<QObject*> list;
        add_children(widget(), list);
        return list;
    }
};

QAccessibleInterface* table_accessible_factory(const QString& class_name, QObject* object) {
    // Qt asks with the object's class name and then with those of its base classes; nullptr lets
    // the search go on. A QLabel that is no key control thus gets Qt's interface before the name
    // QWidget comes up.
    if (auto* g = qobject_cast<AccessibleGroup*>(object))
        return new GroupAccessible(g);
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // Tested ahead of the class names because a key control may be of any widget class, a label
    // included.
    if (const KeyControlFilter* f = filter_of(w))
        return new TableAccessible(w, f->control().role);
    // A table window, so that its client area's controls are its own children.
    if (class_name == QLatin1String("jkv::TableWindow"))
        return new TableAccessible(w, QAccessible::Window);
    // Where Qt would give its plain widget interface.
    if (class_name == QLatin1String("QWidget"))
        return new TableAccessible(w, QAccessible::Client);
    return nullptr;
}

} // namespace

void install_table_accessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(table_accessible_factory);
}

AccessibleGroup::AccessibleGroup(QWidget* parent, Members members)
    : QObject(parent), parent_(parent), members_(std::move(members)) {
    install_table_accessibility();
}

void AccessibleGroup::set_name(const QString& name) {
    if (name_ == name)
        return;
    // The name is stored before the event goes out, since a reader may ask for it in response.
    name_ = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    send_accessible_event(event);
}

std::vector<QWidget*> AccessibleGroup::members() const {
    // Without a parent the callback is not run at all. The filter below then keeps to direct
    // children of that parent, which group_of() and add_children() rely on to agree about who
    // belongs to the group.
    std::vector<QWidget*> list = members_ && parent_ ? members_() : std::vector<QWidget*>{};
    std::erase_if(list, [this](const QWidget* w) { return !w || w->parentWidget() != parent_; });
    return list;
}

bool AccessibleGroup::has(const QWidget* w) const {
    const std::vector<QWidget*> list = members();
    return std::find(list.begin(), list.end(), w) != list.end();
}

void leave_out_of_accessibility_tree(QWidget* w) {
    // Read back by listed() during the walk of the tree.
    w->setProperty(kLeftOut, true);
}

void make_key_control(QWidget* w, KeyControl control) {
    install_table_accessibility();
    w->setFocusPolicy(Qt::TabFocus);
    // Must come before the interface is queried below: the factory chooses TableAccessible by
    // finding this filter.
    new KeyControlFilter(w, std::move(control));
    // An interface Qt made before (for a label, say) goes, so that the next one has the press.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w);
    // A TableAccessible made earlier can stay, as it looks for the filter at each call. Any other
    // interface is removed from Qt's cache, and the next query goes through the factory again.
    if (made && !dynamic_cast<TableAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void disarm_key_controls(QWidget* root) {
    // Searches all levels below root, by name alone; the cast relies on that name being used for
    // nothing but KeyControlFilter.
    for (QObject* o : root->findChildren<QObject*>(kFilterName))
        static_cast<KeyControlFilter*>(o)->disarm();
}

bool is_key_control(const QWidget* w) {
    return filter_of(w) != nullptr;
}

// --- the focus mark --------------------------------------------------------------------------

FocusMark::FocusMark(QWidget* surface) : QFocusFrame(surface), surface_(surface) {
    setObjectName(QStringLiteral("focus_mark"));
    hide();
    // With this as the context object, the connection ends when the mark is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focus_changed(now); });
}

void FocusMark::focus_changed(QWidget* now) {
    // A control that lost the focus by being disabled leaves it with the table, not with nothing.
    if (!now && surface_ && surface_->window()->isActiveWindow()) {
        // When the surface takes the focus, focusChanged comes again with now == surface_, and
        // that call clears the mark. In an inactive window the code goes on below instead, and the
        // mark is hidden.
        surface_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Other focused widgets on the surface, neither key controls nor buttons, get no mark.
    const bool ours = now && surface_ && now != surface_ && now->window() == surface_->window() &&
                      surface_->isAncestorOf(now) &&
                      (is_key_control(now) || qobject_cast<QAbstractButton*>(now));
    marked_ = ours ? now : nullptr;
    watch(marked_);
    follow();
}

void FocusMark::watch(QWidget* w) {
    // The old chain is released first, so that moves of a control no longer marked do not reach
    // the mark.
    for (const QPointer<QWidget>& old : watched_)
        if (old)
            old->removeEventFilter(this);
    watched_.clear();
    // The control and everything it lies in up to the surface: a move of any moves the mark.
    for (QWidget* p = w; p && p != surface_; p = p->parentWidget()) {
        p->installEventFilter(this);
        watched_.emplace_back(p);
    }
}

bool FocusMark::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        follow();
        break;
    case QEvent::Hide: // also while the window goes: asks nothing of the control then
        hide();
        break;
    default:
        break;
    }
    // The events are only observed; the watched widgets still receive them.
    return false;
}

void FocusMark::follow() {
    if (!marked_ || !surface_ || !marked_->isVisibleTo(surface_)) {
        hide();
        return;
    }
    const KeyControlFilter* f = filter_of(marked_);
    // A control may name a smaller or other area than its whole rectangle, in its own coordinates.
    const QRect inner = f && f->control().focus_rect ? f->control().focus_rect() : marked_->rect();
    const int margin = px_line(4);
    // The mark is a child of the surface, hence the mapping. With a margin of 4, a 40 by 20 area
    // at (100, 50) gives a 48 by 28 mark at (96, 46).
    setGeometry(QRect(marked_->mapTo(surface_.data(), inner.topLeft()), inner.size())
                    .adjusted(-margin, -margin, margin, margin));
    show();
    // Brings the mark above its siblings on the surface, which may have been raised since.
    raise();
    update();
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = px_line(2);
    const double radius = px_line(4);
    // Two tones, each a whole line wide: the dark outside stands out on gold and light areas,
    // the gold on the felt, the wood and dark areas; a half line of dark inside edges the gold.
    const double dark = line * 2.5;
    // A pen is centred on its path, so each rectangle is inset to keep the stroke inside the
    // widget. With line = 2 the dark stroke covers 0 to 5 from the edge and the gold, drawn over
    // it, 2 to 4: that leaves 2 of dark outside and 1 inside.
    const QRectF outer = QRectF(rect()).adjusted(dark / 2, dark / 2, -dark / 2, -dark / 2);
    p.setPen(QPen(QColor(30, 20, 0), dark));
    p.drawRoundedRect(outer, radius, radius);
    const double gold = line * 1.5;
    const QRectF middle = QRectF(rect()).adjusted(gold, gold, -gold, -gold);
    p.setPen(QPen(QColor(255, 204, 0), line));
    p.drawRoundedRect(middle, radius, radius);
}

void update_focus_mark(QWidget* w) {
    if (!w)
        return;
    // Marks that sit on another widget are left alone, so a call for an unfocused control changes
    // nothing.
    for (FocusMark* mark : w->window()->findChildren<FocusMark*>())
        if (mark->marked() == w)
            mark->follow();
}

} // namespace jkv
