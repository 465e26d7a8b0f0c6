#include "areas/company/profile/CompanyWebsite.h"

namespace zt {

std::optional<QUrl> companyWebsiteAddress(const QString& website)
{
    const QString text = website.trimmed();
    const bool http = text.startsWith(QLatin1String("http"));
    // An address of another scheme would otherwise pass as a host with "https://" before it.
    if (text.isEmpty() || (!http && text.contains(QLatin1String("://"))))
        return std::nullopt;
    const QUrl url(http ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A website has no user name or password: one would be a host in disguise ("mailto:a@b").
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace zt
