#include "chips/table_window.h"

#include "chips/chip_rack.h"
#include "chips/drag.h"
#include "chips/enabled_look.h"
#include "chips/fonts.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "history/recorder.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace jkv {

namespace {
TwipsRect twips_rect_of(const QWidget* w) {
    return {twips(w->x()), twips(w->y()), twips(w->width()), twips(w->height())};
}
constexpr double kChipCursorTwips = 480;
QPoint to_twips(QPoint pixels) {
    return {static_cast<int>(twips(pixels.x())), static_cast<int>(twips(pixels.y()))};
}
} // namespace

TableDescription registered_table(const QString& id) {
    TableDescription d;
    d.id = id;
    if (const TableIdentity* me = table_identity(id))
        d.caption = me->caption;
    return d;
}

TableWindow::TableWindow(TableDescription description, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      description_(std::move(description)) {
    read_pictures_ahead(QStringList{description_.icon_file, QStringLiteral("moneybag.png")}
                        << ChipRack::picture_files() << description_.first_pictures);
    setObjectName(description_.id);
    setWindowTitle(description_.caption);
    const QPixmap icon = load_picture(description_.icon_file);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));

    background_ = new Picture(this);
    background_->setObjectName(QStringLiteral("background"));
    background_->setFixedSize(px_size(kClientWidthTwips, kClientHeightTwips));
    background_->setAutoFillBackground(true);
    // The program's font at the table size, for every control that sets none of its own.
    background_->setFont(table_font(QStringLiteral("MS Sans Serif"), 8));
    setCentralWidget(background_);
    drag_ = new InWindowDrag(background_);
    panel_drag_ = std::make_unique<PanelDrag>(*drag_, background_, description_.panel_on_felt);
    install_table_accessibility();
    // The table itself holds the focus until Tab moves it onto a control: the space bar then
    // still minimises, and a click on the table takes the focus back there.
    background_->setFocusPolicy(Qt::ClickFocus);
    focus_mark_ = new FocusMark(background_);
    build_focus_order();

    build_menus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TableWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!focusWidget())
        background_->setFocus(Qt::OtherFocusReason);
    // The history opens once the table's first frame is on the screen, not before it.
    if (!history_opened_ && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !history_opened_ &&
        windowHandle()->isExposed()) {
        history_opened_ = true;
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            history::recorder().database();
            history_opened();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

TableWindow::~TableWindow() {
    // The controls' keys, marks and states call into the table, already gone: they stop first.
    delete focus_mark_;
    disarm_key_controls(this);
    step_.reset();
    cancelled_steps_.clear();
    // The chips go before the widgets that hold them.
    rack_.reset();
}

void TableWindow::build_menus() {
    MenuCommands commands;
    commands.new_game = [this] {
        // A round under way counts as played for Repeat; wagers never played go with New.
        roll_over_round();
        placed_.clear();
        cancel_step();
        new_game();
    };
    commands.exit = [this] {
        closing_done_ = true;
        close_own_windows();
        exit_program(description_.id, this);
        close();
    };
    commands.open_options = [this] { open_options(); };
    commands.show_control_panel = [this](bool checked) {
        if (control_panel_)
            control_panel_->setVisible(checked);
        shared().Control_Panel_Visible = checked;
    };
    commands.open_statistics = [this] { open_statistics(); };
    commands.game_under_way = [this] {
        const bool wager_out = std::any_of(areas_.begin(), areas_.end(),
                                           [](const WagerArea& a) { return a.amount() > Money(); });
        return step_running() || wager_out;
    };
    commands.leave = [this] { cancel_step(); };
    commands.say = [this](const QString& text, int style) { message(text, style); };
    menus_ = new TableMenus(this,
                            {description_.id, description_.other_tables,
                             description_.cardbacks_item, description_.about_caption},
                            std::move(commands));
}

void TableWindow::switch_to_table(const QString& id) {
    bring_to_front();
    if (const TableIdentity* t = table_identity(id); t && id != description_.id)
        menus_->switch_to({t->menu_caption, id, t->name});
}

std::optional<QPoint> TableWindow::message_centre() const {
    if (!message_centre_)
        return std::nullopt;
    const QWidget* on = felt_ ? felt_ : background_;
    return on->mapToGlobal(px_point(message_centre_->x, message_centre_->y));
}

void TableWindow::bring_to_front() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    side_windows_.bring_up_chart();
}

void TableWindow::close_own_windows() {
    side_windows_.close();
    table_closing();
}

