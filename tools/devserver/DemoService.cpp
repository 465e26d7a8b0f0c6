/*
 * Keeps accounts, companies and sessions in memory and answers the sign-in, token, profile,
 * company and privilege calls of a development server. Sign-in, the second factor and registration
 * open a session and hand it to issueTokens(), which indexes an access and a refresh token by
 * session id. Handlers that need a signed-in caller start with authenticate(), which goes from
 * token to session id; the session then gives the login and the login gives the account. install()
 * lends the same check to the demo areas and links the areas that share data. Accounts must be
 * added before saved sessions are restored, because sessions of unknown logins are dropped.
 */
#include "devserver/DemoService.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <utility>

namespace zt::dev {

namespace {

// Long enough never to run out during a demo; the service's own value is not known here.
constexpr auto kRefreshLifetime = std::chrono::hours(24 * 30);

// Shared by the demo installer, the privilege table and registerEngineer(), so that a newly
// registered engineer gets the same privileges as the demo one.
const QString kEngineerRole = QStringLiteral("INSTALLATION_ENGINEER");

// JWT parts use the URL alphabet without padding: a 32-byte signature becomes 43 characters, where
// plain Base64 would give 44 with a closing "=".
QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Four 32-bit words are 16 random bytes, written as 32 hex digits. The result serves both as the
// second factor's ticket and as the "jti" claim.
QString randomToken()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

// The HTTP status and the envelope's code are independent: failure(200, 3, ...) is a refusal that
// still arrives as HTTP 200. Mind the order too, since envelope() takes the status last and this
// helper takes it first.
CannedReply failure(int status, int code, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, code, message, status);
}

// The body is the same for each reason, so a client can tell a blocked account or a revoked
// session from a plain expiry only by the X-Auth-Error header, which is left off when there is no
// reason.
CannedReply unauthorized(const QByteArray& reason = {})
{
    CannedReply reply = failure(401, 401, QStringLiteral("Unauthorized"));
    return reason.isEmpty() ? reply : reply.withHeader("X-Auth-Error", reason);
}

CannedReply invalidRefreshToken()
{
    return failure(401, 401, QStringLiteral("Invalid refresh token"));
}

CannedReply badRequest()
{
    return failure(400, 400, QStringLiteral("Bad request"));
}

// Sign-in, the second factor and a company switch carry the pair beside "code", not in "data".
CannedReply topLevelTokens(const QJsonObject& tokens)
{
    QJsonObject body = tokens;
    body.insert(QStringLiteral("code"), 0);
    return CannedReply::json(200, body);
}

// The test depends on the template parameter, so an area without addDemoData() compiles to an
// empty call. That lets withDemoData() run over the whole tuple without knowing which areas have
// data of their own.
template <class Area> void addDemoDataTo(Area& area)
{
    if constexpr (requires { area.addDemoData(); })
        area.addDemoData();
}

} // namespace

// The clock starts as the system's UTC time and can be replaced with setClock(); both issuing and
// checking tokens ask it for the time.
DemoService::DemoService(QByteArray signingKey, QString prefix)
    : m_signingKey(std::move(signingKey)), m_prefix(std::move(prefix)),
      m_clock(&QDateTime::currentDateTimeUtc)
{
}

// The accounts below refer to these ids in their company lists. An id missing here would be
// skipped by myCompanies() and refused by switchCompany().
QList<DemoService::Company> DemoService::demoCompanies()
{
    return {{QStringLiteral("c-100"), QStringLiteral("Zorvel Security")},
            {QStringLiteral("c-200"), QStringLiteral("Steppe Guard")}};
}

