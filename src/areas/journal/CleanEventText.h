#pragma once

#include <QtCore/QString>

namespace zt {

// An entry's event text as the journal shows it and titles its place on the map: without the
// urgency phrases the service prefixes ("ОПАСНАЯ ТРЕВОГА", "ОПАСНАЯ ОПЕРАЦИЯ", "ЭКСТРЕННАЯ
// ОПЕРАЦИЯ", in any case), every run of two or more blanks as one, without the punctuation run
// those phrases leave at the start and the one at the end, trimmed; "—" when nothing is left.
QString cleanEventText(const QString& text);

} // namespace zt
