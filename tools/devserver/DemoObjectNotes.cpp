#include "devserver/DemoObjectNotes.h"

#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

QJsonObject note(const char* id, const char* text, QJsonValue expiresAt, bool expired,
                 QJsonValue createdAt, QJsonValue createdBy)
{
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
    const QJsonValue none = QJsonValue::Null;
    if (path == hubNotesPath(QStringLiteral("h-10")))
        return {note("note-h10-1", "Keys at the guard post; call the manager first",
                     "2027-06-30T18:00:00", false, "2026-11-20T10:00:00", "Operator")};
    if (path == deviceNotesPath(QStringLiteral("n-20")))
        return {note("note-n20-1", "Night entrance from the yard", "2027-06-30T18:00:00", false,
                     "2026-11-20T10:00:00", "Operator")};
    if (path == hubNotesPath(QStringLiteral("h-30")))
        return {note("note-h30-1", "Renovation works: the contractor holds the side-door key",
                     "2027-01-31T18:00:00", false, "2026-12-01T09:30:00", "Engineer"),
                note("note-h30-2", "Guard dog on the premises at night", "2026-10-01T00:00:00",
                     true, "2026-03-02T10:05:00", "  ")};
    if (path == partitionNotesPath(QStringLiteral("n-20"), 1))
        return {note("note-v21-1", "Stocktaking: staff stay inside after hours", none, false, none,
                     none)};
    return {};
}

void DemoObjectNotes::addDemoData()
{
    for (const QString& path :
         {hubNotesPath(QStringLiteral("h-10")), deviceNotesPath(QStringLiteral("n-20")),
          hubNotesPath(QStringLiteral("h-30")), partitionNotesPath(QStringLiteral("n-20"), 1)})
        setNotes(path, demoNotes(path));
}

void DemoObjectNotes::setNotes(const QString& path, QJsonArray notes)
{
    m_notes.insert(path, std::move(notes));
    if (m_server)
        installPath(path);
}

void DemoObjectNotes::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_notes.cbegin(); it != m_notes.cend(); ++it)
        installPath(it.key());
}

void DemoObjectNotes::installPath(const QString& path)
{
    m_server->route("GET", m_prefix + path, [this, path](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return CannedReply::envelope(m_notes.value(path));
    });
}

} // namespace zt::dev
