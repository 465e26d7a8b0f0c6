#include "api/live/AlertsSocket.h"

#include "api/http/LoggingInterceptor.h"
#include "api/live/AlertsBackoff.h"
#include "api/live/AlertsSocketFactory.h"
#include "app/banners/BannerNotifier.h"
#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "base/Palette.h"
#include "l10n/texts/RealtimeTexts.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtWebSockets/QWebSocket>

namespace zt {

namespace {

// Why an open stream ended, for the log. A stream the socket closed itself carries its code.
// A message past the bound is refused unread and the stream closed with 1009, but Qt 6.4 reports
// 1002 for a message of several frames (it reads the rest of that message as frames that
// continue nothing): the part of the message that had arrived is what says so.
QString endOf(const QWebSocket& socket, qint64 unfinishedBytes)
{
    const QWebSocketProtocol::CloseCode code = socket.closeCode();
    QString why =
        code == QWebSocketProtocol::CloseCodeNormal
            ? socket.errorString()
            : QStringLiteral("закрыт с кодом %1 (%2)").arg(int(code)).arg(socket.closeReason());
    if (unfinishedBytes > 0)
        why += QStringLiteral("; сообщение не дошло до конца: принято %1 байт при пределе %2 байт")
                   .arg(unfinishedBytes)
                   .arg(AlertsSocketFactory::maxMessageBytes);
    return why;
}

} // namespace

AlertsSocket::AlertsSocket(TimeSource& time, const AlertsSocketFactory& factory, Hooks hooks,
                           QObject* parent)
    : QObject(parent), m_time(time), m_factory(factory), m_hooks(std::move(hooks))
{
}

AlertsSocket::~AlertsSocket()
{
    dispose();
}

QFuture<void> AlertsSocket::connectAlertsSocket()
{
    if (m_pendingConnect)
        return *m_pendingConnect;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const int connectId = ++m_lastConnectId;
    m_pendingConnect = promise->future();
    const QFuture<void> future = *m_pendingConnect;
    openAlertsSocket([this, promise, connectId] {
        // Cleared only when no disconnect and no later connect has replaced it meanwhile.
        if (m_lastConnectId == connectId)
            m_pendingConnect.reset();
        promise->finish();
    });
    return future;
}

QFuture<void> AlertsSocket::reconnectAlertsSocket()
{
    if (m_disposed)
        return QtFuture::makeReadyFuture();
    disconnectAlertsSocket(true);
    m_reconnectAttempts = 0;
    return connectAlertsSocket();
}

QFuture<void> AlertsSocket::connectAlertsIfAllowed()
{
    if (m_socket || !m_hooks.session || !m_hooks.session() || !m_hooks.mayMonitor ||
        !m_hooks.mayMonitor())
        return QtFuture::makeReadyFuture();
    return connectAlertsSocket();
}

void AlertsSocket::openAlertsSocket(std::function<void()> done)
{
    const int generation = m_connectionGeneration;
    const std::optional<Session> session = m_hooks.session ? m_hooks.session() : std::nullopt;
    if (!session || session->accessToken.isEmpty()) {
        done();
        return;
    }
    if (!session->companyId.isEmpty() || !m_hooks.loadCompany) {
        openWithCompany(generation, std::move(done));
        return;
    }
    const QPointer<AlertsSocket> self(this);
    m_hooks.loadCompany([self, generation, done] {
        // A disconnect while the company loaded wins, as it does over a handshake.
        if (self && !self->m_disposed && generation == self->m_connectionGeneration)
            self->openWithCompany(generation, done);
        else
            done();
    });
}

void AlertsSocket::openWithCompany(int generation, std::function<void()> done)
{
    const std::optional<Session> session = m_hooks.session ? m_hooks.session() : std::nullopt;
    if (!session || session->accessToken.isEmpty()) {
        done();
        return;
    }
    if (session->companyId.isEmpty()) {
        scheduleAlertsReconnect();
        done();
        return;
    }
    openChannel(generation, *session, std::move(done));
}

void AlertsSocket::openChannel(int generation, const Session& session, std::function<void()> done)
{
    QWebSocket* socket = m_factory.open(session.accessToken, session.companyId).release();
    // A refused address never opens: trying again would only refresh the session for nothing.
    if (!socket) {
        done();
        return;
    }
    socket->setParent(this);
    auto settled = std::make_shared<bool>(false);
    // Ends the open's own bookkeeping; true only for the first of its outcomes.
    const auto settle = [this, socket, settled] {
        if (std::exchange(*settled, true))
            return false;
        socket->disconnect(this);
        m_openDeadlines.erase(socket);
        return true;
    };
    connect(socket, &QWebSocket::connected, this,
            [this, socket, settle, generation, session, done] {
                if (!settle())
                    return;
                if (m_disposed || generation != m_connectionGeneration)
                    discard(socket);
                else
                    adopt(socket, session);
                done();
            });
    const auto failed = [this, socket, settle, generation, done](const QString& why) {
        if (!settle())
            return;
        appLogger().warning(QStringLiteral("Канал тревог не открылся (") +
                            loggableUrl(socket->requestUrl()) + QStringLiteral("): ") + why);
        socket->abort();
        discard(socket);
        // After a disconnect the failure of an open it outran must not bring the channel back.
        if (!m_disposed && generation == m_connectionGeneration)
            scheduleAlertsReconnect();
        done();
    };
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [socket, failed] { failed(socket->errorString()); });
    connect(socket, &QWebSocket::disconnected, this,
            [socket, failed] { failed(socket->errorString()); });
    const int timeoutMs = m_factory.options().openTimeoutMs;
    m_openDeadlines[socket] = m_time.startOneShot(timeoutMs, [this, failed, timeoutMs] {
        // On the next turn: the failure ends this very timer, which holds what it runs.
        QMetaObject::invokeMethod(
            this,
            [failed, timeoutMs] {
                failed(QStringLiteral("нет ответа за %1 с").arg(timeoutMs / 1000));
            },
            Qt::QueuedConnection);
    });
}

