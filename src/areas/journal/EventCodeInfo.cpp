#include "areas/journal/EventCodeInfo.h"

#include "base/TextForm.h"

namespace zt {

QString EventCodeInfo::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
