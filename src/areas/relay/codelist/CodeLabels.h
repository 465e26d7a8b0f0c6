#pragma once

#include "areas/relay/model/CidCatalogEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// What the code rules panel names an event code by, first found wins: the label of its first
// catalogue entry that has one, its event type label, the description the built-in CID table
// holds under it, the code itself. The catalogue is indexed once, so that naming thousands of
// codes costs one pass over it.
class CodeLabels
{
public:
    CodeLabels() = default;
    explicit CodeLabels(const QList<CidCatalogEntry>& catalogue);

    QString labelFor(const QString& code) const;

private:
    // Code → the first non-empty label the catalogue gives it.
    QHash<QString, QString> m_catalogueLabels;
};

QString codeLabelFor(const QList<CidCatalogEntry>& catalogue, const QString& code);

} // namespace zt
