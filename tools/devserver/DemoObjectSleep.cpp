/*
 * Keeps timed sleeps in a hash by company and object and writes them into an object's JSON on
 * request. No timer ends a sleep: entry() compares its end with m_clock at each read, and
 * withSleep() builds on entry(), so an expired sleep stays stored yet no longer shows.
 */
#include "devserver/DemoObjectSleep.h"

namespace zt::dev {

void DemoObjectSleep::addDemoData()
{
    const qint64 now = nowMs();
    sleep(demoCompany, QStringLiteral("h-30"),
          {now + 2 * 3600 * 1000, QStringLiteral("Renovation works"), false});
    sleep(demoCompany, QStringLiteral("v-21"),
          {now + 45 * 60 * 1000, QStringLiteral("Stocktaking"), true});
}

void DemoObjectSleep::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

qint64 DemoObjectSleep::nowMs() const
{
    return m_clock().toMSecsSinceEpoch();
}

void DemoObjectSleep::sleep(const QString& companyId, const QString& objectId, Entry entry)
{
    m_entries[companyId].insert(objectId, std::move(entry));
}

void DemoObjectSleep::wake(const QString& companyId, const QString& objectId)
{
    // find() rather than operator[] keeps a wake for an unknown company from creating an empty
    // inner hash.
    const auto company = m_entries.find(companyId);
    if (company != m_entries.end())
        company->remove(objectId);
}

std::optional<DemoObjectSleep::Entry> DemoObjectSleep::entry(const QString& companyId,
                                                             const QString& objectId) const
{
    const auto company = m_entries.constFind(companyId);
    if (company == m_entries.constEnd())
        return std::nullopt;
    const auto found = company->constFind(objectId);
    // A sleep that ends exactly now is already over.
    if (found == company->constEnd() || found->untilMs <= nowMs())
        return std::nullopt;
    return *found;
}

QJsonObject DemoObjectSleep::withSleep(const QString& companyId, const QString& objectId,
                                       QJsonObject object) const
{
    const std::optional<Entry> sleeping = entry(companyId, objectId);
    if (!sleeping)
        return object;
    // Whole seconds drop the remainder: 1700000002700 is written as 1700000002.
    const qint64 until = sleeping->inMilliseconds ? sleeping->untilMs : sleeping->untilMs / 1000;
    object.insert(QStringLiteral("sleepUntil"), until);
    object.insert(QStringLiteral("sleepReason"), sleeping->reason);
    return object;
}

} // namespace zt::dev
