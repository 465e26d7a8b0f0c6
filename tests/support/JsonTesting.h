#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QtGlobal>

namespace zt::testing {

// The values a test writes as JSON text one after another ("{…}, {…}"), as a list. Text that is
// not JSON ends the run: a test built on it could only mean nothing.
inline QJsonArray jsonList(QByteArrayView elements)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson('[' + elements.toByteArray() + ']', &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("test JSON does not parse (%s): %s", qPrintable(error.errorString()),
               elements.toByteArray().constData());
    return document.array();
}

// The value one JSON text spells: an object, a list or a scalar ("3", "null", "\"x\"");
// an empty text is no value at all (undefined).
inline QJsonValue jsonValue(QByteArrayView text)
{
    if (text.trimmed().isEmpty())
        return QJsonValue::Undefined;
    const QJsonArray list = jsonList(text);
    if (list.size() != 1)
        qFatal("test JSON is not one value: %s", text.toByteArray().constData());
    return list.first();
}

// The object one JSON text spells; anything else ends the run.
inline QJsonObject jsonObject(QByteArrayView text)
{
    const QJsonValue value = jsonValue(text);
    if (!value.isObject())
        qFatal("test JSON is not an object: %s", text.toByteArray().constData());
    return value.toObject();
}

} // namespace zt::testing
