/*
 * Answers the support desk's ticket calls from memory: the list of tickets, a ticket's messages, a
 * staff reply and a change of status. The tickets are one JSON array and the messages a map from
 * ticket id to array, so replacing the tickets also drops the messages. Every call passes the same
 * check of caller and role first. Calls below a single ticket share one handler, which takes the
 * path apart and makes sure the ticket exists before handing over to the methods that change it.
 */
#include "devserver/DemoSupportTickets.h"

#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

namespace zt::dev {

namespace {

// Used both to register the routes and to cut the same length off a request's path, so the two
// cannot drift apart.
const QString kTicketsPath = QStringLiteral("tickets/");

// The category, phone, e-mail and device are JSON values so that a ticket can carry null for them.
// "updatedAt" starts out equal to "createdAt".
QJsonObject demoTicket(const char* id, const char* title, const char* description,
                       QJsonValue category, const char* status, const char* createdAt,
                       const char* name, QJsonValue phone, QJsonValue email,
                       QJsonValue deviceId = QJsonValue::Null,
                       QJsonValue deviceName = QJsonValue::Null)
{
    return {{QStringLiteral("id"), QLatin1String(id)},
            {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("description"), QString::fromUtf8(description)},
            {QStringLiteral("category"), category},
            {QStringLiteral("status"), QLatin1String(status)},
            {QStringLiteral("createdAt"), QLatin1String(createdAt)},
            {QStringLiteral("updatedAt"), QLatin1String(createdAt)},
            {QStringLiteral("userFullName"), QString::fromUtf8(name)},
            {QStringLiteral("userPhone"), phone},
            {QStringLiteral("userEmail"), email},
            {QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("deviceName"), deviceName}};
}

QJsonObject demoMessage(int id, const char* author, bool staff, const char* text,
                        const char* createdAt)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("authorName"), QString::fromUtf8(author)},
            {QStringLiteral("staff"), staff},
            {QStringLiteral("text"), QString::fromUtf8(text)},
            {QStringLiteral("createdAt"), QLatin1String(createdAt)}};
}

// UTC in ISO form with a closing "Z" and no fractions of a second, the same shape as the demo
// data's times.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// The comparison is exact and case-sensitive: "DONE" passes, "done" does not.
bool isKnownStatus(const QString& status)
{
    static const QStringList known{QStringLiteral("NEW"), QStringLiteral("IN_PROGRESS"),
                                   QStringLiteral("RESOLVED"), QStringLiteral("DONE"),
                                   QStringLiteral("CLOSED")};
    return known.contains(status);
}

} // namespace

