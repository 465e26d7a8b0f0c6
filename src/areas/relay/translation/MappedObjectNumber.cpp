/*
 * Gives the mapped number its text form by handing it whole to TextForm.
 */
#include "areas/relay/translation/MappedObjectNumber.h"

#include "base/TextForm.h"

namespace zt {

QString MappedObjectNumber::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
