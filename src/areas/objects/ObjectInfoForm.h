#pragma once

#include "areas/objects/MonitoredObject.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The values of the object information dialog, one input each (a phone and an e-mail input
// per entry), in the dialog's order.
struct ObjectInfoForm
{
    QString name;
    QString address;
    QString postalCode;
    QString city;
    QString region;
    QString country;
    QStringList phones;
    QStringList emails;
    QString alarmCancelWord;
    QString workSchedule;
    QString contract;
    // None when the object's text is blank or no ISO-8601 date.
    std::optional<QDateTime> contractSignDate;
    std::optional<QDateTime> contractValidUntil;
    QString counterparty;
    QString contractNote;

    ZT_VALUE(ObjectInfoForm, name, address, postalCode, city, region, country, phones, emails,
             alarmCancelWord, workSchedule, contract, contractSignDate, contractValidUntil,
             counterparty, contractNote);
};

// The dialog's start values for the object. A malformed date is no date, never an error.
ObjectInfoForm seedObjectInfoForm(const MonitoredObject& object);

// The fifteen values joined by U+241F, the phones and the e-mails each joined by "|" into one
// value, a date as "yyyy-MM-ddTHH:mm:ss.zzz" or empty. The dialog has changes exactly when this
// differs from the fingerprint it started with.
QString objectInfoFingerprint(const ObjectInfoForm& form);

} // namespace zt
