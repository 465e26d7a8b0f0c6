#pragma once

#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

struct MonitoredObject;

// One entry of an export row: the column title in the current language and the cell's text.
struct ObjectExportEntry
{
    QString key;
    QString value;

    ZT_VALUE(ObjectExportEntry, key, value);
};

// One exported object: its entries in column order. Every format reads a row by the headers of
// the first row, so a row that lacks a header gives the empty text there.
struct ObjectExportRow
{
    QList<ObjectExportEntry> entries;

    QStringList keys() const;
    // The value under the key; the empty text when the row has no such entry.
    QString valueOf(const QString& key) const;

    ZT_VALUE(ObjectExportRow, entries);
};

// "Hub", "Device" or "Virtual object" in the current language.
QString objectTypeLabel(const MonitoredObject& object);

// One row per object, in list order, titled in the current language; an empty number, name,
// address, contract or device id exports as "—".
QList<ObjectExportRow> buildObjectExportRows(const QList<MonitoredObject>& objects);

// The titles of a table of rows: the keys of the first row; none for no rows.
QStringList objectExportHeaders(const QList<ObjectExportRow>& rows);

} // namespace zt
