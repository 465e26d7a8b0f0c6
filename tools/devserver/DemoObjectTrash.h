#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DemoObjects;
class DevServer;

// The bin of deleted objects, per company: GET "noda/objects/trash" lists it under "data";
// POST "noda/objects/<id>/restore" takes a restorable entry out of it, puts its object back into
// the company's unified list and tells the company's alerts streams "OBJECTS_CHANGED". Only an
// owner or a head of installation may call them (403 otherwise); an id that is not in the bin
// is refused with 404, and an entry that may not be restored with 409, as the service does.
// The id is read as the one path segment it was sent as.
//
// DELETE "noda/objects/<id>" with "hard", "wipeDevice" and "reason" takes the maker's device
// with that id out of the list: into the bin, restorable, with a purge date 30 days ahead, or,
// with "hard" true, for good; the alerts streams then hear "OBJECTS_CHANGED". The choice is read
// from the query and from the JSON body (DemoDeletionChoice): a request in which the two
// disagree, or that is malformed, is refused with 400 and deletes nothing. The same roles may
// call it; one demo object cannot be deleted (409), and an unlisted id is 404.
class DemoObjectTrash
{
    Q_DISABLE_COPY_MOVE(DemoObjectTrash)

public:
    DemoObjectTrash() = default;

    // Entries of the demo company: restorable with a reason, not restorable, past their purge
    // date, without a purge date, with names in Russian and Kazakh; another company has its
    // own one entry.
    void addDemoData();
    // Replaces a company's bin; a test gives its own entries.
    void setEntries(const QString& companyId, QJsonArray entries);
    QJsonArray entries(const QString& companyId) const { return m_entries.value(companyId); }
    // Every later call of the bin (list and restore) is answered so until cleared: a test's
    // refusal, e.g. 403 with an error envelope.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }
    // Where a restored object goes back to.
    void setObjects(DemoObjects& objects) { m_objects = &objects; }
    // The device whose deletion the demo refuses with 409: the third generated device.
    static QString undeletableDeviceId();
    // The time the demo entries' dates are counted from; the system's by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void install(DevServer& server, const DemoAccess& access);

    // One entry as the service lists it.
    static QJsonObject entry(const QString& deviceId, const QString& number, const QString& name,
                             const QString& address, const QJsonValue& deletedAt,
                             const QJsonValue& purgeAfter, const QJsonValue& restorable,
                             const QJsonValue& reason = QJsonValue::Null);

private:
    std::optional<CannedReply> refusal(const DemoCaller& caller) const;
    CannedReply restore(const ReceivedRequest& request, const DemoAccess& access);
    CannedReply deleteObject(const ReceivedRequest& request, const DemoAccess& access);

    QHash<QString, QJsonArray> m_entries;
    std::optional<CannedReply> m_refusal;
    DemoObjects* m_objects = nullptr;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QString m_prefix;
};

} // namespace zt::dev
