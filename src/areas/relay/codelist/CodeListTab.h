#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// Which of the known event codes the event code rules panel lists, in the order of its tabs:
// the codes of Contact ID form that devices send, the service's named event types, or all.
ZT_ENUM(CodeListTab, device, category, all)

// Exactly four characters: E or R and three that read as an integer, as E130 or R401.
bool isCidKey(const QString& code);

} // namespace zt
