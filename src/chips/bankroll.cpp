// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/bankroll.h"

#include "chips/picture.h"
#include "shell/accessible_event.h"
#include "shell/number_display.h"
#include "shell/twips.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace jkv {

// Shows the bankroll as a whole-dollar figure framed by a money bag, and reports its changes to
// screen readers. BankrollDisplay writes the text and the number into FigureLabel, then sends a
// value event. FigureAccessible, made by a factory that the first label installs, answers queries
// from that same label. The number therefore has to be stored before the event goes out.
QString bankroll_accessible_name(Money bankroll) {
    return QCoreApplication::translate("Bankroll", "Bankroll, %1 dollars", nullptr,
                                       plural_count(bankroll))
        .arg(display_integer(bankroll.floor_dollars()));
}

void paint_fallback_moneybag(QPainter& p, const QRect& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel in on each side leaves room for the outline, which is drawn half outside its path.
    const QRectF r = QRectF(box).adjusted(1, 1, -1, -1);
    const QColor cloth(176, 132, 76);
    QPainterPath bag;
    bag.addRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.78),
                       r.width() * 0.3, r.height() * 0.35);
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(cloth);
    p.drawPath(bag);
    // The gathered neck and its tie.
    const double cx = r.center().x();
    QPolygonF neck;
    // The neck ends at 26 % of the height while the body begins at 22 %, so the two overlap and
    // leave no gap. The tie is drawn at 22 %, across the neck.
    neck << QPointF(cx - r.width() * 0.12, r.top() + r.height() * 0.26)
         << QPointF(cx - r.width() * 0.2, r.top()) << QPointF(cx + r.width() * 0.2, r.top())
         << QPointF(cx + r.width() * 0.12, r.top() + r.height() * 0.26);
    p.drawPolygon(neck);
    p.setPen(QPen(QColor(200, 160, 40), 2));
    p.drawLine(QPointF(cx - r.width() * 0.14, r.top() + r.height() * 0.22),
               QPointF(cx + r.width() * 0.14, r.top() + r.height() * 0.22));
    p.restore();
}

namespace {

// The figure as a screen reader takes it: a text whose value changes.
class FigureAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit FigureAccessible(FigureLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the value interface is the second base, at another address than the
        // first, and a void pointer carries no type to correct that later.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return label_->text();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return label_->value(); }
    void setCurrentValue(const QVariant&) override {} // read only
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    FigureLabel* label_;
};

// Null for other classes lets Qt go on to its other factories.
QAccessibleInterface* figure_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(FigureLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<FigureLabel*>(object))
            return new FigureAccessible(label);
    return nullptr;
}

} // namespace

FigureLabel::FigureLabel(QWidget* parent) : QLabel(parent) {
    // A static local is initialised once, so the factory is installed with the first label and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(figure_factory);
        return true;
    }();
    (void)installed;
}

void FigureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_double_click) {
        on_double_click();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

BankrollDisplay::BankrollDisplay(FigureLabel* stake_label, Picture* moneybag)
    : label_(stake_label), bag_(moneybag) {}

void BankrollDisplay::show_bankroll(Money bankroll) {
    const QString figure = display_integer(bankroll.floor_dollars());
    // An empty label means the first showing, which is no change. Figures are compared in whole
    // dollars, so going from 10.25 to 10.75 sends no event.
    const bool changed = !label_->text().isEmpty() && label_->text() != figure;
    label_->setAccessibleName(bankroll_accessible_name(bankroll));
    label_->set_value(bankroll.floor_dollars());
    label_->setText(figure);
    if (changed) {
        // Said as a change of the bankroll's value, not only of the figure's name.
        QAccessibleValueChangeEvent event(
            label_, QVariant::fromValue(static_cast<qlonglong>(bankroll.floor_dollars())));
        send_accessible_event(event);
    }
    // The label takes its new size first because the bag's width comes from it. A figure 900 twips
    // wide gives a bag of 1275, with 187.5 twips free on each side.
    label_->adjustSize();
    label_->move(px(twips(bag_->x()) + 187.5), label_->y());
    bag_->resize(px(twips(label_->width()) + 375), bag_->height());
}

} // namespace jkv
