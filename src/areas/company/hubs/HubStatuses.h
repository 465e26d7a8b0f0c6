#pragma once

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

class HttpClient;

// POST "hub/statuses" without a body: the hub status dictionary, the object elements of the
// answer's "data" list; a "data" that is no list gives none. Answers of 500 and more and
// transport failures fail the future.
QFuture<QList<QJsonObject>> requestHubStatuses(HttpClient& client);

} // namespace zt