ControlPanel* TableWindow::make_control_panel(TwipsRect rect, const QString& caption) {
    control_panel_ = new ControlPanel(caption, background_);
    control_panel_->setGeometry(px_rect(rect.left, rect.top, rect.width, rect.height));
    panel_drag_->attach(control_panel_);
    return control_panel_;
}

void TableWindow::make_bankroll(TwipsPoint figure_pos, TwipsRect bag_rect, const QFont& font,
                                QWidget* parent) {
    QWidget* holder = parent ? parent : background_;
    money_bag_ = new Picture(holder);
    money_bag_->setObjectName(QStringLiteral("moneybag"));
    money_bag_->setGeometry(px_rect(bag_rect.left, bag_rect.top, bag_rect.width, bag_rect.height));
    money_bag_->set_picture(load_picture(QStringLiteral("moneybag.png")));
    money_bag_->set_fallback(paint_fallback_moneybag);
    money_bag_->setEnabled(false);
    bankroll_figure_ = new FigureLabel(holder);
    bankroll_figure_->setObjectName(QStringLiteral("stake_label"));
    bankroll_figure_->setFont(font);
    bankroll_figure_->setAlignment(Qt::AlignCenter);
    // The figure stays legible while the table locks its window or felt for a game.
    keep_enabled_colours(bankroll_figure_, {QPalette::WindowText});
    bankroll_figure_->move(px_point(figure_pos.x, figure_pos.y));
    bankroll_figure_->on_double_click = [this] {
        bankroll_figure_->setEnabled(false);
        build_chip_stacks();
        bankroll_figure_->setEnabled(true);
    };
    bankroll_figure_->raise();
    bankroll_ = std::make_unique<BankrollDisplay>(bankroll_figure_, money_bag_);
}

void TableWindow::make_chip_stacks(QWidget* parent, TwipsRect template_rect, int chip_height,
                                   int placed_height) {
    rack_ = std::make_unique<ChipRack>(parent, template_rect, chip_height, placed_height);
    rack_->on_press = [this](int k) { start_chip_drag(k); };
    rack_->on_double_click = [this](int k) { chip_double_clicked(k); };
    rack_->on_pick = [this](int k) { pick_chip(k); };
}

WagerArea& TableWindow::add_wager_area(QWidget* target, QLabel* display,
                                       const QString& caption_prefix, const QString& name) {
    const int index = static_cast<int>(areas_.size());
    areas_.emplace_back(index, target, display, caption_prefix, name);
    if (target && !is_key_control(target))
        make_key_control(target,
                         {.activate = [this, index] { place_key_chip(wager_area(index)); }});
    return areas_.back();
}

void TableWindow::set_drop_markers(std::vector<QWidget*> markers) {
    markers_.clear();
    for (QWidget* m : markers) {
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        m->hide();
        markers_.emplace_back(m);
    }
}

void TableWindow::set_felt(QWidget* felt) {
    felt_ = felt;
    panel_drag_->set_felt(felt);
}

void TableWindow::set_background(const QString& picture_file, QColor colour) {
    QPalette pal = background_->palette();
    pal.setColor(QPalette::Window, colour);
    background_->setPalette(pal);
    background_->set_picture(load_picture(picture_file), false);
}

Picture* TableWindow::make_felt(const QRect& rect, const QString& picture_file,
                                Picture::Painter fallback, const QString& name) {
    auto* felt = new Picture(background_);
    felt->setObjectName(QStringLiteral("table"));
    felt->setGeometry(rect);
    felt->set_picture(load_picture(picture_file));
    felt->set_fallback(std::move(fallback));
    felt->setAccessibleName(name);
    set_felt(felt);
    return felt;
}

