/*
 * Keeps one JSON array of notes per api path and answers reading, adding, editing and deleting on
 * it. The path is both the key in m_notes and the route below the prefix, so the path builders,
 * the lookup by row and the routes depend on one spelling. Lists set before install get their
 * routes there, later ones at once in setNotes. Expiry is worked out on each read and not written
 * back to the stored notes. The route handlers hold a pointer to this object, so it must live as
 * long as they can be called.
 */
#include "devserver/DemoObjectNotes.h"

#include "devserver/CannedReply.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

QJsonObject note(const char* id, const char* text, QJsonValue expiresAt, bool expired,
                 QJsonValue createdAt, QJsonValue createdBy)
{
    // autoDelete follows from the other two values: a note with an end that is not yet expired
    // gets true. The expired "note-h30-2" gets false, which is why shownNotes goes on listing it
    // instead of dropping it.
    return {{QStringLiteral("id"), QLatin1String(id)},
            {QStringLiteral("text"), QString::fromUtf8(text)},
            {QStringLiteral("expiresAt"), expiresAt},
            {QStringLiteral("autoDelete"), !expiresAt.isNull() && !expired},
            {QStringLiteral("expired"), expired},
            {QStringLiteral("createdAt"), createdAt},
            {QStringLiteral("createdBy"), createdBy}};
}

} // namespace

QString DemoObjectNotes::hubNotesPath(const QString& hubId)
{
    return QStringLiteral("hub/") + hubId + QStringLiteral("/notes");
}

QString DemoObjectNotes::deviceNotesPath(const QString& deviceId)
{
    return QStringLiteral("noda/") + deviceId + QStringLiteral("/notes");
}

QString DemoObjectNotes::partitionNotesPath(const QString& deviceId, int partition)
{
    return QStringLiteral("noda/virtual-objects/") + deviceId + QStringLiteral("/partition/") +
           QString::number(partition) + QStringLiteral("/notes");
}

QJsonArray DemoObjectNotes::demoNotes(const QString& path)
{
    // As an end, null makes autoDelete false in note(), and shownNotes can never find such a note
    // past.
    const QJsonValue none = QJsonValue::Null;
    if (path == hubNotesPath(QStringLiteral("h-10")))
        return {note("note-h10-1", "Keys at the guard post; call the manager first",
                     "2027-06-30T18:00:00", false, "2026-11-20T10:00:00", "Operator")};
    if (path == deviceNotesPath(QStringLiteral("n-20")))
        return {note("note-n20-1", "Night entrance from the yard", "2027-06-30T18:00:00", false,
                     "2026-11-20T10:00:00", "Operator")};
    if (path == hubNotesPath(QStringLiteral("h-30")))
        // Its end comes with microseconds, as the service's store keeps them: an edit that
        // leaves the end alone sends them back.
        return {note("note-h30-1", "Renovation works: the contractor holds the side-door key",
                     "2027-01-31T18:00:00.250125", false, "2026-12-01T09:30:00", "Engineer"),
                note("note-h30-2", "Guard dog on the premises at night", "2026-10-01T00:00:00",
                     true, "2026-03-02T10:05:00", "  ")};
    if (path == partitionNotesPath(QStringLiteral("n-20"), 1))
        return {note("note-v21-1", "Stocktaking: staff stay inside after hours", none, false, none,
                     none)};
    return {};
}

QString DemoObjectNotes::notesPathOfRow(const QJsonObject& element)
{
    const QJsonObject object = element.value(QStringLiteral("object")).toObject();
    // Gives the first key with a non-empty value, so the order of the keys is their priority.
    // Going through QVariant lets a numeric id count as well: 7 becomes "7", where
    // QJsonValue::toString() would give an empty string.
    const auto first = [&object](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            const QString value = object.value(QLatin1String(key)).toVariant().toString();
            if (!value.isEmpty())
                return value;
        }
        return QString();
    };
    const QString rowType = element.value(QStringLiteral("rowType")).toString();
    if (rowType == QLatin1String("VIRTUAL_OBJECT")) {
        const QString device = first({"nodaDeviceId", "deviceId"});
        // An empty path tells addDemoData to skip the row. A missing partition does not: the empty
        // string turns into 0, and the path ends in "/partition/0/notes".
        return device.isEmpty()
                   ? QString()
                   : partitionNotesPath(device, first({"partitionNum", "partition"}).toInt());
    }
    if (rowType == QLatin1String("NODA_DEVICE")) {
        const QString device = first({"deviceId", "nodaDeviceId", "id"});
        return device.isEmpty() ? QString() : deviceNotesPath(device);
    }
    // Any other row type is treated as a hub.
    const QString hub = first({"hubId", "id"});
    return hub.isEmpty() ? QString() : hubNotesPath(hub);
}

void DemoObjectNotes::addDemoData()
{
    // The filled lists go in first, because the loop below leaves a path alone once it has an
    // entry.
    for (const QString& path :
         {hubNotesPath(QStringLiteral("h-10")), deviceNotesPath(QStringLiteral("n-20")),
          hubNotesPath(QStringLiteral("h-30")), partitionNotesPath(QStringLiteral("n-20"), 1)})
        setNotes(path, demoNotes(path));
    // Every other object of the list has notes too, none yet: a note can be added to any of
    // them, and its list is empty rather than missing.
    QList<DemoObjectRow> rows = DemoObjects::demoRows();
    rows.append(DemoObjectsCatalog::rows());
    for (const DemoObjectRow& row : rows) {
        const QString path = notesPathOfRow(row.element);
        // Keeps the filled lists from being overwritten with empty ones, and sets an object found
        // in both row sources just once.
        if (!path.isEmpty() && !m_notes.contains(path))
            setNotes(path, {});
    }
}

