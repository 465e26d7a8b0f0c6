#include "areas/relay/RelayState.h"

#include "base/TextForm.h"

namespace zt {

QString RelayState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
