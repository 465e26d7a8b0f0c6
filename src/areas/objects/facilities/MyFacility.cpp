/*
 * Writes a facility as text through the shared TextForm helper.
 */
#include "areas/objects/facilities/MyFacility.h"

#include "base/TextForm.h"

namespace zt {

QString MyFacility::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