void TableWindow::finish_load() {
    play_menu()->addSeparator();
    clear_wager_item_ = add_command(play_menu(), QStringLiteral("C&lear Wager"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { clear_wagers(); });
    clear_wager_item_->setObjectName(QStringLiteral("M_Clear_Wager"));
    repeat_wager_item_ =
        add_command(play_menu(), QStringLiteral("&Repeat Wager"),
                    QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { repeat_wagers(); });
    repeat_wager_item_->setObjectName(QStringLiteral("M_Repeat_Wager"));
    menus_->add_statistics_item();
    const bool wave = wave_output_present();
    sounds_item()->setEnabled(wave);
    shared().Sound_Active = wave;
    const bool panel = shared().Control_Panel_Visible;
    control_panel_item()->setChecked(panel);
    if (control_panel_)
        control_panel_->setVisible(panel);
    show_bankroll();
    build_chip_stacks();
    sounds_item()->setChecked(shared().Sound_Active);
    // The device answers in the background: the item follows a late answer.
    connect(services().sound.get(), &SoundOutput::presence_changed, this, [this](bool present) {
        sounds_item()->setEnabled(present);
        shared().Sound_Active = present;
        sounds_item()->setChecked(present);
    });
    adjustSize();
    centre_on_screen(this);
}

void TableWindow::build_chip_stacks() {
    if (!rack_)
        return;
    rack_->build_chip_stacks(shared().Bankroll);
    stacks_built();
    show_picked_chip();
}

void TableWindow::show_bankroll() {
    if (bankroll_)
        bankroll_->show_bankroll(shared().Bankroll);
}

void TableWindow::credit_bankroll(Money amount) {
    credit_bankroll_quietly(amount);
    show_bankroll();
}

void TableWindow::credit_bankroll_quietly(Money amount) {
    const BankrollPayment paid = pay_into_bankroll(shared().Bankroll, amount);
    shared().Bankroll = paid.bankroll;
    if (paid.unpaid > Money()) {
        // Said without holding up the step that pays: the round goes on as it would.
        message(QString::fromStdString(bankroll_cut_text(paid.unpaid)), kInformationStyle);
    }
}

void TableWindow::debit_bankroll(Money amount) {
    shared().Bankroll -= amount;
    show_bankroll();
}

void TableWindow::show_drop_markers(bool shown) {
    for (const auto& m : markers_)
        if (m)
            m->setVisible(shown);
}

void TableWindow::start_chip_drag(int k) {
    ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr;
    if (!chip)
        return;
    const QPixmap& pic = rack_->picture(chip->colour());
    QCursor cursor(Qt::DragMoveCursor);
    if (!pic.isNull()) {
        // The chip as it lies on the table: 32 pixels at 100 %, drawn at the screen's density.
        const double screen = chip->devicePixelRatioF();
        const int side = static_cast<int>(std::lround(px(kChipCursorTwips) * screen));
        QPixmap shape = pic.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shape.setDevicePixelRatio(screen);
        cursor = QCursor(shape);
    }
    chip->hide();
    show_drop_markers(true);
    drag_->start(
        cursor, [this, k](QWidget* target, QPoint at) { chip_dropped(k, target, to_twips(at)); },
        [this, k] {
            return_chip(k);
            chip_double_clicked(k);
        });
}

WagerArea* TableWindow::wager_area_at(QWidget* target) {
    for (WagerArea& a : areas_)
        if (a.target() == target && target->isEnabled())
            return &a;
    return nullptr;
}

void TableWindow::chip_dropped(int k, QWidget* target, QPoint at) {
    if (WagerArea* area = target ? wager_area_at(target) : nullptr)
        place_chip(k, *area, at, WagerSource::Drag);
    else
        return_chip(k);
}

WagerArea* TableWindow::double_click_area() {
    return areas_.empty() ? nullptr : &areas_.front();
}

void TableWindow::chip_double_clicked(int k) {
    if (WagerArea* area = double_click_area())
        place_chip(k, *area, QPoint(), WagerSource::DoubleClick);
}

TwipsPoint TableWindow::placed_chip_position(const WagerArea& area, QPoint at, WagerSource how) {
    const TwipsRect r = twips_rect_of(area.target());
    const TwipsPoint p{static_cast<double>(at.x()), static_cast<double>(at.y())};
    if (how == WagerSource::Drag)
        return description_.placement == ChipPlacement::Slot ? slot_drop_position(r, p)
                                                             : card_drop_position(r, p);
    const double r1 = services().random->next();
    const double r2 = services().random->next();
    return description_.placement == ChipPlacement::Slot ? slot_double_click_position(r, r1, r2)
                                                         : card_double_click_position(r, r, r1, r2);
}

void TableWindow::wager_placed(WagerArea&, WagerSource) {}

void TableWindow::return_chip(int k) {
    show_drop_markers(false);
    if (ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr)
        chip->show();
}

void TableWindow::chip_used(int k) {
    if (rack_ && rack_->chip_used(k))
        build_chip_stacks();
    show_picked_chip();
}

void TableWindow::pick_chip(int k) {
    if (ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr) {
        picked_ = chip->colour();
        show_picked_chip();
    }
}

void TableWindow::show_picked_chip() {
    if (!rack_)
        return;
    const int picked = picked_ ? rack_->top(*picked_) : 0;
    for (int k = kFirstWhite; k <= kLastStackChip; ++k)
        if (ChipWidget* chip = rack_->coin(k))
            chip->set_picked(k == picked && chip->colour() == picked_);
}

int TableWindow::key_chip() const {
    if (!rack_)
        return 0;
    const auto usable_top = [this](ChipColour c) {
        const int k = rack_->top(c);
        const ChipWidget* chip = rack_->coin(k);
        return chip && chip->colour() == c && chip->isEnabled() && !chip->isHidden() ? k : 0;
    };
    if (picked_)
        if (const int k = usable_top(*picked_))
            return k;
    for (const ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
        if (const int k = usable_top(c))
            return k;
    return 0;
}

void TableWindow::place_key_chip(WagerArea& area) {
    QWidget* target = area.target();
    const int k = key_chip();
    if (!k || !target || !target->isEnabled())
        return;
    pick_chip(k);
    // Chips placed one after another lie around the middle, not all on one spot.
    static constexpr int kSpread[][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const auto& s = kSpread[rack_->placed_count() % 5];
    const QPoint at(target->width() / 2 + s[0] * target->width() / 6,
                    target->height() / 2 + s[1] * target->height() / 6);
    chip_dropped(k, target, to_twips(at));
}

void TableWindow::build_focus_order() {
    focus_order_ = std::make_unique<FocusOrder>(background_);
    focus_order_->add_group([this] { return panel_key_buttons(control_panel_); });
    focus_order_->add_group([this] {
        std::vector<QWidget*> top_chips;
        if (rack_)
            for (const ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
                if (ChipWidget* chip = rack_->coin(rack_->top(c)); chip && chip->colour() == c)
                    top_chips.push_back(chip);
        return top_chips;
    });
    focus_order_->add_group([this] {
        std::vector<QWidget*> targets;
        for (const WagerArea& a : areas_)
            if (a.target() && is_key_control(a.target()))
                targets.push_back(a.target());
        return targets;
    });
}

bool TableWindow::focusNextPrevChild(bool next) {
    focus_order_->move_focus(focusWidget(), next);
    return true;
}

void TableWindow::place_chip(int k, WagerArea& area, QPoint at, WagerSource how) {
    show_drop_markers(false);
    ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr;
    if (!chip || !area.target())
        return;
    const Money value = chip->value();
    roll_over_round();
    record_wager({area.index(), 0, value});
    const ChipColour colour = chip->colour();
    ChipWidget* placed = rack_->add_placed(area.target()->parentWidget(), colour);
    const TwipsPoint p = placed_chip_position(area, at, how);
    placed->move(px_point(p.x, p.y));
    placed->raise();
    placed->setVisible(placed_chips_shown());
    area.add(value);
    debit_bankroll(value);
    // After the bankroll has paid for the chip, so that a rebuilt stack shows what is left.
    chip_used(k);
    wager_placed(area, how);
}

bool TableWindow::settle_typed_wager(WagerArea& area, const std::optional<QString>& answer,
                                     QString& refusal, int& refusal_style) {
    const TypedWager w =
        read_typed_wager(answer ? std::optional<std::string>(answer->toStdString()) : std::nullopt);
    TypedWager::Kind kind = w.kind;
    if (kind == TypedWager::Kind::Amount && !wager_fits(area.amount(), shared().Bankroll, w.amount))
        kind = TypedWager::Kind::TooLarge;
    switch (kind) {
    case TypedWager::Kind::None:
        refusal = QString::fromLatin1(kNoWagerText);
        refusal_style = kInformationStyle;
        return false;
    case TypedWager::Kind::Negative:
        refusal = QString::fromLatin1(kNegativeWagerText);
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

Task<bool> TableWindow::ask_wager(WagerArea& area, QString prompt) {
    const std::optional<QString> answer =
        co_await ask_input(this, windowTitle(), prompt, QString::fromLatin1(kWagerPromptDefault));
    QString refusal;
    int style = kInformationStyle;
    if (settle_typed_wager(area, answer, refusal, style))
        co_return true;
    co_await message_step(refusal, style);
    co_return false;
}

void TableWindow::add_wager(WagerArea& area, Money amount, WagerSource how) {
    roll_over_round();
    record_wager({area.index(), 0, amount});
    area.add(amount);
    debit_bankroll(amount);
    wager_placed(area, how);
}

Money TableWindow::auto_wager_amount() const {
    const std::optional<Money> m = Money::parse_leading(shared().Auto_Bet_Dollar);
    return m.value_or(Money());
}

bool TableWindow::auto_wager_applies() const {
    // A closed table's step may still be settling: it starts no new game.
    return !closing_done_ && shared().Use_Auto_Bet && auto_wager_amount() > Money() &&
           wager_fits(Money(), shared().Bankroll, auto_wager_amount());
}

bool TableWindow::place_auto_wager(WagerArea& area) {
    if (!auto_wager_applies())
        return false;
    setEnabled(false);
    add_wager(area, auto_wager_amount(), WagerSource::Automatic);
    setEnabled(true);
    return true;
}

void TableWindow::roll_over_round() {
    if (!placed_.empty() && (!wagers_open() || wagers_out() <= Money()))
        last_round_ = std::exchange(placed_, {});
}

void TableWindow::record_wager(PlacedWager wager) {
    placed_.push_back(wager);
}

Money TableWindow::wagers_out() const {
    Money out;
    for (const WagerArea& a : areas_)
        out += a.amount();
    return out;
}

void TableWindow::take_back_wagers() {
    for (WagerArea& a : areas_)
        a.clear();
    clear_placed_chips();
}

void TableWindow::clear_wagers() {
    if (!wagers_open())
        return;
    const Money out = wagers_out();
    if (out <= Money())
        return;
    take_back_wagers();
    placed_.clear();
    // The amount came out of the bankroll moments ago: it goes back whole, never cut.
    shared().Bankroll += out;
    build_chip_stacks();
    show_bankroll();
}

bool TableWindow::repeat_wager(const PlacedWager& wager) {
    if (wager.place < 0 || static_cast<std::size_t>(wager.place) >= areas_.size())
        return false;
    add_wager(wager_area(wager.place), wager.amount, WagerSource::Repeated);
    return true;
}

void TableWindow::repeat_wagers() {
    if (!wagers_open())
        return;
    roll_over_round();
    const std::vector<PlacedWager> last = last_round_;
    Money staked = wagers_out();
    Money bankroll = shared().Bankroll;
    for (const PlacedWager& w : last) {
        if (!wager_fits(staked, bankroll, w.amount)) {
            message(QString::fromStdString(too_large_wager_text()), kExclamationStyle);
            return;
        }
        staked += w.amount;
        bankroll -= w.amount;
    }
    for (const PlacedWager& w : last)
        if (!wagers_open() || !repeat_wager(w))
            return;
}

void TableWindow::clear_placed_chips() {
    if (rack_)
        rack_->remove_placed();
}

void TableWindow::restart_bankroll(bool reseed) {
    shared().Bankroll = Money::dollars(10000);
    build_chip_stacks();
    if (reseed)
        reseed_random();
    show_bankroll();
}

void TableWindow::message(const QString& text, int style) {
    emit announced(text, style);
    start_detached(announce(text, style, windowTitle(), this));
}

Task<int> TableWindow::message_step(QString text, int style) {
    emit announced(text, style);
    co_return co_await jkv::message(text, style, windowTitle(), this);
}

bool TableWindow::start_step(Task<> step) {
    if (step_running() || closing_done_)
        return false;
    step_ = std::move(step);
    step_.start();
    return true;
}

void TableWindow::cancel_step() {
    if (step_.done())
        return;
    if (!inside_coroutine()) {
        step_.reset();
        return;
    }
    // A step that closes its own table is still on the stack: it goes once it has let go.
    cancelled_steps_.push_back(std::move(step_));
    QTimer::singleShot(0, this, [this] { destroy_cancelled_steps(); });
}

void TableWindow::destroy_cancelled_steps() {
    if (inside_coroutine()) {
        QTimer::singleShot(0, this, [this] { destroy_cancelled_steps(); });
        return;
    }
    cancelled_steps_.clear();
}

void TableWindow::open_options() {
    options_ = jkv::open_options(this, options_setup(), [this] { apply_options(); });
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        showMinimized();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        focusWidget() != background_) {
        background_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TableWindow::run_closing_steps() {
    if (closing_done_)
        return;
    closing_done_ = true;
    drag_->cancel();
    close_own_windows();
    close_table(description_.id, this);
}

void TableWindow::closeEvent(QCloseEvent* event) {
    cancel_step();
    run_closing_steps();
    event->accept();
    delete_when_idle();
}

void TableWindow::delete_when_idle() {
    if (deletion_planned_)
        return;
    deletion_planned_ = true;
    // The close may have come through a wait of one of this table's own steps (a deal, a spin,
    // a message), which goes on using the window afterwards: it goes when the program's event
    // loop has nothing left to do, and so no step of it is still running.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher || thread()->loopLevel() == 0) {
        delete_when_no_step_runs();
        return;
    }
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (thread()->loopLevel() == 1 && !inside_coroutine())
            delete this;
    });
}

void TableWindow::delete_when_no_step_runs() {
    // Not under a coroutine of the program still on the stack (a step closing its own table).
    if (inside_coroutine()) {
        QTimer::singleShot(0, this, [this] { delete_when_no_step_runs(); });
        return;
    }
    deleteLater();
}

} // namespace jkv
