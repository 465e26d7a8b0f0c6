#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class SupportTicketsScreen : public PageScaffold
{
public:
    explicit SupportTicketsScreen(QWidget* parent = nullptr);
};

} // namespace zt
