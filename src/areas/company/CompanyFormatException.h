#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// A company answer that does not hold what it should: "CompanyFormatException(company/public-
// profile): Empty company profile response".
class CompanyFormatException : public Failure
{
public:
    // The path of the answer, and the message for the user.
    CompanyFormatException(QString path, QString message);

    const QString& path() const { return m_path; }

    bool operator==(const CompanyFormatException&) const = default;

private:
    QString m_path;
};

} // namespace zt
