// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_hint.h"

#include "poker/machine_hand.h"
#include "shell/number_display.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace jkv::poker {

namespace {

constexpr double kMarkTop = MachineHand::kButtonTop + 400;
constexpr double kLineTop = kMarkTop + 320;

} // namespace

HoldHintSettings& hold_hint_settings() {
    static HoldHintSettings settings;
    return settings;
}

QString return_text(double r) {
    return display_decimal(r, 4);
}

HoldHint::HoldHint(QWidget* felt, QMenu* play_menu, const PokerRound& round)
    : QObject(felt), round_(round) {
    for (int place = 0; place < kPlaces; ++place) {
        auto* mark = new QLabel(QStringLiteral("Best"), felt);
        mark->setObjectName(QStringLiteral("best_hold_%1").arg(place + 1));
        mark->setGeometry(px_rect(MachineHand::place_left(place), kMarkTop, 980, 270));
        mark->setAlignment(Qt::AlignCenter);
        mark->setStyleSheet(QStringLiteral("background: #ffd700; color: black; font-weight: bold"));
        mark->hide();
        marks_[static_cast<std::size_t>(place)] = mark;
    }
    line_ = new QLabel(felt);
    line_->setObjectName(QStringLiteral("hold_advice"));
    line_->setGeometry(px_rect(MachineHand::place_left(0), kLineTop,
                               MachineHand::place_left(4) + 980 - MachineHand::place_left(0), 330));
    line_->setAlignment(Qt::AlignCenter);
    line_->setStyleSheet(QStringLiteral("color: white"));
    line_->hide();

    play_menu->addSeparator();
    ask_item_ = play_menu->addAction(QStringLiteral("Best &Hold"));
    ask_item_->setObjectName(QStringLiteral("M_Best_hold"));
    ask_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(ask_item_, &QAction::triggered, this, &HoldHint::ask);
    always_item_ = play_menu->addAction(QStringLiteral("Show Best Hold &Always"));
    always_item_->setObjectName(QStringLiteral("M_Best_hold_always"));
    always_item_->setCheckable(true);
    always_item_->setChecked(hold_hint_settings().always);
    connect(always_item_, &QAction::toggled, this, [this](bool on) {
        hold_hint_settings().always = on;
        update();
    });
    update();
}

unsigned HoldHint::player_mask() const {
    unsigned mask = 0;
    for (int place = 0; place < kPlaces; ++place)
        if (!round_.marked_to_draw(place))
            mask |= 1u << place;
    return mask;
}

void HoldHint::hide_marks() {
    for (QLabel* mark : marks_)
        mark->hide();
}

void HoldHint::ask() {
    if (!round_.can_draw())
        return;
    asked_ = true;
    update();
}

void HoldHint::update() {
    always_item_->setChecked(hold_hint_settings().always);
    ask_item_->setEnabled(round_.can_draw());
    switch (round_.phase()) {
    case PokerRound::Phase::Betting:
        advice_.reset();
        asked_ = false;
        dealt_.fill(-1);
        hide_marks();
        // The last hand's result stays in sight until the next deal.
        if (!showing_result_)
            line_->hide();
        return;
    case PokerRound::Phase::InPlay: {
        if (round_.codes() != dealt_) {
            // A new hand: its own advice, asked for again.
            dealt_ = round_.codes();
            advice_.reset();
            asked_ = false;
        }
        mask_at_draw_ = player_mask();
        showing_result_ = false;
        if (!shown()) {
            hide_marks();
            line_->hide();
            return;
        }
        if (!advice_)
            advice_ = advise_hold(dealt_);
        const unsigned best = advice_->best_mask;
        for (int place = 0; place < kPlaces; ++place)
            marks_[static_cast<std::size_t>(place)]->setVisible((best >> place) & 1u);
        QString text = QStringLiteral("Best hold returns %1 per unit wagered")
                           .arg(return_text(advice_->best().expected_return()));
        if (best == 0)
            text += QStringLiteral(" (draw five new cards)");
        text += QStringLiteral("; your hold returns %1.")
                    .arg(return_text(advice_->of(mask_at_draw_).expected_return()));
        line_->setText(text);
        line_->show();
        line_->raise();
        return;
    }
    case PokerRound::Phase::Ranked:
    case PokerRound::Phase::Paid:
        hide_marks();
        if (!advice_ || !shown()) {
            showing_result_ = false;
            line_->hide();
            return;
        }
        showing_result_ = true;
        const double shortfall = advice_->shortfall(mask_at_draw_);
        if (mask_at_draw_ == advice_->best_mask || shortfall <= 0)
            line_->setText(
                QStringLiteral("Your hold was the best: it returned %1 per unit wagered.")
                    .arg(return_text(advice_->best().expected_return())));
        else
            line_->setText(
                QStringLiteral(
                    "Your hold returned %1 less per unit wagered than the best hold (%2).")
                    .arg(return_text(shortfall), return_text(advice_->best().expected_return())));
        line_->show();
        line_->raise();
        return;
    }
}

} // namespace jkv::poker
