/*
 * Builds a fixed list of monitoring requests and answers from it with filtered pages, counts of
 * the pending ones and decisions. Each answer is computed from m_requests at the time of the call,
 * so a status written by decide() shows in the next page() and counters(). demoRequests() only
 * returns a list; setRequests() has to store it, and until then pages are empty, counts are zero
 * and each decision gets code 404.
 */
#include "devserver/DemoObjectsRequests.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <array>

namespace zt::dev {

namespace requests {

const QString kRequestPending = QStringLiteral("PENDING");
const QString kRequestMonitoring = QStringLiteral("REQUEST_MONITORING");
const QString kRequestRemoval = QStringLiteral("REMOVE_MONITORING");
const QString kRequestDeletion = QStringLiteral("PENDING_DELETION");
const QString kRequestByEngineer = QStringLiteral("ENGINEER");
const QString kRequestByUser = QStringLiteral("END_USER");

// The sizes 8 and 6 are repeated as the divisors in makeDemoRequest(). Change them together: a
// divisor larger than its array makes at() throw, a smaller one leaves the last entries unused.
const std::array<const char*, 8> kRequestTitles = {
    "Дүкен «Шұғыла»",   "Кафе «Көктем»",     "Склад «Восток»",   "Офис «Қыран»",
    "Аптека «Әйгерім»", "Магазин «Үшқоңыр»", "Шеберхана «Өнер»", "Балабақша «ҰЯ»"};
const std::array<const char*, 6> kRequestApplicants = {"Нұрлан Әбенов", "Гүлнар Сейітова",
                                                       "Игорь Ким",     "Айгүл Қасымова",
                                                       "Сергей Орлов",  "Дәурен Өтепов"};

// Derives the varying fields from number, so the same number gives the same record. It must not be
// negative, and the date stays a real one up to 203. Number 1 is dated 2026-12-17T19:15:00Z,
// number 11 falls at 09:15 that day, and number 12 moves to 20:15 on the 16th.
QJsonObject makeDemoRequest(int number, const QString& type, const QString& source,
                            const QString& status)
{
    const QString id = QStringLiteral("mr-%1").arg(number);
    // Six upper-case hex digits padded with zeros: number 1 gives 0x7A000 + 37 = 0x7A025, so
    // "HR07A025".
    const QString hubId =
        QStringLiteral("HR%1").arg(0x7A000 + number * 37, 6, 16, QLatin1Char('0')).toUpper();
    // The titles start over at 8, so from there the number is added to keep them distinct: 1 is
    // «Көктем» alone, 9 is the same title followed by " 9".
    const QString title = QString::fromUtf8(kRequestTitles.at(std::size_t(number % 8))) +
                          (number >= 8 ? QStringLiteral(" ") + QString::number(number) : QString());
    const QString address = QStringLiteral("г. Алматы, ул. Сейфуллина, %1").arg(100 + number);
    const QString applicant = QString::fromUtf8(kRequestApplicants.at(std::size_t(number % 6)));
    // Newest first, a few hours apart, in the service's UTC form.
    const QString date = QStringLiteral("2026-12-%1T%2:15:00Z")
                             .arg(17 - number / 12, 2, 10, QLatin1Char('0'))
                             .arg(20 - number % 12, 2, 10, QLatin1Char('0'));
    // The hub id, title and address are repeated inside "hubResponse", so both places agree until
    // demoRequests() alters some records. decide() later fills "decidedAt", and "rejectReason" on
    // a reject.
    return {{"id", id},
            {"hubId", hubId},
            {"nodaDeviceId", QJsonValue::Null},
            {"objectTitle", title},
            {"objectType", "HUB"},
            {"objectAddress", address},
            {"name", applicant},
            {"email", QStringLiteral("applicant%1@client.test").arg(number)},
            {"companyEmail", "pcn@zorvel.test"},
            {"type", type},
            {"source", source},
            {"status", status},
            {"comment", QString::fromUtf8("Прошу взять объект на мониторинг")},
            {"dateOfRequest", date},
            {"decidedAt", QJsonValue::Null},
            {"decidedByName", QJsonValue::Null},
            {"rejectReason", QJsonValue::Null},
            {"hubResponse", QJsonObject{{"id", hubId},
                                        {"hubId", hubId},
                                        {"hubNumber", QString::number(7000 + number)},
                                        {"facilityName", title},
                                        {"address", address},
                                        {"connected", true}}}};
}

// A filter that is absent, null, empty or not a string lets every request through; otherwise the
// text must be equal, letter case included. Without a "status", pending and decided requests are
// therefore listed together.
bool requestMatches(const QJsonObject& request, const QString& key, const QJsonValue& wanted)
{
    return !wanted.isString() || wanted.toString().isEmpty() ||
           request.value(key).toString() == wanted.toString();
}

// An empty source counts requests from engineers and users together.
int pendingRequestCount(const QList<QJsonObject>& requests, const QString& type,
                        const QString& source)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [&](const QJsonObject& r) {
        return r.value("status").toString() == kRequestPending &&
               r.value("type").toString() == type &&
               (source.isEmpty() || r.value("source").toString() == source);
    }));
}

} // namespace requests

