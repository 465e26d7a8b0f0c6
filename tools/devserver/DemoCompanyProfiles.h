#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The public profiles of the companies and their logos:
// - GET "company/public-profile" answers the profile of the caller's current company under
//   "data"; the personal account has none and gets a refusal without "data";
// - POST "company/<id>/edit" stores the fields of the body over the caller's own company's
//   profile, so the next profile shows them;
// - POST "company/upload" takes the multipart part "file" as the caller's company's new logo,
//   served under a new address ("/files/company-logos/<id>-<n>.<kind>"), or under the same one
//   while keepLogoAddress is set;
// - GET of a logo's address answers its bytes to a signed-in caller.
// Either write can be refused on demand with a status and an error envelope.
class DemoCompanyProfiles
{
    Q_DISABLE_COPY_MOVE(DemoCompanyProfiles)

public:
    using Caller = DemoCaller;
    using Identify = DemoAccess::Identify;

    // One logo upload as the double read it.
    struct Upload
    {
        QString companyId;
        // The parts' names, in the order they came.
        QStringList parts;
        // As the part's head spelled it.
        QString fileName;
        QString contentType;
        QByteArray bytes;
    };

    DemoCompanyProfiles() = default;

    // A profile with the company's id and name; the demo companies get a full one, with a logo
    // (a PNG for the first, an SVG drawing for the second).
    void addCompany(const QString& id, const QString& name);
    std::optional<QJsonObject> profile(const QString& id) const;
    void setProfile(const QString& id, const QJsonObject& profile);

    // Answers every edit, or every upload, with this status and an error envelope until called
    // again with none.
    void refuseEdits(std::optional<int> status);
    void refuseUploads(std::optional<int> status);
    // An upload keeps the logo's address: only its bytes change.
    void setKeepLogoAddress(bool keep) { m_keepLogoAddress = keep; }

    const QList<Upload>& uploads() const { return m_uploads; }
    // The bytes served at a logo's address; empty when none.
    QByteArray logoBytes(const QString& address) const;

    static QString logoPath(const QString& companyId, int number, const QString& kind);

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply publicProfile(const ReceivedRequest& request) const;
    CannedReply edit(const QString& companyId, const ReceivedRequest& request);
    CannedReply upload(const ReceivedRequest& request);
    void installEdit(const QString& companyId);
    void serveLogo(const QString& address, const QByteArray& bytes, const QByteArray& type);

    QHash<QString, QJsonObject> m_profiles;
    struct Logo
    {
        QByteArray bytes;
        QByteArray contentType;
    };
    QHash<QString, Logo> m_logos;
    QList<Upload> m_uploads;
    std::optional<int> m_editRefusal;
    std::optional<int> m_uploadRefusal;
    bool m_keepLogoAddress = false;
    DevServer* m_server = nullptr;
    QString m_prefix;
    Identify m_identify;
};

} // namespace zt::dev