// The accounts are filled by position: login, password, user id, first and last name, IIN, phone,
// role, companies, second-factor code, disabled flag and, where given, the personal-account flag.
// Reordering the fields of Account would shift these values, often without a compile error because
// so many are strings.
QList<DemoService::Account> DemoService::demoAccounts()
{
    // The simplest case: one company and no second factor, so a single sign-in call returns tokens
    // for c-100.
    Account operatorAccount{QStringLiteral("operator@zorvel.test"),
                            QStringLiteral("operator"),
                            QStringLiteral("u-1001"),
                            QStringLiteral("Айгерим"),
                            QStringLiteral("Садыкова"),
                            QStringLiteral("950101400123"),
                            QStringLiteral("+77010000001"),
                            QStringLiteral("OPERATOR"),
                            {QStringLiteral("c-100")},
                            {},
                            false};
    // Covers the two-step sign-in and the longest company list: myCompanies() returns c-100, c-200
    // and then the personal entry. After the second factor the session starts in c-100, the first
    // id.
    Account owner{QStringLiteral("owner@zorvel.test"),
                  QStringLiteral("owner"),
                  QStringLiteral("u-1002"),
                  QStringLiteral("Ерлан"),
                  QStringLiteral("Жумабаев"),
                  QStringLiteral("800202300456"),
                  QStringLiteral("+77010000002"),
                  QStringLiteral("OWNER"),
                  {QStringLiteral("c-100"), QStringLiteral("c-200")},
                  QStringLiteral("123456"),
                  false,
                  true};
    // Differs from the operator in what the role may do: the table in demoRolePrivileges() also
    // gives it the event log export.
    Account head{QStringLiteral("head@zorvel.test"),
                 QStringLiteral("head"),
                 QStringLiteral("u-1003"),
                 QStringLiteral("Марина"),
                 QStringLiteral("Ким"),
                 QStringLiteral("880303400789"),
                 QStringLiteral("+77010000003"),
                 QStringLiteral("HEAD_OF_OPERATORS"),
                 {QStringLiteral("c-100")},
                 {},
                 false};
    // Installer-only: the objects area without monitoring, so three filters and neither the
    // export nor the QR code button.
    Account installer{QStringLiteral("installer@zorvel.test"),
                      QStringLiteral("installer"),
                      QStringLiteral("u-1004"),
                      QStringLiteral("Нұрлан"),
                      QStringLiteral("Әбенов"),
                      QStringLiteral("900404300111"),
                      QStringLiteral("+77010000004"),
                      kEngineerRole,
                      {QStringLiteral("c-100")},
                      {},
                      false};
    // A head of the monitoring station with every right of the station but "EXPORT_OBJECT_DATA":
    // the objects page shows the export button greyed with the denial as its tooltip.
    Account senior{QStringLiteral("senior@zorvel.test"),
                   QStringLiteral("senior"),
                   QStringLiteral("u-1005"),
                   QStringLiteral("Гүлжан"),
                   QStringLiteral("Өмірзақова"),
                   QStringLiteral("870505400222"),
                   QStringLiteral("+77010000005"),
                   QStringLiteral("HEAD_OF_PCN"),
                   {QStringLiteral("c-100")},
                   {},
                   false};
    // The dispatcher's workstation, the map, opens to an owner: one without the second factor,
    // so that the map is a sign-in away, and with both companies, so that a switch shows the
    // other company's crews.
    Account dispatcher{QStringLiteral("dispatcher@zorvel.test"),
                       QStringLiteral("dispatcher"),
                       QStringLiteral("u-1006"),
                       QStringLiteral("Данияр"),
                       QStringLiteral("Исмаилов"),
                       QStringLiteral("910606300333"),
                       QStringLiteral("+77010000006"),
                       QStringLiteral("OWNER"),
                       {QStringLiteral("c-100"), QStringLiteral("c-200")},
                       {},
                       false};
    // A crew of the response team «Беркут-1»: its own user id is the team's, so the map knows
    // it; the response-team role opens only the map.
    Account crew{QStringLiteral("gbr@zorvel.test"),
                 QStringLiteral("gbr"),
                 QStringLiteral("u-3001"),
                 QStringLiteral("Арман"),
                 QStringLiteral("Беркутов"),
                 QStringLiteral("930707300444"),
                 QStringLiteral("+77010000007"),
                 QStringLiteral("GBR"),
                 {QStringLiteral("c-100")},
                 {},
                 false};
    // An operator who only watches: every command tile of the object card stays disabled.
    Account readonly{QStringLiteral("readonly@zorvel.test"),
                     QStringLiteral("readonly"),
                     QStringLiteral("u-1008"),
                     QStringLiteral("Әсел"),
                     QStringLiteral("Қасымова"),
                     QStringLiteral("920808400555"),
                     QStringLiteral("+77010000008"),
                     QStringLiteral("READONLY_OPERATOR"),
                     {QStringLiteral("c-100")},
                     {},
                     false};
    // An engineer of the monitoring station who may disarm but not arm: the arm tile greyed.
    Account noArm{QStringLiteral("noarm@zorvel.test"),
                  QStringLiteral("noarm"),
                  QStringLiteral("u-1009"),
                  QStringLiteral("Бекзат"),
                  QStringLiteral("Оспанов"),
                  QStringLiteral("940909300666"),
                  QStringLiteral("+77010000009"),
                  QStringLiteral("CMS_ENGINEER"),
                  {QStringLiteral("c-100")},
                  {},
                  false};
    // An end user without a company: the objects section shows the facilities it owns or was
    // invited to.
    Account personal{QStringLiteral("personal@zorvel.test"),
                     QStringLiteral("personal"),
                     QStringLiteral("u-1010"),
                     QStringLiteral("Алия"),
                     QStringLiteral("Жумабаева"),
                     QStringLiteral("950101400777"),
                     QStringLiteral("+77010000010"),
                     QStringLiteral("PERSONAL_USER"),
                     {},
                     {},
                     false};
    // A newcomer with a first name only and no company yet: creates one from the account menu
    // and keeps the personal space beside it.
    Account newcomer{QStringLiteral("newcomer@zorvel.test"),
                     QStringLiteral("newcomer"),
                     QStringLiteral("u-1011"),
                     QStringLiteral("Тимур"),
                     QString(),
                     QString(),
                     QStringLiteral("+77010000011"),
                     QStringLiteral("PERSONAL_USER"),
                     {},
                     {},
                     false,
                     true};
    return {operatorAccount, owner, head,     installer, senior, dispatcher, crew,
            readonly,        noArm, personal, newcomer};
}

// The keys must match the role strings of the accounts exactly. Roles without a row here, such as
// GBR, READONLY_OPERATOR and PERSONAL_USER, end up with an empty list in privilegesOf().
QHash<QString, QStringList> DemoService::demoRolePrivileges()
{
    const QString arm = QStringLiteral("ARM_OBJECT");
    const QString disarm = QStringLiteral("DISARM_OBJECT");
    const QString exportJournal = QStringLiteral("EXPORT_EVENT_LOG_RECORDS");
    const QString exportObjects = QStringLiteral("EXPORT_OBJECT_DATA");
    return {{QStringLiteral("OWNER"), {arm, disarm, exportJournal, exportObjects}},
            {QStringLiteral("HEAD_OF_OPERATORS"), {arm, disarm, exportJournal}},
            {QStringLiteral("OPERATOR"), {arm, disarm}},
            {QStringLiteral("HEAD_OF_PCN"), {arm, disarm, exportJournal}},
            {kEngineerRole, {exportObjects}},
            {QStringLiteral("CMS_ENGINEER"), {disarm}}};
}

