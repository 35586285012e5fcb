#include "shell/message.h"

#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"

// Interim version; the message window replaces it.
namespace jkv {
int message_box(const QString& text, int style, const QString& title, QWidget* owner) {
    if (shared().Sound_Active)
        play_pending();
    int answer = kAnswerNone;
    if (style == kYesNoStyle)
        answer = services().prompts->yes_no(owner, text, title) ? kAnswerYes : kAnswerNo;
    shared().Pending_Sound.clear();
    return answer;
}
void about_box(QWidget* window) {
    play_sound(QStringLiteral("bigcheer"));
    message_box(QStringLiteral("Jackvale"), kExclamationStyle, QString(), window);
}
bool message_window_open() { return false; }
void wait_for_message_closed() {}
} // namespace jkv
