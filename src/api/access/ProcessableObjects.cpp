#include "api/access/ProcessableObjects.h"
#include "app/async/Futures.h"

#include "api/ApiClients.h"
#include "api/access/Roles.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "api/session/AuthNotifier.h"
#include "l10n/texts/CompanyTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<ProcessableObjectsNotifier> processableObjectsProvider{
    "processableObjectsProvider", SessionScope{45}};

QFuture<QStringList> fetchProcessableObjects(HttpClient& client)
{
    const HttpRequest request =
        HttpRequest::get(QStringLiteral("readonly-access/me/processable-objects"));
    return sendAndRead(client, request, [](const HttpResponse& response) {
        checkResponseEnvelope(response, CompanyTexts::grantedObjectsFailed());
        const QJsonValue body = response.json();
        const QJsonValue list =
            body.isObject() ? body.toObject().value(QStringLiteral("data")) : body;
        // A list or an object names no object; its empty text must not match an object whose
        // number is missing, so empty texts are dropped.
        return json::texts(list);
    });
}

AsyncValue<QSet<QString>> ProcessableObjectsNotifier::build()
{
    const AuthState& auth = ref().watch(authProvider);
    if (!isReadonlyOperator(auth))
        return AsyncValue<QSet<QString>>::ready({});
    QTimer::singleShot(0, this, [this] {
        // A change of the session rebuilds this notifier; the old one asks for nothing.
        if (isDisposed())
            return;
        fetchProcessableObjects(ref().read(httpClientProvider))
            .then(guarded(this, [this](QFuture<QStringList> done) {
                if (isDisposed())
                    return;
                try {
                    const QStringList numbers = done.result();
                    setState(AsyncValue<QSet<QString>>::ready(
                        QSet<QString>(numbers.begin(), numbers.end())));
                } catch (...) {
                    setState(AsyncValue<QSet<QString>>::ready({}));
                }
            }));
    });
    return {};
}

} // namespace zt
