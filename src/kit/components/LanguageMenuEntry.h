#pragma once

#include "kit/components/Surface.h"
#include "l10n/AppLocale.h"

namespace zt {

// One language in a list of the three: its own name, led by a tick in the accent for the
// current language and by a blank of the tick's size for the others, so that the names line
// up. The current one's name takes the accent too where the list says so.
Surface* makeLanguageMenuEntry(AppLocale locale, bool current, bool accentCurrentName,
                               QWidget* parent);

// The object name of a language's entry, by which the lists find it again.
QString languageMenuEntryName(AppLocale locale);

} // namespace zt
