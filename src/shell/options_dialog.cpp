// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options_dialog.h"

#include "shell/services.h"

#include "shell/language.h"
#include "shell/money.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace jkv {

namespace {
// At the table size, as the dialog's places are.
QFont named_font(const char* family, double points) {
    QFont f(QString::fromLatin1(family));
    // The size is multiplied by the table scale: 12 points at a scale of 1.5 become 18.
    f.setPointSizeF(points * table_scale());
    return f;
}

// Returns the widget it was given, with its own type, so that making, naming and storing a control
// fit in one expression.
template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// For controls outside the layouts. The place is given in twips and px_rect turns it into pixels,
// so it does not adapt to the font as the laid out controls do.
template <typename W> W* placed(W* w, const char* name, double l, double t, double wd, double h) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(px_rect(l, t, wd, h));
    return w;
}

// The dollar box shows an amount of at most four digits; anything else shows empty.
QString dollar_text(const std::string& amount) {
    // Text that does not parse, a negative amount and anything from 10000 up give an empty string.
    // Cents are dropped: 25.75 shows as 25, and 9999.50 still fits as 9999.
    const std::optional<Money> m = Money::parse_leading(amount);
    if (!m || *m < Money() || m->floor_dollars() > 9999)
        return {};
    return QString::number(m->floor_dollars());
}
} // namespace

