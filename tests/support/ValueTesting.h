#pragma once

#include "base/Enumeration.h"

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

// An equality table: pairColumns() in the data function, one addPair() per row, and
// checkPair() as the whole test function.
inline void pairColumns()
{
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<bool>("sameHash");
    QTest::addColumn<bool>("expected");
}

inline void checkPair()
{
    QFETCH(bool, equal);
    QFETCH(bool, differs);
    QFETCH(bool, sameHash);
    QFETCH(bool, expected);
    QCOMPARE(equal, expected);
    QCOMPARE(differs, !expected);
    if (expected)
        QVERIFY(sameHash);
}

// Only types that something hashes have a qHash; equal values of those must hash alike.
template <class T> void addPair(const char* name, const T& left, const T& right, bool expected)
{
    bool sameHash = true;
    if constexpr (requires { qHash(left); })
        sameHash = qHash(left) == qHash(right);
    QTest::newRow(name) << (left == right) << (left != right) << sameHash << expected;
}

} // namespace zt::testing
