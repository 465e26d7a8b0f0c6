#include "areas/journal/JournalRowLook.h"

#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace zt {

namespace {

constexpr quint32 kAlarmRed = 0xE76A57;
constexpr quint32 kWarningYellow = 0xF8DF52;
constexpr quint32 kSuccessGreen = 0xA6EB5B;
constexpr quint32 kNeutralGrey = 0xADADAD;

QString rowIconName(const JournalEvent& event)
{
    static const QHash<QString, QString> byCategory{
        {"ALARM", "Alarm-M"},
        {"INCIDENTS", "Notifications-M"},
        {"SERVICE", "Settings-M"},
        {"NORMAL", "CheckCircle-M"},
        {"SECURITY_ACTIVATE", "Armed-M"},
        {"SECURITY_DEACTIVATE", "Disarmed-M"},
        {"VIDEO", "VideoEvents-S"},
        {"DEFECT", "Malfunction-M"},
        {"AUTOMATION", "Impulse-M"},
        {"OPERATOR_AVAILABLE", "Phone-M"},
        {"HUB_AVAILABLE", "Connection-M"},
        {"USER", "User-M"},
    };
    return byCategory.value(event.typeKey(), QStringLiteral("Notifications-M"));
}

quint32 rowColourOf(const JournalEvent& event)
{
    const QString severity = event.severity.value_or(QString()).trimmed().toUpper();
    if (!severity.isEmpty())
        return journalSeverityColour(severity);
    const QString category = event.typeKey();
    const QString level = event.alarmType.value_or(QString()).toUpper();
    if (category == u"ALARM" || level == u"HIGH")
        return kAlarmRed;
    if (category == u"INCIDENTS" || category == u"SERVICE" || level == u"MEDIUM")
        return kWarningYellow;
    if (category == u"SECURITY_DEACTIVATE" || category == u"NORMAL")
        return kSuccessGreen;
    return kNeutralGrey;
}

QString cleanedText(const QString& text)
{
    static const QRegularExpression phrases(
        QStringLiteral("ОПАСНАЯ ТРЕВОГА|ОПАСНАЯ ОПЕРАЦИЯ|ЭКСТРЕННАЯ ОПЕРАЦИЯ"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression spaces(QStringLiteral("\\s{2,}"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression edges(QStringLiteral("^[,.;:|/-]+|[,.;:|/-]+$"));
    QString cleaned = text;
    cleaned.remove(phrases).replace(spaces, QStringLiteral(" "));
    cleaned.remove(edges);
    cleaned = cleaned.trimmed();
    return cleaned.isEmpty() ? QStringLiteral("—") : cleaned;
}

} // namespace

QString JournalRowLook::toString() const
{
    return TextForm(*this).str();
}

quint32 journalSeverityColour(const QString& severity)
{
    const QString key = severity.toUpper();
    if (key == u"CRITICAL" || key == u"ERROR")
        return kAlarmRed;
    if (key == u"WARNING")
        return kWarningYellow;
    if (key == u"SUCCESS")
        return kSuccessGreen;
    return kNeutralGrey;
}

JournalRowLook journalRowLook(const JournalEvent& event)
{
    JournalRowLook look;
    look.rowColour = rowColourOf(event);
    look.badgeIcon = rowIconName(event);
    const QString code = event.codeKey();
    if (code == u"USER_LOGIN" || code == u"USER_LOGOUT")
        look.badgeColour = kSuccessGreen;
    else if (code == u"DEVICE_LOST")
        look.badgeColour = kWarningYellow;
    else
        look.badgeColour = look.rowColour;
    look.codeFilterable = !code.isEmpty() && code != u"UNKNOWN";
    look.text = cleanedText(event.event);
    return look;
}

std::optional<QDateTime> journalEventTime(const JournalEvent& event)
{
    if (event.eventDate) {
        if (auto when = parseIsoDateTime(*event.eventDate))
            return when;
    }
    return event.createdAt();
}

bool hasJournalPlace(const JournalEvent& event)
{
    if (!event.latitude || !event.longitude)
        return false;
    const double latitude = *event.latitude;
    const double longitude = *event.longitude;
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return false;
    return latitude != 0 || longitude != 0;
}

} // namespace zt
