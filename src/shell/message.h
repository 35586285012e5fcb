// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/task.h"

#include <QString>

class QWidget;

namespace jkv {

enum MessageStyle { kYesNoStyle = 36, kExclamationStyle = 48, kInformationStyle = 64 };
enum MessageAnswer { kAnswerNone = 0, kAnswerYes = 6, kAnswerNo = 7 };

// Messages are shown by the steps of steps.h (message, announce); these are their pieces.

// The About command of every table: a cheer, then the about text.
Task<> about_box(QWidget* window);
class MessageWindow;
// Shows the message window with text and title over owner, replacing one still up.
MessageWindow* show_message_window(const QString& text, const QString& title, QWidget* owner);
// The message window that is up, if any.
MessageWindow* open_message_window();
// True while a message window is up.
bool message_window_open();
// A message window going away (its destructor).
void message_window_gone(MessageWindow* window);

} // namespace jkv