// Numbers run from 1 without gaps through all the loops, giving mr-1 to mr-59. Since a higher
// number means an earlier date, the list is made newest first, and page() keeps this order without
// sorting.
QList<QJsonObject> DemoObjectsRequests::demoRequests()
{
    // This local does not hide the namespace of the same name: before "::" only namespaces and
    // types are looked up.
    QList<QJsonObject> requests;
    int number = 0;
    // Enough from engineers for three pages of twenty: the list asks for more while scrolling.
    for (int i = 0; i < 47; ++i)
        requests.append(requests::makeDemoRequest(++number, requests::kRequestMonitoring,
                                                  requests::kRequestByEngineer,
                                                  requests::kRequestPending));
    for (int i = 0; i < 4; ++i)
        requests.append(requests::makeDemoRequest(++number, requests::kRequestMonitoring,
                                                  requests::kRequestByUser,
                                                  requests::kRequestPending));
    // mr-52 comes from a user, mr-53 and mr-54 from engineers; counters() adds them up whatever
    // their source.
    for (int i = 0; i < 3; ++i)
        requests.append(requests::makeDemoRequest(++number, requests::kRequestRemoval,
                                                  i == 0 ? requests::kRequestByUser
                                                         : requests::kRequestByEngineer,
                                                  requests::kRequestPending));
    for (int i = 0; i < 2; ++i)
        requests.append(requests::makeDemoRequest(++number, requests::kRequestDeletion,
                                                  requests::kRequestByEngineer,
                                                  requests::kRequestPending));
    // The last three, mr-57 to mr-59, are already decided, so counters() leaves them out and
    // decide() answers 404 for them.
    requests.append(requests::makeDemoRequest(++number, requests::kRequestMonitoring,
                                              requests::kRequestByEngineer,
                                              QStringLiteral("APPROVED")));
    requests.append(requests::makeDemoRequest(++number, requests::kRequestMonitoring,
                                              requests::kRequestByUser,
                                              QStringLiteral("REJECTED")));
    requests.append(requests::makeDemoRequest(++number, requests::kRequestRemoval,
                                              requests::kRequestByEngineer,
                                              QStringLiteral("APPROVED")));
    // The console names a request by its device, then its hub, when it has no title.
    requests[48].insert("objectTitle", "");
    // An index is one less than the number in the id: requests[48] is mr-49 and requests[52] is
    // mr-53. Adding or removing records in the loops above moves these edits to other requests,
    // and the list must hold at least 54.
    requests[48].insert("nodaDeviceId", "ND7A0C3E");
    requests[52].insert("objectTitle", QJsonValue::Null);
    // Some come without their hub record, so the console finds the object by its ids; and not
    // every date is in the UTC form.
    requests[48].remove("hubResponse");
    // Only the nested record goes. The request keeps its own "hubId", here "HR07A7A9".
    requests[52].remove("hubResponse");
    // With its offset this is 04:30 UTC; the next one carries no zone at all.
    requests[49].insert("dateOfRequest", "2026-12-13T09:30:00+05:00");
    requests[50].insert("dateOfRequest", "2026-12-13T08:45:00");
    // One date the console cannot read: its request shows "—" for the time.
    requests[53].insert("dateOfRequest", "soon");
    return requests;
}

