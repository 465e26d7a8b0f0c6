/*
 * Turns values into one-line texts: the textValue() overloads give the text of a single value, and
 * TextForm collects such texts under field names until str() joins them behind the class name.
 * JSON containers recurse through the QJsonValue overload, which picks the printer by the type the
 * value holds. Fields are kept in a list, so they print in the order they were added, and a later
 * raw() or secret() changes the text but not the place.
 */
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
    // Whole numbers come out bare and get ".0", so 3 reads "3.0". The letters rule out "1e+20",
    // "nan" and "inf", which must stay as they are.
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
        // QVariant tells integers from reals here: an integer 5 prints "5", where the double
        // overload would print "5.0".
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
    // Naming QJsonValue settles the overload on the one whose switch handles nested maps and
    // lists.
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

QString textValue(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QString textValue(std::chrono::milliseconds duration)
{
    return QString::number(duration.count()) + QStringLiteral(" ms");
}

TextForm::TextForm(const char* className) : m_className(QString::fromLatin1(className)) {}

// A string_view need not end in a null character, so the size goes along.
TextForm::TextForm(std::string_view className)
    : m_className(QString::fromLatin1(className.data(), qsizetype(className.size())))
{
}

// The names keep the order of the list, because the constructor pairs them by position with the
// values from fields().
QStringList TextForm::fieldNames(std::string_view list)
{
    QStringList names;
    for (const QString& entry :
         QString::fromLatin1(list.data(), qsizetype(list.size())).split(u',')) {
        QString name = entry.trimmed();
        if (name.startsWith(QStringLiteral("m_")))
            name.remove(0, 2);
        names.append(name);
    }
    return names;
}

TextForm& TextForm::secret(const char* name)
{
    return raw(name, kSecretMask.toString());
}

TextForm& TextForm::raw(const char* name, const QString& text)
{
    return raw(QString::fromLatin1(name), text);
}

// Names are compared without the "m_" that fieldNames() took off: raw("token", ...) replaces the
// text of m_token in place, while raw("m_token", ...) would append another field.
TextForm& TextForm::raw(const QString& name, const QString& text)
{
    for (auto& [known, value] : m_fields) {
        if (known == name) {
            value = text;
            return *this;
        }
    }
    m_fields.append({name, text});
    return *this;
}

QString TextForm::str() const
{
    QStringList parts;
    for (const auto& [name, text] : m_fields) {
        // The assertion stops only builds that have assertions on; elsewhere the field prints as
        // "?".
        Q_ASSERT_X(text, "TextForm", "a field without a textValue() needs raw()");
        parts.append(name + QStringLiteral(": ") + text.value_or(QStringLiteral("?")));
    }
    return m_className + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

} // namespace zt
