/*
 * Gives an info item its text form by way of TextForm.
 */
#include "areas/objects/widgets/card/ObjectInfoItem.h"

#include "base/TextForm.h"

namespace zt {

QString ObjectInfoItem::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
