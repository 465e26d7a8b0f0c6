/*
 * Writes a city as text through the shared TextForm.
 */
#include "kit/map/City.h"

#include "base/TextForm.h"

namespace zt {

QString City::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
