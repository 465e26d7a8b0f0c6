#pragma once

#include <QtCore/QString>

namespace zt {

// The label of a photo's category code as the card shows it: "Layout" for a layout ("SCHEME"),
// "Other" for any other code.
QString photoCategoryLabel(const QString& code);

} // namespace zt