void AlertsSocket::adopt(QWebSocket* socket, const Session& session)
{
    if (m_socket)
        discard(std::exchange(m_socket, nullptr));
    m_socket = socket;
    m_socketGeneration = m_connectionGeneration;
    m_socketCompanyId = session.companyId;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& frame) { received(socket, frame); });
    const auto broken = [this, socket] {
        if (socket != m_socket)
            return;
        appLogger().warning(QStringLiteral("Канал тревог прервался: ") +
                            endOf(*socket, m_unfinishedBytes));
        scheduleAlertsReconnect();
    };
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, broken);
    connect(socket, &QWebSocket::disconnected, this, broken);
    // The frames of a message still arriving, so that the log can tell a message the socket
    // refused as too long from a stream that broke.
    m_unfinishedBytes = 0;
    const auto framed = [this, socket](qint64 bytes, bool last) {
        if (socket == m_socket)
            m_unfinishedBytes = last ? 0 : m_unfinishedBytes + bytes;
    };
    connect(socket, &QWebSocket::textFrameReceived, this,
            [framed](const QString& frame, bool last) {
                // A message of one frame, nearly every one, needs no count.
                framed(last ? 0 : frame.toUtf8().size(), last);
            });
    connect(socket, &QWebSocket::binaryFrameReceived, this,
            [framed](const QByteArray& frame, bool last) { framed(frame.size(), last); });

    m_reconnectAttempts = 0;
    m_connectedAtMs = m_time.nowMs();
    m_openedThisSession = true;
    startAlertsPing();
    startAlertsHourlyRefresh();
    sendAlertsMessage({{QStringLiteral("type"), QStringLiteral("SUBSCRIBE_OBJECTS_CHANGED")}});
    for (const QString& deviceId : std::as_const(m_subscribedDevices))
        requestDeviceSnapshot(deviceId);
    dismissConnectionLost();
    showBannerFor(connectedBanner(), connectedBannerMs);
    Q_EMIT opened();
}

void AlertsSocket::discard(QWebSocket* socket)
{
    socket->disconnect();
    socket->close();
    socket->deleteLater();
}

