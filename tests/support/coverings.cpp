// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coverings.h"

#include "shell/twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace jkv::testing {

namespace {

// Matched by class name through the meta-object, so subclasses count too. A null widget gives
// false.
bool is_card(const QWidget* w) {
    return w && w->inherits("jkv::CardPicture");
}
bool is_chip(const QWidget* w) {
    return w && w->inherits("jkv::ChipWidget");
}

// Builds the name that reports show: class, then object name, then the text a reader would see. A
// label's text is simplified, so one with line breaks still takes a single line.
QString name_of(const QWidget* w) {
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        s += QLatin1Char(' ') + w->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        s += QStringLiteral(" \"%1\"").arg(l->text().simplified());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        s += QStringLiteral(" \"%1\"").arg(b->text());
    else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty())
        s += QStringLiteral(" \"%1\"").arg(g->title());
    else if (is_card(w) && !w->accessibleName().isEmpty())
        s += QStringLiteral(" (%1)").arg(w->accessibleName());
    return s;
}

// Maps only the corner and keeps the size. All rects are compared in global pixels, because
// widgets with different parents share no other coordinates.
QRect global_rect(const QWidget* w, const QRect& local) {
    return QRect(w->mapToGlobal(local.topLeft()), local.size());
}

// The part of w that shows: its rect cut by every ancestor's, in global pixels.
QRect visible_rect(const QWidget* w) {
    QRect r = global_rect(w, w->rect());
    // The climb ends after the window's own rect, since an owner window does not clip the windows
    // it owns.
    for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        r &= global_rect(p, p->rect());
    return r;
}

// isVisible needs the window itself to be shown, so an unshown window yields nothing beneath it.
// Widgets marked WA_DontShowOnScreen count as visible to Qt but never reach the screen.
bool shows(const QWidget* w, const QWidget* window) {
    return w->isVisible() && w->isVisibleTo(window) && !w->testAttribute(Qt::WA_DontShowOnScreen);
}

// The ink of a text of one line or many, without the line's empty leading above and below.
QRect tighten(const QRect& text, const QFontMetrics& fm) {
    if (text.isEmpty())
        return text;
    // Half the space above the capitals. With a height of 20, capitals of 10 and a descent of 4 it
    // is 3, so the rect loses 3 pixels at the top and 3 below. The cut below never exceeds a third
    // of the text's height.
    const int trim = std::max(0, (fm.height() - fm.capHeight() - fm.descent()) / 2);
    return text.adjusted(0, trim, 0, -std::min(trim, text.height() / 3));
}

// Something a player must be able to read, with the place it takes on the screen.
struct Readable {
    const QWidget* widget; // the picture for a printed caption
    QString name;
    QRect rect; // global
    // Position in the walk made by collect; a cover matters only when its number is higher.
    std::size_t order;
    bool under_chips = false;
    bool printed = false;
};

// An area that hides whatever was numbered before it.
struct Cover {
    const QWidget* widget;
    QRect rect; // global
    std::size_t order;
};

// The rect of the widget that paints over what lies under it; empty when it paints nothing
// by itself (a transparent container, an empty transparent label, a hidden-while-idle marker).
QRect painted_rect(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A label with a fill, a pixmap or a frame hides its whole rect. Otherwise it hides only
        // where its letters are, and without text nothing.
        const bool opaque =
            l->autoFillBackground() || !l->pixmap().isNull() || l->frameShape() != QFrame::NoFrame;
        return opaque ? w->rect() : tighten(label_text_rect(l), l->fontMetrics());
    }
    if (w->inherits("jkv::OutlineLabel") || w->inherits("jkv::PaintedShape"))
        return {};
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && !w->autoFillBackground())
        return {};
    // The exact class is compared, not inheritance: a plain QWidget is only a container, while a
    // subclass may paint and falls through to its whole rect.
    if (!w->autoFillBackground() && w->metaObject() == &QWidget::staticMetaObject)
        return {};
    return w->rect();
}

