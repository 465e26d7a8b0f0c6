/*
 * Builds the list of company options from raw JSON entries, one option for each key.
 */
#include "areas/company/CompanyOptionList.h"

#include <QtCore/QSet>

namespace zt {

QList<CompanyOption> buildCompanyOptions(const QList<QJsonObject>& entries,
                                         const QString& sessionCompanyId, bool personalSession)
{
    QList<CompanyOption> options;
    QSet<QString> seen;
    for (const QJsonObject& entry : entries) {
        CompanyOption option = CompanyOption::fromJson(entry, sessionCompanyId, personalSession);
        const QString key = option.key();
        // Entries with the keys a, none, b, a give the options a, b: the second a is skipped even
        // if its other fields differ.
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        options.append(std::move(option));
    }
    return options;
}

} // namespace zt
