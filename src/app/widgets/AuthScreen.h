#pragma once

#include "ui/screen/Screen.h"

namespace zt {

// The public pages' frame: the console's name over the form of the page ("/" signs in,
// "/register" registers an engineer).
class AuthScreen : public Screen
{
public:
    explicit AuthScreen(QWidget* form = nullptr, QWidget* parent = nullptr);
};

} // namespace zt
