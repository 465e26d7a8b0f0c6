/*
 * Picks what a settings panel shows and words its closing line of time and author.
 */
#include "areas/devices/settings/SettingsBody.h"

#include "areas/devices/texts/DeviceSettingsTexts.h"

namespace zt {

SettingsBody chooseSettingsBody(bool loading, bool loadFailed, bool holdsData)
{
    // Tested first, so a reload shows progress even while data is held.
    if (loading)
        return SettingsBody::progress;
    if (loadFailed && !holdsData)
        return SettingsBody::retry;
    if (!holdsData)
        return SettingsBody::empty;
    return SettingsBody::content;
}

QString formatShortDateTime(const QDateTime& at)
{
    // Case matters in the pattern: MM is the month, mm the minutes.
    return at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

std::optional<QString> settingsFooterLine(const QString& label, const std::optional<QDateTime>& at,
                                          const std::optional<QString>& by)
{
    if (!at || !at->isValid())
        return std::nullopt;
    // Trimming only tests for a blank name; a real one is shown as it came.
    const QString who = by && !by->trimmed().isEmpty() ? *by : DeviceSettingsTexts::nobody();
    return label + formatShortDateTime(*at) + QStringLiteral(", ") + who;
}

} // namespace zt
