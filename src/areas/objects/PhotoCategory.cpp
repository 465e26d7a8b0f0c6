/*
 * Folds photo types into two upload codes and reads the fields of photo records as text.
 */
#include "areas/objects/PhotoCategory.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/texts/ObjectPhotoTexts.h"

namespace zt {

QStringList photoUploadCategories()
{
    return {photoCategoryLayout, photoCategoryOther};
}

QString photoUploadTypeFor(const QString& type)
{
    // Upper-casing lets "scheme" match "SCHEME", while "plan" gives "ALL".
    return type.toUpper() == photoCategoryLayout ? photoCategoryLayout : photoCategoryOther;
}

QString photoCategoryLabel(const QString& type)
{
    // Folding first keeps the label in step with the upload code.
    return photoUploadTypeFor(type) == photoCategoryLayout ? ObjectPhotoTexts::categoryLayout()
                                                           : ObjectPhotoTexts::categoryOther();
}

QString photoField(const QJsonObject& photo, const QString& key)
{
    return jsonText(photo.value(key));
}

} // namespace zt
