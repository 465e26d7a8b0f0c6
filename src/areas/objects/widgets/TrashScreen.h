/*
 * A page scaffold that adds nothing beyond its own title.
 */
#pragma once

#include "kit/screen/PageScaffold.h"

namespace zt {

class TrashScreen : public PageScaffold
{
public:
    explicit TrashScreen(QWidget* parent = nullptr);
};

} // namespace zt
