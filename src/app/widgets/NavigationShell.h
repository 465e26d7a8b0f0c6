#pragma once

#include "ui/screen/Screen.h"

namespace zt {

// The frame of every section page. It holds the page of the current section route; the
// navigation bar and the banner layer sit around it.
class NavigationShell : public Screen
{
public:
    explicit NavigationShell(QWidget* page, QWidget* parent = nullptr);
};

} // namespace zt
