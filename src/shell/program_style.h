// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace jkv {

// The widget style every window starts from. The application font stays the desktop's: menus,
// dialogs, the statistics window and the help follow its face and size (its large-text setting
// too), while the tables' painted texts take their designed faces (chips/fonts.h).
void apply_program_style();

// Reads the system's font list (fontconfig's configuration and caches) on a thread of its own
// while the first window is built, which needs it only once it measures text. The reading ends
// before the object goes; make it after the application object and keep it as long.
class FontListReader {
  public:
    FontListReader();
    ~FontListReader();
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

  private:
    std::thread thread_;
};

} // namespace jkv
