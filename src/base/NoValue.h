#pragma once

#include <QtCore/QString>

namespace zt {

// What a component prints where a value is empty, in every language.
inline QString noValueText()
{
    return QStringLiteral("—");
}

inline QString orNoValue(const QString& value)
{
    return value.isEmpty() ? noValueText() : value;
}

} // namespace zt
