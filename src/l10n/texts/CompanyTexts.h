#pragma once

#include "l10n/Text.h"

namespace zt {

// Company administration: profile, employees, roles and rights, requests, settings, policies.
struct CompanyTexts
{
};

} // namespace zt