void DemoObjectNotes::setNotes(const QString& path, QJsonArray notes)
{
    // The handlers look the list up by path on each request, so a replaced list shows in the next
    // GET.
    m_notes.insert(path, std::move(notes));
    // There is no server before install; until then the list is only stored, and install adds its
    // routes.
    if (m_server)
        installPath(path);
}

void DemoObjectNotes::install(DevServer& server, const DemoAccess& access)
{
    // Server, prefix and gate must be set before the loop, since installPath and its handlers use
    // all three. The server is kept by pointer for later calls of setNotes and must outlive them.
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_notes.cbegin(); it != m_notes.cend(); ++it)
        installPath(it.key());
}

QJsonArray DemoObjectNotes::shownNotes(const QString& path) const
{
    // The service decides what has expired, and drops a note to be deleted once its end passed.
    const QDateTime now = QDateTime::currentDateTime();
    QJsonArray shown;
    for (const QJsonValue& value : m_notes.value(path)) {
        QJsonObject note = value.toObject();
        // A null or missing end gives an empty string and so an invalid date, which never counts
        // as past. An end without a zone, such as "2027-06-30T18:00:00", is read as local time.
        const QDateTime end = QDateTime::fromString(
            note.value(QStringLiteral("expiresAt")).toString(), Qt::ISODateWithMs);
        const bool past = end.isValid() && end < now;
        // With an end in the past, a note with autoDelete true is left out here; one with false
        // goes on and is shown as expired.
        if (past && note.value(QStringLiteral("autoDelete")).toBool())
            continue;
        // Only the copy is marked. The stored note keeps its flag, so moving the end to a later
        // date brings the note back into force.
        if (past)
            note.insert(QStringLiteral("expired"), true);
        shown.append(note);
    }
    return shown;
}

void DemoObjectNotes::installPath(const QString& path)
{
    m_server->route("GET", m_prefix + path, [this, path](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return CannedReply::envelope(shownNotes(path));
    });
    m_server->route("POST", m_prefix + path, [this, path](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        // The fields of the body are kept as sent; the inserts below then overwrite any id,
        // expired, createdAt or createdBy the client put in. A body that is no JSON object counts
        // as an empty one.
        QJsonObject note = QJsonDocument::fromJson(request.body).object();
        // One counter serves all paths, so two added notes never share an id: the first is
        // "note-1", the next "note-2", even on another object.
        note.insert(QStringLiteral("id"), QStringLiteral("note-%1").arg(++m_lastId));
        note.insert(QStringLiteral("expired"), false);
        // Written in UTC with a closing "Z", unlike the demo notes, whose times carry no zone.
        note.insert(QStringLiteral("createdAt"),
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        note.insert(QStringLiteral("createdBy"), QStringLiteral("Operator"));
        QJsonArray& notes = m_notes[path];
        notes.append(note);
        return CannedReply::envelope(note);
    });
    // With the slash included, the rest of the request path is exactly the id:
    // "hub/h-10/notes/note-1" leaves "note-1".
    const QString one = m_prefix + path + QLatin1Char('/');
    // Gives the place of the note named by the request, or -1 when the list has none with that id;
    // PUT and DELETE turn -1 into a 404. It searches anew on each request, because a deletion
    // shifts the notes behind it.
    const auto indexOf = [this, path, one](const ReceivedRequest& request) {
        const QString id = request.path.mid(one.size());
        const QJsonArray& notes = m_notes[path];
        for (qsizetype i = 0; i < notes.size(); ++i)
            if (notes.at(i).toObject().value(QStringLiteral("id")).toString() == id)
                return i;
        return qsizetype(-1);
    };
    m_server->routePrefix("PUT", one, [this, path, indexOf](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        const qsizetype at = indexOf(request);
        if (at < 0)
            return CannedReply::envelope(QJsonValue::Undefined, 404, QStringLiteral("Not found"),
                                         404);
        QJsonArray& notes = m_notes[path];
        QJsonObject note = notes.at(at).toObject();
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // An edit has to bring all three fields. A key missing from the body reads as Undefined,
        // and inserting Undefined into a QJsonObject removes the key from the note. The id and the
        // creation fields stay as they were.
        for (const QString& key :
             {QStringLiteral("text"), QStringLiteral("expiresAt"), QStringLiteral("autoDelete")})
            note.insert(key, body.value(key));
        // The end may have moved, so the old flag no longer holds; shownNotes sets it again on the
        // next GET if the end is still past.
        note.insert(QStringLiteral("expired"), false);
        // The edited note is a copy and has to be put back in its place.
        notes.replace(at, note);
        return CannedReply::envelope(note);
    });
    m_server->routePrefix("DELETE", one, [this, path, indexOf](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        const qsizetype at = indexOf(request);
        if (at < 0)
            return CannedReply::envelope(QJsonValue::Undefined, 404, QStringLiteral("Not found"),
                                         404);
        m_notes[path].removeAt(at);
        return CannedReply::envelope(QJsonValue::Null);
    });
}

} // namespace zt::dev
