#pragma once

#include "devserver/CannedReply.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt::dev {

// The company's monitoring requests behind "monitoring-request/filter": objects that
// installation engineers and users ask the company to monitor, objects whose monitoring is to
// end, and objects waiting to be deleted. Most are pending; a few were decided already and are
// listed only when asked for by their status.
class DemoObjectsRequests
{
public:
    static constexpr int pageSize = 20;

    // Pending: 47 from installation engineers (three pages), 4 from users, 3 removals and 2
    // deletions; and three decided ones. Most carry their hub record ("hubResponse"); two from
    // users do not, one named by a device of the objects list alone ("mr-49"), one by the
    // list's live hub ("mr-50"). Dates are UTC texts but for one without a zone ("mr-48"), one
    // with an offset ("mr-51") and one that is no date ("mr-54").
    static QList<QJsonObject> demoRequests();

    void setRequests(QList<QJsonObject> requests) { m_requests = std::move(requests); }
    const QList<QJsonObject>& requests() const { return m_requests; }

    // {"status", "type", "source", "page", "size"} → {"data": [...], "page", "size", "hasNext",
    // "totalPage", "totalElements"} in the envelope; a type or source left out matches all.
    CannedReply page(const ReceivedRequest& request) const;

    // POST "monitoring-request/<id>/approve" and ".../reject" {"reason"}: a pending request
    // becomes APPROVED or REJECTED (with its reason) and comes back in the envelope's "data".
    // The request servedElsewhereId is refused with code 14 and a message and stays pending;
    // noRecordId is taken with code 0 and a "data" of null; a reject without a reason is code
    // 12; an unknown or decided request code 404.
    CannedReply decide(const QString& id, bool approve, const QJsonObject& body);
    static constexpr const char* servedElsewhereId = "mr-3";
    static constexpr const char* noRecordId = "mr-4";

    // The unified list's "monitoringRequests": the pending ones of each category.
    QJsonObject counters() const;

private:
    QList<QJsonObject> m_requests;
};

} // namespace zt::dev
