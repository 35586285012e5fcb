#include "shell/message_window.h"
#include "shell/accessible_event.h"

#include "shell/message.h"

#include "shell/table_registry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace jkv {

namespace {
constexpr int kCloseAfterMs = 3000;
constexpr int kMarginPx = 10; // the window is this much wider and taller than its text
} // namespace

namespace {

// The message window as an alert, so that a screen reader speaks it when it shows.
class AlertAccessible final : public QAccessibleWidget {
  public:
    explicit AlertAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
};

QAccessibleInterface* alert_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(MessageWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AlertAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void install_alert_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(alert_factory);
        return true;
    }();
    (void)installed;
}

} // namespace

MessageWindow::MessageWindow(QWidget* owner)
    : QFrame(owner ? owner->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                    Qt::WindowStaysOnTopHint |
                                                    Qt::WindowDoesNotAcceptFocus),
      owner_(owner ? owner->window() : nullptr) {
    install_alert_factory();
    setObjectName(QStringLiteral("modal"));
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

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    Label1->setFont(font);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(0, 0, 0));
    Label1->setPalette(lp);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    Timer1 = game_clock().make_timer(nullptr);
    Timer1->set_single_shot(true);
    Timer1->set_interval(kCloseAfterMs);
    connect(Timer1.get(), &GameTimer::timeout, this, &MessageWindow::close_message);
}

MessageWindow::~MessageWindow() {
    message_window_gone(this);
}

void MessageWindow::show_message(const QString& text, const QString& title) {
    raise();
    Label2->setText(title);
    Label1->setText(text);
    Label1->setAccessibleName(text);
    setAccessibleName(text);

    const QSize text_size = Label1->sizeHint();
    Label1->setGeometry(kMarginPx / 2, kMarginPx / 2, text_size.width(), text_size.height());
    const int w = text_size.width() + kMarginPx;
    const int h = text_size.height() + kMarginPx;
    resize(w, h);

    QRect over;
    if (owner_) {
        over = owner_->frameGeometry();
    } else {
        const QScreen* screen = QApplication::primaryScreen();
        over = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    }
    const auto* table = dynamic_cast<const Table*>(owner_.data());
    if (const std::optional<QPoint> centre = table ? table->message_centre() : std::nullopt)
        move(centre->x() - w / 2, centre->y() - h / 2);
    else
        move(over.left() + (over.width() - w) / 2, over.top() + (over.height() - h) / 6);

    show();
    Timer1->start();
    raise();
    QAccessibleEvent alert(this, QAccessible::Alert);
    send_accessible_event(alert);
}

void MessageWindow::close_message() {
    if (closed_)
        return;
    closed_ = true;
    Timer1->stop();
    lower();
    // The table it was shown over; an untitled message (the About line) brings none forward.
    auto* table = dynamic_cast<Table*>(owner_.data());
    if (table && owner_->isVisible() && !Label2->text().isEmpty())
        table->bring_to_front();
    close();
    emit closed();
}

void MessageWindow::discard() {
    if (closed_)
        return;
    closed_ = true;
    Timer1->stop();
    close();
    emit closed();
}

void MessageWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close_message();
}

} // namespace jkv