void DemoSupportTickets::addDemoData()
{
    // The tickets have to be set before the messages, because setTickets() clears all messages.
    // The set covers uneven data on purpose: phones in several notations, null contacts and, in
    // t-1005, an empty title and name. That ticket also gets no messages, so its list is empty.
    setTickets(
        {demoTicket("t-1001", "Не приходят тревоги на телефон",
                    "С понедельника приложение не показывает тревоги по складу.\n—\n"
                    "App: 3.4.1 (Android 14)\nDevice: Pixel 7",
                    QStringLiteral("APP"), "NEW", "2026-12-16T07:40:00Z", "Айгуль Сериккызы",
                    QStringLiteral("+7 (701) 555-12-34"), QStringLiteral("aigul@example.kz"),
                    QStringLiteral("h-30"), QStringLiteral("Склад на Абая")),
         demoTicket("t-1002", "Датчик двери срабатывает сам",
                    "Ночью дважды пришла тревога по входной двери, на месте всё закрыто.",
                    QStringLiteral("DEVICE"), "IN_PROGRESS", "2026-12-15T18:05:00Z", "Иван Петров",
                    QStringLiteral("8 777 123 45 67"), QStringLiteral("ivan.petrov@example.ru"),
                    QStringLiteral("h-10"), QJsonValue::Null),
         demoTicket("t-1003", "Шот бойынша сұрақ",
                    "Желтоқсан айының шотында екі рет төлем көрсетілген.",
                    QStringLiteral("BILLING"), "NEW", "2026-12-14T09:12:00Z", "Ерлан Нұрланұлы",
                    QStringLiteral("+77015550000"), QJsonValue::Null),
         demoTicket("t-1004", "Wrong contact on the response card",
                    "The card still lists our former guard as the first contact.",
                    QStringLiteral("ALARM"), "RESOLVED", "2026-12-10T12:30:00Z", "Sarah Miller",
                    QJsonValue::Null, QStringLiteral("sarah.miller@example.com")),
         demoTicket("t-1005", "", "Прошу перезвонить.", QJsonValue::Null, "CLOSED",
                    "2026-12-01T15:00:00Z", "", QStringLiteral("+7-702-000-11-22"),
                    QJsonValue::Null)});
    setMessages(QStringLiteral("t-1001"),
                {demoMessage(1, "Айгуль Сериккызы", false,
                             "Здравствуйте! Уже третий день не приходят уведомления.",
                             "2026-12-16T07:41:00Z")});
    setMessages(
        QStringLiteral("t-1002"),
        {demoMessage(2, "Иван Петров", false, "Датчик снова сработал в 03:10.",
                     "2026-12-15T18:06:00Z"),
         demoMessage(3, "Марина Ким", true,
                     "Здравствуйте, Иван! Инженер приедет завтра до полудня и проверит датчик.",
                     "2026-12-15T19:20:00Z"),
         demoMessage(4, "Иван Петров", false, "Спасибо, будем ждать.", "2026-12-15T19:25:00Z")});
    setMessages(QStringLiteral("t-1003"),
                {demoMessage(5, "Ерлан Нұрланұлы", false,
                             "Сәлеметсіз бе! Төлем екі рет есептелді, тексеріп беріңізші.",
                             "2026-12-14T09:13:00Z"),
                 demoMessage(6, "Марина Ким", true, "Сәлеметсіз бе! Бухгалтерияға жібердік.",
                             "2026-12-14T10:02:00Z")});
    setMessages(QStringLiteral("t-1004"),
                {demoMessage(7, "Sarah Miller", false, "Please replace the first contact.",
                             "2026-12-10T12:31:00Z"),
                 demoMessage(8, "Marina Kim", true, "Done, the card now lists you first.",
                             "2026-12-10T14:00:00Z")});
}

void DemoSupportTickets::setTickets(QJsonArray tickets)
{
    m_tickets = std::move(tickets);
    // The messages are keyed by ticket id, so old ones would otherwise show up under a new ticket
    // with the same id.
    m_messages.clear();
}

// Replaces the ticket's whole list and does not check that the ticket exists; messages under an
// unknown id are kept but answered with 404.
void DemoSupportTickets::setMessages(const QString& ticketId, QJsonArray messages)
{
    m_messages.insert(ticketId, std::move(messages));
}

void DemoSupportTickets::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    m_identify = access.identify;
    // The full list needs a route of its own: in ticketCall() "all" would be a single segment and
    // answer 404.
    server.route("GET", m_prefix + QStringLiteral("tickets/all"),
                 [this](const ReceivedRequest& request) {
                     if (auto refused = refusal(request))
                         return *refused;
                     return CannedReply::envelope(m_tickets);
                 });
    // All three methods lead to one handler, which decides by method and path together, so an
    // unsupported pair such as PUT on "messages" gets the same 404 as an unknown ticket.
    for (const QByteArray& method : {QByteArray("GET"), QByteArray("POST"), QByteArray("PUT")}) {
        server.routePrefix(method, m_prefix + kTicketsPath,
                           [this](const ReceivedRequest& request) { return ticketCall(request); });
    }
}

std::optional<CannedReply> DemoSupportTickets::refusal(const ReceivedRequest& request) const
{
    const DemoCaller caller = m_identify(request);
    // A caller who could not be identified gets the refusal that came with the identification; the
    // 403 below is left for known callers with the wrong role.
    if (caller.refusal)
        return caller.refusal;
    // Only these two roles pass, so an "OPERATOR" is refused even for reading.
    if (caller.role != QLatin1String("OWNER") && caller.role != QLatin1String("HEAD_OF_OPERATORS"))
        return CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403);
    return std::nullopt;
}

