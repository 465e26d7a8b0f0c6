#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class CompanyScreen : public PageScaffold
{
public:
    explicit CompanyScreen(QWidget* parent = nullptr);
};

} // namespace zt
