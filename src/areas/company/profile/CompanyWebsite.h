#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

// The address the company's website link opens: the text as it stands when it begins with
// "http", else "https://" before it. Only an http or https address with a host and without a
// user name is opened; the text comes from the service, and anything else (another scheme, no
// host, no address at all) gives none, so the link does nothing.
std::optional<QUrl> companyWebsiteAddress(const QString& website);

} // namespace zt