// Adds to whatever the service already holds; an entry with the same company id, login or role is
// replaced. Returns the service itself so that the call can be chained.
DemoService& DemoService::withDemoData()
{
    for (const Company& company : demoCompanies())
        addCompany(company);
    for (const Account& account : demoAccounts())
        addAccount(account);
    const QHash<QString, QStringList> privileges = demoRolePrivileges();
    for (auto it = privileges.cbegin(); it != privileges.cend(); ++it)
        setRolePrivileges(it.key(), it.value());
    // The comma fold visits the areas in the order of m_areas. The team locations are a separate
    // member, so they need the call of their own that follows.
    std::apply([](auto&... areas) { (addDemoDataTo(areas), ...); }, m_areas);
    m_teamLocations.addDemoData();
    return *this;
}

// A company lives in two places: m_companies serves switching and listing, while the profile area
// receives the details. Adding one only to the map would leave the profile area without it.
void DemoService::addCompany(const Company& company, const QJsonObject& details)
{
    m_companies.insert(company.id, company);
    companyProfiles().addCompany(company.id, company.name, details);
}

// Affects only updates that are well formed: updateProfile() checks the body first, so a malformed
// one still gets 400 and not 500.
void DemoService::refuseProfileUpdates(bool refuse)
{
    m_refuseProfileUpdates = refuse;
}

// Taken by value so that a missing user id can be filled in before storing. The caller's copy does
// not receive that id and has to look the account up again. The login is the key, so a second
// account with the same login replaces the first.
void DemoService::addAccount(Account account)
{
    if (account.userId.isEmpty())
        account.userId = QStringLiteral("u-") + QString::number(++m_lastUserNumber);
    m_accounts.insert(account.login, account);
}

// Replaces the whole list of the role. Privilege checks see the change on the next request, but
// the "privileges" claim inside tokens already issued stays as it was.
void DemoService::setRolePrivileges(const QString& role, const QStringList& privileges)
{
    m_rolePrivileges.insert(role, privileges);
}

// Returns a copy, so changing it does not change the stored account; an unknown login gives
// nullopt.
std::optional<DemoService::Account> DemoService::account(const QString& login) const
{
    const auto it = m_accounts.constFind(login);
    if (it == m_accounts.constEnd())
        return std::nullopt;
    return *it;
}

// Gives a null string until setLanguage() has stored a choice for that login.
QString DemoService::language(const QString& login) const
{
    return m_languages.value(login);
}

// Applies to tokens issued from now on. Each grant stores its own expiry, so earlier tokens keep
// theirs.
void DemoService::setAccessLifetime(std::chrono::milliseconds lifetime)
{
    m_accessLifetime = lifetime;
}

// Must hold a callable, since m_clock() is called without a check. Moving the returned time
// forward expires access tokens without waiting.
void DemoService::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

// Sessions and tokens are left as they are; the block is looked up by login on each check. Hence
// unblockAccount() makes the old tokens work again if they have not expired, been revoked or been
// logged out.
void DemoService::blockAccount(const QString& login)
{
    m_blocked.insert(login);
}

void DemoService::unblockAccount(const QString& login)
{
    m_blocked.remove(login);
}

// Sessions are marked and not erased, because authenticateToken() needs the entry to answer
// SESSION_REVOKED instead of a plain 401. Dropping the refresh token from the index keeps the
// client from renewing the session. Logged-out sessions are passed over and keep their plain 401.
void DemoService::revokeSessions(const QString& login)
{
    for (Session& session : m_sessions) {
        if (session.login != login || session.revoked || session.loggedOut)
            continue;
        session.revoked = true;
        m_refreshTokens.remove(session.refreshToken);
    }
    // Reported once after the loop, so the listener sees all sessions of the login already
    // revoked; it is called even when none matched.
    sessionsChanged();
}

// Makes the JSON that restoreSessionRecord() reads back. Revoked sessions stay in, so that their
// tokens are still refused with that reason after a restore; logged-out ones are left out.
// Accounts, blocks and pending second factors are not part of the record.
QJsonObject DemoService::sessionRecord() const
{
    QJsonArray sessions;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it->loggedOut)
            continue;
        sessions.append(QJsonObject{{QStringLiteral("id"), it.key()},
                                    {QStringLiteral("login"), it->login},
                                    {QStringLiteral("companyId"), it->companyId},
                                    {QStringLiteral("refreshToken"), it->refreshToken},
                                    {QStringLiteral("revoked"), it->revoked}});
    }
    QJsonArray grants;
    const QDateTime now = m_clock();
    for (auto it = m_accessTokens.cbegin(); it != m_accessTokens.cend(); ++it) {
        // Uses the same limit as authenticateToken(): a token that expires exactly now already
        // counts as expired and is not saved.
        if (it->expiresAt <= now || m_sessions.value(it->sessionId).loggedOut)
            continue;
        grants.append(QJsonObject{
            {QStringLiteral("token"), it.key()},
            {QStringLiteral("sessionId"), it->sessionId},
            {QStringLiteral("expiresAt"), it->expiresAt.toUTC().toString(Qt::ISODateWithMs)}});
    }
    return {{QStringLiteral("lastSessionId"), m_lastSessionId},
            {QStringLiteral("sessions"), sessions},
            {QStringLiteral("accessTokens"), grants}};
}

