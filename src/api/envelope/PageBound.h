#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QString>

namespace zt {

// The items of one page, never more than were asked for: a service that answers a page of 20
// with 100,000 items must not make the console build and keep them all. What lies beyond is
// dropped, and the log says how much; list names the list in that line.
QJsonArray keepAsked(const QJsonArray& items, int asked, const QString& list);

} // namespace zt
