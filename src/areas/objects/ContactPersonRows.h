#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One contact person stored with an object, as the about tab lists it: the name ("—" when the
// record names no one), the phones joined with ", " and the e-mail, each as the service sent it.
struct ContactPersonRow
{
    QString name;
    QString phones;
    QString email;

    ZT_VALUE(ContactPersonRow, name, phones, email);
};

// The raw "contacts" of an object row, in list order: anything but a list gives no one, an
// element that is not an object is passed over, and of "phones" only its texts and numbers
// count.
QList<ContactPersonRow> contactPersonRows(const QJsonValue& contacts);

} // namespace zt
