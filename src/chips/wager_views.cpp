// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/wager_views.h"

#include "chips/enabled_look.h"
#include "chips/keyboard_play.h"
#include "chips/picture.h"
#include "chips/table_window.h"
#include "chips/typed_wager.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QCoreApplication>

namespace jkv {

// Carries wagers between the player, the table's wagering and the widgets that show them. A typed
// answer goes from ask_wager through settle_typed_wager to add_wager, which automatic wagers join
// directly. The wagering decides first, and chips and areas change only once it has accepted.
// Repeated and cleared wagers follow the same order but go through the wagering in one call. The
// table is held by reference and must outlive this object.
WagerViews::WagerViews(TableWindow& table) : table_(table) {}

WagerViews::~WagerViews() = default;

void WagerViews::make_bankroll(TwipsPoint figure_pos, TwipsRect bag_rect, const QFont& font,
                               QWidget* holder) {
    bag_ = new Picture(holder);
    bag_->setObjectName(QStringLiteral("moneybag"));
    bag_->setGeometry(px_rect(bag_rect.left, bag_rect.top, bag_rect.width, bag_rect.height));
    bag_->set_picture(load_picture(QStringLiteral("moneybag.png")));
    bag_->set_fallback(paint_fallback_moneybag);
    bag_->setEnabled(false);
    figure_ = new FigureLabel(holder);
    figure_->setObjectName(QStringLiteral("stake_label"));
    figure_->setFont(font);
    figure_->setAlignment(Qt::AlignCenter);
    // The figure stays legible while the table locks its window or felt for a game.
    keep_enabled_colours(figure_, {QPalette::WindowText});
    figure_->move(px_point(figure_pos.x, figure_pos.y));
    // A disabled widget gets no mouse input, so a double click handled during the rebuild cannot
    // start another one.
    figure_->on_double_click = [this] {
        figure_->setEnabled(false);
        table_.build_chip_stacks();
        figure_->setEnabled(true);
    };
    figure_->raise();
    display_ = std::make_unique<BankrollDisplay>(figure_, bag_);
}

// Does nothing until make_bankroll has created the display.
void WagerViews::show_bankroll(Money bankroll) {
    if (display_)
        display_->show_bankroll(bankroll);
}

void WagerViews::show_money(const Charged& charged) {
    show_bankroll(charged.bankroll);
}

// With shown false the figure keeps its old value, but a cut payment is still reported.
void WagerViews::show_money(const Paid& paid, bool shown) {
    if (paid.unpaid > Money()) {
        // Said without holding up the step that pays: the round goes on as it would.
        table_.message(QString::fromStdString(bankroll_cut_text(paid.unpaid)), kInformationStyle);
    }
    if (shown)
        show_bankroll(paid.bankroll);
}

// The index is the area's position in areas_, and the wagering knows the area by that same number.
WagerArea& WagerViews::add_area(QWidget* target, QLabel* display, const QString& caption_prefix,
                                const QString& name) {
    const int index = static_cast<int>(areas_.size());
    areas_.emplace_back(index, target, display, caption_prefix, name);
    // The handler keeps the index and looks the area up at each key press, so it holds no
    // reference into areas_. A target that is already a key control keeps the handler it has.
    if (target && !is_key_control(target))
        make_key_control(target,
                         {.activate = [this, index] { table_.place_key_chip(area(index)); }});
    return areas_.back();
}

// Draws the round only after the wagering accepts the stake; a refusal leaves the screen as it
// was.
bool WagerViews::stake_on(WagerArea& area, Money amount, bool automatic) {
    if (!table_.wagering().stake({area.index(), 0, amount}, automatic))
        return false;
    table_.render_round();
    return true;
}

// Stakes first, then shows the chips, then tells the table, so wager_placed finds the stake
// already recorded.
bool WagerViews::add_wager(WagerArea& area, Money amount, WagerSource how) {
    if (!stake_on(area, amount, how == WagerSource::Automatic))
        return false;
    table_.chip_controller().show_wager_chips(area, amount);
    table_.wager_placed(area, how);
    return true;
}

bool WagerViews::settle_typed_wager(WagerArea& area, const std::optional<QString>& answer,
                                    QString& refusal, int& refusal_style) {
    const TypedWager w =
        read_typed_wager(answer ? std::optional<std::string>(answer->toStdString()) : std::nullopt);
    // Kept apart from w.kind, since an amount that parses well can still fail the bankroll's limit
    // given what is already staked on this area. It is then refused with the same text as a number
    // too large to hold.
    TypedWager::Kind kind = w.kind;
    if (kind == TypedWager::Kind::Amount &&
        !table_.bankroll().fits(table_.wagering().staked_at(area.index()), w.amount))
        kind = TypedWager::Kind::TooLarge;
    switch (kind) {
    // A cancelled prompt arrives here just like 0 or empty text, so it shows the message as well.
    case TypedWager::Kind::None:
        refusal = QCoreApplication::translate("TypedWager", kNoWagerText);
        refusal_style = kInformationStyle;
        return false;
    case TypedWager::Kind::Negative:
        refusal = QCoreApplication::translate("TypedWager", kNegativeWagerText);
        refusal_style = kExclamationStyle;
        return false;
    case TypedWager::Kind::TooLarge:
        refusal = QString::fromStdString(too_large_wager_text());
        refusal_style = kExclamationStyle;
        return false;
    case TypedWager::Kind::Amount:
        break;
    }
    add_wager(area, w.amount, WagerSource::Typed);
    return true;
}

// The area is a reference used after the wait for the answer, so it must stay valid until then;
// the prompt is a copy that the coroutine keeps.
Task<bool> WagerViews::ask_wager(WagerArea& area, QString prompt) {
    const std::optional<QString> answer = co_await ask_input(
        &table_, table_.windowTitle(), prompt, QString::fromLatin1(kWagerPromptDefault));
    QString refusal;
    int style = kInformationStyle;
    if (settle_typed_wager(area, answer, refusal, style))
        co_return true;
    co_await table_.message_step(refusal, style);
    co_return false;
}

// Text that is not a number gives 0, which auto_wager_fits turns down.
Money WagerViews::auto_wager_amount() const {
    const std::optional<Money> m = Money::parse_leading(shared().Auto_Bet_Dollar);
    return m.value_or(Money());
}

// Measured against a stake of 0, so it answers for a first wager on an area, not for one added to
// another.
bool WagerViews::auto_wager_fits() const {
    return shared().Use_Auto_Bet && auto_wager_amount() > Money() &&
           table_.bankroll().fits(Money(), auto_wager_amount());
}

void WagerViews::place_auto_wager(WagerArea& area) {
    table_.setEnabled(false);
    add_wager(area, auto_wager_amount(), WagerSource::Automatic);
    table_.setEnabled(true);
}

void WagerViews::clear_wagers() {
    // The order matters: take_back() changes the wagering and must not run once wagers are closed.
    // If it returns false, areas and chips stay as they are.
    if (!table_.wagers_open() || !table_.wagering().take_back())
        return;
    table_.render_round();
    for (WagerArea& a : areas_)
        a.clear();
    table_.clear_placed_chips();
    table_.build_chip_stacks();
    table_.show_bankroll();
}

void WagerViews::repeat_wagers() {
    if (!table_.wagers_open())
        return;
    // repeat() stakes the wagers itself, so the loop below only shows chips and notifies the
    // table; going through add_wager would stake them twice.
    switch (table_.wagering().repeat()) {
    case RepeatResult::TooLarge:
        table_.message(QString::fromStdString(too_large_wager_text()), kExclamationStyle);
        return;
    case RepeatResult::Nothing:
        return;
    case RepeatResult::Placed:
        break;
    }
    table_.render_round();
    // What the areas' wagers enable follows them as it follows any wager.
    for (const PlacedWager& w : table_.last_round_wagers())
        if (w.place >= 0 && static_cast<std::size_t>(w.place) < areas_.size()) {
            // Reached only for a place that has an area here; other wagers of the round get no
            // chips from this loop.
            table_.chip_controller().show_wager_chips(area(w.place), w.amount);
            table_.wager_placed(area(w.place), WagerSource::Repeated);
        }
}

} // namespace jkv
