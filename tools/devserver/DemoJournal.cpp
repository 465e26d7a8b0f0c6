/*
 * Keeps one array of entries per company and answers the journal's list, type dictionary and file
 * export from it. The list and the export both identify the caller, parse the body into a query
 * and pick entries through the same selection, so a file holds what the list shows page by page.
 * Requests that name hubs leave this path and go to the hub event source. The handlers hold this
 * object by pointer, so it must outlive their use.
 */
#include "devserver/DemoJournal.h"

#include "devserver/DemoIncidents.h"
#include "devserver/DemoJournalEntries.h"
#include "devserver/DemoJournalExport.h"
#include "devserver/DemoJournalQuery.h"
#include "devserver/DemoObjectEvents.h"
#include "devserver/DevServer.h"

namespace zt::dev {

namespace {

const QString kSecondCompanyId = QStringLiteral("c-200");

CannedReply badRequest(const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, message, 400);
}

} // namespace

// The clock defaults to local time, so an export takes the local day, while the demo entries are
// generated from a UTC moment.
DemoJournal::DemoJournal()
    : m_types(DemoJournalEntries::types()), m_clock(&QDateTime::currentDateTime)
{
}

void DemoJournal::addDemoData()
{
    // Generated once for every double of a run, from the first one's start: the tests start
    // hundreds, and a journal of thousands of entries was most of what each start cost.
    static const std::pair<QJsonArray, QJsonArray> generated = [] {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        return std::pair{
            DemoJournalEntries::generate(DemoJournalEntries::demoObjects(), now,
                                         DemoJournalEntries::demoCount,
                                         DemoJournalEntries::demoDays, QStringLiteral("jr-")),
            DemoJournalEntries::generate(DemoJournalEntries::secondCompanyObjects(), now, 300,
                                         DemoJournalEntries::demoDays, QStringLiteral("jr2-"))};
    }();
    // QJsonArray is implicitly shared, so this hands over no deep copy; a later addEntry detaches
    // the journal's own array and leaves the static one unchanged for other doubles.
    setEntries(DemoIncidents::defaultCompanyId, generated.first);
    setEntries(kSecondCompanyId, generated.second);
}

void DemoJournal::setEntries(const QString& companyId, QJsonArray entries)
{
    // Replaces the company's whole journal, live entries included.
    m_entries.insert(companyId, std::move(entries));
}

const QJsonArray& DemoJournal::entries(const QString& companyId) const
{
    // The result is a reference, so an unknown company needs an empty array that outlives the
    // call. A reference into the hash should not be kept across setEntries or addEntry, which may
    // move or replace the array.
    static const QJsonArray none;
    const auto it = m_entries.constFind(companyId);
    return it == m_entries.constEnd() ? none : *it;
}

void DemoJournal::addEntry(const QString& companyId, const QJsonObject& entry)
{
    // Prepending is what keeps the journal newest first, as nothing sorts by time. A company
    // without a journal gets one here through operator[].
    m_entries[companyId].prepend(entry);
}

QString DemoJournal::typeName(const QString& typeId) const
{
    for (const QJsonValue& type : m_types) {
        if (type[u"id"].toString() == typeId)
            return type[u"name"].toString();
    }
    return {};
}

QJsonArray DemoJournal::selected(const QString& companyId, const QJsonObject& body) const
{
    const DemoJournalQuery query = DemoJournalQuery::fromBody(body);
    // Resolved once before the loop, since the match takes the type's name as well as the query.
    // An id missing from the dictionary gives an empty name.
    const QString name = typeName(query.typeId);
    QJsonArray out;
    for (const QJsonValue& entry : entries(companyId)) {
        if (query.matches(entry.toObject(), name))
            out.append(entry);
    }
    return out;
}

void DemoJournal::install(DevServer& server, const DemoAccess& access)
{
    // Set before the routes are added, because filter and exportFile call it on each request;
    // neither may run before install.
    m_identify = access.identify;
    server.route("POST", access.prefix + QStringLiteral("journal/filter"),
                 [this](const ReceivedRequest& request) { return filter(request); });
    server.route("GET", access.prefix + QStringLiteral("journal/dictionary/types"),
                 [this, gate = access.gate()](const ReceivedRequest& request) {
                     if (std::optional<CannedReply> refusal = gate(request))
                         return *refusal;
                     return CannedReply::envelope(m_types);
                 });
    server.route("POST", access.prefix + QStringLiteral("journal/filter/export"),
                 [this](const ReceivedRequest& request) { return exportFile(request); });
}

CannedReply DemoJournal::filter(const ReceivedRequest& request) const
{
    const DemoCaller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    // A body that is not a JSON object becomes an empty one here, so it is treated like a body
    // without any filter.
    const QJsonObject body = request.json().toObject();
    // Decided before the query is parsed, so the checks on the journal's filter do not apply to a
    // hub request.
    if (!body.value(QStringLiteral("hubIds")).toArray().isEmpty())
        return m_hubEvents ? m_hubEvents->hubEvents(body) : CannedReply::envelope(QJsonArray{});
    const DemoJournalQuery query = DemoJournalQuery::fromBody(body);
    // Must precede selected, which parses the body again but does not look at the problem.
    if (!query.problem.isEmpty())
        return badRequest(query.problem);
    const QJsonArray all = selected(caller.companyId, body);
    QJsonArray page;
    // Pages count from zero. With 45 entries and size 20, page 2 starts at 40 and stops at 45,
    // giving five entries; page 3 starts past the end and comes out empty. The cast widens the
    // product before it can overflow an int.
    const qsizetype first = qsizetype(query.page) * query.size;
    for (qsizetype i = first; i < std::min(all.size(), first + query.size); ++i)
        page.append(all.at(i));
    // The page count rounds up: 45 entries of size 20 give 64 / 20 = 3, and an empty journal gives
    // 0. The division relies on a size above zero.
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("data"), page},
                    {QStringLiteral("page"), query.page},
                    {QStringLiteral("size"), query.size},
                    {QStringLiteral("totalPage"), (all.size() + query.size - 1) / query.size},
                    {QStringLiteral("totalElements"), all.size()}});
}

CannedReply DemoJournal::exportFile(const ReceivedRequest& request) const
{
    const DemoCaller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    // Comes before any parsing, so an account without the privilege gets 403 even for a faulty
    // filter or format.
    if (!caller.privileges.contains(exportPrivilege))
        return CannedReply::envelope(QJsonValue::Undefined, 403,
                                     QStringLiteral("Нет доступа: выгрузка журнала запрещена"),
                                     403);
    const QJsonObject body = request.json().toObject();
    const DemoJournalQuery query = DemoJournalQuery::fromBody(body);
    if (!query.problem.isEmpty())
        return badRequest(query.problem);
    const QString format = request.query.queryItemValue(QStringLiteral("format"));
    // The whole selection goes into the file, with no cut to the query's page. The format comes
    // from the URL and the filter from the body; an empty result means the format was not
    // accepted.
    const std::optional<DemoJournalExportFile> file =
        demoJournalExportFile(format, selected(caller.companyId, body), m_clock().date());
    if (!file)
        return badRequest(QStringLiteral("format must be xlsx, csv, pdf or docx"));
    return CannedReply::text(200, file->body, file->contentType)
        .withHeader("Content-Disposition", file->contentDisposition);
}

} // namespace zt::dev
