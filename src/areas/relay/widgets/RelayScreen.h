#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class RelayScreen : public PageScaffold
{
public:
    explicit RelayScreen(QWidget* parent = nullptr);
};

} // namespace zt
