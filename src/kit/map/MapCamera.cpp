/*
 * Writes a camera as text through the shared TextForm.
 */
#include "kit/map/MapCamera.h"

#include "base/TextForm.h"

namespace zt {

QString MapCamera::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
