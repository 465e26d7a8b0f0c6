#pragma once

#include "devserver/AlertsChannel.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoAreas.h"
#include "devserver/DemoTeamLocations.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <tuple>

namespace zt::dev {

class DevServer;

// The service's account calls with their real answer shapes, over accounts held in memory:
// sign-in with and without the second factor, token refresh, engineer registration, the user's
// companies and the switch between them, sign-out, profile and its update, language and
// privileges; and behind them the calls of each area (DemoAreas).
//
// Tokens look like JWTs (HS256 over the claims, signed with the key given here) because the
// console reads their claims; it does not check the signature. The service keeps its own record
// of what it issued, so only tokens it handed out and has not revoked pass.
//
// The routes it installs refer to this object: it has to outlive the server's use of them.
class DemoService
{
    Q_DISABLE_COPY_MOVE(DemoService)

public:
    struct Company
    {
        QString id;
        QString name;
    };

    struct Account
    {
        // The e-mail the user signs in with.
        QString login;
        QString password;
        // Made up when empty.
        QString userId;
        QString firstName;
        QString lastName;
        QString iin;
        QString phoneNumber;
        // "OPERATOR", "OWNER", "HEAD_OF_OPERATORS", "INSTALLATION_ENGINEER", ...
        QString role;
        // A sign-in lands in the first; none means the personal account.
        QStringList companyIds;
        // The six digits the second factor asks for; empty for an account without one.
        QString secondFactorCode;
        bool disabled = false;
        // The user also has a personal account, listed among the companies and open to a switch.
        bool personalAccount = false;
    };

    explicit DemoService(QByteArray signingKey, QString prefix = QStringLiteral("/api/v1/"));

    // Adds demoCompanies(), demoAccounts() and demoRolePrivileges().
    DemoService& withDemoData();
    static QList<Company> demoCompanies();
    static QList<Account> demoAccounts();
    static QHash<QString, QStringList> demoRolePrivileges();

    // The details join the company's public profile (its BIN/IIN, address and so on).
    void addCompany(const Company& company, const QJsonObject& details = {});
    // Every profile update answers 500 while set.
    void refuseProfileUpdates(bool refuse);
    // Replaces an account with the same login.
    void addAccount(Account account);
    void setRolePrivileges(const QString& role, const QStringList& privileges);
    std::optional<Account> account(const QString& login) const;
    // What the user last chose through the language call; empty before that.
    QString language(const QString& login) const;

    void setAccessLifetime(std::chrono::milliseconds lifetime);
    // The time tokens are issued and checked by; a test sets its own to step past an expiry.
    void setClock(std::function<QDateTime()> clock);

    // The access token of the next pair issued (sign-in, refresh or switch), once, in place of
    // a made one: a test gives one with every character that needs percent-encoding and follows
    // it to the calls and the websockets.
    void setNextAccessToken(const QString& token) { m_nextAccessToken = token; }

    // An administrator's block: every call with that account's tokens, and its sign-in, answer
    // 401 with "X-Auth-Error: ACCOUNT_BLOCKED" until it is unblocked.
    void blockAccount(const QString& login);
    void unblockAccount(const QString& login);
    // An administrator ends every open session of the account: their tokens answer 401 with
    // "X-Auth-Error: SESSION_REVOKED"; a new sign-in works.
    void revokeSessions(const QString& login);

    // The sessions issued and their live tokens, to keep across a restart of the double;
    // signed-out sessions are left out, since none of their tokens pass any more.
    QJsonObject sessionRecord() const;
    // Takes a kept record back in place of the sessions held. Sessions of accounts not added
    // by then are left out. False, with nothing changed, for a record that is not one.
    bool restoreSessionRecord(const QJsonObject& record);
    // Runs after every change of the record: a pair issued, a sign-out, a revocation.
    void setSessionRecordChanged(std::function<void()> changed);