void AlertsSocket::disconnectAlertsSocket(bool silent)
{
    ++m_connectionGeneration;
    m_pendingConnect.reset();
    m_reconnectTimer.reset();
    m_pingTimer.reset();
    m_pongTimer.reset();
    m_hourlyTimer.reset();
    m_bannerTimers.clear();
    if (m_socket)
        discard(std::exchange(m_socket, nullptr));
    if (!m_disposed && m_hooks.objectsSubscriptionLost)
        m_hooks.objectsSubscriptionLost();
    if (!silent) {
        // Closed on purpose: nothing is lost that the operator must be warned of.
        m_openedThisSession = false;
        dismissConnectionLost();
        if (m_hooks.stopAlarm)
            m_hooks.stopAlarm();
    }
}

void AlertsSocket::scheduleAlertsReconnect(bool resetAttempts)
{
    if (m_disposed)
        return;
    disconnectAlertsSocket(true);
    if (resetAttempts)
        m_reconnectAttempts = 0;
    // The first reopen after a break is routine; once it has failed too, alarms may be missed.
    if (m_openedThisSession && m_reconnectAttempts > 0)
        showConnectionLost();
    const int delayMs = alertsReconnectDelayMs(m_reconnectAttempts);
    ++m_reconnectAttempts;
    m_reconnectTimer = m_time.startOneShot(delayMs, [this] {
        if (m_disposed)
            return;
        const QPointer<AlertsSocket> self(this);
        const auto reopen = [self](bool) {
            // A failed refresh still reopens: the token may well have been good.
            if (self && !self->m_disposed && self->m_hooks.session && self->m_hooks.session())
                self->connectAlertsSocket();
        };
        if (m_hooks.refreshSession)
            m_hooks.refreshSession(reopen);
        else
            reopen(true);
    });
}

void AlertsSocket::startAlertsPing()
{
    m_pingTimer.reset();
    m_pongTimer.reset();
    m_pingTimer = m_time.startRepeating(pingIntervalMs, [this] { sendAlertsPing(); });
}

void AlertsSocket::sendAlertsPing()
{
    if (!isOpen())
        return;
    if (m_socket->sendTextMessage(QStringLiteral("PING")) <= 0) {
        scheduleAlertsReconnect();
        return;
    }
    m_pongTimer.reset();
    m_pongTimer = m_time.startOneShot(pongDeadlineMs, [this] {
        appLogger().warning(QStringLiteral("Канал тревог не ответил на PING"));
        scheduleAlertsReconnect();
    });
}

void AlertsSocket::startAlertsHourlyRefresh()
{
    m_hourlyTimer.reset();
    m_hourlyTimer = m_time.startRepeating(refreshIntervalMs, [this] {
        const QPointer<AlertsSocket> self(this);
        const auto reopen = [self](bool refreshed) {
            if (self && refreshed)
                self->scheduleAlertsReconnect(true);
        };
        if (m_hooks.refreshSession)
            m_hooks.refreshSession(reopen);
        else
            reopen(true);
    });
}

bool AlertsSocket::belongsToCurrentSession() const
{
    if (m_socketGeneration != m_connectionGeneration)
        return false;
    const std::optional<Session> session = m_hooks.session ? m_hooks.session() : std::nullopt;
    if (!session)
        return false;
    // The company may be reloading for a moment; only another company known ends the stream.
    return session->companyId.isEmpty() || session->companyId == m_socketCompanyId;
}

