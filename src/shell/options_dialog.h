#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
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
    bool automatic_betting = true; // the "Automatic Betting" frame
    bool auto_deal = true;         // "Auto Deal"
    bool card_scoring = false;     // "Card Scoring"
    bool poker_buttons = false;    // "Poker Draw/Hold Buttons"
    int frame_width = 2775;        // twips; 4935 shows the three "Bet On" boxes
};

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

    // The controls, named as the dialog names them.
    QGroupBox* Frame3;
    QRadioButton* Option3; // "On"
    QRadioButton* Option4; // "Off"
    QLabel* Label1;
    QLineEdit* dollar;
    QCheckBox* Auto_Deal;
    QCheckBox* BP;
    QCheckBox* BB;
    QCheckBox* BT;
    QCheckBox* Card_Scoring_Box;
    QCheckBox* Poker_Buttons;
    QPushButton* Command2; // OK
    QPushButton* Command3; // Cancel
    QGroupBox* Frame1;
    QScrollBar* HScroll3[3];
    QLabel* Label3[3];

  public slots:
    void ok();
    void cancel();

  protected:
    void reject() override;

  private:
    void scroll_changed();
};

// "&Game Options" of every table: the dialog centred over the table window, set up for it.
// The dialog is made once per table window and tied to it.
OptionsDialog* open_options(QWidget* table, const OptionsSetup& setup,
                            std::function<void()> applied);

} // namespace jkv
