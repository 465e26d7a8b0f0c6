/*
 * Parses an enumeration's declaration text into parallel lists of names and values, which the
 * lookups then search from the front.
 */
#include "base/Enumeration.h"

namespace zt {

EnumInfo::EnumInfo(const char* typeName, const char* declaration)
    : m_typeName(QString::fromLatin1(typeName))
{
    // Counts as C++ does: "a, b = 5, c" gives 0, 5, 6. Explicit values must be plain decimal
    // numbers.
    int next = 0;
    const QStringList entries = QString::fromLatin1(declaration).split(u',', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype eq = entry.indexOf(u'=');
        QString name = (eq < 0 ? entry : entry.left(eq)).trimmed();
        if (eq >= 0)
            next = entry.mid(eq + 1).trimmed().toInt();
        if (name.endsWith(u'_'))
            name.chop(1);
        m_names.append(name);
        m_values.append(next);
        ++next;
    }
}

QString EnumInfo::name(int value) const
{
    // Where entries share a value, the first declared gives the name.
    const qsizetype at = m_values.indexOf(value);
    return at < 0 ? QString::number(value) : m_names.at(at);
}

std::optional<int> EnumInfo::valueOf(QStringView name) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i) == name)
            return m_values.at(i);
    }
    return std::nullopt;
}

} // namespace zt
