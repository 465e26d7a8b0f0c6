#include "base/TextForm.h"

#include <QtCore/QLocale>

namespace zt {

QString textValue(const QString& text)
{
    return text;
}

QString textValue(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString textValue(double number)
{
    QString text = QString::number(number, 'g', QLocale::FloatingPointShortest);
    const bool plain = !text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') &&
                       !text.contains(u'i');
    if (plain)
        text += QStringLiteral(".0");
    return text;
}

QString textValue(qint64 number)
{
    return QString::number(number);
}

QString textValue(const QStringList& list)
{
    return u'[' + list.join(u", ") + u']';
}

QString textValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return textValue(value.toBool());
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return textValue(v.toLongLong());
        return textValue(value.toDouble());
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return textValue(value.toArray());
    case QJsonValue::Object:
        return textValue(value.toObject());
    }
    return {};
}

QString textValue(const QJsonObject& map)
{
    QStringList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts.append(it.key() + QStringLiteral(": ") + textValue(QJsonValue(it.value())));
    return u'{' + parts.join(u", ") + u'}';
}

QString textValue(const QJsonArray& list)
{
    QStringList parts;
    for (const QJsonValue& item : list)
        parts.append(textValue(item));
    return u'[' + parts.join(u", ") + u']';
}

TextForm::TextForm(const char* className) : m_text(QString::fromLatin1(className) + u'(') {}

TextForm& TextForm::secret(const char* name)
{
    return raw(name, kSecretMask.toString());
}

TextForm& TextForm::raw(const char* name, const QString& text)
{
    if (!m_first)
        m_text += QStringLiteral(", ");
    m_first = false;
    m_text += QString::fromLatin1(name) + QStringLiteral(": ") + text;
    return *this;
}

QString TextForm::str() const
{
    return m_text + u')';
}

} // namespace zt
