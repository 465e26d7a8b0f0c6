#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// A text the editor reads as a whole number: decimal digits with an optional sign, blanks
// around them allowed. A number beyond what an int holds reads as the nearest int, so that
// "99999999999" is a port out of range rather than no number at all. None for anything else
// ("90a0", "", "٩٠٠٠").
std::optional<int> readWholeNumber(const QString& text);

} // namespace zt
