#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class JournalScreen : public PageScaffold
{
public:
    explicit JournalScreen(QWidget* parent = nullptr);
};

} // namespace zt