CannedReply DemoSupportTickets::ticketCall(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    // "<id>/messages" or "<id>/status" below the tickets' path. The id is one segment as sent,
    // so an encoded slash inside it stays part of the id.
    const QByteArray below = request.rawPath.mid((m_prefix + kTicketsPath).toUtf8().size());
    QStringList parts;
    // Splitting comes before decoding: "a%2Fb/status" gives the id "a/b" and "status". Decoded
    // first, it would fall into three parts and answer 404.
    for (const QByteArray& segment : below.split('/'))
        parts.append(QUrl::fromPercentEncoding(segment));
    const auto notFound =
        CannedReply::envelope(QJsonValue::Undefined, 404, QStringLiteral("Not found"), 404);
    // Exactly two parts are needed, so a trailing slash, which adds an empty third, answers 404.
    // The check for the ticket also protects postMessage() and putStatus(), which use indexOf()
    // without testing for -1.
    if (parts.size() != 2 || indexOf(parts[0]) < 0)
        return notFound;
    const QString& ticketId = parts[0];
    // A ticket without stored messages answers an empty array, not an error.
    if (parts[1] == QLatin1String("messages") && request.method == "GET")
        return CannedReply::envelope(m_messages.value(ticketId));
    if (parts[1] == QLatin1String("messages") && request.method == "POST")
        return postMessage(ticketId, request);
    if (parts[1] == QLatin1String("status") && request.method == "PUT")
        return putStatus(ticketId, request);
    return notFound;
}

CannedReply DemoSupportTickets::postMessage(const QString& ticketId, const ReceivedRequest& request)
{
    // A body that is not an object, or a "text" that is missing or not a string, ends up as an
    // empty string and answers 400. Text of spaces alone is refused too, but accepted text is
    // stored untrimmed.
    const QString text = request.json().toObject().value(QStringLiteral("text")).toString();
    if (text.trimmed().isEmpty())
        return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Empty text"), 400);
    // The offset of 10000 keeps the ids of posted messages well away from the demo messages' 1 to
    // 8, and the counter is shared by all tickets.
    const QJsonObject message{{QStringLiteral("id"), 10000 + ++m_lastMessageNumber},
                              {QStringLiteral("authorName"), QStringLiteral("Staff")},
                              {QStringLiteral("staff"), true},
                              {QStringLiteral("text"), text},
                              {QStringLiteral("createdAt"), nowText()}};
    // The array is a copy, so the message shows up only once the array is put back. A ticket
    // without messages starts from an empty one.
    QJsonArray messages = m_messages.value(ticketId);
    messages.append(message);
    m_messages.insert(ticketId, messages);
    const qsizetype at = indexOf(ticketId);
    QJsonObject ticket = m_tickets.at(at).toObject();
    // A staff reply moves the ticket to IN_PROGRESS whatever its status was, so answering a CLOSED
    // ticket opens it again.
    ticket.insert(QStringLiteral("status"), QStringLiteral("IN_PROGRESS"));
    ticket.insert(QStringLiteral("updatedAt"), nowText());
    m_tickets.replace(at, ticket);
    // The reply carries only the new message; the changed status shows the next time the tickets
    // are listed.
    return CannedReply::envelope(message);
}

CannedReply DemoSupportTickets::putStatus(const QString& ticketId, const ReceivedRequest& request)
{
    const QString status = request.json().toObject().value(QStringLiteral("status")).toString();
    // A missing or non-string status reads as an empty string and is refused here, before the
    // ticket is touched.
    if (!isKnownStatus(status))
        return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Unknown status"),
                                     400);
    const qsizetype at = indexOf(ticketId);
    QJsonObject ticket = m_tickets.at(at).toObject();
    // Any known status may follow any other, and setting the current one again still moves
    // "updatedAt".
    ticket.insert(QStringLiteral("status"), status);
    ticket.insert(QStringLiteral("updatedAt"), nowText());
    // The ticket was changed as a copy, so it has to be written back to its place in the array.
    m_tickets.replace(at, ticket);
    return CannedReply::envelope(ticket);
}

qsizetype DemoSupportTickets::indexOf(const QString& ticketId) const
{
    for (qsizetype i = 0; i < m_tickets.size(); ++i) {
        const QJsonValue id = m_tickets.at(i).toObject().value(QStringLiteral("id"));
        // Ids may be strings or numbers in the tickets, while the path always gives text: a
        // numeric id 42 matches "42". If two tickets share an id, the first one is found.
        const QString text = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        if (text == ticketId)
            return i;
    }
    return -1;
}

} // namespace zt::dev
