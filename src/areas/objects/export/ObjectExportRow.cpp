/*
 * Turns monitored objects into rows of titled texts that the export formats share.
 * buildObjectExportRows gives every row the same titles in the same order, and objectExportHeaders
 * takes the first row's titles as those of the whole table. A writer can then look up each cell by
 * title through valueOf, or go through the entries by position, so both the titles and their order
 * matter.
 */
#include "areas/objects/export/ObjectExportRow.h"

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/texts/ObjectExportTexts.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "base/TextForm.h"

namespace zt {

QString ObjectExportEntry::toString() const
{
    return TextForm(*this).str();
}

QString ObjectExportRow::toString() const
{
    return TextForm(*this).str();
}

QStringList ObjectExportRow::keys() const
{
    QStringList out;
    out.reserve(entries.size());
    for (const ObjectExportEntry& entry : entries)
        out << entry.key;
    return out;
}

// Searches from the front and stops at the first match, so if two columns ever shared a title,
// both would show the first one's value. A missing key and an entry with an empty value look the
// same to the caller.
QString ObjectExportRow::valueOf(const QString& key) const
{
    for (const ObjectExportEntry& entry : entries) {
        if (entry.key == key)
            return entry.value;
    }
    return {};
}

QString objectTypeLabel(const MonitoredObject& object)
{
    switch (object.type) {
    case MonitoredObjectType::hub:
        return ObjectExportTexts::hub();
    case MonitoredObjectType::noda:
        return ObjectExportTexts::device();
    case MonitoredObjectType::virtual_:
        return ObjectExportTexts::virtualObject();
    }
    // Reached only by a type outside the cases above, which is then labelled as a hub.
    return ObjectExportTexts::hub();
}

namespace {

// Unlike the on-screen table, which shows "-" for an empty address, every column of the export
// marks an empty value with the em dash.
QString exportValueOrDash(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("—") : value;
}

} // namespace

QList<ObjectExportRow> buildObjectExportRows(const QList<MonitoredObject>& objects)
{
    // Read once: the language cannot change half-way through one export.
    const QString status = ObjectExportTexts::status();
    const QString online = ObjectExportTexts::online();
    const QString offline = ObjectExportTexts::offline();
    const QString type = ObjectExportTexts::type();
    const QString number = ObjectListTexts::columnNumber();
    const QString name = ObjectListTexts::columnName();
    const QString address = ObjectListTexts::columnAddress();
    const QString contract = ObjectExportTexts::contract();
    const QString hubId = ObjectListTexts::columnHubId();
    QList<ObjectExportRow> rows;
    rows.reserve(objects.size());
    for (const MonitoredObject& object : objects) {
        // The XML export names its elements by position in this list, so a column added, removed
        // or moved here needs the same change in its name table. Status and type always have a
        // text, so only the other five go through the dash.
        rows.append(ObjectExportRow{{
            {status, object.online ? online : offline},
            {type, objectTypeLabel(object)},
            {number, exportValueOrDash(object.number)},
            {name, exportValueOrDash(object.name)},
            {address, exportValueOrDash(object.address)},
            {contract, exportValueOrDash(object.contract)},
            {hubId, exportValueOrDash(object.techId)},
        }});
    }
    return rows;
}

// With no objects there is no first row to ask, so a table built from these headers has no title
// line either.
QStringList objectExportHeaders(const QList<ObjectExportRow>& rows)
{
    return rows.isEmpty() ? QStringList() : rows.first().keys();
}

} // namespace zt
