#pragma once

#include "TestClient.h"
#include "devserver/DemoService.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtWebSockets/QWebSocket>

#include <memory>

namespace zt::dev {

// A websocket client that trusts only the double's authority, as the console's does, and keeps
// every text frame it receives.
struct AlertsClient
{
    QWebSocket socket;
    QStringList messages;
    bool everConnected = false;
    bool errored = false;

    AlertsClient();

    void sendJson(const QJsonObject& message);
    // The received frames that are JSON objects of that "type", in arrival order.
    QList<QJsonObject> messagesOfType(const QString& type) const;
    // The "type" of every received frame in arrival order; a frame that is no JSON object as
    // it came ("PONG").
    QStringList types() const;
};

// The double with its demo data on loopback, one more operator who works for the second demo
// company only, and a REST client to sign them in.
class AlertsTestBed
{
public:
    // The operator of the second company, "c-200".
    static const QString secondCompanyOperator;

    AlertsTestBed();

    bool isListening() const;
    DevServer& server() { return *m_server; }
    DemoService& demo() { return *m_demo; }
    TestClient& client() { return *m_client; }

    QString accessTokenOf(const QString& login);
    QUrl alertsUrl(const QString& token, const QString& companyId) const;
    // Opens the client with a fresh token of the login for that company and waits until both
    // ends see the stream; the channel's number of the new stream, or 0 when it did not open.
    int open(AlertsClient& client, const QString& login, const QString& companyId);

private:
    // The server goes before the service whose routes it calls.
    std::unique_ptr<DemoService> m_demo;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<TestClient> m_client;
};

} // namespace zt::dev
