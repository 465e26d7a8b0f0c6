#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoDispatcher.h"
#include "support/JsonTesting.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMetaType>

namespace zt::testing {

// The demo company of the dispatcher's account.
inline const QString kDispatchCompany = QStringLiteral("c-100");

// The objects a test writes as JSON text one after another.
inline QList<QJsonObject> jsonObjects(const char* json)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : jsonList(json))
        out.append(value.toObject());
    return out;
}

inline dev::CannedReply forbiddenReply()
{
    return dev::CannedReply::envelope(QJsonValue::Undefined, 403, QStringLiteral("Forbidden"), 403);
}

} // namespace zt::testing

Q_DECLARE_METATYPE(zt::dev::DemoDispatcher::Call)
Q_DECLARE_METATYPE(zt::dev::DemoDispatcher::Shape)
