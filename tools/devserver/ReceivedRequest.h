#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrlQuery>

namespace zt::dev {

// The same type as the console's own header list, so values pass between the two unconverted.
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request as it reached the double, kept so a test can look at what the client really sent.
struct ReceivedRequest
{
    QByteArray method;
    // Percent-decoded; routes match against this.
    QString path;
    // As it came over the wire, so a test can see how the client encoded an id.
    QByteArray rawPath;
    QUrlQuery query;
    // In the order sent, names spelled as sent.
    HttpHeaders headers;
    QByteArray body;
    // Requests with the same number came over one connection (keep-alive).
    quint64 connectionId = 0;

    // The body as JSON; undefined when it is none.
    QJsonValue json() const;
    // The first value of that header, names compared without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

} // namespace zt::dev

Q_DECLARE_METATYPE(zt::dev::ReceivedRequest)
