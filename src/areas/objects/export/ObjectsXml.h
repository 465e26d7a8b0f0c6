#pragma once

#include "areas/objects/export/ObjectExportRow.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The XML text of the export: the declaration, the root "objects" and one "object" per row
// whose elements are named by position ("status", "type", "number", "name", "address",
// "contract", "hubId", then "field"), the same in every language; lines end with a line feed.
// Values are escaped (&, <, >, ", ') and lose the characters XML 1.0 cannot carry (control
// characters other than tab, line feed and carriage return, lone surrogates, U+FFFE and U+FFFF),
// so that every reader accepts the file.
QString buildObjectsXml(const QList<ObjectExportRow>& rows);

// The file's bytes: the text in UTF-8 without a byte-order mark.
QByteArray objectsXmlBytes(const QList<ObjectExportRow>& rows);

} // namespace zt
