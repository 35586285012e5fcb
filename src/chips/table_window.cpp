#include "chips/table_window.h"

#include "chips/chip_rack.h"
#include "chips/drag.h"
#include "chips/enabled_look.h"
#include "chips/fonts.h"
#include "chips/picture.h"
#include "chips/typed_wager.h"
#include "history/recorder.h"
#include "history/statistics_window.h"
#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/preferences.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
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
    install_table_accessibility();
    // The table itself holds the focus until Tab moves it onto a control: the space bar then
    // still minimises, and a click on the table takes the focus back there.
    background_->setFocusPolicy(Qt::ClickFocus);
    focus_mark_ = new FocusMark(background_);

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
    steps_.end_all();
    // The chips go before the widgets that hold them.
    rack_.reset();
    delete chart_.data();
}

void TableWindow::build_menus() {
    QMenuBar* bar = menuBar();
    bar->setFont(window_font(QStringLiteral("MS Sans Serif"), 9));

    game_menu_ = bar->addMenu(QStringLiteral("&Game"));
    new_item_ = game_menu_->addAction(QStringLiteral("&New"));
    new_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(new_item_, &QAction::triggered, this, [this] {
        // A round under way counts as played for Repeat; wagers never played go with New.
        roll_over_round();
        placed_.clear();
        cancel_step();
        new_game();
    });
    std::vector<OtherTable> others;
    for (const QString& id : description_.other_table_ids) {
        const TableIdentity* t = table_identity(id);
        OtherTable other{t ? t->menu_caption : id, id, t ? t->name : id};
        for (const TableDescription::OwnName& own : description_.own_names) {
            if (own.id != id)
                continue;
            if (!own.caption.isEmpty())
                other.caption = own.caption;
            if (!own.name.isEmpty())
                other.name = own.name;
        }
        others.push_back(other);
    }
    others.insert(others.end(), description_.other_tables.begin(), description_.other_tables.end());
    for (const OtherTable& other : others) {
        QAction* a = game_menu_->addAction(other.caption);
        connect(a, &QAction::triggered, this, [this, other] { switch_to(other); });
        table_items_.push_back(a);
    }
    game_menu_->addSeparator();
    exit_item_ = game_menu_->addAction(QStringLiteral("E&xit"));
    connect(exit_item_, &QAction::triggered, this, [this] {
        closing_done_ = true;
        close_own_windows();
        exit_program(description_.id, this);
        close();
    });

    play_menu_ = bar->addMenu(QStringLiteral("&Play"));

    options_menu_ = bar->addMenu(QStringLiteral("&Options"));
    options_item_ = options_menu_->addAction(QStringLiteral("&Game Options"));
    connect(options_item_, &QAction::triggered, this, &TableWindow::open_options);
    control_panel_item_ = options_menu_->addAction(QStringLiteral("&Control Panel"));
    control_panel_item_->setCheckable(true);
    connect(control_panel_item_, &QAction::triggered, this, [this](bool checked) {
        if (control_panel_)
            control_panel_->setVisible(checked);
        shared().Control_Panel_Visible = checked ? -1 : 0;
    });
    sounds_item_ = options_menu_->addAction(QStringLiteral("&Sounds"));
    sounds_item_->setCheckable(true);
    connect(sounds_item_, &QAction::triggered, this, [](bool checked) {
        shared().Sound_Active = checked ? -1 : 0;
        if (!checked && services().sound)
            services().sound->let_go();
    });
    if (description_.cardbacks_item)
        card_backs_item_ = options_menu_->addAction(QStringLiteral("&Cardbacks"));

    view_menu_ = bar->addMenu(QStringLiteral("&View"));
    build_view_menu();

    window_menu_ = bar->addMenu(QStringLiteral("&Window"));
    // Put at the menu's end by finish_load(), after the table's own items.
    statistics_item_ = new QAction(QStringLiteral("&Statistics"), this);
    statistics_item_->setObjectName(QStringLiteral("M_statistics"));
    connect(statistics_item_, &QAction::triggered, this, &TableWindow::open_statistics);

    help_menu_ = bar->addMenu(QStringLiteral("&Help"));
    help_item_ = help_menu_->addAction(QStringLiteral("&Help"));
    help_item_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help_item_, &QAction::triggered, this, [this] {
        services().help->open_contents(data_file(QStringLiteral("casino.html")), this);
    });
    about_item_ = help_menu_->addAction(description_.about_caption);
    connect(about_item_, &QAction::triggered, this,
            [this] { steps_.start_aside(about_box(this)); });
}

