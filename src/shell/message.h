#pragma once

#include <QString>

class QWidget;

namespace jkv {

enum MessageStyle { kYesNoStyle = 36, kExclamationStyle = 48, kInformationStyle = 64 };
enum MessageAnswer { kAnswerNone = 0, kAnswerYes = 6, kAnswerNo = 7 };

// Announces text: style 36 asks yes/no in the platform's box and returns kAnswerYes or
// kAnswerNo; other styles show the program's own message window and return kAnswerNone.
// Plays the pending cue first when sound is on; with sound off waits until the window closes.
int message_box(const QString& text, int style, const QString& title, QWidget* owner);
// The About command of every table.
void about_box(QWidget* window);
class MessageWindow;
// Shows the message window with text and title over owner, replacing one still up.
MessageWindow* show_message_window(const QString& text, const QString& title, QWidget* owner);
// The message window that is up, if any.
MessageWindow* open_message_window();
// True while a message window is up.
bool message_window_open();
// Waits, events going on, until no message window is up.
void wait_for_message_closed();

} // namespace jkv