    // The calls of one area (one of DemoAreas), behind the same sign-in as the account calls.
    template <class Area> Area& area() { return std::get<Area>(m_areas); }
    // The incident queues.
    DemoIncidents& incidents() { return area<DemoIncidents>(); }
    // The public profile of each company, answered for the caller's current one.
    DemoCompanyProfiles& companyProfiles() { return area<DemoCompanyProfiles>(); }
    // The contact persons and response teams of the incidents' objects.
    DemoObjectContacts& objectContacts() { return area<DemoObjectContacts>(); }
    // The journal's event-code dictionary.
    DemoEventCodes& eventCodes() { return area<DemoEventCodes>(); }
    // The event-forwarding calls: workstations, their receivers, reports and heartbeats.
    DemoRelay& relay() { return area<DemoRelay>(); }
    DemoDeviceCommands& deviceCommands() { return area<DemoDeviceCommands>(); }
    // The live alerts websocket on "/alerts", open to the same access tokens as the calls.
    AlertsChannel& alerts() { return m_alerts; }
    // The dispatcher's calls: the queue, the teams, their tasks and the auto-assignment.
    DemoDispatcher& dispatcher() { return area<DemoDispatcher>(); }
    // The team-locations websocket on "/ws/dispatcher/gbr-locations", open to the same access
    // tokens as the calls, each stream for its token's company; its channel() holds the hooks.
    DemoTeamLocations& teamLocations() { return m_teamLocations; }

    void install(DevServer& server);

private:
    struct Session
    {
        QString login;
        // Empty for the personal account.
        QString companyId;
        QString refreshToken;
        bool revoked = false;
        bool loggedOut = false;
    };

    struct AccessGrant
    {
        int sessionId = 0;
        QDateTime expiresAt;
    };

    // The session of a request's bearer token, or the reply that refuses it.
    struct Caller
    {
        int sessionId = 0;
        std::optional<CannedReply> refusal;
    };

    CannedReply signIn(const ReceivedRequest& request);
    CannedReply secondFactor(const ReceivedRequest& request);
    CannedReply refresh(const ReceivedRequest& request);
    CannedReply registerEngineer(const ReceivedRequest& request);
    CannedReply switchCompany(const ReceivedRequest& request);
    CannedReply myCompanies(const ReceivedRequest& request);
    CannedReply logout(const ReceivedRequest& request);
    CannedReply profile(const ReceivedRequest& request);
    CannedReply setLanguage(const ReceivedRequest& request);
    CannedReply updateProfile(const ReceivedRequest& request);
    CannedReply privileges(const ReceivedRequest& request);
    CannedReply selfCreateCompany(const ReceivedRequest& request);

    Caller authenticate(const ReceivedRequest& request) const;
    Caller authenticateToken(const QString& accessToken) const;
    int openSession(const QString& login, const QString& companyId);
    // A new token pair for the session; its previous refresh token stops working.
    QJsonObject issueTokens(int sessionId);
    QString token(const QJsonObject& claims) const;
    void sessionsChanged() const;
    QStringList privilegesOf(const Account& account) const;

    // Before the areas, which keep them for their pushes.
    AlertsChannel m_alerts;
    DemoTeamLocations m_teamLocations;
    DemoAreas m_areas;
    QByteArray m_signingKey;
    QString m_prefix;
    std::chrono::milliseconds m_accessLifetime = std::chrono::minutes(15);
    std::function<QDateTime()> m_clock;
    std::function<void()> m_sessionRecordChanged;
    QString m_nextAccessToken;

    QHash<QString, Company> m_companies;
    QHash<QString, Account> m_accounts;
    QHash<QString, QStringList> m_rolePrivileges;
    QHash<QString, QString> m_languages;
    QSet<QString> m_blocked;

    QHash<int, Session> m_sessions;
    QHash<QString, AccessGrant> m_accessTokens;
    QHash<QString, int> m_refreshTokens;
    // Opaque second-factor token → login.
    QHash<QString, QString> m_pendingSecondFactor;
    int m_lastSessionId = 0;
    int m_lastUserNumber = 2000;
    // The companies made through the account menu are numbered on from here.
    int m_lastCompanyNumber = 300;
    // Made, but a switch to them is refused.
    QSet<QString> m_unreachableCompanies;
    bool m_refuseProfileUpdates = false;
};

} // namespace zt::dev
