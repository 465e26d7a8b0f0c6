#pragma once

#include "app/platform/UrlOpener.h"

namespace zt {

// The desktop's own applications through QDesktopServices.
class QtUrlOpener : public UrlOpener
{
protected:
    bool launch(const QUrl& url) override;
};

} // namespace zt