// Makes every control once and wires it up. What the controls show, and which of them are visible,
// is settled later by set_up, which open_options runs before each showing.
OptionsDialog::OptionsDialog(QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Wave"));
    setWindowTitle(tr("Jackvale Game Options"));
    at_table_size(this);
    setModal(false);

    // Laid out, not placed: the controls take the desktop's font, whatever its size, and the
    // dialog grows with them. The sizes of the design are the smallest they take.
    auto_bet_group = named(new QGroupBox(tr("Automatic Betting"), this), "Frame3");
    auto_bet_group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // On and Off share a parent, so Qt keeps them exclusive. That is why set_up checks just one of
    // the two and ok reads only this one.
    auto_bet_on = named(new QRadioButton(tr("On"), auto_bet_group), "Option3");
    auto_bet_off = named(new QRadioButton(tr("Off"), auto_bet_group), "Option4");
    auto_bet_off->setChecked(true);
    dollar_sign = named(new QLabel(QStringLiteral("$"), auto_bet_group), "Label1");
    dollar_sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dollar_sign->setFont(named_font("Liberation Serif", 12));
    auto_bet_dollars = named(new QLineEdit(auto_bet_group), "dollar");
    auto_bet_dollars->setFont(named_font("Liberation Serif", 12));
    auto_bet_dollars->setMaxLength(4);
    auto_bet_dollars->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), auto_bet_dollars));
    auto_bet_dollars->setPlaceholderText(QStringLiteral("____"));
    auto_bet_dollars->setAccessibleName(tr("Automatic wager in dollars"));
    // Four digits and the frame around them.
    auto_bet_dollars->setFixedWidth(std::max(
        px(735),
        auto_bet_dollars->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + px(240)));
    auto_deal = named(new QCheckBox(tr("Auto Deal"), auto_bet_group), "Auto_Deal");
    bet_on_player = named(new QCheckBox(tr("Bet On Player"), auto_bet_group), "BP");
    bet_on_banker = named(new QCheckBox(tr("Bet On Banker"), auto_bet_group), "BB");
    bet_on_tie = named(new QCheckBox(tr("Bet On Tie"), auto_bet_group), "BT");

    auto* amount = new QGridLayout;
    amount->addWidget(auto_bet_on, 0, 0);
    amount->addWidget(dollar_sign, 0, 1);
    amount->addWidget(auto_bet_dollars, 0, 2, Qt::AlignLeft);
    amount->addWidget(auto_bet_off, 1, 0);
    // Spans the columns of the dollar sign and the amount, so the caption does not widen either of
    // them alone.
    amount->addWidget(auto_deal, 1, 1, 1, 2);
    // Row 2 holds nothing and takes the spare height, which keeps the two rows above it together
    // at the top.
    amount->setRowStretch(2, 1);
    auto* bet_on = new QVBoxLayout;
    for (QCheckBox* box : {bet_on_player, bet_on_banker, bet_on_tie})
        bet_on->addWidget(box);
    bet_on->addStretch(1);
    auto* betting = new QHBoxLayout(auto_bet_group);
    betting->addLayout(amount);
    // The stretch takes up the extra width of the wide frame and pushes the Bet On boxes to its
    // right side.
    betting->addStretch(1);
    betting->addLayout(bet_on);

    card_scoring = named(new QCheckBox(tr("Card Scoring"), this), "Card_Scoring_Box");
    card_scoring->setChecked(true);
    poker_buttons = named(new QCheckBox(tr("Poker Draw/Hold Buttons"), this), "Poker_Buttons");
    poker_buttons->setChecked(true);
    // A table without them leaves their rows empty, as the dialog's design does.
    for (QCheckBox* row : {card_scoring, poker_buttons}) {
        // sizePolicy() hands back a copy, so the changed policy has to be set again. The trainer
        // group gets no such flag: its row gives up its room while it is hidden.
        QSizePolicy kept = row->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        row->setSizePolicy(kept);
        row->hide();
    }

    // Shown at the tables where the player decides.
    trainer_group = named(new QGroupBox(QCoreApplication::translate("Options", "Trainer"), this),
                          "Trainer_Frame");
    // The trainer texts are looked up in the translation context "Options". Plain tr() would
    // search under the class's own context instead.
    trainer_on =
        named(new QCheckBox(QCoreApplication::translate("Options", "&Warn before a costly play"),
                            trainer_group),
              "Trainer_On");
    auto* above =
        named(new QLabel(QCoreApplication::translate("Options", "Warn &above"), trainer_group),
              "Trainer_Above");
    trainer_cents = named(new QLineEdit(trainer_group), "Trainer_Threshold");
    // Up to three digits, then optionally a point and up to two more: 5, 0.25 and 100.00 pass, but
    // so does 999. The upper limit is checked in ok.
    trainer_cents->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}([.][0-9]{0,2})?")), trainer_cents));
    trainer_cents->setAccessibleName(
        QCoreApplication::translate("Options", "Warn above, cents per dollar"));
    // 000.00 is the longest text the validator lets in, so its width in the current font is
    // measured; 555 twips is the least the box takes.
    trainer_cents->setFixedWidth(
        std::max(px(555), trainer_cents->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) +
                              px(240)));
    // Without a buddy the mnemonic in the label's text would have no field to move the focus to.
    above->setBuddy(trainer_cents);
    auto* unit =
        named(new QLabel(QCoreApplication::translate("Options", "cents per dollar"), trainer_group),
              "Trainer_Unit");
    auto* trainer_rows = new QGridLayout(trainer_group);
    trainer_rows->addWidget(trainer_on, 0, 0, 1, 3);
    trainer_rows->addWidget(above, 1, 0);
    trainer_rows->addWidget(trainer_cents, 1, 1);
    trainer_rows->addWidget(unit, 1, 2);
    trainer_rows->setColumnStretch(2, 1);
    trainer_group->hide();

    // The language the program speaks, each named in its own.
    language_label = named(new QLabel(tr("Language:"), this), "Language_Label");
    language = named(new QComboBox(this), "Language");
    // Each entry carries its LanguageChoice as a number. set_up and ok go by that number and not
    // by position, so the entries can be reordered freely.
    language->addItem(tr("Automatic"), static_cast<int>(LanguageChoice::Automatic));
    language->addItem(QStringLiteral("English"), static_cast<int>(LanguageChoice::English));
    language->addItem(QStringLiteral("Deutsch"), static_cast<int>(LanguageChoice::German));
    language->addItem(QStringLiteral("Fran\u00e7ais"), static_cast<int>(LanguageChoice::French));
    language_label->setBuddy(language);
    language->setAccessibleName(tr("Language"));

    ok_button = named(new QPushButton(tr("OK"), this), "Command2");
    ok_button->setDefault(true);
    ok_button->setAutoDefault(true);
    cancel_button = named(new QPushButton(tr("Cancel"), this), "Command3");
    // An auto-default button becomes the default when it gets the focus. With this off, Cancel
    // does not take that role from OK.
    cancel_button->setAutoDefault(false);
    for (QPushButton* b : {ok_button, cancel_button})
        b->setMinimumSize(px_size(1935, 375));
    connect(ok_button, &QPushButton::clicked, this, &OptionsDialog::ok);
    connect(cancel_button, &QPushButton::clicked, this, &OptionsDialog::cancel);

    auto* language_row = new QHBoxLayout;
    language_row->addWidget(language_label);
    language_row->addWidget(language, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_button);
    buttons->addSpacing(px(165));
    buttons->addWidget(ok_button);
    auto* layout = new QGridLayout(this);
    // The dialog takes exactly the size its layout asks for and cannot be resized by hand. It
    // shrinks or grows when set_up changes the visible items.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(px(240), px(120), px(195), px(180));
    layout->setHorizontalSpacing(px(825));
    layout->addWidget(auto_bet_group, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(trainer_group, 1, 0);
    layout->addWidget(card_scoring, 2, 0);
    layout->addWidget(poker_buttons, 3, 0);
    layout->addLayout(language_row, 4, 0);
    // The button column spans all five rows, so its leading stretch brings OK down to the level of
    // the language row.
    layout->addLayout(buttons, 0, 1, 5, 1);
    layout->setRowStretch(0, 1);

    // The sound card options lie outside the dialog and never show.
    sound_card_group =
        placed(new QGroupBox(tr("Sound Card Options"), this), "Frame1", 6120, 135, 5535, 2415);
    sound_card_group->hide();
    // The last two fields are references to the dialog's own pointers: assigning through a row in
    // the loop below fills pitch_label, pitch_slider and the rest.
    const struct {
        const char* caption;
        double top;
        QLabel*& label;
        QScrollBar*& slider;
    } sound[] = {{QT_TR_NOOP("Pitch"), 360, pitch_label, pitch_slider},
                 {QT_TR_NOOP("Speed"), 840, speed_label, speed_slider},
                 {QT_TR_NOOP("Volume"), 1320, volume_label, volume_slider}};
    for (const auto& row : sound) {
        row.label = placed(new QLabel(tr(row.caption), sound_card_group), "Label3", 120, row.top,
                           1000, 315);
        row.slider = placed(new QScrollBar(Qt::Horizontal, sound_card_group), "HScroll3", 1230,
                            row.top, 3795, 315);
        row.slider->setRange(0, 9);
        row.slider->setValue(5);
        row.slider->setAccessibleName(tr(row.caption));
        // Connected only after the range and value are set. Setting 5 would otherwise run
        // sound_changed, which reads all three sliders while the later ones are not made yet.
        connect(row.slider, &QScrollBar::valueChanged, this, &OptionsDialog::sound_changed);
    }
}

