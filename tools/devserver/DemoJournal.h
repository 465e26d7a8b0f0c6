#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace zt::dev {

class DemoObjectEvents;
class DevServer;

// The events journal of each company, newest first, to a signed-in caller of that company:
// - POST "journal/filter": the entries the body's filter selects (DemoJournalQuery), one page
//   as {"data": {"data": [...], "totalPage", "totalElements", "page", "size"}}; a body that
//   names hubs in "hubIds" asks for those hubs' events instead (DemoObjectEvents), as the
//   object card does;
// - GET "journal/dictionary/types": the event types under "data";
// - POST "journal/filter/export?format=xlsx|csv|pdf|docx": the filtered entries as a file
//   (DemoJournalExport) with its "content-disposition"; 403 with a "message" to an account
//   without "EXPORT_EVENT_LOG_RECORDS", 400 for another format.
// A test that wants a refusal or a server error enqueues it on the server for that path.
class DemoJournal
{
    Q_DISABLE_COPY_MOVE(DemoJournal)

public:
    static inline const QString exportPrivilege = QStringLiteral("EXPORT_EVENT_LOG_RECORDS");

    DemoJournal();

    // DemoJournalEntries::demoCount entries over the last two weeks for the first demo company,
    // a few hundred for the second.
    void addDemoData();

    void setEntries(const QString& companyId, QJsonArray entries);
    const QJsonArray& entries(const QString& companyId) const;
    // A live entry, as it is also pushed on the alerts channel: it leads the journal from now on.
    void addEntry(const QString& companyId, const QJsonObject& entry);
    void setTypes(QJsonArray types) { m_types = std::move(types); }
    const QJsonArray& types() const { return m_types; }
    // The name of the type with that id in the dictionary; empty for none.
    QString typeName(const QString& typeId) const;
    // The export names its file after this day; today's until set.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Where the object card's hub events come from; none answers them as an empty journal would.
    void setHubEvents(const DemoObjectEvents& events) { m_hubEvents = &events; }

    void install(DevServer& server, const DemoAccess& access);

    // The entries of the company that the body's filter selects, in the journal's order.
    QJsonArray selected(const QString& companyId, const QJsonObject& body) const;

private:
    CannedReply filter(const ReceivedRequest& request) const;
    CannedReply exportFile(const ReceivedRequest& request) const;

    QHash<QString, QJsonArray> m_entries;
    QJsonArray m_types;
    std::function<QDateTime()> m_clock;
    const DemoObjectEvents* m_hubEvents = nullptr;
    DemoAccess::Identify m_identify;
};

} // namespace zt::dev
