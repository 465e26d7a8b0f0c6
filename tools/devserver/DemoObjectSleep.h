#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

// Which demo objects sleep, until when and why, in each company: what the service keeps behind
// "noda/<device>/sleep" and shows as "sleepUntil" and "sleepReason" in the unified list. A
// sleep whose time has passed is over, as on the service.
class DemoObjectSleep
{
public:
    struct Entry
    {
        qint64 untilMs = 0;
        QString reason;
        // "sleepUntil" is written in milliseconds, else in seconds: the service sends both.
        bool inMilliseconds = false;
    };

    // The demo company that has sleeping objects from the start.
    static inline const QString demoCompany = QStringLiteral("c-100");

    // In the demo company: the warehouse h-30 for two hours, written in seconds, and the
    // pharmacy's store room v-21 for 45 minutes, written in milliseconds.
    void addDemoData();

    // The time sleeps are counted by; a test sets its own.
    void setClock(std::function<QDateTime()> clock);
    qint64 nowMs() const;

    void sleep(const QString& companyId, const QString& objectId, Entry entry);
    void wake(const QString& companyId, const QString& objectId);
    // The row's sleep while it lasts.
    std::optional<Entry> entry(const QString& companyId, const QString& objectId) const;
    // The unified list's object with "sleepUntil" and "sleepReason" while it sleeps.
    QJsonObject withSleep(const QString& companyId, const QString& objectId,
                          QJsonObject object) const;

private:
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTimeUtc;
    // By company, then by object id.
    QHash<QString, QHash<QString, Entry>> m_entries;
};

} // namespace zt::dev