void TableWindow::build_view_menu() {
    auto* sizes = new QActionGroup(this);
    const QString captions[] = {QStringLiteral("&100 %"), QStringLiteral("1&50 %"),
                                QStringLiteral("&200 %")};
    std::size_t i = 0;
    for (const double scale : kTableScales) {
        QAction* a = view_menu_->addAction(captions[i++]);
        a->setCheckable(true);
        a->setChecked(std::abs(scale - table_scale()) < 1e-9);
        sizes->addAction(a);
        connect(a, &QAction::triggered, this, [this, scale] { choose_table_size(scale); });
        size_items_.push_back(a);
    }
    view_menu_->addSeparator();
    const double current = table_scale();
    const auto* first = std::begin(kTableScales);
    const auto* last = std::end(kTableScales);
    const auto* above = std::upper_bound(first, last, current + 1e-9);
    const auto* below = std::lower_bound(first, last, current - 1e-9);
    larger_item_ = add_command(
        view_menu_, QStringLiteral("&Larger"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
        [this, scale = above == last ? current : *above] { choose_table_size(scale); },
        above != last);
    // Ctrl+= is Ctrl+Plus without Shift on most keyboards.
    larger_item_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_item_ = add_command(
        view_menu_, QStringLiteral("&Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
        [this, scale = below == first ? current : *(below - 1)] { choose_table_size(scale); },
        below != first);
}

void TableWindow::choose_table_size(double scale) {
    const auto keep_checks = [this] {
        for (std::size_t i = 0; i < size_items_.size(); ++i)
            size_items_[i]->setChecked(std::abs(kTableScales[i] - table_scale()) < 1e-9);
    };
    if (std::abs(scale - table_scale()) < 1e-9)
        return keep_checks();
    const bool wager_out = std::any_of(areas_.begin(), areas_.end(),
                                       [](const WagerArea& a) { return a.amount() > Money(); });
    if (step_running() || wager_out) {
        keep_checks();
        message(QStringLiteral("The table size can be changed between games."), kInformationStyle);
        return;
    }
    if (!is_table_registered(description_.id))
        return keep_checks();
    set_table_scale(scale);
    QString error;
    if (!write_preferences(Preferences{table_scale()}, &error))
        message(QStringLiteral("The table size could not be kept: %1.").arg(error),
                kExclamationStyle);
    switch_table(this, description_.id);
}

void TableWindow::switch_to(const OtherTable& other) {
    if (!is_table_registered(other.id)) {
        message(QStringLiteral("The %1 is not open yet.").arg(other.name), kInformationStyle);
        return;
    }
    cancel_step();
    switch_table(this, other.id);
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
    if (chart_ && chart_->isVisible())
        chart_->make_topmost();
}

void TableWindow::hide_chart() {
    if (chart_)
        chart_->hide();
}

history::StatisticsWindow* TableWindow::statistics_window() const {
    return statistics_.data();
}

void TableWindow::open_statistics() {
    if (!statistics_)
        statistics_ = new history::StatisticsWindow(this);
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void TableWindow::close_own_windows() {
    delete chart_.data();
    delete statistics_.data();
    table_closing();
}

ControlPanel* TableWindow::make_control_panel(TwipsRect rect, const QString& caption) {
    control_panel_ = new ControlPanel(caption, background_);
    control_panel_->setGeometry(px_rect(rect.left, rect.top, rect.width, rect.height));
    control_panel_->on_press = [this] { start_panel_drag(); };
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
    play_menu_->addSeparator();
    clear_wager_item_ = add_command(play_menu_, QStringLiteral("C&lear Wager"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { clear_wagers(); });
    clear_wager_item_->setObjectName(QStringLiteral("M_Clear_Wager"));
    repeat_wager_item_ =
        add_command(play_menu_, QStringLiteral("&Repeat Wager"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                    [this] { repeat_wagers(); });
    repeat_wager_item_->setObjectName(QStringLiteral("M_Repeat_Wager"));
    window_menu_->addSeparator();
    window_menu_->addAction(statistics_item_);
    const bool wave = wave_output_present();
    sounds_item_->setEnabled(wave);
    shared().Sound_Active = wave ? -1 : 0;
    const bool panel = shared().Control_Panel_Visible != 0;
    control_panel_item_->setChecked(panel);
    if (control_panel_)
        control_panel_->setVisible(panel);
    show_bankroll();
    build_chip_stacks();
    sounds_item_->setChecked(shared().Sound_Active != 0);
    // The device answers in the background: the item follows a late answer.
    connect(services().sound.get(), &SoundOutput::presence_changed, this, [this](bool present) {
        sounds_item_->setEnabled(present);
        shared().Sound_Active = present ? -1 : 0;
        sounds_item_->setChecked(present);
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

void TableWindow::start_panel_drag() {
    if (felt_)
        felt_->setEnabled(false);
    drag_->start(QCursor(Qt::SizeAllCursor),
                 [this](QWidget* target, QPoint at) { panel_dropped(target, at); });
}

void TableWindow::panel_dropped(QWidget* target, QPoint at_pixels) {
    if (felt_)
        felt_->setEnabled(true);
    if (!control_panel_)
        return;
    if (target == background_)
        control_panel_->move(at_pixels);
    else if (felt_ && target == felt_)
        panel_dropped_on_felt(to_twips(at_pixels));
    keep_panel_in_reach();
}

void TableWindow::keep_panel_in_reach() {
    // Enough of the panel stays inside the window to grab it again.
    constexpr int kKeep = 40;
    const QRect r = control_panel_->geometry();
    const int keep_x = std::min(kKeep, r.width());
    const int keep_y = std::min(kKeep, r.height());
    const int x = std::clamp(r.x(), keep_x - r.width(), background_->width() - keep_x);
    const int y = std::clamp(r.y(), 0, background_->height() - keep_y);
    control_panel_->move(x, y);
}

void TableWindow::panel_dropped_on_felt(QPoint at) {
    control_panel_->move(felt_->pos() + QPoint(px(at.x()), px(at.y())));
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

std::vector<QWidget*> TableWindow::keyboard_controls() const {
    std::vector<QWidget*> order;
    if (control_panel_)
        for (QAbstractButton* b :
             control_panel_->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (control_panel_->rect().intersects(b->geometry())) // not one beyond its edge
                order.push_back(b);
    if (rack_)
        for (const ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
            if (ChipWidget* chip = rack_->coin(rack_->top(c)); chip && chip->colour() == c)
                order.push_back(chip);
    for (const WagerArea& a : areas_)
        if (a.target() && is_key_control(a.target()))
            order.push_back(a.target());
    for (QWidget* w : table_keyboard_controls())
        order.push_back(w);
    return order;
}

bool TableWindow::takes_key_focus(const QWidget* w) const {
    return w && w->isVisibleTo(background_) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

std::vector<QWidget*> TableWindow::keyboard_order() const {
    std::vector<QWidget*> order = keyboard_controls();
    std::erase_if(order, [this](QWidget* w) { return !takes_key_focus(w); });
    return order;
}

bool TableWindow::focusNextPrevChild(bool next) {
    // From where the focus is, even when that control has just been disabled or hidden.
    const std::vector<QWidget*> all = keyboard_controls();
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    const auto at = std::find(all.begin(), all.end(), focusWidget());
    std::ptrdiff_t i = at == all.end() ? (next ? -1 : n) : at - all.begin();
    for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
        i = ((next ? i + 1 : i - 1) % n + n) % n;
        if (takes_key_focus(all[static_cast<std::size_t>(i)])) {
            all[static_cast<std::size_t>(i)]->setFocus(next ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
            return true;
        }
    }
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
    return !closing_done_ && shared().Use_Auto_Bet != 0 && auto_wager_amount() > Money() &&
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
    // The window's own: it ends with the window, which it names as its owner.
    steps_.start_aside(announce(text, style, windowTitle(), this));
}

Task<int> TableWindow::message_step(QString text, int style) {
    emit announced(text, style);
    co_return co_await jkv::message(text, style, windowTitle(), this);
}

bool TableWindow::start_step(Task<> step) {
    if (closing_done_)
        return false;
    return steps_.start(std::move(step));
}

void TableWindow::cancel_step() {
    steps_.cancel();
}

QAction* TableWindow::add_command(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                  std::function<void()> handler, bool enabled) {
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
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
    // a message), which goes on using the window until it lets go.
    steps_.when_idle([this] { deleteLater(); });
}

} // namespace jkv
