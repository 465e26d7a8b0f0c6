/*
 * Gives the key event its text form by way of TextForm.
 */
#include "app/platform/HardwareKey.h"

#include "base/TextForm.h"

namespace zt {

QString HardwareKey::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
