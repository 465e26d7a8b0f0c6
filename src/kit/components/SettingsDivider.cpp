#include "kit/components/SettingsDivider.h"

#include "base/Palette.h"

namespace zt {

SettingsDivider::SettingsDivider(QWidget* parent) : Surface(parent)
{
    setFill(colourAt(palette::border));
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace zt
