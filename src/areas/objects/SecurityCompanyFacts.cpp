/*
 * Gives the texts and links shown for the company that monitors an object. Nothing is kept between
 * calls, and an absent company, state text or website comes back as an empty optional.
 */
#include "areas/objects/SecurityCompanyFacts.h"

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/MonitoringLink.h"
#include "areas/objects/texts/SecurityCompanyTexts.h"

namespace zt {

std::optional<MonitoringCompany> servicingCompanyOf(const MonitoredObject& object)
{
    // The order matters: the link must be known to exist before its company and state are read.
    if (!object.monitoring || !object.monitoring->company ||
        object.monitoring->state == QLatin1StringView("NONE"))
        return std::nullopt;
    return object.monitoring->company;
}

std::optional<QString> monitoringStateText(const QString& state)
{
    if (state == QLatin1StringView("PENDING_APPROVAL"))
        return SecurityCompanyTexts::pendingApproval();
    if (state == QLatin1StringView("ACTIVE"))
        return SecurityCompanyTexts::active();
    if (state == QLatin1StringView("PENDING_REMOVAL"))
        return SecurityCompanyTexts::pendingRemoval();
    if (state == QLatin1StringView("PENDING_DELETION"))
        return SecurityCompanyTexts::pendingDeletion();
    return std::nullopt;
}

QString companyTitle(const MonitoringCompany& company)
{
    // The result is still empty when both names are.
    return company.name.isEmpty() ? company.fullName : company.name;
}

std::optional<QUrl> websiteLink(const QString& website)
{
    // Strict mode refuses malformed text where Qt's default would try to repair it.
    const QUrl url(website, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

QUrl phoneLink(const QString& phone)
{
    // Parsed in Qt's tolerant mode, so a space in the number does not spoil the link.
    return QUrl(QStringLiteral("tel:") + phone);
}

QUrl mailLink(const QString& email)
{
    return QUrl(QStringLiteral("mailto:") + email);
}

} // namespace zt