// Everything is parsed into local maps first and assigned only at the end, so a false return
// leaves the present sessions untouched. Malformed entries reject the whole record, while entries
// of accounts that no longer exist are merely dropped.
bool DemoService::restoreSessionRecord(const QJsonObject& record)
{
    const QJsonValue sessionList = record.value(QStringLiteral("sessions"));
    const QJsonValue grantList = record.value(QStringLiteral("accessTokens"));
    if (!sessionList.isArray() || !grantList.isArray())
        return false;
    // A missing number reads as 0 and is raised to the highest id found below. With 2 recorded and
    // a session 5 in the list it becomes 5, so the next session opened is 6 and does not overwrite
    // one.
    int lastId = record.value(QStringLiteral("lastSessionId")).toInt();
    QHash<int, Session> sessions;
    for (const QJsonValue& entry : sessionList.toArray()) {
        if (!entry.isObject())
            return false;
        const int id = entry[QStringLiteral("id")].toInt();
        const QString login = entry[QStringLiteral("login")].toString();
        // Id 0 has to stay unused: a lookup of an unknown refresh token yields 0, and refresh()
        // takes that to mean "not found".
        if (id <= 0 || login.isEmpty())
            return false;
        // Counted before the account check, so even the id of a dropped session is not given out
        // again.
        lastId = std::max(lastId, id);
        if (!m_accounts.contains(login))
            continue;
        // The last flag is loggedOut; it can be false without reading it, because sessionRecord()
        // writes no logged-out session.
        sessions.insert(id, Session{login, entry[QStringLiteral("companyId")].toString(),
                                    entry[QStringLiteral("refreshToken")].toString(),
                                    entry[QStringLiteral("revoked")].toBool(), false});
    }
    QHash<QString, AccessGrant> grants;
    for (const QJsonValue& entry : grantList.toArray()) {
        if (!entry.isObject())
            return false;
        const QString token = entry[QStringLiteral("token")].toString();
        // The format must stay the one sessionRecord() writes, milliseconds included; a time that
        // does not parse rejects the record.
        const QDateTime expiresAt =
            QDateTime::fromString(entry[u"expiresAt"].toString(), Qt::ISODateWithMs);
        if (token.isEmpty() || !expiresAt.isValid())
            return false;
        const int sessionId = entry[QStringLiteral("sessionId")].toInt();
        // A token whose session was dropped above goes with it. Keeping it would leave a grant
        // pointing at no session.
        if (sessions.contains(sessionId))
            grants.insert(token, AccessGrant{sessionId, expiresAt});
    }
    m_sessions = sessions;
    m_accessTokens = grants;
    // The refresh index is not saved but rebuilt from the sessions. Revoked ones are left out, as
    // revokeSessions() does, so they cannot be renewed after a restore. No change is reported,
    // since the state has just come from a record.
    m_refreshTokens.clear();
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (!it->revoked && !it->refreshToken.isEmpty())
            m_refreshTokens.insert(it->refreshToken, it.key());
    }
    m_lastSessionId = lastId;
    return true;
}

// Holds one listener, so a new one replaces the last, and an empty function turns reporting off.
void DemoService::setSessionRecordChanged(std::function<void()> changed)
{
    m_sessionRecordChanged = std::move(changed);
}

// Reached from issueTokens(), logout() and revokeSessions(). A new session or a company switch is
// reported through the token pair issued for it.
void DemoService::sessionsChanged() const
{
    if (m_sessionRecordChanged)
        m_sessionRecordChanged();
}

