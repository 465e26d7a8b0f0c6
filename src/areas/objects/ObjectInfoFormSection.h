#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// The sections of the object information dialog, in the order its tabs list them.
ZT_ENUM(ObjectInfoFormSection, object, address, contacts, security, schedule, contract)

// The icon of the section's tab, a name of the console's icon set.
QString objectInfoSectionIcon(ObjectInfoFormSection section);
// The tab's label, which is also the title of the pane while the section is shown.
QString objectInfoSectionLabel(ObjectInfoFormSection section);

} // namespace zt
