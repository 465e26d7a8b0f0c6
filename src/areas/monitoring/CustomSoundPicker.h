#pragma once

#include "areas/monitoring/CustomSoundRefused.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

class ProviderScope;

// Adds one own audio file through the desktop's file dialog: refused at once when the list is
// full; otherwise the chosen local file is listed by its path when it is an audio file of a
// size an alarm may have and the engine can load it. Answers why it was refused; none when it
// was added, when nothing or no local file was chosen, or when it is listed already.
QFuture<std::optional<CustomSoundRefused>> pickCustomSoundFile(ProviderScope& scope);

} // namespace zt
