// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace jkv::testing {

// The program speaks the language while this lives (the default locale, as the program sets it),
// and the one before afterwards.
class SpokenLanguage {
  public:
    explicit SpokenLanguage(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~SpokenLanguage() { QLocale::setDefault(before_); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

  private:
    QLocale before_;
};

} // namespace jkv::testing
