#pragma once

#include "areas/objects/ObjectInfoForm.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The day as the service takes a contract date: "yyyy-MM-dd".
QString formatIsoDate(const QDate& date);
// The day of a form date as it was written (its time of day and zone set aside), or "" for none.
QString formatIsoDate(const std::optional<QDateTime>& date);

// The entries of a phone or e-mail list trimmed, the empty ones dropped, in their order.
QStringList nonEmptyEntryTexts(const QStringList& entries);

// True while the form's values differ from those it started with.
bool isObjectInfoDirty(const ObjectInfoForm& current, const QString& startFingerprint);

// The body of PUT "noda/" + techId + "/info": every key always present and every text trimmed;
// "phoneNumber" is the first phone entry even when it is blank ("" without any), the lists keep
// only the non-empty entries, and a date that is not set goes as "".
QJsonObject objectInfoRequestBody(const ObjectInfoForm& form);

} // namespace zt
