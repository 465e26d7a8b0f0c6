#pragma once

#include <QtCore/QUrl>

namespace zt {

// Hands addresses to the desktop's own application for them: web pages to the browser,
// telephone numbers to the dialler, mail addresses to the mail program. Only the schemes
// http, https, tel and mailto are opened; a file, a script, a share or another program's own
// scheme could run or read something on the workstation from a text the service sent, so any
// other address is refused and logged.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Whether the address went to the desktop: false when refused, or when the desktop had
    // nothing to open it with.
    bool open(const QUrl& url);

    // Whether the console opens an address of this kind at all.
    static bool opens(const QUrl& url);

protected:
    // An address the console opens, to the desktop; whether the desktop took it.
    virtual bool launch(const QUrl& url) = 0;
};

} // namespace zt
