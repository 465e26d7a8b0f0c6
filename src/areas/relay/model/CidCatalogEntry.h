#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One event code of the back end's catalogue, as the code-rule screens list it.
struct CidCatalogEntry
{
    // Upper case.
    QString code;
    QString label;
    QString severity;

    QJsonObject toJson() const;
    // Never fails: each field is the value's text form, empty when missing or null.
    static CidCatalogEntry fromJson(const QJsonObject& json);

    ZT_VALUE(CidCatalogEntry, code, label, severity);
};

} // namespace zt
