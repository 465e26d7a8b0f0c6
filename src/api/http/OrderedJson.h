#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace zt {

// A JSON object written with its members in the order they are added: a QJsonObject sorts its
// keys, and the forms the server reads are documented in their own order.
class OrderedJsonObject
{
public:
    OrderedJsonObject& add(const QString& key, const QJsonValue& value);
    // A member whose value is JSON text already (another ordered object, say).
    OrderedJsonObject& addJson(const QString& key, const QByteArray& json);

    QByteArray bytes() const { return m_text + '}'; }

    // One value in compact JSON, strings escaped as QJsonDocument escapes them.
    static QByteArray valueText(const QJsonValue& value);

private:
    QByteArray m_text = QByteArray("{");
};

// A JSON array of elements that are JSON text already.
QByteArray jsonArrayOf(const QList<QByteArray>& elements);

} // namespace zt
