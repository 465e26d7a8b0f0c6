#include "areas/objects/PhotoCategory.h"

#include "areas/objects/texts/ObjectPhotoTexts.h"

namespace zt {

QString photoCategoryLabel(const QString& code)
{
    return code == u"SCHEME" ? ObjectPhotoTexts::categoryLayout()
                             : ObjectPhotoTexts::categoryOther();
}

} // namespace zt
