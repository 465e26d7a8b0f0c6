/*
 * Passes the URL straight to Qt and returns its verdict unchanged.
 */
#include "console/widgets/QtUrlOpener.h"

#include <QtGui/QDesktopServices>

namespace zt {

bool QtUrlOpener::launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace zt