// Loads the controls from the shared settings first, which also discards edits left behind by a
// Cancel, then picks the visible items and finally sizes the dialog.
void OptionsDialog::set_up(const OptionsSetup& setup) {
    const SharedState& s = shared();
    for (const auto& [slider, value] :
         {std::pair{volume_slider, s.Volume}, {speed_slider, s.Speed}, {pitch_slider, s.Pitch}}) {
        // Without the blocker the first changed slider would run sound_changed and store the
        // positions of the others before they are loaded.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    (s.Use_Auto_Bet ? auto_bet_on : auto_bet_off)->setChecked(true);
    auto_deal->setChecked(s.Auto_Deal_Use);
    auto_bet_dollars->setText(dollar_text(s.Auto_Bet_Dollar));
    card_scoring->setChecked(s.Card_Scoring);
    poker_buttons->setChecked(s.Poker_Buttons_Visible);
    bet_on_player->setChecked(s.Bet_On_Player);
    bet_on_banker->setChecked(s.Bet_On_Banker);
    bet_on_tie->setChecked(s.Bet_On_Tie);
    language->setCurrentIndex(language->findData(static_cast<int>(language_choice())));

    auto_bet_group->setVisible(setup.automatic_betting);
    // A minimum and not a fixed width, so a large font can still make the frame wider.
    auto_bet_group->setMinimumWidth(px(setup.frame_width));
    // The wide frame is the one that holds the three Bet On boxes.
    const bool bet_on = setup.frame_width >= kBetOnFrameWidth;
    // Hiding a box does not clear it. ok stores hidden controls as well, so they give back the
    // values loaded above and the settings of other tables survive.
    for (QCheckBox* box : {bet_on_player, bet_on_banker, bet_on_tie})
        box->setVisible(bet_on);
    auto_deal->setVisible(setup.auto_deal);
    card_scoring->setVisible(setup.card_scoring);
    poker_buttons->setVisible(setup.poker_buttons);

    // Remembered for ok, which has no set-up at hand; when it is empty, ok leaves the trainers
    // alone.
    trainer_table_ = setup.trainer;
    trainer_group->setVisible(setup.trainer.has_value());
    if (setup.trainer) {
        const Trainer& t = trainer_setting(*setup.trainer);
        trainer_on->setChecked(t.on);
        // The threshold is kept in dollars per dollar wagered but edited in cents: 0.01 is
        // multiplied by 100 and appears as 1.
        trainer_cents->setText(QString::fromStdString((t.threshold * 100).to_text()));
    }
    // Measured again with the items this table shows: hiding a child of a window not yet shown
    // leaves the layouts' measures as they were.
    for (QLayout* l : findChildren<QLayout*>())
        l->invalidate();
    layout()->invalidate();
    // Applies the new size at once, because open_options reads the dialog's width and height
    // straight after this to centre it.
    layout()->activate();
}

// Stores all three values whichever slider moved. They take effect immediately, without waiting
// for OK, and Cancel does not put them back.
void OptionsDialog::sound_changed() {
    shared().Volume = volume_slider->value();
    shared().Speed = speed_slider->value();
    shared().Pitch = pitch_slider->value();
}

// Stores everything first, then calls on_applied, then hides, so the callback already sees the new
// settings and the language result.
void OptionsDialog::ok() {
    SharedState& s = shared();
    s.Use_Auto_Bet = auto_bet_on->isChecked();
    QString digits;
    for (QChar c : auto_bet_dollars->text())
        if (c.isDigit())
            digits += c;
    // Stored as a plain whole number: "0025" becomes "25", and an empty box becomes "0". At most
    // four characters can be typed, so the conversion cannot overflow.
    s.Auto_Bet_Dollar = std::to_string(digits.isEmpty() ? 0 : digits.toInt());
    s.Auto_Deal_Use = auto_deal->isChecked();
    s.Bet_On_Player = bet_on_player->isChecked();
    s.Bet_On_Banker = bet_on_banker->isChecked();
    s.Bet_On_Tie = bet_on_tie->isChecked();
    s.Card_Scoring = card_scoring->isChecked();
    s.Poker_Buttons_Visible = poker_buttons->isChecked();
    if (trainer_table_) {
        // A reference to the running setting, so the changes below count at once, before the file
        // is written.
        Trainer& t = trainer_setting(*trainer_table_);
        t.on = trainer_on->isChecked();
        const std::optional<Money> cents =
            Money::parse_leading(trainer_cents->text().toStdString());
        // The field holds cents, so an entry of 2 is parsed as two dollars and divided by 100 to
        // give 0.02. Above 100, or when the text does not parse, the old threshold stays. The
        // limit matches what parse_preferences accepts, so a stored value can be read back.
        if (cents && *cents <= Money::dollars(100))
            t.threshold = Money::from_units(cents->units() / 100);
        // Kept for the next start too; a file that cannot be written leaves the running choice.
        write_trainer(*trainer_table_, t, nullptr);
    }
    const auto chosen = static_cast<LanguageChoice>(language->currentData().toInt());
    // Compared before choose_language runs, while language_choice() still gives the earlier
    // choice.
    language_changed_ = chosen != language_choice();
    language_not_kept_.clear();
    QString error;
    // An empty text means success to the caller, so a failure without a reason is recorded as "?".
    if (!choose_language(chosen, &error))
        language_not_kept_ = error.isEmpty() ? QStringLiteral("?") : error;
    // An empty std::function throws when called, hence the test.
    if (on_applied)
        on_applied();
    hide();
}

void OptionsDialog::cancel() {
    hide();
}

// Escape and closing the window arrive here in a QDialog. The base version is not called, so both
// end as Cancel does and no rejected or finished signal is sent.
void OptionsDialog::reject() {
    cancel();
}

OptionsDialog* open_options(QWidget* table, const OptionsSetup& setup,
                            std::function<void()> applied) {
    // Searches by type among the direct children only, so a dialog belonging to a window nested
    // deeper is not taken for this one.
    OptionsDialog* dialog = table->findChild<OptionsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new OptionsDialog(table);
        tie_window(dialog);
    }
    // Has to come before the move, since the visible items decide the size that is centred.
    dialog->set_up(setup);
    // Replaced at every opening, so OK calls the function of the latest caller.
    dialog->on_applied = std::move(applied);
    const QRect t = table->geometry();
    // A table at left 100 and 800 wide with a dialog 300 wide gives 100 + 250 = 350.
    dialog->move(t.left() + (t.width() - dialog->width()) / 2,
                 t.top() + (t.height() - dialog->height()) / 2);
    dialog->show();
    // show() does nothing for a dialog that is already open; raising and activating bring that one
    // forward.
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace jkv
