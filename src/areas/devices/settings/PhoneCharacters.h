#pragma once

#include <QtCore/QString>

namespace zt {

// What the SMS phone field keeps of a typed or pasted text: its digits 0 to 9 and "+" in order,
// every other character dropped, then its first maxChars. The count is taken after the
// stripping, so "+7 (701) 123-45-67" keeps all twelve that matter.
QString phoneCharacters(const QString& text, int maxChars);

} // namespace zt
