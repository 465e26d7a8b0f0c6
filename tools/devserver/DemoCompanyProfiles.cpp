/*
 * Plays the company profile service: it keeps one JSON profile per company and the logo files by
 * address, and lets signed-in callers read and change them. Edits and uploads write back into the
 * same hash that the profile call reads, so the next read shows them. Companies may be added
 * before or after install(): without a server the data is only stored, and install() then
 * registers the routes for it; with one, new routes are registered at once. Forced refusals are
 * looked up on each request.
 */
#include "devserver/DemoCompanyProfiles.h"

#include "devserver/DemoObjectPhotos.h"
#include "devserver/DevServer.h"
#include "devserver/MultipartForm.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>

namespace zt::dev {

namespace {

// A small drawing for the second company's logo.
const QByteArray kSteppeLogo =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\" viewBox=\"0 0 120 "
    "120\"><rect width=\"120\" height=\"120\" rx=\"24\" fill=\"#0F766E\"/><path d=\"M20 84 L48 "
    "40 L66 66 L80 50 L100 84 Z\" fill=\"#FDE68A\"/></svg>";

// What the demo companies tell about themselves besides id and name: the first with every kind
// of phone a profile collects (a repeat of the main one, a blank, one written with "+7 ", one
// starting with 8, a foreign one), its type code in lower case and a website without a scheme;
// and its number of employees as a bracket written with a hyphen in place of the dash; the
// second with a type outside the table and its own label, and its number of employees under
// the older key, as records made before the rename keep it.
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
                {"phones", QJsonArray{"+7 727 300 10 01", "+7 727 300 10 00", "  ", "87012223344",
                                      "+49 30 1234567"}},
                {"address", "050000, Казахстан, Алматы, пр. Абая 10"},
                {"website", "zorvel.test"},
                {"regNumber", "12345-1910-TOO"},
                {"employeeCount", "11-30"},
                {"companyType", "security_company"},
                {"country", "KZ"},
                {"serviceRegions", QJsonArray{"Алматы", "Алматинская область"}},
                {"logoUrl", DemoCompanyProfiles::logoPath(id, 1, "png")}};
    if (id == QLatin1String("c-200"))
        return {{"biniin", "200340054321"},
                {"fullName", "ТОО «Steppe Guard»"},
                {"firstName", "Марина"},
                {"lastName", "Ким"},
                {"email", "office@steppe.test"},
                {"contactPhone", 77172500000.0},
                {"address", "Астана, ул. Кенесары 4"},
                {"employeeCount", ""},
                {"employee_quantity", 25},
                {"companyType", "MONITORING_CENTER"},
                {"companyTypeLabel", "Пульт централизованного наблюдения"},
                {"country", "KZ"},
                {"serviceRegions", QJsonArray{"Астана", "Акмолинская область"}},
                {"logoUrl", DemoCompanyProfiles::logoPath(id, 1, "svg")}};
    return {};
}

// The Undefined value leaves the envelope without "data". Any status but 403 gets the validation
// text, even one forced by refuseEdits() or refuseUploads().
CannedReply refusal(int status)
{
    return CannedReply::envelope(QJsonValue::Undefined, status,
                                 status == 403 ? QStringLiteral("Access denied")
                                               : QStringLiteral("Validation failed"),
                                 status);
}

} // namespace

QString DemoCompanyProfiles::logoPath(const QString& companyId, int number, const QString& kind)
{
    // For c-100, 2 and "png" this gives /files/company-logos/c-100-2.png. The strings go in with
    // one arg() call, so a percent sign in an id is not taken for a placeholder.
    return QStringLiteral("/files/company-logos/%1-%2.%3")
        .arg(companyId, QString::number(number), kind);
}

// Replaces an existing profile of the same id, dropping earlier edits.
void DemoCompanyProfiles::addCompany(const QString& id, const QString& name)
{
    QJsonObject profile = demoDetails(id);
    profile.insert(QStringLiteral("id"), id);
    profile.insert(QStringLiteral("name"), name);
    m_profiles.insert(id, profile);
    if (id == QLatin1String("c-100"))
        serveLogo(logoPath(id, 1, "png"), DemoObjectPhotos::solidPng(96, 96, 0x1D4ED8),
                  "image/png");
    if (id == QLatin1String("c-200"))
        serveLogo(logoPath(id, 1, "svg"), kSteppeLogo, "image/svg+xml");
    if (m_server)
        installEdit(id);
}

// Looks the key up rather than using value(), so that an unknown company differs from one with an
// empty profile.
std::optional<QJsonObject> DemoCompanyProfiles::profile(const QString& id) const
{
    const auto it = m_profiles.constFind(id);
    if (it == m_profiles.constEnd())
        return std::nullopt;
    return *it;
}

// Stores the object as given; unlike addCompany() it adds no id or name.
void DemoCompanyProfiles::setProfile(const QString& id, const QJsonObject& profile)
{
    // Must be read before the insert, after which every id is known. A company already there has
    // its edit route, so only a new one needs it.
    const bool known = m_profiles.contains(id);
    m_profiles.insert(id, profile);
    if (m_server && !known)
        installEdit(id);
}

void DemoCompanyProfiles::refuseEdits(std::optional<int> status)
{
    m_editRefusal = status;
}

void DemoCompanyProfiles::refuseUploads(std::optional<int> status)
{
    m_uploadRefusal = status;
}

QByteArray DemoCompanyProfiles::logoBytes(const QString& address) const
{
    return m_logos.value(address).bytes;
}

