#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The security company at the other end of an object's monitoring link.
struct MonitoringCompany
{
    QString name;
    QString fullName;
    QString logoUrl;
    QStringList serviceRegions;
    // The monitoring station's phone numbers.
    QStringList pcnPhones;
    QString contactPhone;
    QString website;
    QString email;
    QString address;
};

} // namespace zt
