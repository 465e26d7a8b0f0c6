#pragma once

#include "base/Enumeration.h"

namespace zt {

// The formats of the objects-list export; private to that screen.
ZT_ENUM_AS(ObjectExportFormat, "_ExportFormat", excel, pdf, xml)

} // namespace zt