// The handlers capture this service by pointer, and the photo source also captures the server by
// reference, so both must outlive the requests they serve.
void DemoService::install(DevServer& server)
{
    // Turns a member function pointer into a route handler bound to this service, so that each
    // route below names only its method.
    const auto call = [this](CannedReply (DemoService::*method)(const ReceivedRequest&)) {
        return [this, method](const ReceivedRequest& request) { return (this->*method)(request); };
    };
    const QString account = m_prefix + QStringLiteral("account-management/");
    server.route("POST", account + QStringLiteral("login-employee"), call(&DemoService::signIn));
    server.route("POST", account + QStringLiteral("login/2fa"), call(&DemoService::secondFactor));
    server.route("POST", account + QStringLiteral("refresh"), call(&DemoService::refresh));
    server.route("POST", account + QStringLiteral("engineer-register"),
                 call(&DemoService::registerEngineer));
    server.route("POST", account + QStringLiteral("switch-company"),
                 call(&DemoService::switchCompany));
    server.route("POST", account + QStringLiteral("logout"), call(&DemoService::logout));
    server.route("GET", m_prefix + QStringLiteral("company/user/companies/my"),
                 call(&DemoService::myCompanies));
    server.route("GET", m_prefix + QStringLiteral("web/user/get"), call(&DemoService::profile));
    server.route("PUT", m_prefix + QStringLiteral("web/user/language"),
                 call(&DemoService::setLanguage));
    server.route("PUT", m_prefix + QStringLiteral("web/user/update"),
                 call(&DemoService::updateProfile));
    server.route("GET", m_prefix + QStringLiteral("privileges/me"), call(&DemoService::privileges));
    server.route("POST", m_prefix + QStringLiteral("company/self-create"),
                 call(&DemoService::selfCreateCompany));
    const DemoAccess access{m_prefix,
                            [this](const ReceivedRequest& request) {
                                // Worked out anew for each request, so a company switch or a new
                                // role counts from the next call. A refused caller has session id
                                // 0, which finds no session and gives default values; an area must
                                // look at the refusal before using the other fields.
                                const Caller caller = authenticate(request);
                                const Session session = m_sessions.value(caller.sessionId);
                                const Account account = m_accounts.value(session.login);
                                return DemoCaller{session.companyId, account.role, caller.refusal,
                                                  privilegesOf(account), account.userId};
                            },
                            m_alerts};
    // Each area registers its own routes with the same caller check. The calls after this one
    // connect areas that need each other's data.
    std::apply([&](auto&... areas) { (areas.install(server, access), ...); }, m_areas);
    // A hub's photos travel in its row of the objects list.
    area<DemoObjects>().setHubPhotos(
        [this, &server](const QString& hubId) -> std::optional<QJsonArray> {
            // The photo area is asked by path: hub id 7 becomes "hub/7/photos". No list there is
            // passed on as nullopt, which is distinct from an empty array.
            const std::optional<QJsonArray> photos = area<DemoObjectPhotos>().listAt(
                QStringLiteral("hub/") + hubId + QStringLiteral("/photos"));
            if (!photos)
                return std::nullopt;
            // The port is read when a row is built and not when install() runs, so the photo
            // entries follow the port the server has at that moment.
            return DemoObjectPhotos::withServedPort(*photos, server.port()).toArray();
        });
    // A restore from the bin lists its object again.
    area<DemoObjectTrash>().setObjects(area<DemoObjects>());
    // Carries the outcome of a device command into the objects' data, so that a later read of the
    // object shows the new status.
    area<DemoDeviceCommands>().setStatusSink(
        [this](const QString& deviceId, std::optional<int> partition, const QString& status) {
            area<DemoObjects>().setDeviceStatus(deviceId, partition, status);
        });
    // The object card's hub events come through the journal's own call.
    area<DemoJournal>().setHubEvents(area<DemoObjectEvents>());
    // The warehouse hub's log tab pages through rows of its own.
    area<DemoDeviceLogs>().lendHubRows(area<DemoObjectEvents>());
    // An object's log is the part of the journal that carries its number.
    area<DemoObjectLogExport>().setJournal(area<DemoJournal>());
    // A team assigned to an object is one of the caller's company roster.
    area<DemoObjectTeams>().setRoster(area<DemoResponseTeams>());
    // The token arrives in the query here and not in the Authorization header, so the check goes
    // straight to authenticateToken(). The answer is only yes or no; the reason for a refusal is
    // not passed on.
    m_alerts.setAdmission([this](const ReceivedRequest& request) {
        const QString token =
            request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        const Caller caller = authenticateToken(token);
        if (caller.refusal)
            return false;
        // A token opens the stream of its own session's company only, or it would hear the
        // alarms of a company its user does not work for.
        return request.query.queryItemValue(QStringLiteral("companyId"), QUrl::FullyDecoded) ==
               m_sessions.value(caller.sessionId).companyId;
    });
    m_alerts.install(server);
    // Its address names no company: the stream is that of the token's own session.
    dispatcher().setTeamLocations(m_teamLocations);
    m_teamLocations.install(server, [this](const QString& token) -> std::optional<QString> {
        const Caller caller = authenticateToken(token);
        const QString companyId = m_sessions.value(caller.sessionId).companyId;
        // The personal account has no crews to follow.
        if (caller.refusal || companyId.isEmpty())
            return std::nullopt;
        return companyId;
    });
}

// The password is checked before the block and the disabled flag, so those states show only to
// someone who knows the password. An account with a second-factor code gets a ticket instead of
// tokens, and no session exists until secondFactor() accepts the code.
CannedReply DemoService::signIn(const ReceivedRequest& request)
{
    const QJsonValue json = request.json();
    if (!json.isObject())
        return badRequest();
    const QString login = json[QStringLiteral("username")].toString();
    const auto account = m_accounts.constFind(login);
    // An unknown login and a wrong password share one answer, so the reply does not tell which of
    // them was wrong.
    if (account == m_accounts.constEnd() ||
        account->password != json[QStringLiteral("password")].toString())
        return failure(401, 1, QStringLiteral("Неверный логин или пароль"));
    if (m_blocked.contains(login))
        return unauthorized("ACCOUNT_BLOCKED");
    // Refused by code 3 under HTTP 200, unlike a block, which is a 401; a client has to read the
    // code and not just the status.
    if (account->disabled)
        return failure(200, 3, QStringLiteral("Учётная запись отключена"));
    if (!account->secondFactorCode.isEmpty()) {
        const QString mfaToken = randomToken();
        // Remembers only which login passed the password step. The company is chosen later, when
        // the session is opened.
        m_pendingSecondFactor.insert(mfaToken, login);
        return CannedReply::json(200, QJsonObject{{QStringLiteral("mfaRequired"), true},
                                                  {QStringLiteral("mfaToken"), mfaToken}});
    }
    // The session starts in the account's first company. value(0) of an empty list gives an empty
    // id, which means the personal space, so an account without companies signs in as well.
    return topLevelTokens(issueTokens(openSession(login, account->companyIds.value(0))));
}

// Completes a sign-in begun by signIn(), using the ticket to find the login. The block is tested
// again because the account may have been blocked between the two steps.
CannedReply DemoService::secondFactor(const ReceivedRequest& request)
{
    const QJsonValue json = request.json();
    if (!json.isObject())
        return badRequest();
    const QString mfaToken = json[QStringLiteral("mfaToken")].toString();
    const QString login = m_pendingSecondFactor.value(mfaToken);
    const auto account = m_accounts.constFind(login);
    if (login.isEmpty() || account == m_accounts.constEnd())
        return unauthorized();
    // The ticket is kept after a wrong code, so the user can type it again without repeating the
    // password.
    if (json[QStringLiteral("code")].toString() != account->secondFactorCode)
        return failure(400, 2, QStringLiteral("Неверный код"));
    if (m_blocked.contains(login))
        return unauthorized("ACCOUNT_BLOCKED");
    // Removed once the code is accepted, so one ticket opens one session.
    m_pendingSecondFactor.remove(mfaToken);
    return topLevelTokens(issueTokens(openSession(login, account->companyIds.value(0))));
}