// Walks the tree parent first, giving each widget the next number. Qt keeps children in stacking
// order and moves them when they are raised or lowered, so a higher number means painted later:
// children above their parent, later siblings with all their children above earlier ones.
void collect(const QWidget* w, const QWidget* window, std::size_t& order,
             std::vector<Readable>& readables, std::vector<Cover>& covers,
             const CoverRules& rules) {
    const std::size_t mine = order++;
    // The window is the ground everything lies on, so it is never a cover, though it may carry
    // printed captions.
    if (w != window) {
        if (const QRect painted = painted_rect(w); !painted.isEmpty())
            covers.push_back({w, global_rect(w, painted), mine});
    }
    auto read = [&](QRect local, const QString& name) {
        if (!local.isEmpty())
            readables.push_back({w, name, global_rect(w, local), mine});
    };
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->text().trimmed().isEmpty())
            read(tighten(label_text_rect(l), l->fontMetrics()), name_of(w));
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (!b->text().isEmpty() || !b->icon().isNull())
            read(b->rect(), name_of(w));
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (!g->title().isEmpty()) {
            // Only the style knows where the title goes. QGroupBox's own initStyleOption is
            // protected, so the option is filled here with what the title's rect depends on.
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            option.textAlignment = g->alignment();
            read(g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            g),
                 name_of(w));
        }
    } else if (is_card(w)) {
        read(w->rect(), name_of(w));
    }
    // Captions painted into a picture are no widgets, so the rules list them in the picture's own
    // coordinates. They take the picture's number, and whatever is stacked after the picture can
    // cover them.
    for (const PrintedText& p : rules.printed)
        if (p.on == w)
            readables.push_back({w, QStringLiteral("printed \"%1\" on %2").arg(p.text, name_of(w)),
                                 global_rect(w, p.rect), mine, p.under_chips, true});
    // A scroll area's cells are its own business; its frame covers like any control.
    if (qobject_cast<const QAbstractScrollArea*>(w))
        return;
    // A hidden child is skipped with its whole subtree. Child windows are left out because they
    // are not clipped by or stacked within this one.
    for (const QObject* o : w->children())
        if (const auto* c = qobject_cast<const QWidget*>(o);
            c && !c->isWindow() && shows(c, window))
            collect(c, window, order, readables, covers, rules);
}

// Strict: a widget is not its own ancestor. The climb crosses window borders, so a window's owner
// counts as well.
bool is_ancestor(const QWidget* a, const QWidget* of) {
    for (const QWidget* p = of->parentWidget(); p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

} // namespace

// Works out where QLabel draws its text, in the label's own coordinates. Empty for null, for a
// widget that is no label and for a label without text.
QRect label_text_rect(const QWidget* widget) {
    const auto* l = qobject_cast<const QLabel*>(widget);
    if (!l || l->text().isEmpty())
        return {};
    QRect box = l->contentsRect();
    const int margin = l->margin();
    box.adjust(margin, margin, -margin, -margin);
    // A negative indent, Qt's default, is taken as none. A positive one moves only the edge the
    // text is aligned to, so centred text stays put.
    const int indent = l->indent() > 0 ? l->indent() : 0;
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (align & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    // Makes the same choice as QLabel: AutoText is rich only when the text looks like markup.
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QSize size;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(l->text());
        // QTextDocument adds a margin of its own by default, which would make the text seem larger
        // than it is.
        doc.setDocumentMargin(0);
        if (l->wordWrap())
            doc.setTextWidth(box.width());
        size = QSize(static_cast<int>(doc.idealWidth()), static_cast<int>(doc.size().height()));
    } else {
        // Measured without the box's height, so that a text larger than its label shows as such.
        const int wrap = l->wordWrap() ? Qt::TextWordWrap : 0;
        // A label with a buddy underlines its mnemonic letter instead of showing the "&".
        const int mnemonic = l->buddy() ? Qt::TextShowMnemonic : 0;
        const QRect bounds(0, 0, l->wordWrap() ? box.width() : 100000, 100000);
        size = l->fontMetrics()
                   .boundingRect(bounds, Qt::AlignLeft | Qt::AlignTop | wrap | mnemonic, l->text())
                   .size();
    }
    // The size is not cut to the box, so the result may stick out of the label: a text 120 wide
    // centred in a box of 100 starts 10 pixels left of it. find_coverings then reports the
    // overhang as cut by an edge.
    return QStyle::alignedRect(l->layoutDirection(), align, size, box);
}

// Compares controls with the size their style asks for, which shows a shortened text without
// looking at pixels. Plain labels are not checked here; find_coverings measures their text against
// their edges.
std::vector<Covering> find_cut_texts(QWidget* window) {
    std::vector<Covering> cut;
    const auto check = [&](QWidget* w, QSize needed) {
        const QSize has = w->size();
        if (needed.width() > has.width() || needed.height() > has.height())
            cut.push_back({name_of(w),
                           QStringLiteral("its own size: needs %1x%2, has %3x%4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(has.width())
                               .arg(has.height()),
                           global_rect(w, w->rect())});
    };
    // isVisibleTo asks whether a widget would show if the window did, so the window itself need
    // not be on the screen.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        // The larger of the two hints in each direction. For a group box below, only the width
        // counts, hence the height of 0.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            check(w, b->minimumSizeHint().expandedTo(b->sizeHint()));
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty())
            check(w, QSize(g->minimumSizeHint().width(), 0));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            check(w, c->minimumSizeHint());
        else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal) {
            // Each heading whole, and none scrolled out of sight.
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const int left = h->sectionViewportPosition(i);
                // A negative left means scrolled off to the left. A section 80 wide at 250 in a
                // viewport of 300 ends at 330 and is reported as well, even if its text fits.
                if (h->sectionSize(i) < h->sectionSizeHint(i) || left < 0 ||
                    left + h->sectionSize(i) > h->viewport()->width())
                    cut.push_back(
                        {QStringLiteral("%1 heading \"%2\"")
                             .arg(name_of(w), h->model()->headerData(i, Qt::Horizontal).toString()),
                         QStringLiteral("its own size: needs %1, has %2 at %3 of %4")
                             .arg(h->sectionSizeHint(i))
                             .arg(h->sectionSize(i))
                             .arg(left)
                             .arg(h->viewport()->width()),
                         global_rect(w, QRect(left, 0, h->sectionSize(i), h->height()))});
            }
        }
    }
    return cut;
}

