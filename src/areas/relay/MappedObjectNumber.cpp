/*
 * Builds the mapped number's text form by handing the whole value to TextForm.
 */
#include "areas/relay/MappedObjectNumber.h"

#include "base/TextForm.h"

namespace zt {

QString MappedObjectNumber::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
