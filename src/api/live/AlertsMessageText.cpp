#include "api/live/AlertsMessageText.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace zt {

namespace {

// One JSON value as text, escaped as QJsonDocument escapes it.
QByteArray jsonText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString alertsMessageText(const AlertsMessage& message)
{
    QByteArray text = "{";
    for (const auto& [key, value] : message) {
        if (text.size() > 1)
            text += ',';
        text += jsonText(key) + ':' + jsonText(value);
    }
    text += '}';
    return QString::fromUtf8(text);
}

} // namespace zt
