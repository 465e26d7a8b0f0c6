#pragma once

#include "api/live/AlertsMessageText.h"
#include <QtCore/QFuture>

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QWebSocket;

namespace zt {

class AlertsSocketFactory;
class BannerNotifier;
struct AppBanner;
class PendingTimer;
class RepeatingTimer;
class TimeSource;

// The console's end of the live alerts websocket: one channel per signed-in company, kept alive
// with "PING", reopened with a bounded back-off when it breaks, and refreshed every hour.
//
// A disconnect always wins over an open that is still waiting for its handshake: every
// disconnect moves the generation on, and a handshake that completes for an older one is closed.
class AlertsSocket : public QObject
{
    Q_OBJECT

public:
    struct Session
    {
        QString accessToken;
        QString companyId;
    };

    struct Hooks
    {
        // The session now signed in; none when signed out. An empty company id means the
        // company is not known yet.
        std::function<std::optional<Session>()> session;
        // Loads the current company when the session names none yet; done when the load has
        // ended, whether it found one or not. None: the company stays unknown.
        std::function<void(std::function<void()> done)> loadCompany;
        // Refreshes the session and reports whether that worked; none counts as worked.
        std::function<void(std::function<void(bool refreshed)> done)> refreshSession;
        // Whether the signed-in user may open the monitoring section; none counts as no.
        std::function<bool()> mayMonitor;
        // Every decoded message, with its key: the time in ms, "-" and the message counter.
        std::function<void(const QJsonObject& message, const QString& messageKey)> dispatch;
        // The server's objects subscription ended with the channel.
        std::function<void()> objectsSubscriptionLost;
        // A disconnect that is not the channel's own stops the alarm, and the alarm rules forget
        // which incidents held it.
        std::function<void()> stopAlarm;
        // Where the channel posts its banners; none posts nothing.
        BannerNotifier* banners = nullptr;
    };

    static constexpr int pingIntervalMs = 15000;
    static constexpr int pongDeadlineMs = 10000;
    static constexpr int refreshIntervalMs = 60 * 60 * 1000;
    static constexpr int connectedBannerMs = 6000;

    // Built anew for each use, so it speaks the language of the moment.
    static AppBanner connectedBanner();
    // Stays on screen while a channel that was open in this session cannot be opened again.
    static AppBanner connectionLostBanner();

    AlertsSocket(TimeSource& time, const AlertsSocketFactory& factory, Hooks hooks,
                 QObject* parent = nullptr);
    ~AlertsSocket() override;

    // Single-flight: a second call while one opens shares its future.
    QFuture<void> connectAlertsSocket();
    QFuture<void> reconnectAlertsSocket();
    // Opens the channel when none is there and the signed-in user may monitor.
    QFuture<void> connectAlertsIfAllowed();
    // A silent disconnect is one the channel makes itself on the way to a reconnect.
    void disconnectAlertsSocket(bool silent = false);
    void scheduleAlertsReconnect(bool resetAttempts = false);
    // Written only while the channel is open; a failed write is let go.
    void sendAlertsMessage(const AlertsMessage& message);
    // Live state for a device from now on, asked for again after every reopen.
    void subscribeDevice(const QString& deviceId);
    void unsubscribeDevice(const QString& deviceId);
    void requestDeviceSnapshot(const QString& deviceId);
    // In subscription order; they outlive disconnects.
    const QStringList& subscribedDevices() const { return m_subscribedDevices; }
    // Posts the banner and dismisses it after durationMs; a banner with the same id posted
    // meanwhile restarts that time. A disconnect stops the timers and leaves the banners shown.
    void showBannerFor(const AppBanner& banner, int durationMs);
    // Ends the channel for good, as the end of the root scope does.
    void dispose();
    // The session signed in has changed: a sign-out or a move to another company ends the
    // stream of the old one at once, and silences its alarm, before anything of the new one is
    // built. A refreshed token of the same session changes nothing.
    void sessionChanged(const std::optional<Session>& before, const std::optional<Session>& after);
    // Posts the banners that stay on screen again, in the language of the moment.
    void retranslateBanners();
    bool showsConnectionLost() const { return m_lostShown; }

    bool isOpen() const;
    // The channel is there, open or closing; none while closed or still opening.
    bool hasSocket() const { return m_socket != nullptr; }
    // JSON messages decoded since the channel was created; reconnects do not reset it.
    qint64 messageCounter() const { return m_messageCounter; }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    int connectionGeneration() const { return m_connectionGeneration; }
    qint64 connectedAtMs() const { return m_connectedAtMs; }

Q_SIGNALS:
    // After every successful open, once the opening frames are written.
    void opened();

private:
    void openAlertsSocket(std::function<void()> done);
    void openWithCompany(int generation, std::function<void()> done);
    void openChannel(int generation, const Session& session, std::function<void()> done);
    void adopt(QWebSocket* socket, const Session& session);
    static void discard(QWebSocket* socket);
    void startAlertsPing();
    void sendAlertsPing();
    void startAlertsHourlyRefresh();
    void received(QWebSocket* socket, const QString& frame);
    // Whether a frame of the stream adopted for this company may still reach the console.
    bool belongsToCurrentSession() const;
    void showConnectionLost();
    void dismissConnectionLost();

    TimeSource& m_time;
    const AlertsSocketFactory& m_factory;
    Hooks m_hooks;

    // A child of this object, as is every socket still opening.
    QWebSocket* m_socket = nullptr;
    std::optional<QFuture<void>> m_pendingConnect;
    int m_lastConnectId = 0;
    // The deadline of every socket still opening, also of those a disconnect has outrun.
    std::map<QWebSocket*, std::unique_ptr<PendingTimer>> m_openDeadlines;
    std::unique_ptr<PendingTimer> m_reconnectTimer;
    std::unique_ptr<RepeatingTimer> m_pingTimer;
    std::unique_ptr<PendingTimer> m_pongTimer;
    std::unique_ptr<RepeatingTimer> m_hourlyTimer;
    std::map<QString, std::unique_ptr<PendingTimer>> m_bannerTimers;
    QStringList m_subscribedDevices;
    int m_reconnectAttempts = 0;
    qint64 m_messageCounter = 0;
    bool m_disposed = false;
    int m_connectionGeneration = 0;
    qint64 m_connectedAtMs = 0;
    // The generation and company of the open stream; its frames count only while both hold.
    int m_socketGeneration = -1;
    QString m_socketCompanyId;
    // The channel has been open since the session began; only then is its loss news.
    bool m_openedThisSession = false;
    bool m_lostShown = false;
    // What has arrived of a message of several frames that is not complete yet.
    qint64 m_unfinishedBytes = 0;
};

} // namespace zt
