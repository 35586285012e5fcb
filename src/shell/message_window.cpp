// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/message_window.h"
#include "shell/accessible_event.h"

#include "shell/message.h"

#include "shell/table_registry.h"
#include "shell/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace jkv {

namespace {
constexpr int kCloseAfterMs = 3000;
constexpr int kMarginPx = 10; // at 100 %: the window is this much wider and taller than its text
} // namespace

namespace {

// The message window as an alert, so that a screen reader speaks it when it shows.
class AlertAccessible final : public QAccessibleWidget {
  public:
    explicit AlertAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
};

// Returning null lets Qt try its other factories, so other widgets keep their usual accessible
// interface. The cast relies on the isWidgetType test before it.
QAccessibleInterface* alert_factory(const QString& class_name, QObject* object) {
    if ((class_name == QLatin1String(MessageWindow::staticMetaObject.className()) ||
         class_name == QLatin1String(SpokenLine::staticMetaObject.className())) &&
        object->isWidgetType())
        return new AlertAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void install_alert_factory() {
    // Both constructors call this, but the static's initialiser runs once, so the factory is
    // registered a single time however many windows are made.
    static const bool installed = [] {
        QAccessible::installFactory(alert_factory);
        return true;
    }();
    (void)installed;
}

} // namespace

// The owner's top-level window becomes the Qt parent, so a message still up is destroyed along
// with it. With no owner the message stands alone and owner_ stays null.
MessageWindow::MessageWindow(QWidget* owner)
    : QFrame(owner ? owner->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                    Qt::WindowStaysOnTopHint |
                                                    Qt::WindowDoesNotAcceptFocus),
      owner_(owner ? owner->window() : nullptr) {
    install_alert_factory();
    setObjectName(QStringLiteral("modal"));
    // The window must be made with new. close() schedules the deletion for the event loop, so the
    // closing methods can still emit closed() after it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The table keeps the keyboard while its message is up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A raised double edge: white and light grey above and left, black and dark grey below.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Midlight, QColor(223, 223, 223));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    setPalette(p);
    setAutoFillBackground(true);

    text_label = new QLabel(this);
    text_label->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Liberation Serif"));
    // The message is read over the table, at the table's size.
    font.setPointSizeF(12 * table_scale());
    text_label->setFont(font);
    // The label would otherwise inherit the frame's white WindowText, so it gets black of its own.
    QPalette lp = text_label->palette();
    lp.setColor(QPalette::WindowText, QColor(0, 0, 0));
    text_label->setPalette(lp);
    text_label->setAlignment(Qt::AlignCenter);
    text_label->setWordWrap(true);

    title_label = new QLabel(this);
    title_label->setObjectName(QStringLiteral("Label2"));
    title_label->hide();

    close_timer = game_clock().make_timer(nullptr);
    close_timer->set_single_shot(true);
    close_timer->set_interval(kCloseAfterMs);
    // A timeout and a mouse click end in the same closing steps.
    connect(close_timer.get(), &GameTimer::timeout, this, &MessageWindow::close_message);
}

MessageWindow::~MessageWindow() {
    // Covers every way out, including destruction by the parent without a close, so the slot in
    // message.cpp never keeps a dangling pointer to this window.
    message_window_gone(this);
}

void MessageWindow::show_message(const QString& text, const QString& title) {
    raise();
    // Never seen, but close_message reads it later: an empty title means that no table is brought
    // forward.
    title_label->setText(title);
    text_label->setText(text);
    text_label->setAccessibleName(spoken_text(text));
    setAccessibleName(spoken_text(text));

    // The hint depends on the text and font, so it is taken after both are set. At 100 % a 200 x
    // 40 text gets a margin of 10: the label sits at (5, 5) in a window of 210 x 50.
    const QSize text_size = text_label->sizeHint();
    const int margin = px_line(kMarginPx);
    text_label->setGeometry(margin / 2, margin / 2, text_size.width(), text_size.height());
    const int w = text_size.width() + margin;
    const int h = text_size.height() + margin;
    resize(w, h);

    QRect over;
    // owner_ becomes null by itself if the owner is destroyed. The primary screen then stands in,
    // or a 640 x 480 area when there is no screen.
    if (owner_) {
        over = owner_->frameGeometry();
    } else {
        const QScreen* screen = QApplication::primaryScreen();
        over = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    }
    // Null when the owner is gone or is not a table. Without a centre from the table, the message
    // is centred across and put a sixth of the spare height down: a 200 x 60 message over an 800 x
    // 600 frame at (100, 100) goes to (400, 190).
    const auto* table = dynamic_cast<const Table*>(owner_.data());
    if (const std::optional<QPoint> centre = table ? table->message_centre() : std::nullopt)
        move(centre->x() - w / 2, centre->y() - h / 2);
    else
        move(over.left() + (over.width() - w) / 2, over.top() + (over.height() - h) / 6);

    show();
    // Started after show(), so the three seconds run from when the message appears.
    close_timer->start();
    raise();
    // Sent last, when the window is visible and already carries its accessible name, which is what
    // a reader speaks.
    QAccessibleEvent alert(this, QAccessible::Alert);
    send_accessible_event(alert);
}

void MessageWindow::close_message() {
    // The window outlives its closing for a moment, so a click may follow the timeout. The flag
    // makes the second call do nothing, and closed() goes out once.
    if (closed_)
        return;
    closed_ = true;
    close_timer->stop();
    lower();
    // The table it was shown over; an untitled message (the About line) brings none forward.
    auto* table = dynamic_cast<Table*>(owner_.data());
    // A non-null table also proves that owner_ is not null, so the order of these tests matters.
    if (table && owner_->isVisible() && !title_label->text().isEmpty())
        table->bring_to_front();
    close();
    emit closed();
}

void MessageWindow::discard() {
    if (closed_)
        return;
    // Set before closed() is emitted, so listeners already find is_closed() true.
    closed_ = true;
    close_timer->stop();
    close();
    emit closed();
}

SpokenLine::SpokenLine(QWidget* parent) : QWidget(parent) {
    install_alert_factory();
    setObjectName(QStringLiteral("spoken"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenLine::say(const QString& text) {
    // Hidden and shown again, so that a reader hears the same line twice in a row.
    hide();
    // Changed while hidden, so the line is already in place when show() presents the widget again.
    setAccessibleName(spoken_text(text));
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    send_accessible_event(alert);
}

void SpokenLine::clear() {
    hide();
    setAccessibleName(QString());
}

void MessageWindow::mousePressEvent(QMouseEvent* event) {
    // Any button ends the message early. A press on a plain text label arrives here too, because
    // QLabel passes it on to its parent.
    event->accept();
    close_message();
}

} // namespace jkv
