/*
 * Maps each locale to its code, its label in its own language and its QLocale. Codes are the
 * enumerators' names, so renaming one makes codes saved earlier unreadable, and an absent or
 * unknown saved code becomes ru.
 */
#include "l10n/AppLocale.h"

namespace zt {

QString localeCode(AppLocale locale)
{
    return enumName(locale);
}

QString localeLabel(AppLocale locale)
{
    switch (locale) {
    case AppLocale::ru:
        return QStringLiteral("Русский");
    case AppLocale::kk:
        return QStringLiteral("Қазақша");
    case AppLocale::en:
        return QStringLiteral("English");
    }
    return {};
}

std::optional<AppLocale> localeFromCode(QStringView code)
{
    // The codes are the enumeration's own names.
    return enumFromName<AppLocale>(code);
}

AppLocale localeFromSaved(const std::optional<QString>& saved)
{
    if (!saved)
        return AppLocale::ru;
    return localeFromCode(*saved).value_or(AppLocale::ru);
}

QLocale qtLocaleOf(AppLocale locale)
{
    switch (locale) {
    case AppLocale::ru:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case AppLocale::kk:
        return QLocale(QLocale::Kazakh, QLocale::Kazakhstan);
    case AppLocale::en:
        // Shares the return below, which also serves a value outside the listed cases.
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace zt
