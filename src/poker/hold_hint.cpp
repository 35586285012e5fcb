// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_hint.h"
#include "chips/fonts.h"

#include "chips/advice_panel.h"
#include "poker/hold_text.h"
#include "poker/machine_hand.h"
#include "shell/background_result.h"
#include "shell/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace jkv::poker {

namespace {

// Keeps the best-hold marks, the advice panel and two menu commands in step with a poker round.
// Everything visible is decided in update(), which reads the round's phase, starts a background
// job when the dealt codes change and shows the job's result once it is ready. The finished job
// calls update() again, so one hand can pass first through the working display and then the
// advice. The menu commands and the trainer only change whether advice is shown, not whether it is
// computed. The marks seen by the last update() in play are what the text after the draw judges.
constexpr double kMarkTop = MachineHand::kButtonTop + 400;

// Serves result_text above all: inside HoldHint's members the plain name tr finds the class's own
// function from Q_OBJECT first, which has another translation context.
QString tr(const char* text) {
    return QCoreApplication::translate("HoldAdvice", text);
}

// After the draw: how the player's hold compared with the best one.
AdviceText result_text(const HoldAdvice& advice, unsigned mask) {
    AdviceText text;
    const Money best = per_dollar(advice.best().expected_return());
    const Money shortfall = per_dollar(advice.shortfall(mask));
    // The second test covers a different hold that returns just as much, or so nearly that the
    // difference becomes zero as Money; it too is called the best.
    if (mask == advice.best_mask || !(shortfall > Money()))
        text.sentence =
            tr("Your hold was the best: it returned %1 per dollar.").arg(per_dollar_text(best));
    else
        text.sentence =
            tr("Your hold returned %1 less per dollar than the best hold, which returned %2.")
                .arg(per_dollar_text(shortfall), per_dollar_text(best));
    return text;
}

} // namespace

// One object for the whole program, made on the first call, so the choice outlives any single
// HoldHint.
HoldHintSettings& hold_hint_settings() {
    static HoldHintSettings settings;
    return settings;
}

// The round is kept by reference and must outlive this object. The closing update() uses the
// marks, the panel and both menu items without null tests, so it has to stay after their creation.
HoldHint::HoldHint(QWidget* felt, QWidget* table, const QRect& place, QMenu* play_menu,
                   const PokerRound& round)
    : QObject(felt), round_(round) {
    for (int p = 0; p < kPlaces; ++p) {
        auto* mark = new QLabel(tr("Best"), felt);
        mark->setObjectName(QStringLiteral("best_hold_%1").arg(p + 1));
        // Said with its place: five marks all named "Best" are one mark to a reader.
        mark->setAccessibleName(
            QCoreApplication::translate("jkv::poker::HoldHint", "Card %1: best hold").arg(p + 1));
        mark->setFont(table_font(QStringLiteral("MS Sans Serif"), 8, true));
        mark->setGeometry(px_rect(MachineHand::place_left(p), kMarkTop, 980, 270));
        mark->setAlignment(Qt::AlignCenter);
        mark->setStyleSheet(QStringLiteral("background: #ffd700; color: black; font-weight: bold"));
        mark->hide();
        marks_[static_cast<std::size_t>(p)] = mark;
    }
    panel_ = new AdvicePanel(table, place);

    play_menu->addSeparator();
    ask_item_ = play_menu->addAction(tr("Best &Hold"));
    ask_item_->setObjectName(QStringLiteral("M_Best_hold"));
    ask_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(ask_item_, &QAction::triggered, this, &HoldHint::ask);
    always_item_ = play_menu->addAction(tr("Show Best Hold &Always"));
    always_item_->setObjectName(QStringLiteral("M_Best_hold_always"));
    always_item_->setCheckable(true);
    // Set before the connect, so restoring the remembered choice does not run the handler.
    always_item_->setChecked(hold_hint_settings().always);
    // The setting is stored first because update() copies it back onto the item. That inner
    // setChecked then changes nothing, emits no signal and ends the recursion.
    connect(always_item_, &QAction::toggled, this, [this](bool on) {
        hold_hint_settings().always = on;
        update();
    });
    update();
}

