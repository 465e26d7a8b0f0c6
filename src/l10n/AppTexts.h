#pragma once

#include "l10n/AppLocale.h"

namespace zt {

class Text;

// The root of all texts of one language. A text is read through the current root at the moment
// its view is built, so nothing holds a resolved text across a language change.
class AppTexts
{
public:
    explicit constexpr AppTexts(AppLocale locale) : m_locale(locale) {}
    constexpr AppLocale locale() const { return m_locale; }
    QString pick(const Text& text) const;

private:
    AppLocale m_locale;
};

inline constexpr AppTexts AppTextsRu{AppLocale::ru};
inline constexpr AppTexts AppTextsKk{AppLocale::kk};
inline constexpr AppTexts AppTextsEn{AppLocale::en};

// By index: above 1 English, above 0 Kazakh, else Russian.
const AppTexts& appTextsFor(AppLocale locale);

// Russian until start-up has read the saved language.
const AppTexts& currentTexts();

// Only start-up's applySavedLanguage and LocaleNotifier::setLocale call this.
void setCurrentTexts(const AppTexts& root);

} // namespace zt
