/*
 * Talks to the engineer endpoints: two lists and two changes, all sent through the main client.
 * The lists are read by readList, which judges the status alone, and the changes by
 * checkEngineerResponse, which asks envelopeAccepts. Both hand a refused answer to refuse(), which
 * logs it and throws an EngineerRequestException with the status and a text for the user. Callers
 * therefore meet one kind of exception for a refused answer, whichever request it was.
 */
#include "areas/devices/access/DeviceEngineersApi.h"

#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpClient.h"
#include "api/http/LoggableBody.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/log/AppLogger.h"
#include "areas/devices/access/EngineerRequestException.h"
#include "areas/devices/texts/DeviceAccessTexts.h"

namespace zt {

namespace engineers_api {

const QString kAssignPath = QStringLiteral("noda/engineer/assign");

// Never returns, so callers need no branch after it. The details go to the log, while the
// exception carries a localised text chosen by status.
[[noreturn]] void refuse(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    // A body that is no JSON object gives an empty map here, so the code in the log line is empty
    // and logging still works.
    const QJsonObject map = body.toObject();
    // The log prefers the server's own message and falls back to the loggable form of the body
    // when there is none.
    appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) + u' ' +
                        response.request.url.path() + QStringLiteral(" code=") +
                        jsonText(map.value(QStringLiteral("code"))) + QStringLiteral(" :: ") +
                        serverMessage(body).value_or(loggableBody(response.body)));
    QString message;
    // Only 403 and 404 have texts of their own; another status, say 500, is filled into the
    // general text as a number.
    switch (response.status) {
    case 403:
        message = DeviceAccessTexts::engineerForbidden();
        break;
    case 404:
        message = DeviceAccessTexts::engineerNotFound();
        break;
    default:
        message = DeviceAccessTexts::engineerRefused().arg(response.status);
        break;
    }
    throw EngineerRequestException(response.status, message);
}

// The lists look only at the status: a list under "data" is the answer, anything else none.
template <class Item> QList<Item> readList(const HttpResponse& response)
{
    // 200 and 299 are both accepted; for a status outside that range refuse() throws, and no item
    // is read.
    if (response.status < 200 || response.status > 299)
        refuse(response);
    QList<Item> items;
    for (const QJsonObject& map : asMapList(envelopeData(response)))
        items.append(Item::fromJson(map));
    return items;
}

} // namespace engineers_api

using namespace engineers_api;

void checkEngineerResponse(const HttpResponse& response)
{
    // Unlike the lists, a change is not judged by its status here. If envelopeAccepts turns down
    // an answer with status 200, refuse() takes the general text and shows 200 in it.
    if (!envelopeAccepts(response))
        refuse(response);
}

DeviceEngineersApi::DeviceEngineersApi(HttpClient& main) : m_main(main) {}

QFuture<QList<EngineerAssignment>> DeviceEngineersApi::fetchDeviceEngineers(const QString& deviceId)
{
    HttpRequest request = HttpRequest::get(QStringLiteral("noda/engineer"));
    addQueryValue(request.query, QStringLiteral("deviceId"), deviceId);
    // The template argument picks the row type, whose fromJson builds each item; the company list
    // below differs only in that type and its path.
    return sendAndRead(m_main, std::move(request), &readList<EngineerAssignment>);
}

QFuture<QList<CompanyEngineer>> DeviceEngineersApi::fetchCompanyEngineers()
{
    return sendAndRead(m_main, HttpRequest::get(QStringLiteral("noda/engineer/company")),
                       &readList<CompanyEngineer>);
}

QFuture<void> DeviceEngineersApi::postEngineerAssignment(const QString& deviceId,
                                                         const QString& email)
{
    return sendAndRead(
        m_main,
        HttpRequest::post(kAssignPath, QJsonObject{{QStringLiteral("email"), email},
                                                   {QStringLiteral("deviceId"), deviceId}}),
        &checkEngineerResponse);
}

QFuture<void> DeviceEngineersApi::deleteEngineerAssignment(const QString& deviceId,
                                                           const QString& email)
{
    // Assigning and removing share one path, but the removal puts the device id and the e-mail in
    // the query, where the assignment posts them as JSON.
    HttpRequest request = HttpRequest::del(kAssignPath);
    addQueryValue(request.query, QStringLiteral("deviceId"), deviceId);
    addQueryValue(request.query, QStringLiteral("email"), email);
    return sendAndRead(m_main, std::move(request), &checkEngineerResponse);
}

} // namespace zt