void AlertsSocket::received(QWebSocket* socket, const QString& frame)
{
    // A frame of a stream of an earlier session or company must not reach this one's screens.
    if (socket != m_socket || !belongsToCurrentSession())
        return;
    const QString text = frame.trimmed();
    if (text.isEmpty())
        return;
    // The service answers the keepalive bare or as a JSON string; nothing else touches the
    // deadline.
    if (text == u"PONG" || text == u"\"PONG\"") {
        m_pongTimer.reset();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QString messageKey =
        QString::number(m_time.nowMs()) + u'-' + QString::number(m_messageCounter++);
    if (m_hooks.dispatch)
        m_hooks.dispatch(document.object(), messageKey);
}

void AlertsSocket::sendAlertsMessage(const AlertsMessage& message)
{
    if (isOpen())
        m_socket->sendTextMessage(alertsMessageText(message));
}

void AlertsSocket::subscribeDevice(const QString& deviceId)
{
    const QString id = deviceId.trimmed();
    if (id.isEmpty())
        return;
    if (!m_subscribedDevices.contains(id))
        m_subscribedDevices.append(id);
    requestDeviceSnapshot(id);
}

void AlertsSocket::unsubscribeDevice(const QString& deviceId)
{
    const QString id = deviceId.trimmed();
    if (id.isEmpty())
        return;
    m_subscribedDevices.removeOne(id);
    sendAlertsMessage({{QStringLiteral("type"), QStringLiteral("UNSUBSCRIBE_NODA_DEVICE")},
                       {QStringLiteral("deviceId"), id},
                       {QStringLiteral("requestId"), QStringLiteral("req-unsub-") + id}});
}

void AlertsSocket::requestDeviceSnapshot(const QString& deviceId)
{
    if (!isOpen())
        return;
    // The subscription and the state request share one request id, as the answers are matched
    // to the device screen by it.
    const std::pair<const char*, const char*> requests[] = {{"SUBSCRIBE_NODA_DEVICE", "req-state-"},
                                                            {"GET_DEVICE_STATE", "req-state-"},
                                                            {"GET_ZONES", "req-zones-"},
                                                            {"GET_PARTITIONS", "req-parts-"}};
    for (const auto& [type, prefix] : requests) {
        sendAlertsMessage({{QStringLiteral("type"), QString::fromLatin1(type)},
                           {QStringLiteral("deviceId"), deviceId},
                           {QStringLiteral("requestId"), QString::fromLatin1(prefix) + deviceId}});
    }
}

AppBanner AlertsSocket::connectedBanner()
{
    AppBanner banner;
    banner.id = QStringLiteral("alerts-connected");
    banner.title = RealtimeTexts::connected;
    banner.text = RealtimeTexts::connectedDetail;
    banner.color = palette::accentBlue;
    banner.variant = WsToastVariant::quiet;
    return banner;
}

AppBanner AlertsSocket::connectionLostBanner()
{
    AppBanner banner;
    banner.id = QStringLiteral("alerts-lost");
    banner.title = RealtimeTexts::connectionLost;
    banner.variant = WsToastVariant::modal;
    return banner;
}

void AlertsSocket::showConnectionLost()
{
    if (m_lostShown || !m_hooks.banners)
        return;
    appLogger().warning(QStringLiteral("Канал тревог закрыт дольше одного переподключения"));
    m_lostShown = true;
    // The Connected banner of the lost stream would say the opposite.
    m_bannerTimers.erase(connectedBanner().id);
    m_hooks.banners->dismiss(connectedBanner().id);
    m_hooks.banners->show(connectionLostBanner());
}

void AlertsSocket::dismissConnectionLost()
{
    // At the end of the scope the banners may be gone before the channel.
    if (!std::exchange(m_lostShown, false) || !m_hooks.banners || m_disposed)
        return;
    m_hooks.banners->dismiss(connectionLostBanner().id);
}

void AlertsSocket::retranslateBanners()
{
    if (m_lostShown && m_hooks.banners)
        m_hooks.banners->show(connectionLostBanner());
}

void AlertsSocket::sessionChanged(const std::optional<Session>& before,
                                  const std::optional<Session>& after)
{
    if (!before)
        return;
    const bool ended = !after;
    const bool otherCompany = after && before->companyId != after->companyId;
    if (ended || otherCompany)
        disconnectAlertsSocket();
}

void AlertsSocket::showBannerFor(const AppBanner& banner, int durationMs)
{
    if (!m_hooks.banners)
        return;
    m_hooks.banners->show(banner);
    const QString id = banner.id;
    m_bannerTimers.erase(id);
    m_bannerTimers[id] = m_time.startOneShot(durationMs, [this, id] {
        // A copy: erasing the entry ends the timer whose callback holds id.
        const QString expired = id;
        m_bannerTimers.erase(expired);
        m_hooks.banners->dismiss(expired);
    });
}

void AlertsSocket::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnectAlertsSocket();
}

bool AlertsSocket::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

} // namespace zt