// Filters first and cuts the page afterwards, so the totals count the matching requests and not
// the whole list.
CannedReply DemoObjectsRequests::page(const ReceivedRequest& request) const
{
    const QJsonValue json = request.json();
    const QJsonObject body = json.toObject();
    // The defaults are values the check below refuses, so a missing, fractional or non-numeric
    // "page" or "size" gets the 400 answer. A size of zero must not get through, as the page count
    // divides by it.
    const int number = body.value("page").toInt(-1);
    const int size = body.value("size").toInt(0);
    if (!json.isObject() || number < 0 || size <= 0)
        return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Bad request"),
                                     400);
    QList<QJsonObject> found;
    for (const QJsonObject& r : m_requests) {
        if (requests::requestMatches(r, QStringLiteral("status"), body.value("status")) &&
            requests::requestMatches(r, QStringLiteral("type"), body.value("type")) &&
            requests::requestMatches(r, QStringLiteral("source"), body.value("source")))
            found.append(r);
    }
    const qsizetype total = found.size();
    QJsonArray items;
    // Pages count from 0. The product is taken in qsizetype, since a large page number times size
    // could overflow an int. A page past the end starts beyond total and gives empty "data", not
    // an error.
    for (qsizetype i = qsizetype(number) * size;
         i < std::min<qsizetype>(total, (qsizetype(number) + 1) * size); ++i)
        items.append(found.at(i));
    // Rounds up: 47 matches at size 20 give (47 + 19) / 20 = 3 pages, the last with 7 items and
    // "hasNext" false. No matches give 0 pages.
    const int pageCount = int((total + size - 1) / size);
    return CannedReply::envelope(QJsonObject{{"data", items},
                                             {"page", number},
                                             {"size", size},
                                             {"hasNext", number + 1 < pageCount},
                                             {"totalPage", pageCount},
                                             {"totalElements", total}});
}

// Counts afresh on each call, so approving mr-1 in the demo list takes "fromEngineers" from 47 to
// 46.
QJsonObject DemoObjectsRequests::counters() const
{
    return {
        {"fromEngineers", requests::pendingRequestCount(m_requests, requests::kRequestMonitoring,
                                                        requests::kRequestByEngineer)},
        {"fromUsers", requests::pendingRequestCount(m_requests, requests::kRequestMonitoring,
                                                    requests::kRequestByUser)},
        {"removal", requests::pendingRequestCount(m_requests, requests::kRequestRemoval, {})},
        {"pendingDeletion",
         requests::pendingRequestCount(m_requests, requests::kRequestDeletion, {})}};
}

// The checks run before the first insert, so a refused decision leaves the request as it was.
// Their order decides the code: rejecting servedElsewhereId without a reason gives 14, not 12.
CannedReply DemoObjectsRequests::decide(const QString& id, bool approve, const QJsonObject& body)
{
    // Matching on the status as well makes a decided request look unknown, so deciding the same
    // one twice gives 404 the second time.
    auto found = std::find_if(m_requests.begin(), m_requests.end(), [&](const QJsonObject& r) {
        return r.value(QLatin1String("id")).toString() == id &&
               r.value(QLatin1String("status")).toString() == requests::kRequestPending;
    });
    if (found == m_requests.end())
        return CannedReply::envelope(QJsonValue::Null, 404, QStringLiteral("Request not found"));
    if (id == QLatin1String(servedElsewhereId))
        return CannedReply::envelope(QJsonValue::Null, 14,
                                     QStringLiteral("Object is served by another company"));
    // Trimmed, so a reason of spaces alone counts as missing. An approval ignores the reason.
    const QString reason = body.value(QLatin1String("reason")).toString().trimmed();
    if (!approve && reason.isEmpty())
        return CannedReply::envelope(QJsonValue::Null, 12, QStringLiteral("Reason required"));
    // found points into m_requests, so these inserts change the stored request itself.
    found->insert(QStringLiteral("status"),
                  approve ? QStringLiteral("APPROVED") : QStringLiteral("REJECTED"));
    found->insert(QStringLiteral("decidedAt"), QStringLiteral("2026-12-18T10:00:00Z"));
    if (!approve)
        found->insert(QStringLiteral("rejectReason"), reason);
    // Tested after the inserts: the decision is kept although the answer carries no record, and
    // the caller has to ask for the list again to see it.
    if (id == QLatin1String(noRecordId))
        return CannedReply::envelope(QJsonValue::Null);
    return CannedReply::envelope(*found);
}

} // namespace zt::dev
