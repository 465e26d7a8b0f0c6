#include "areas/monitoring/FormatSleepUntil.h"

#include "base/TimeTexts.h"

#include <QtCore/QLocale>

namespace zt {

namespace {

QLocale languageOf(AppLocale locale)
{
    switch (locale) {
    case AppLocale::ru:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case AppLocale::kk:
        return QLocale(QLocale::Kazakh, QLocale::Kazakhstan);
    case AppLocale::en:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace

QString formatSleepUntil(const QString& until, AppLocale locale)
{
    const std::optional<QDateTime> end = parseEpochOrIsoDate(until);
    if (!end || !end->isValid())
        return {};
    return languageOf(locale).toString(*end, QStringLiteral("d MMMM, HH:mm"));
}

} // namespace zt