// The JSON field itself must carry the "Bearer " prefix. Success replaces the refresh token within
// the same session, so the company is kept and a second use of the old token is answered as
// invalid.
CannedReply DemoService::refresh(const ReceivedRequest& request)
{
    static const QString scheme = QStringLiteral("Bearer ");
    const QString value = request.json()[QStringLiteral("refreshToken")].toString();
    if (!value.startsWith(scheme))
        return invalidRefreshToken();
    // value() returns 0 for a token not in the index, and no session has that id. Tokens already
    // replaced, revoked or logged out all end here.
    const int sessionId = m_refreshTokens.value(value.mid(scheme.size()));
    if (sessionId == 0)
        return invalidRefreshToken();
    // Only the header sets a block apart from an invalid token. The refresh token is not removed,
    // so it works again after unblockAccount().
    if (m_blocked.contains(m_sessions.value(sessionId).login))
        return invalidRefreshToken().withHeader("X-Auth-Error", "ACCOUNT_BLOCKED");
    // This pair goes inside "data", whereas sign-in and the company switch put theirs at the top
    // level.
    return CannedReply::envelope(issueTokens(sessionId));
}

// Creates an engineer without a company and signs them in at once, answering 201 with the pair in
// "data". Fields are trimmed except the password, where spaces may be meant.
CannedReply DemoService::registerEngineer(const ReceivedRequest& request)
{
    const QJsonValue json = request.json();
    const auto field = [&json](const char* name) {
        return json[QLatin1String(name)].toString().trimmed();
    };
    Account account;
    account.login = field("email");
    account.password = json[QStringLiteral("password")].toString();
    account.firstName = field("firstName");
    account.lastName = field("lastName");
    account.iin = field("iin");
    account.phoneNumber = field("phoneNumber");
    account.role = kEngineerRole;
    // The fields are read before the body is known to be an object; that works because indexing
    // any other JSON value gives Undefined, which turns into an empty string. Only the login and
    // the password are required.
    if (!json.isObject() || account.login.isEmpty() || account.password.isEmpty())
        return badRequest();
    // The e-mail is the login; a phone or an IIN names one person too.
    const bool taken = std::any_of(m_accounts.cbegin(), m_accounts.cend(), [&](const Account& a) {
        // The login is compared without regard to case, though the account map is keyed by the
        // exact text. Empty phones and IINs are not compared, or the second person to leave one
        // out would count as a duplicate.
        return a.login.compare(account.login, Qt::CaseInsensitive) == 0 ||
               (!account.phoneNumber.isEmpty() && a.phoneNumber == account.phoneNumber) ||
               (!account.iin.isEmpty() && a.iin == account.iin);
    });
    if (taken)
        return failure(409, 409, QStringLiteral("Пользователь уже существует"));
    addAccount(account);
    // The account added just above got its user id in the stored copy, not in the local one;
    // issueTokens() finds it again by login. The empty company id opens the personal space.
    return CannedReply::envelope(issueTokens(openSession(account.login, {})), 0, {}, 201);
}

// Keeps the session and changes its company, then issues a new pair. The company is read from the
// session on each request, so access tokens issued before the switch act for the new company too,
// although their claims name the old one.
CannedReply DemoService::switchCompany(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const QJsonValue json = request.json();
    if (!json.isObject())
        return badRequest();
    Session& session = m_sessions[caller.sessionId];
    QString companyId;
    // For the personal space the id stays empty, and issueTokens() then sets "personal" and omits
    // "company_id".
    if (!json[QStringLiteral("personal")].toBool()) {
        // Goes through a variant so that a number is accepted as well as a string:
        // selfCreateCompany() answers with a numeric id, while the map is keyed by text.
        companyId = json[QStringLiteral("companyId")].toVariant().toString();
        if (!m_companies.contains(companyId) ||
            !m_accounts.value(session.login).companyIds.contains(companyId))
            return failure(200, 4, QStringLiteral("Компания не найдена"));
        if (m_unreachableCompanies.contains(companyId))
            return failure(503, 503, QStringLiteral("Компания ещё не готова"));
    }
    // Assigned only after all the checks, so a refused switch leaves the session in its present
    // company.
    session.companyId = companyId;
    return topLevelTokens(issueTokens(caller.sessionId));
}

// Follows the order of the account's own list and skips ids with no company behind them.
CannedReply DemoService::myCompanies(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const Account account = m_accounts.value(m_sessions.value(caller.sessionId).login);
    QJsonArray list;
    for (const QString& id : account.companyIds) {
        const auto company = m_companies.constFind(id);
        if (company == m_companies.constEnd())
            continue;
        list.append(QJsonObject{{QStringLiteral("companyId"), company->id},
                                {QStringLiteral("companyName"), company->name},
                                {QStringLiteral("personal"), false}});
    }
    // The personal entry comes last and has a null company id; a client selects it by sending
    // "personal" and not an id.
    if (account.personalAccount)
        list.append(QJsonObject{
            {QStringLiteral("companyId"), QJsonValue::Null},
            {QStringLiteral("companyName"), account.firstName + u' ' + account.lastName},
            {QStringLiteral("personal"), true}});
    return CannedReply::envelope(list);
}

