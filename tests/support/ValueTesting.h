#pragma once

#include "ui/Enumeration.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>

namespace zt::testing {

// Each value's text form, in declaration order, with its index where that is not the position.
template <class E> QStringList declared()
{
    QStringList out;
    for (E value : enumValues<E>()) {
        QString text = enumText(value);
        if (enumIndex(value) != out.size())
            text += QStringLiteral(" at index ") + QString::number(enumIndex(value));
        out.append(text);
    }
    return out;
}

inline QStringList qualified(const QString& type, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out.append(type + u'.' + name);
    return out;
}

// One row of an equality table: columns equal, unequal, sameHash, expected (all bool).
template <class T> void addPair(const char* name, const T& left, const T& right, bool expected)
{
    QTest::newRow(name) << (left == right) << (left != right) << (qHash(left) == qHash(right))
                        << expected;
}

} // namespace zt::testing
