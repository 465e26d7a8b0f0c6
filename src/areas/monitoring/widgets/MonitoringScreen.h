#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class MonitoringScreen : public PageScaffold
{
public:
    explicit MonitoringScreen(QWidget* parent = nullptr);
};

} // namespace zt
