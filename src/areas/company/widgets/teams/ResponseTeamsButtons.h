#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class Surface;

// An outlined button in the accent colour with an icon before its label, as the team page's
// header and the team's details use it; it takes Tab and Enter. The icon is made by the caller
// (an SvgIcon or an AppIcon) and taken into the button.
Surface* makeResponseTeamsIconButton(const QString& label, QWidget* icon,
                                     std::function<void()> onPress, QWidget* parent);

} // namespace zt
