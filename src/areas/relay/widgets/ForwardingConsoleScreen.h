/*
 * Declares a PageScaffold that takes nothing but a parent widget.
 */
#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class ForwardingConsoleScreen : public PageScaffold
{
public:
    explicit ForwardingConsoleScreen(QWidget* parent = nullptr);
};

} // namespace zt
