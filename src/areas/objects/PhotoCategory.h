#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The codes a photo is uploaded under, in the order the card offers them.
inline const QString photoCategoryLayout = QStringLiteral("SCHEME");
inline const QString photoCategoryOther = QStringLiteral("ALL");
// The chip that shows every photo; no photo carries it.
inline const QString allPhotosCategory = QStringLiteral("ALL_PHOTOS");
QStringList photoUploadCategories();

// Any type folded into one of the two upload codes: "SCHEME" in any case is a layout, everything
// else (the empty type too) is other.
QString photoUploadTypeFor(const QString& type);

// The label of a photo's type as the card shows it: "Layout" or "Other".
QString photoCategoryLabel(const QString& type);

// A key of a photo record as text: the service sends numbers and flags now and then, an absent
// or null key reads as the empty text.
QString photoField(const QJsonObject& photo, const QString& key);

} // namespace zt