CoverRules table_cover_rules(std::vector<QWidget*> wager_labels) {
    CoverRules rules;
    // Edges that touch at 100 % (a pixel either way) touch by as many pixels more at a larger size.
    rules.slack = static_cast<int>(std::ceil(rules.slack * table_scale()));
    // Guarded pointers, copied into the rule, so the rules can outlive this call. A label deleted
    // meanwhile turns null and matches no widget.
    std::vector<QPointer<QWidget>> labels(wager_labels.begin(), wager_labels.end());
    rules.allowed = [labels](const QWidget* read, const QWidget* cover) {
        if (is_card(read) && is_card(cover))
            return true;
        // The shoe's "Deal" is written over the shoe.
        if (read->objectName() == QLatin1String("card_0") &&
            cover->objectName() == QLatin1String("Shoe"))
            return true;
        // Chips may lie on the given wager labels and on nothing else; over any other text they
        // are reported.
        if (is_chip(cover))
            return std::any_of(labels.begin(), labels.end(),
                               [&](const QPointer<QWidget>& l) { return l == read; });
        return false;
    };
    return rules;
}

// Reports each text that is cut by an edge or lies under something painted later. One text can
// appear several times, once for its edge and once for each cover. The window must be shown, or
// its children are passed over.
std::vector<Covering> find_coverings(QWidget* window, const CoverRules& rules) {
    std::vector<Readable> readables;
    std::vector<Cover> covers;
    std::size_t order = 0;
    collect(window, window, order, readables, covers, rules);

    // The windows kept on top (message window, chart) lie above this one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && !top->isMinimized() &&
            (top->windowFlags() & Qt::WindowStaysOnTopHint) &&
            !top->testAttribute(Qt::WA_DontShowOnScreen))
            covers.push_back({top, top->frameGeometry(), order + 1});

    std::vector<Covering> found;
    // An overlap counts only when it reaches the slack both ways: with a slack of 3, a strip 2
    // wide and 40 high is dropped.
    auto report = [&](const Readable& r, const QString& cover, const QRect& part) {
        if (part.width() >= rules.slack && part.height() >= rules.slack)
            found.push_back({r.name, cover, part});
    };
    for (const Readable& r : readables) {
        // Cut off by its own edge or an ancestor's (the window's edge included).
        const QRect inside = visible_rect(r.widget) & r.rect;
        // Wholly outside what its ancestors show: not on the screen at all.
        if (inside.isEmpty())
            continue;
        if (inside != r.rect) {
            // The bounding box of what is lost; a text cut on both the left and the right is
            // reported at its full width.
            const QRect lost = QRegion(r.rect).subtracted(inside).boundingRect();
            report(r, QStringLiteral("edge of its control or window"), lost);
        }
        for (const Cover& c : covers) {
            // Skips the text's own widget and whatever lies beneath it. An ancestor is numbered
            // lower anyway, except a window kept on top that owns this one, which was added with
            // the highest number.
            if (c.widget == r.widget || c.order <= r.order || is_ancestor(c.widget, r.widget))
                continue;
            // A printed caption lies on its picture; only what the picture holds or what comes
            // after it covers it.
            const bool other_window = c.widget->isWindow();
            if (is_chip(c.widget) && r.printed && r.under_chips)
                continue;
            if (rules.allowed && rules.allowed(r.widget, c.widget))
                continue;
            // For example, a text at 100,100 sized 60x20 under a cover at 140,110 sized 50x50
            // gives a part at 140,110 of 20x10.
            const QRect part = r.rect & c.rect;
            if (!part.isEmpty())
                report(r,
                       other_window ? QStringLiteral("window ") + name_of(c.widget)
                                    : name_of(c.widget),
                       part);
        }
    }
    return found;
}

// One line for each finding, in global pixels; an empty list gives an empty string.
QString describe(const std::vector<Covering>& coverings) {
    QStringList lines;
    for (const Covering& c : coverings)
        lines << QStringLiteral("%1 under %2 at %3,%4 %5x%6")
                     .arg(c.read, c.cover)
                     .arg(c.where.x())
                     .arg(c.where.y())
                     .arg(c.where.width())
                     .arg(c.where.height());
    return lines.join(QLatin1Char('\n'));
}

} // namespace jkv::testing
