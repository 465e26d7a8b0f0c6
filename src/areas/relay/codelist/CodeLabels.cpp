/*
 * Finds a display text for an event code by asking several sources in turn. Catalogue labels are
 * indexed per object, while the built-in descriptions sit in one table shared by all objects. Both
 * are matched by the exact code.
 */
#include "areas/relay/codelist/CodeLabels.h"

#include "areas/relay/translation/BuiltInCidTables.h"
#include "areas/relay/translation/EventTypeLabels.h"

namespace zt {

namespace {

const QHash<QString, QString>& builtInCidDescriptions()
{
    // Built on the first call and kept until the program ends.
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> out;
        for (const auto& [key, description] : builtInCidTable())
            out.insert(key, description);
        return out;
    }();
    return byKey;
}

} // namespace

CodeLabels::CodeLabels(const QList<CidCatalogEntry>& catalogue)
{
    for (const CidCatalogEntry& entry : catalogue) {
        // The first label stays: entries E130 "", E130 "Fire", E130 "Smoke" give "Fire".
        if (!entry.label.isEmpty() && !m_catalogueLabels.contains(entry.code))
            m_catalogueLabels.insert(entry.code, entry.label);
    }
}

QString CodeLabels::labelFor(const QString& code) const
{
    if (const auto it = m_catalogueLabels.constFind(code); it != m_catalogueLabels.constEnd())
        return *it;
    if (const std::optional<QString> label = eventTypeLabels(code))
        return *label;
    if (const auto it = builtInCidDescriptions().constFind(code);
        it != builtInCidDescriptions().constEnd())
        return *it;
    return code;
}

QString codeLabelFor(const QList<CidCatalogEntry>& catalogue, const QString& code)
{
    // Indexes the whole catalogue for one lookup; for many codes, keep one CodeLabels.
    return CodeLabels(catalogue).labelFor(code);
}

} // namespace zt
