#pragma once

#include "app/platform/UrlOpener.h"

#include <QtCore/QList>

namespace zt::testing {

// Records what reaches the desktop: the addresses that passed the opener's own rule.
class FakeUrlOpener : public UrlOpener
{
public:
    QList<QUrl> opened;
    // What the desktop answers, as when no browser is installed.
    bool desktopTakes = true;

protected:
    bool launch(const QUrl& url) override
    {
        opened.append(url);
        return desktopTakes;
    }
};

} // namespace zt::testing
