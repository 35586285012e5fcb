// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferences.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace jkv {

// Which items of the options dialog a table shows. Each table passes its own set-up; the
// defaults are the dialog's own layout.
struct OptionsSetup {
    bool automatic_betting = true;       // the "Automatic Betting" frame
    bool auto_deal = true;               // "Auto Deal"
    bool card_scoring = false;           // "Card Scoring"
    bool poker_buttons = false;          // "Poker Draw/Hold Buttons"
    int frame_width = 2775;              // twips; 4935 shows the three "Bet On" boxes
    std::optional<TrainerTable> trainer; // the "Trainer" frame, for this table's trainer
};
inline constexpr int kBetOnFrameWidth = 4935;

// The options dialog (`Wave`, its object name): modeless, on top, hidden (not closed) by OK and
// Cancel; writing the settings file closes it.
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(QWidget* table);

    // Shows the current shared settings in the controls and lays out the items for a table.
    void set_up(const OptionsSetup& setup);
    // Called after OK has stored the values, so that the table shows what changed.
    std::function<void()> on_applied;
    // Whether the last OK chose another language, which speaks from the next table window on.
    bool language_changed() const { return language_changed_; }
    // Why the last OK could not keep the language in the preferences; empty when it could.
    const QString& language_not_kept() const { return language_not_kept_; }

    // The controls by what they set; the object name each carries follows it.
    QGroupBox* auto_bet_group;   // `Frame3`, "Automatic Betting"
    QRadioButton* auto_bet_on;   // `Option3`
    QRadioButton* auto_bet_off;  // `Option4`
    QLabel* dollar_sign;         // `Label1`
    QLineEdit* auto_bet_dollars; // `dollar`
    QCheckBox* auto_deal;        // `Auto_Deal`
    QCheckBox* bet_on_player;    // `BP`
    QCheckBox* bet_on_banker;    // `BB`
    QCheckBox* bet_on_tie;       // `BT`
    QCheckBox* card_scoring;     // `Card_Scoring_Box`
    QCheckBox* poker_buttons;    // `Poker_Buttons`
    QGroupBox* trainer_group;    // `Trainer_Frame`, "Trainer"
    QCheckBox* trainer_on;       // `Trainer_On`
    QLineEdit* trainer_cents;    // `Trainer_Threshold`, cents per dollar
    QLabel* language_label;      // `Language_Label`, "Language:"
    QComboBox* language;         // `Language`: Automatic, English, Deutsch, Français
    QPushButton* ok_button;      // `Command2`
    QPushButton* cancel_button;  // `Command3`
    QGroupBox* sound_card_group; // `Frame1`, "Sound Card Options", never shown
    QScrollBar* pitch_slider;    // `HScroll3`, like the two below
    QScrollBar* speed_slider;
    QScrollBar* volume_slider;
    QLabel* pitch_label; // `Label3`, like the two below
    QLabel* speed_label;
    QLabel* volume_label;

  public slots:
    void ok();
    void cancel();

  protected:
    void reject() override;

  private:
    void sound_changed();
    std::optional<TrainerTable> trainer_table_;
    bool language_changed_ = false;
    QString language_not_kept_;
};

// "&Game Options" of every table: the dialog centred over the table window, set up for it.
// The dialog is made once per table window and tied to it.
OptionsDialog* open_options(QWidget* table, const OptionsSetup& setup,
                            std::function<void()> applied);

} // namespace jkv
