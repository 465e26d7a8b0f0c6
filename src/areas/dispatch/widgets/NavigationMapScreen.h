#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class NavigationMapScreen : public PageScaffold
{
public:
    explicit NavigationMapScreen(QWidget* parent = nullptr);
};

} // namespace zt
