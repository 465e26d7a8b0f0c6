#include "devserver/DemoCompanyProfiles.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>

namespace zt::dev {

namespace {

// What the demo companies tell about themselves besides id and name. The second keeps its
// number of employees under the older key, as records made before the rename do.
QJsonObject demoDetails(const QString& id)
{
    if (id == QLatin1String("c-100"))
        return {{"biniin", "190240012345"},
                {"fullName", "ТОО «Zorvel Security»"},
                {"firstName", "Ерлан"},
                {"lastName", "Жумабаев"},
                {"surName", "Маратович"},
                {"email", "office@zorvel.test"},
                {"clientEmail", "clients@zorvel.test"},
                {"techEmail", "support@zorvel.test"},
                {"contactPhone", "+7 727 300 10 00"},
                {"phones", QJsonArray{"+7 727 300 10 01", "+7 701 300 10 02"}},
                {"address", "Алматы, пр. Абая 10"},
                {"website", "zorvel.test"},
                {"regNumber", "12345-1910-TOO"},
                {"employeeCount", "31—100"},
                {"companyType", "SECURITY_AGENCY"},
                {"companyTypeLabel", "Охранное агентство"},
                {"country", "KZ"},
                {"serviceRegions", QJsonArray{"Алматы", "Алматинская область"}},
                {"logoUrl", ""}};
    if (id == QLatin1String("c-200"))
        return {{"biniin", "200340054321"},
                {"fullName", "ТОО «Steppe Guard»"},
                {"firstName", "Марина"},
                {"lastName", "Ким"},
                {"email", "office@steppe.test"},
                {"contactPhone", 77172500000.0},
                {"address", "Астана, ул. Кенесары 4"},
                {"employee_quantity", 25},
                {"companyType", "MONITORING_CENTER"},
                {"country", "KZ"},
                {"serviceRegions", QJsonArray{"Астана"}}};
    return {};
}

} // namespace

void DemoCompanyProfiles::addCompany(const QString& id, const QString& name,
                                     const QJsonObject& details)
{
    QJsonObject profile = demoDetails(id);
    for (auto it = details.constBegin(); it != details.constEnd(); ++it)
        profile.insert(it.key(), it.value());
    profile.insert(QStringLiteral("id"), id);
    profile.insert(QStringLiteral("name"), name);
    m_profiles.insert(id, profile);
}

std::optional<QJsonObject> DemoCompanyProfiles::profile(const QString& id) const
{
    const auto it = m_profiles.constFind(id);
    if (it == m_profiles.constEnd())
        return std::nullopt;
    return *it;
}

void DemoCompanyProfiles::install(DevServer& server, const DemoAccess& access)
{
    m_identify = access.identify;
    server.route("GET", access.prefix + QStringLiteral("company/public-profile"),
                 [this](const ReceivedRequest& request) { return publicProfile(request); });
}

CannedReply DemoCompanyProfiles::publicProfile(const ReceivedRequest& request) const
{
    const Caller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const std::optional<QJsonObject> found = profile(caller.companyId);
    if (caller.companyId.isEmpty() || !found)
        return CannedReply::envelope(QJsonValue::Undefined, 404,
                                     QStringLiteral("Компания не найдена"), 404);
    return CannedReply::envelope(*found);
}

} // namespace zt::dev
