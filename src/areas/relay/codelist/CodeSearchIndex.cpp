/*
 * Filters event codes by tab and search text, keeping the order they were given in. The
 * constructor does the label lookups and the classification, so visible() only compares texts.
 * Entries are copies and do not follow later label changes.
 */
#include "areas/relay/codelist/CodeSearchIndex.h"

#include "areas/relay/codelist/CodeLabels.h"

namespace zt {

CodeSearchIndex::CodeSearchIndex(const QStringList& codes, const CodeLabels& labels)
{
    m_entries.reserve(codes.size());
    for (const QString& code : codes)
        m_entries.append(Entry{code, labels.labelFor(code).toUpper(), isCidKey(code)});
}

QStringList CodeSearchIndex::visible(CodeListTab tab, const QString& search) const
{
    const QString needle = search.trimmed().toUpper();
    QStringList out;
    for (const Entry& entry : m_entries) {
        // The two tests are opposites, so device and category never share a code.
        if (tab == CodeListTab::device && !entry.cidForm)
            continue;
        if (tab == CodeListTab::category && entry.cidForm)
            continue;
        if (!needle.isEmpty() && !entry.code.contains(needle) && !entry.upperLabel.contains(needle))
            continue;
        out.append(entry.code);
    }
    return out;
}

} // namespace zt
