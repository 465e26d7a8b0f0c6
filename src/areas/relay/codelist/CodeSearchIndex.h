#pragma once

#include "areas/relay/codelist/CodeListTab.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

class CodeLabels;

// The known event codes as the rules panel's search reads them, prepared once for each change
// of the codes or their labels, so that a keystroke costs one pass over plain texts however many
// thousand codes the catalogue holds.
class CodeSearchIndex
{
public:
    CodeSearchIndex() = default;
    // The codes in the order they are to be listed.
    CodeSearchIndex(const QStringList& codes, const CodeLabels& labels);

    // The codes the tab allows that hold the search text, trimmed and upper-cased, in the code
    // itself or in the upper-cased label, Cyrillic included; all the tab allows for an empty
    // search.
    QStringList visible(CodeListTab tab, const QString& search) const;

    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry
    {
        QString code;
        QString upperLabel;
        bool cidForm = false;
    };
    QList<Entry> m_entries;
};

} // namespace zt
