#include "app/platform/UrlOpener.h"

#include "app/log/AppLogger.h"

namespace zt {

bool UrlOpener::opens(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    if (scheme == u"tel" || scheme == u"mailto")
        return !url.path().isEmpty();
    return false;
}

bool UrlOpener::open(const QUrl& url)
{
    if (!opens(url)) {
        // The scheme alone: the rest may be a text of the service's that the log has no use for.
        appLogger().warning(QStringLiteral("Not opening an address of the scheme \"") +
                            url.scheme() + QStringLiteral("\""));
        return false;
    }
    return launch(url);
}

} // namespace zt
