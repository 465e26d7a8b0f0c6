/*
 * Gives the bundle a text form, which TextForm builds from the value.
 */
#include "areas/monitoring/ObjectContactsBundle.h"

#include "base/TextForm.h"

namespace zt {

QString ObjectContactsBundle::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
