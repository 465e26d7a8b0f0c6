#pragma once

#include "base/Enumeration.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace zt {

ZT_ENUM(AppLocale, ru, kk, en)

// "ru", "kk", "en": stored under "app.locale", the toolkit's language and what the server gets.
QString localeCode(AppLocale locale);
// Each label is written in its own language, whatever the current one.
QString localeLabel(AppLocale locale);
// The first locale, in the order ru, kk, en, whose code equals the text exactly.
std::optional<AppLocale> localeFromCode(QStringView code);
// A saved language: a missing value or any text other than the three codes gives ru.
AppLocale localeFromSaved(const std::optional<QString>& saved);
// The toolkit's locale of the language, for its month and day names: Russia's, Kazakhstan's,
// and British English.
QLocale qtLocaleOf(AppLocale locale);

} // namespace zt