HoldHint::~HoldHint() = default;

// The static empty value gives the reference something to point at while no result exists.
// Otherwise it points into the job, which update() may drop at the next hand, so hold job() to
// keep the figures longer.
const std::optional<HoldAdvice>& HoldHint::advice() const {
    static const std::optional<HoldAdvice> none;
    return job_ && job_->ready() ? job_->result() : none;
}

// The round marks cards to draw while the mask has bits for cards to keep, hence the negation.
// With places 0 and 3 marked, bits 1, 2 and 4 are set: 2 + 4 + 16 = 22. No marks give 31.
unsigned HoldHint::player_mask() const {
    unsigned mask = 0;
    for (int p = 0; p < kPlaces; ++p)
        if (!round_.marked_to_draw(p))
            mask |= 1u << p;
    return mask;
}

void HoldHint::hide_marks() {
    for (QLabel* mark : marks_)
        mark->hide();
}

// The request lasts for one hand. update() must already have seen the deal, because it clears
// asked_ when it meets new codes.
void HoldHint::ask() {
    if (!round_.can_draw())
        return;
    asked_ = true;
    update();
}

void HoldHint::set_trainer_on(bool on) {
    trainer_on_ = on;
    update();
}

Task<std::optional<HoldAdvice>> HoldHint::figures() {
    return answer_of(job_, this, &HoldHint::figures_arrived);
}

void HoldHint::update() {
    always_item_->setChecked(hold_hint_settings().always);
    ask_item_->setEnabled(round_.can_draw());
    switch (round_.phase()) {
    case PokerRound::Phase::Betting:
        job_.reset();
        asked_ = false;
        // Makes the next deal count as new even if it brings the same five codes in the same
        // order; otherwise no job would be started to replace the one just dropped.
        dealt_.fill(-1);
        hide_marks();
        panel_->withdraw();
        return;
    case PokerRound::Phase::InPlay: {
        if (round_.codes() != dealt_) {
            // A new hand: its own advice, asked for again.
            dealt_ = round_.codes();
            asked_ = false;
            // The job captures its own copy of the codes, since dealt_ can change while it runs.
            // It starts even when no advice is shown, so a later request or the text after the
            // draw can use it.
            job_ = std::make_shared<HoldJob>(
                [dealt = dealt_](std::stop_token) { return std::optional(advise_hold(dealt)); },
                told_on_thread_of(this, [](HoldHint& hint) {
                    // The display is brought up to date before anyone waiting on the signal is
                    // told.
                    hint.update();
                    emit hint.figures_arrived();
                }));
        }
        // Stored ahead of the early returns, because the advice may be switched on only after the
        // draw and then still needs the player's hold.
        mask_at_draw_ = player_mask();
        if (!shown()) {
            hide_marks();
            panel_->withdraw();
            return;
        }
        if (!job_->ready()) {
            hide_marks();
            panel_->show_working();
            return;
        }
        const HoldAdvice& advice = *job_->result();
        // A best_mask of 6 (binary 00110) shows the marks at places 1 and 2; 0 shows none.
        for (int p = 0; p < kPlaces; ++p)
            marks_[static_cast<std::size_t>(p)]->setVisible((advice.best_mask >> p) & 1u);
        const AdviceText text = hold_advice_text(dealt_, advice, mask_at_draw_);
        if (text != panel_->advice())
            panel_->show_advice(text);
        return;
    }
    case PokerRound::Phase::Ranked:
    case PokerRound::Phase::Paid:
        hide_marks();
        // There is no job if no update() ran while this hand was in play, for instance when the
        // object is created after the draw.
        if (!job_ || !shown()) {
            panel_->withdraw();
            return;
        }
        // Long worked out by the time of the draw, which follows the deal's slides.
        const AdviceText text = result_text(*job_->result(), mask_at_draw_);
        if (text != panel_->advice())
            panel_->show_advice(text);
        return;
    }
}

} // namespace jkv::poker
