/*
 * Writes export rows as an indented XML document, one element per object with one child per entry.
 * Child names are fixed English words chosen by the entry's position, so the translated titles in
 * the rows play no part and the document's structure is the same in every language. Values are
 * walked character by character, dropping what XML 1.0 forbids and escaping the markup characters.
 * No rows give a root element with nothing in it.
 */
#include "areas/objects/export/ObjectsXml.h"

#include <array>

namespace zt {

namespace {

// In the order in which buildObjectExportRows adds its entries; a different order would put values
// under the wrong names.
constexpr std::array<const char*, 7> kXmlElementNames{"status",  "type",     "number", "name",
                                                      "address", "contract", "hubId"};

// Appends one UTF-16 unit or pair when XML 1.0 allows its character, escaped as the export
// escapes it.
void appendXmlChar(QString& out, char32_t code, QStringView units)
{
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                         (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                         (code >= 0x10000 && code <= 0x10FFFF);
    // Forbidden control characters vanish without a replacement, since XML 1.0 cannot carry them
    // even in escaped form; tab, line feed and carriage return stay.
    if (!allowed)
        return;
    switch (code) {
    case U'&':
        out += QStringLiteral("&amp;");
        return;
    case U'<':
        out += QStringLiteral("&lt;");
        return;
    case U'>':
        out += QStringLiteral("&gt;");
        return;
    case U'"':
        out += QStringLiteral("&quot;");
        return;
    case U'\'':
        out += QStringLiteral("&apos;");
        return;
    default:
        out += units;
    }
}

void appendXmlText(QString& out, const QString& value)
{
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = value.at(i);
        if (unit.isHighSurrogate() && i + 1 < size && value.at(i + 1).isLowSurrogate()) {
            // The units D83D and DE00 are judged together as the code 1F600 and copied as two
            // units.
            appendXmlChar(out, QChar::surrogateToUcs4(unit, value.at(i + 1)),
                          QStringView(value).mid(i, 2));
            // Steps over the low half just written, which would otherwise be looked at again as a
            // lone one.
            ++i;
        } else if (unit.isSurrogate()) {
            // A lone half of a pair is no character at all.
            continue;
        } else {
            appendXmlChar(out, unit.unicode(), QStringView(value).mid(i, 1));
        }
    }
}

} // namespace

QString buildObjectsXml(const QList<ObjectExportRow>& rows)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objects>\n");
    for (const ObjectExportRow& row : rows) {
        out += QStringLiteral("  <object>\n");
        for (qsizetype i = 0; i < row.entries.size(); ++i) {
            // An entry past the seventh has no name of its own and becomes "field".
            const QString name = QLatin1String(
                i < qsizetype(kXmlElementNames.size()) ? kXmlElementNames[size_t(i)] : "field");
            out += QStringLiteral("    <") + name + u'>';
            appendXmlText(out, row.entries.at(i).value);
            out += QStringLiteral("</") + name + QStringLiteral(">\n");
        }
        out += QStringLiteral("  </object>\n");
    }
    out += QStringLiteral("</objects>\n");
    return out;
}

// The bytes are UTF-8 because the document's first line declares that encoding.
QByteArray objectsXmlBytes(const QList<ObjectExportRow>& rows)
{
    return buildObjectsXml(rows).toUtf8();
}

} // namespace zt
