#pragma once

#include "api/CompanyOption.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The options in the order their keys first appear: an entry that is no company and not the
// personal account (no id) is dropped, and of entries with one key the first wins.
QList<CompanyOption> buildCompanyOptions(const QList<QJsonObject>& entries,
                                         const QString& sessionCompanyId, bool personalSession);

} // namespace zt
