#include "devserver/DemoPersonalFacilities.h"
#include "AlertsTestBed.h"
#include "devserver/DemoDeviceRecords.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;
using zt::testing::kPersonalAccount;

// The facilities of the personal demo account under "noda/mine", behind the sign-in.
class DemoPersonalFacilitiesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;

    ClientReply mine(const QString& login)
    {
        HttpHeaders headers;
        if (!login.isEmpty())
            headers = {{"Authorization", "Bearer " + m_bed->accessTokenOf(login).toUtf8()}};
        return m_bed->client().send(
            "GET", QUrl(m_bed->server().url(QString()).toString() + "api/v1/noda/mine"), {},
            headers);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
    }

    void thePersonalAccountListsItsDevicesAndVirtualObjects()
    {
        const ClientReply reply = mine(kPersonalAccount);
        QCOMPARE(reply.status, 200);
        const QJsonObject data = reply.json()[u"data"].toObject();
        const QJsonArray devices = data[u"devices"].toArray();
        const QJsonArray virtualObjects = data[u"virtualObjects"].toArray();
        QVERIFY(devices.size() >= 4);
        QVERIFY(virtualObjects.size() >= 3);

        QStringList connectivity;
        bool onlyTheFlag = false;
        bool serverWords = false;
        QStringList icons;
        QStringList deviceIds;
        for (const QJsonValue& value : devices) {
            const QJsonObject device = value.toObject();
            deviceIds << device[u"deviceId"].toString();
            if (device.contains(u"connectivity"))
                connectivity << device[u"connectivity"].toString();
            else
                onlyTheFlag = onlyTheFlag || device[u"isConnected"].isBool();
            serverWords = serverWords || device.contains(u"statusNameRus");
            if (device.contains(u"iconUrl"))
                icons << device[u"iconUrl"].toString();
        }
        QVERIFY(connectivity.contains("ONLINE"));
        QVERIFY(connectivity.contains("offline"));
        QVERIFY(connectivity.contains("Online"));
        QVERIFY(onlyTheFlag);
        QVERIFY(serverWords);
        // The pictures it names are its own, served to the signed-in account.
        QVERIFY(!icons.isEmpty());
        for (const QString& icon : icons) {
            QVERIFY(icon.startsWith("/files/device-icons/"));
            HttpHeaders headers{
                {"Authorization", "Bearer " + m_bed->accessTokenOf(kPersonalAccount).toUtf8()}};
            const ClientReply image = m_bed->client().send(
                "GET", QUrl(m_bed->server().url(QString()).toString() + icon.mid(1)), {}, headers);
            QCOMPARE(image.status, 200);
            QVERIFY(image.body.startsWith("\x89PNG"));
        }

        bool untitled = false;
        QList<int> states;
        for (const QJsonValue& value : virtualObjects) {
            const QJsonObject object = value.toObject();
            QVERIFY(deviceIds.contains(object[u"nodaDeviceId"].toString()));
            untitled = untitled || !object.contains(u"title");
            states << object[u"partitionState"].toInt(-1);
        }
        QVERIFY(untitled);
        QVERIFY(states.contains(6));
        QVERIFY(states.contains(7));
    }

    void aCompanysSessionListsNone()
    {
        const ClientReply reply = mine(kOperator);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json()[u"data"][u"devices"].toArray().size(), 0);
        QCOMPARE(reply.json()[u"data"][u"virtualObjects"].toArray().size(), 0);
    }

    void aRefusalAnswersUntilCleared()
    {
        m_bed->demo().area<DemoPersonalFacilities>().setRefusal(
            DemoPersonalFacilities::refusal(403, 403, "revoked"));
        ClientReply reply = mine(kPersonalAccount);
        QCOMPARE(reply.status, 403);
        QCOMPARE(reply.json()[u"code"].toInt(), 403);
        QCOMPARE(reply.json()[u"message"].toString(), "revoked");
        QCOMPARE(mine(kPersonalAccount).status, 403);
        m_bed->demo().area<DemoPersonalFacilities>().setRefusal(std::nullopt);
        QCOMPARE(mine(kPersonalAccount).status, 200);
    }

    void nobodySignedInIsRefused() { QCOMPARE(mine(QString()).status, 401); }
};

ZT_TEST_MAIN(DemoPersonalFacilitiesTest)
#include "DemoPersonalFacilitiesTest.moc"