// The server is kept by pointer and not owned; addCompany(), setProfile() and upload() go on using
// it, so it must still exist when they run.
void DemoCompanyProfiles::install(DevServer& server, const DemoAccess& access)
{
    // These three come first because installEdit() and serveLogo() below read them.
    m_server = &server;
    m_prefix = access.prefix;
    m_identify = access.identify;
    server.route("GET", access.prefix + QStringLiteral("company/public-profile"),
                 [this](const ReceivedRequest& request) { return publicProfile(request); });
    server.route("POST", access.prefix + QStringLiteral("company/upload"),
                 [this](const ReceivedRequest& request) { return upload(request); });
    // Catches up on the companies and logos stored while there was no server.
    for (auto it = m_profiles.cbegin(); it != m_profiles.cend(); ++it)
        installEdit(it.key());
    for (auto it = m_logos.cbegin(); it != m_logos.cend(); ++it)
        serveLogo(it.key(), it->bytes, it->contentType);
}

// Needs m_server set, which its callers check. The id is captured by value and is part of the
// path, so each company has its own route.
void DemoCompanyProfiles::installEdit(const QString& companyId)
{
    m_server->route(
        "POST", m_prefix + QStringLiteral("company/") + companyId + QStringLiteral("/edit"),
        [this, companyId](const ReceivedRequest& request) { return edit(companyId, request); });
}

// Stores the logo in any case and registers its route only with a server. The address stands
// without the API prefix, just as "logoUrl" gives it.
void DemoCompanyProfiles::serveLogo(const QString& address, const QByteArray& bytes,
                                    const QByteArray& type)
{
    m_logos.insert(address, Logo{bytes, type});
    if (!m_server)
        return;
    m_server->route("GET", address, [this, address](const ReceivedRequest& request) {
        if (const std::optional<CannedReply> refused = m_identify(request).refusal)
            return *refused;
        // Looked up on each request, not captured, so an upload that keeps the address changes the
        // bytes and type served there.
        const Logo& logo = m_logos[address];
        CannedReply reply;
        reply.status = 200;
        reply.body = logo.bytes;
        return reply.withHeader("Content-Type", logo.contentType);
    });
}

CannedReply DemoCompanyProfiles::publicProfile(const ReceivedRequest& request) const
{
    const Caller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const std::optional<QJsonObject> found = profile(caller.companyId);
    // The empty id is the personal account, answered like a company without a profile.
    if (caller.companyId.isEmpty() || !found)
        return CannedReply::envelope(QJsonValue::Undefined, 404,
                                     QStringLiteral("Компания не найдена"), 404);
    return CannedReply::envelope(*found);
}

CannedReply DemoCompanyProfiles::edit(const QString& companyId, const ReceivedRequest& request)
{
    const Caller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    // A company's profile is its owner's to change.
    if (caller.companyId != companyId || caller.role != QLatin1String("OWNER"))
        return refusal(403);
    if (m_editRefusal)
        return refusal(*m_editRefusal);
    const QJsonValue body = request.json();
    if (!body.isObject())
        return refusal(400);
    QJsonObject stored = m_profiles.value(companyId);
    const QJsonObject fields = body.toObject();
    // A shallow merge: keys missing from the body stay, a null is stored as null, and a list such
    // as "phones" is replaced whole, not joined.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        stored.insert(it.key(), it.value());
    m_profiles.insert(companyId, stored);
    return CannedReply::envelope(stored);
}

CannedReply DemoCompanyProfiles::upload(const ReceivedRequest& request)
{
    const Caller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (caller.companyId.isEmpty() || !m_profiles.contains(caller.companyId))
        return refusal(403);
    // A forced refusal comes before the form is read, so such an upload is not recorded in
    // uploads().
    if (m_uploadRefusal)
        return refusal(*m_uploadRefusal);
    const std::optional<QList<MultipartPart>> parts = readMultipartForm(request);
    if (!parts)
        return refusal(400);
    Upload upload;
    upload.companyId = caller.companyId;
    // Points into parts, which lives to the end of the method. If several parts are named "file",
    // the last one counts.
    const MultipartPart* file = nullptr;
    for (const MultipartPart& part : *parts) {
        upload.parts.append(part.name);
        if (part.isFile && part.name == QLatin1String("file"))
            file = &part;
    }
    // As the service does, an empty file is no logo.
    if (!file || file->bytes.isEmpty())
        return refusal(400);
    upload.fileName = file->fileName;
    upload.contentType = file->contentType;
    upload.bytes = file->bytes;
    m_uploads.append(upload);

    QJsonObject profile = m_profiles.value(caller.companyId);
    QString address = profile.value(QStringLiteral("logoUrl")).toString();
    // A profile without a logo gets a new address even when addresses are to be kept, as there is
    // none to keep.
    if (!m_keepLogoAddress || address.isEmpty()) {
        const QString kind = QFileInfo(file->fileName).suffix().toLower();
        // The upload is already in the list, so the first one gets number 2 and leaves 1 to the
        // demo logo. The count runs over all companies: if c-100 uploads first and c-200 next, the
        // latter gets 3. The kind is the lower-cased suffix, "png" for "Logo.PNG" and also for a
        // name without one.
        address = logoPath(caller.companyId, int(m_uploads.size()) + 1,
                           kind.isEmpty() ? QStringLiteral("png") : kind);
    }
    // An earlier address is not removed, so the old logo can still be fetched there.
    serveLogo(address, file->bytes, file->contentType.toLatin1());
    profile.insert(QStringLiteral("logoUrl"), address);
    m_profiles.insert(caller.companyId, profile);
    return CannedReply::envelope(QJsonObject{{"logoUrl", address}});
}

} // namespace zt::dev
