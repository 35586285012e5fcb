#include "shell/options_dialog.h"

#include "shell/money.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace jkv {

namespace {
QFont named_font(const char* family, double points) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    return f;
}

template <typename W> W* placed(W* w, const char* name, double l, double t, double wd, double h) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(px_rect(l, t, wd, h));
    return w;
}

// The dollar box shows an amount of at most four digits; anything else shows empty.
QString dollar_text(const std::string& amount) {
    const std::optional<Money> m = Money::parse_leading(amount);
    if (!m || *m < Money() || m->floor_dollars() > 9999)
        return {};
    return QString::number(m->floor_dollars());
}
} // namespace

OptionsDialog::OptionsDialog(QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Wave"));
    setWindowTitle(QStringLiteral("Jackvale Game Options"));
    setModal(false);
    setFont(named_font("Liberation Sans", 8.25));
    setFixedSize(px_size(5970, 2655));

    Frame3 = placed(new QGroupBox(QStringLiteral("Automatic Betting"), this), "Frame3", 240, 120,
                    2775, 1335);
    Option3 = placed(new QRadioButton(QStringLiteral("On"), Frame3), "Option3", 240, 360, 555, 255);
    Option4 =
        placed(new QRadioButton(QStringLiteral("Off"), Frame3), "Option4", 240, 840, 615, 255);
    Option4->setChecked(true);
    Label1 = placed(new QLabel(QStringLiteral("$"), Frame3), "Label1", 1200, 360, 255, 315);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setFont(named_font("Liberation Serif", 12));
    dollar = placed(new QLineEdit(Frame3), "dollar", 1680, 360, 735, 435);
    dollar->setFont(named_font("Liberation Serif", 12));
    dollar->setMaxLength(4);
    dollar->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), dollar));
    dollar->setPlaceholderText(QStringLiteral("____"));
    dollar->setAccessibleName(QStringLiteral("Automatic wager in dollars"));
    Auto_Deal = placed(new QCheckBox(QStringLiteral("Auto Deal"), Frame3), "Auto_Deal", 1320, 840,
                       1335, 255);
    BP = placed(new QCheckBox(QStringLiteral("Bet On Player"), Frame3), "BP", 3120, 240, 1575, 255);
    BB = placed(new QCheckBox(QStringLiteral("Bet On Banker"), Frame3), "BB", 3120, 600, 1695, 255);
    BT = placed(new QCheckBox(QStringLiteral("Bet On Tie"), Frame3), "BT", 3120, 960, 1575, 255);

    Card_Scoring_Box = placed(new QCheckBox(QStringLiteral("Card Scoring"), this),
                              "Card_Scoring_Box", 240, 1620, 1935, 315);
    Card_Scoring_Box->setChecked(true);
    Card_Scoring_Box->hide();
    Poker_Buttons = placed(new QCheckBox(QStringLiteral("Poker Draw/Hold Buttons"), this),
                           "Poker_Buttons", 240, 2100, 2655, 375);
    Poker_Buttons->setChecked(true);
    Poker_Buttons->hide();

    Command2 =
        placed(new QPushButton(QStringLiteral("OK"), this), "Command2", 3840, 2100, 1935, 375);
    Command2->setDefault(true);
    Command2->setAutoDefault(true);
    Command3 =
        placed(new QPushButton(QStringLiteral("Cancel"), this), "Command3", 3840, 1560, 1935, 375);
    Command3->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &OptionsDialog::ok);
    connect(Command3, &QPushButton::clicked, this, &OptionsDialog::cancel);

    // The sound card options lie outside the dialog and never show.
    Frame1 = placed(new QGroupBox(QStringLiteral("Sound Card Options"), this), "Frame1", 6120, 135,
                    5535, 2415);
    Frame1->hide();
    const char* captions[3] = {"Pitch", "Speed", "Volume"};
    const double tops[3] = {360, 840, 1320};
    for (int i = 0; i < 3; ++i) {
        Label3[i] = placed(new QLabel(QString::fromLatin1(captions[i]), Frame1), "Label3", 120,
                           tops[i], 1000, 315);
        HScroll3[i] =
            placed(new QScrollBar(Qt::Horizontal, Frame1), "HScroll3", 1230, tops[i], 3795, 315);
        HScroll3[i]->setRange(0, 9);
        HScroll3[i]->setValue(5);
        HScroll3[i]->setAccessibleName(QString::fromLatin1(captions[i]));
        connect(HScroll3[i], &QScrollBar::valueChanged, this, &OptionsDialog::scroll_changed);
    }
}

void OptionsDialog::set_up(const OptionsSetup& setup) {
    const SharedState& s = shared();
    for (QScrollBar* b : HScroll3)
        b->blockSignals(true);
    HScroll3[2]->setValue(s.Volume);
    HScroll3[1]->setValue(s.Speed);
    HScroll3[0]->setValue(s.Pitch);
    for (QScrollBar* b : HScroll3)
        b->blockSignals(false);
    (s.Use_Auto_Bet != 0 ? Option3 : Option4)->setChecked(true);
    Auto_Deal->setChecked(s.Auto_Deal_Use == 1);
    dollar->setText(dollar_text(s.Auto_Bet_Dollar));
    Card_Scoring_Box->setChecked(s.Card_Scoring == 1);
    Poker_Buttons->setChecked(s.Poker_Buttons_Visible == 1);
    BP->setChecked(s.Bet_On_Player == 1);
    BB->setChecked(s.Bet_On_Banker == 1);
    BT->setChecked(s.Bet_On_Tie == 1);

    Frame3->setVisible(setup.automatic_betting);
    Frame3->resize(px(setup.frame_width), Frame3->height());
    Auto_Deal->setVisible(setup.auto_deal);
    Card_Scoring_Box->setVisible(setup.card_scoring);
    Poker_Buttons->setVisible(setup.poker_buttons);
}

void OptionsDialog::scroll_changed() {
    shared().Volume = HScroll3[2]->value();
    shared().Speed = HScroll3[1]->value();
    shared().Pitch = HScroll3[0]->value();
}

void OptionsDialog::ok() {
    SharedState& s = shared();
    s.Use_Auto_Bet = Option3->isChecked() ? -1 : 0;
    QString digits;
    for (QChar c : dollar->text())
        if (c.isDigit())
            digits += c;
    s.Auto_Bet_Dollar = std::to_string(digits.isEmpty() ? 0 : digits.toInt());
    s.Auto_Deal_Use = Auto_Deal->isChecked() ? 1 : 0;
    s.Bet_On_Player = BP->isChecked() ? 1 : 0;
    s.Bet_On_Banker = BB->isChecked() ? 1 : 0;
    s.Bet_On_Tie = BT->isChecked() ? 1 : 0;
    s.Card_Scoring = Card_Scoring_Box->isChecked() ? 1 : 0;
    s.Poker_Buttons_Visible = Poker_Buttons->isChecked() ? 1 : 0;
    if (on_applied)
        on_applied();
    hide();
}

void OptionsDialog::cancel() {
    hide();
}

void OptionsDialog::reject() {
    cancel();
}

OptionsDialog* open_options(QWidget* table, const OptionsSetup& setup,
                            std::function<void()> applied) {
    OptionsDialog* dialog = table->findChild<OptionsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new OptionsDialog(table);
        tie_window(dialog);
    }
    dialog->set_up(setup);
    dialog->on_applied = std::move(applied);
    const QRect t = table->geometry();
    dialog->move(t.left() + (t.width() - dialog->width()) / 2,
                 t.top() + (t.height() - dialog->height()) / 2);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace jkv
