// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/real_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace jkv {

namespace {

// One help window for all tables, opened at the contents of the help file.
class HelpWindowViewer final : public HelpViewer {
  public:
    ~HelpWindowViewer() override {
        // At the program's end the application may already be gone, and its windows with it.
        if (QCoreApplication::instance())
            delete window_.data();
    }

    void open_contents(const QString& file, QWidget* owner) override {
        if (!window_)
            window_ = make_window();
        if (QFileInfo(file).isFile()) {
            const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
            if (window_->source() == url)
                window_->reload();
            else
                window_->setSource(url);
        } else {
            window_->setHtml(
                QCoreApplication::translate(
                    "HelpViewer",
                    "<h2>Jackvale Help</h2><p>The help file %1 could not be found.</p>")
                    .arg(file.toHtmlEscaped()));
        }
        window_->verticalScrollBar()->setValue(0);
        owner_ = owner;
        if (!window_->isVisible() && owner) {
            // Over the table that asked for it, not wherever the desktop puts new windows.
            const QRect table = owner->window()->frameGeometry();
            window_->move(table.center() - QPoint(window_->width() / 2, window_->height() / 2));
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

    void close(QWidget* owner) override {
        // Help closes for the window that opened it (or when that window is already gone).
        if (!window_ || !window_->isVisible())
            return;
        if (owner && owner_ && owner_ != owner)
            return;
        window_->close();
        owner_ = nullptr;
    }

  private:
    static QTextBrowser* make_window() {
        auto* w = new QTextBrowser;
        w->setObjectName(QStringLiteral("help_viewer"));
        w->setWindowTitle(QCoreApplication::translate("HelpViewer", "Jackvale Help"));
        w->setAccessibleName(QCoreApplication::translate("HelpViewer", "Jackvale Help"));
        w->setAttribute(Qt::WA_QuitOnClose, false);
        w->setOpenLinks(true);
        w->setOpenExternalLinks(false);
        w->resize(620, 520);
        // The help window has its close button, and the keys a reader expects as well.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* close = new QAction(w);
            close->setShortcut(keys);
            close->setShortcutContext(Qt::WindowShortcut);
            QObject::connect(close, &QAction::triggered, w, &QWidget::close);
            w->addAction(close);
        }
        return w;
    }

    QPointer<QTextBrowser> window_;
    QPointer<QWidget> owner_;
};

} // namespace

std::unique_ptr<HelpViewer> make_help_viewer() {
    return std::make_unique<HelpWindowViewer>();
}

} // namespace jkv