// The session is only marked, so its access tokens still lead to an entry and are refused with a
// plain 401 until they expire. Removing the refresh token ends renewal at once.
CannedReply DemoService::logout(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    Session& session = m_sessions[caller.sessionId];
    session.loggedOut = true;
    m_refreshTokens.remove(session.refreshToken);
    sessionsChanged();
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoService::profile(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const Account account = m_accounts.value(m_sessions.value(caller.sessionId).login);
    return CannedReply::envelope(QJsonObject{{QStringLiteral("email"), account.login},
                                             {QStringLiteral("firstName"), account.firstName},
                                             {QStringLiteral("lastName"), account.lastName},
                                             {QStringLiteral("iin"), account.iin},
                                             {QStringLiteral("phoneNumber"), account.phoneNumber}});
}

// The names and the contact phone are stored as sent; the e-mail stays the login.
CannedReply DemoService::updateProfile(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const QJsonObject body = request.json().toObject();
    // All four keys must be strings, the e-mail included, though it is only checked and not
    // stored.
    for (const char* key : {"firstName", "lastName", "contactPhone", "email"}) {
        if (!body.value(QLatin1String(key)).isString())
            return badRequest();
    }
    if (m_refuseProfileUpdates)
        return failure(500, 500, QStringLiteral("Профиль не сохранён"));
    // A reference into the map, so the assignments change the account itself. "contactPhone" is
    // stored as the phone number and comes back under "phoneNumber".
    Account& account = m_accounts[m_sessions.value(caller.sessionId).login];
    account.firstName = body.value(QStringLiteral("firstName")).toString();
    account.lastName = body.value(QStringLiteral("lastName")).toString();
    account.phoneNumber = body.value(QStringLiteral("contactPhone")).toString();
    // Answers by running the profile call on the same request, so the client sees the values as
    // stored.
    return profile(request);
}

// A company of the caller's own, with the caller as its owner. What a demo shows on demand
// follows from the BIN/IIN: 000000000001 a refusal with code 1, 000000000400 a 400,
// 000000000403 a 403, 000000000000 an answer without the id, and 000000000503 a company made
// whose switch is then refused.
CannedReply DemoService::selfCreateCompany(const ReceivedRequest& request)
{
    // The special numbers are tested only after the caller and the fields have passed, so an
    // incomplete form gets 400 whichever number it carries.
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const QJsonObject body = request.json().toObject();
    const QString name = body.value(QStringLiteral("name")).toString().trimmed();
    const QString binIin = body.value(QStringLiteral("biniin")).toString();
    const QString address = body.value(QStringLiteral("address")).toString().trimmed();
    // Takes 12 to 20 digits and is compiled once. The number stays text throughout, since its
    // leading zeros count.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{12,20}$"));
    if (name.isEmpty() || address.isEmpty() || !digits.match(binIin).hasMatch())
        return badRequest();
    if (binIin == QLatin1String("000000000001"))
        return failure(200, 1, QStringLiteral("Компания с таким БИН уже зарегистрирована"));
    if (binIin == QLatin1String("000000000400"))
        return badRequest();
    if (binIin == QLatin1String("000000000403"))
        return failure(403, 403, QStringLiteral("Forbidden"));
    if (binIin == QLatin1String("000000000000"))
        return CannedReply::envelope(QJsonObject{{QStringLiteral("name"), name}});
    // Counted only after the refusals, so a refused request uses up no number. The text form is
    // the map key and the number is what the client receives.
    const int number = ++m_lastCompanyNumber;
    const QString id = QString::number(number);
    // A "taxRegime" that was not sent is Undefined, and QJsonObject stores no key for such a
    // value.
    QJsonObject details{{QStringLiteral("biniin"), binIin},
                        {QStringLiteral("address"), address},
                        {QStringLiteral("taxRegime"), body.value(QStringLiteral("taxRegime"))}};
    // Optional fields are copied only if sent, which keeps "left out" distinct from "sent empty".
    for (const char* key : {"contactPhone", "promoCode"}) {
        if (body.contains(QLatin1String(key)))
            details.insert(QLatin1String(key), body.value(QLatin1String(key)));
    }
    addCompany(Company{id, name}, details);
    // The account gains the company but the session is not moved into it; the client has to call
    // switch-company with the new id.
    Account& account = m_accounts[m_sessions.value(caller.sessionId).login];
    account.companyIds.append(id);
    // The one who creates a company owns it.
    if (account.role == QLatin1String("PERSONAL_USER"))
        account.role = QStringLiteral("OWNER");
    if (binIin == QLatin1String("000000000503"))
        m_unreachableCompanies.insert(id);
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("id"), number}, {QStringLiteral("name"), name}});
}

// Stored by login and not by session, so the choice is shared by all sessions of the account and
// survives a logout.
CannedReply DemoService::setLanguage(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    static const QStringList known{QStringLiteral("ru"), QStringLiteral("kk"),
                                   QStringLiteral("en")};
    const QString language = request.json()[QStringLiteral("language")].toString();
    if (!known.contains(language))
        return badRequest();
    m_languages.insert(m_sessions.value(caller.sessionId).login, language);
    return CannedReply::envelope(QJsonValue::Null);
}

// Worked out from the role as it is now, so the answer can differ from the claim in a token issued
// before the role or its privileges changed.
CannedReply DemoService::privileges(const ReceivedRequest& request)
{
    const Caller caller = authenticate(request);
    if (caller.refusal)
        return *caller.refusal;
    const Account account = m_accounts.value(m_sessions.value(caller.sessionId).login);
    return CannedReply::envelope(QJsonObject{
        {QStringLiteral("privileges"), QJsonArray::fromStringList(privilegesOf(account))},
        {QStringLiteral("companyScoped"), true}});
}

// Takes the token from the header by cutting the 7 characters of the scheme, so "Bearer abc" gives
// "abc"; the match is case-sensitive. On failure the session id is 0 and the refusal is set, so
// callers must return the refusal before they use the id.
DemoService::Caller DemoService::authenticate(const ReceivedRequest& request) const
{
    static const QByteArray scheme = "Bearer ";
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith(scheme))
        return {0, unauthorized()};
    return authenticateToken(QString::fromLatin1(authorization.mid(scheme.size())));
}

