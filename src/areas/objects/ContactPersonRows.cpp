#include "areas/objects/ContactPersonRows.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

QList<ContactPersonRow> contactPersonRows(const QJsonValue& contacts)
{
    QList<ContactPersonRow> rows;
    if (!contacts.isArray())
        return rows;
    const QJsonArray list = contacts.toArray();
    for (const QJsonValue& element : list) {
        if (!element.isObject())
            continue;
        const QJsonObject person = element.toObject();
        QStringList names;
        for (const char* key : {"lastName", "firstName"}) {
            const QString part = json::text(person, key);
            if (!part.isEmpty())
                names.append(part);
        }
        QStringList phones;
        // A null or an object among the phones is no number to call.
        for (const QJsonValue& phone : person.value(QStringLiteral("phones")).toArray()) {
            if (phone.isString() || phone.isDouble()) {
                const QString text = jsonText(phone);
                if (!text.isEmpty())
                    phones.append(text);
            }
        }
        rows.append({names.isEmpty() ? QStringLiteral("—") : names.join(QLatin1Char(' ')),
                     phones.join(QStringLiteral(", ")), json::text(person, "email")});
    }
    return rows;
}

} // namespace zt
