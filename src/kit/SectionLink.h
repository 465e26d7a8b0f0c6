#pragma once

#include "app/AppArea.h"
#include "l10n/Text.h"

#include <QtCore/QString>

namespace zt {

// One section of the navigation bar: its area, its label, the drawing that stands for it and
// where it leads. The label is read in the current language whenever the bar is built.
struct SectionLink
{
    AppArea area = AppArea::monitoring;
    const Text* label = nullptr;
    QString icon;
    QString route;

    bool operator==(const SectionLink&) const = default;
};

} // namespace zt
