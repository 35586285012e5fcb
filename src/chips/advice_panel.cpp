// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/advice_panel.h"

#include "chips/fonts.h"
#include "shell/accessible_event.h"
#include "shell/message_window.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace jkv {

// Builds a hidden panel of two labels and moves it between three states: advice shown, figures
// being worked out, and withdrawn. Each change of state replaces `advice_` and the label texts
// first and then calls name_parts(), which derives the accessible names from both. Only
// show_advice() announces anything and emits shown().
AdvicePanel::AdvicePanel(QWidget* parent, const QRect& rect) : QFrame(parent) {
    setObjectName(QStringLiteral("advice_panel"));
    setGeometry(px_rect(rect.x(), rect.y(), rect.width(), rect.height()));
    setFrameShape(QFrame::Box);
    setLineWidth(px_line(1));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The charts' look: a dark ground under cream ink, a gold edge.
    pal.setColor(QPalette::Window, QColor(24, 20, 16));
    pal.setColor(QPalette::WindowText, QColor(246, 236, 206));
    pal.setColor(QPalette::Light, QColor(236, 196, 96));
    pal.setColor(QPalette::Dark, QColor(236, 196, 96));
    setPalette(pal);
    setAccessibleName(QCoreApplication::translate("Advice", "Advice"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px_line(6), px_line(4), px_line(6), px_line(4));
    layout->setSpacing(px_line(3));
    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("advice_sentence"));
    sentence_->setWordWrap(true);
    sentence_->setFont(table_font(QStringLiteral("Arial"), 8.25, true));
    sentence_->setTextFormat(Qt::PlainText);
    lines_ = new QLabel(this);
    lines_->setObjectName(QStringLiteral("advice_lines"));
    lines_->setWordWrap(true);
    lines_->setFont(table_font(QStringLiteral("Arial"), 8.25));
    lines_->setTextFormat(Qt::RichText);
    name_parts();
    layout->addWidget(sentence_);
    layout->addWidget(lines_);
    layout->addStretch(1);
    // Beside the panel, where the table leaves a line out of the tree until it has words.
    spoken_ = new SpokenLine(parent);
    hide();
}

void AdvicePanel::show_advice(const AdviceText& text) {
    advice_ = text;
    sentence_->setText(text.sentence);
    QStringList rows;
    for (const AdviceLine& line : text.lines) {
        // The label takes rich text, so the line is escaped before the bold tags go round it: "a <
        // b" is stored as "a &lt; b" and still reads as typed.
        const QString row = marked_line(line).toHtmlEscaped();
        rows << (line.best ? QStringLiteral("<b>%1</b>").arg(row) : row);
    }
    lines_->setText(rows.join(QStringLiteral("<br>")));
    lines_->setVisible(!rows.isEmpty());
    name_parts();
    setAccessibleDescription(spoken());
    show();
    raise();
    // Spoken once the texts, names and description are in place; shown() comes last, so its
    // listeners find the new advice already set.
    spoken_->say(spoken());
    emit shown();
}

void AdvicePanel::show_working() {
    // Emptied at once, so that advice() does not return the previous decision's figures while new
    // ones are awaited, and name_parts() finds no lines.
    advice_ = {};
    sentence_->setText(QCoreApplication::translate("Advice", "Working out the figures..."));
    lines_->clear();
    lines_->hide();
    name_parts();
    setAccessibleDescription(QString());
    show();
    raise();
}

void AdvicePanel::withdraw() {
    advice_ = {};
    // Hidden before the labels are cleared, so the panel does not stand empty on the table.
    hide();
    sentence_->clear();
    lines_->clear();
    name_parts();
    spoken_->clear();
    setAccessibleDescription(QString());
}

void AdvicePanel::name_parts() {
    // Named by what they show, and by what they stand for while they show nothing.
    set_accessible_name(sentence_, sentence_->text().isEmpty()
                                       ? QCoreApplication::translate("Advice", "No advice")
                                       : sentence_->text());
    // Joined from the advice itself and not from the label's text, which holds HTML tags. Two
    // lines A and B are named "A. B".
    QStringList lines;
    for (const AdviceLine& line : advice_.lines)
        lines << marked_line(line);
    set_accessible_name(lines_, lines.isEmpty()
                                    ? QCoreApplication::translate("Advice", "No figures")
                                    : lines.join(QStringLiteral(". ")));
}

QString AdvicePanel::spoken() const {
    return advice_.spoken();
}

} // namespace jkv