// The token is only a key into m_accessTokens; its signature and claims are not read back.
// Validity therefore depends on the stored grant and session, and a preset token that is no JWT
// works just as well.
DemoService::Caller DemoService::authenticateToken(const QString& accessToken) const
{
    const auto grant = m_accessTokens.constFind(accessToken);
    if (grant == m_accessTokens.constEnd())
        return {0, unauthorized()};
    const Session session = m_sessions.value(grant->sessionId);
    // The most lasting reason first: a blocked account's tokens stay refused after a refresh.
    if (m_blocked.contains(session.login))
        return {0, unauthorized("ACCOUNT_BLOCKED")};
    // Tested before the expiry, so even an expired token of a revoked session reports
    // SESSION_REVOKED.
    if (session.revoked)
        return {0, unauthorized("SESSION_REVOKED")};
    // The expiry moment itself is already too late: a token that runs to 12:00:00.000 is refused
    // at exactly that time.
    if (session.loggedOut || m_clock() >= grant->expiresAt)
        return {0, unauthorized()};
    return {grant->sessionId, std::nullopt};
}

// Does not report the change. Its callers pass the id straight to issueTokens(), which fills in
// the refresh token and reports both at once.
int DemoService::openSession(const QString& login, const QString& companyId)
{
    const int id = ++m_lastSessionId;
    m_sessions.insert(id, Session{login, companyId, {}, false, false});
    return id;
}

// Expects the id of an existing session. It stores a new access token beside the earlier ones,
// which run on until their own expiry, but replaces the refresh token, so a session has one that
// works at a time.
QJsonObject DemoService::issueTokens(int sessionId)
{
    // The reference stays valid because nothing is inserted into m_sessions here. For an unknown
    // id the operator would create a blank session.
    Session& session = m_sessions[sessionId];
    const Account account = m_accounts.value(session.login);
    const QDateTime now = m_clock();
    const QDateTime accessExpiry = now.addMSecs(m_accessLifetime.count());

    // These claims are for the client; the server goes by its own maps. Times are whole seconds
    // here but milliseconds in the grant: with a 1500 ms lifetime from 10:00:00.000, "exp" says
    // 10:00:01 while the grant lasts until 10:00:01.500.
    QJsonObject access{
        {QStringLiteral("sub"), account.login},
        {QStringLiteral("user_id"), account.userId},
        {QStringLiteral("personal"), session.companyId.isEmpty()},
        {QStringLiteral("roles"), QJsonArray{QStringLiteral("ROLE_") + account.role}},
        {QStringLiteral("privileges"), QJsonArray::fromStringList(privilegesOf(account))},
        {QStringLiteral("iat"), now.toSecsSinceEpoch()},
        {QStringLiteral("exp"), accessExpiry.toSecsSinceEpoch()},
        // Two pairs issued within one second would otherwise be identical.
        {QStringLiteral("jti"), randomToken()}};
    if (!session.companyId.isEmpty())
        access.insert(QStringLiteral("company_id"), session.companyId);
    // Carries no role, company or privileges, since those are looked up again at each refresh. Its
    // "exp" lies 720 hours, or 2,592,000 seconds, after the issue.
    const QJsonObject refresh{
        {QStringLiteral("sub"), account.login},
        {QStringLiteral("typ"), QStringLiteral("refresh")},
        {QStringLiteral("iat"), now.toSecsSinceEpoch()},
        {QStringLiteral("exp"),
         now.addSecs(std::chrono::seconds(kRefreshLifetime).count()).toSecsSinceEpoch()},
        {QStringLiteral("jti"), randomToken()}};

    // A preset access token is used once: the exchange empties the member, so the next pair is
    // signed as usual. It is still registered below with the normal expiry.
    const QString accessToken =
        m_nextAccessToken.isEmpty() ? token(access) : std::exchange(m_nextAccessToken, {});
    const QString refreshToken = token(refresh);
    m_accessTokens.insert(accessToken, AccessGrant{sessionId, accessExpiry});
    // The old token leaves the index before the session forgets it; in the other order its key
    // would be lost and it would go on working. For a new session there is nothing to remove.
    m_refreshTokens.remove(session.refreshToken);
    m_refreshTokens.insert(refreshToken, sessionId);
    session.refreshToken = refreshToken;
    // Called after the maps and the session agree, so a listener that saves sessionRecord() gets
    // the new pair.
    sessionsChanged();
    return {{QStringLiteral("accessToken"), accessToken},
            {QStringLiteral("refreshToken"), refreshToken}};
}

// Builds header, payload and signature joined by dots. The signature covers the encoded first two
// parts with their dot, so exactly those bytes must be sent; encoding the claims a second time
// could break the match.
QString DemoService::token(const QJsonObject& claims) const
{
    const QByteArray header =
        base64Url(jsonBytes(QJsonObject{{QStringLiteral("alg"), QStringLiteral("HS256")},
                                        {QStringLiteral("typ"), QStringLiteral("JWT")}}));
    const QByteArray signingInput = header + '.' + base64Url(jsonBytes(claims));
    const QByteArray signature =
        QMessageAuthenticationCode::hash(signingInput, m_signingKey, QCryptographicHash::Sha256);
    return QString::fromLatin1(signingInput + '.' + base64Url(signature));
}

// Privileges depend on the role alone, not on the company. A role without an entry gives an empty
// list and no error.
QStringList DemoService::privilegesOf(const Account& account) const
{
    return m_rolePrivileges.value(account.role);
}

} // namespace zt::dev
