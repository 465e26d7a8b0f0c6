/*
 * Answers device records and the pictures they point to from two in-memory maps. addDemoData fills
 * both, giving the catalog's devices a repeating pattern of five record shapes. install puts one
 * prefix route over all records and one exact route over each picture; the handlers look their
 * data up at request time, after the gate. A record set later is therefore visible at once, while
 * a new picture needs its own route, which addPicture adds when the server is already known.
 */
#include "devserver/DemoDeviceRecords.h"

#include "devserver/DemoObjectPhotos.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QUrl>

namespace zt::dev {

namespace {

const QString kRecordBase = QStringLiteral("noda/");

// Passes Undefined as the data, unlike a successful answer, which passes the record itself.
CannedReply recordRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

} // namespace

// The records' "iconUrl" and the picture routes both come from here, so they cannot drift apart.
// The address does not include the API prefix.
QString DemoDeviceRecords::pictureAddress(const QString& name)
{
    return QStringLiteral("/files/device-icons/") + name + QStringLiteral(".png");
}

void DemoDeviceRecords::addDemoData()
{
    addPicture(QStringLiteral("control-panel"), DemoObjectPhotos::solidPng(96, 96, 0x2E6DA8));
    addPicture(QStringLiteral("control-panel-lite"), DemoObjectPhotos::solidPng(96, 96, 0x3B8A5A));
    setRecord(QStringLiteral("n-20"),
              {{QStringLiteral("deviceId"), QStringLiteral("n-20")},
               {QStringLiteral("title"), QStringLiteral("Аптека «Шипагер»")},
               {QStringLiteral("iconUrl"), pictureAddress(QStringLiteral("control-panel"))},
               {QStringLiteral("firmwareVersion"), QStringLiteral("2.4.1")}});
    // Counts device rows only: the increment sits in the switch below, past the check that skips
    // other rows, so those do not disturb the pattern of five.
    int index = 0;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        const QString device = object.value(QStringLiteral("deviceId")).toString();
        QJsonObject record{{QStringLiteral("deviceId"), device},
                           {QStringLiteral("title"), object.value(QStringLiteral("title"))}};
        // The case is chosen by the old value, while the version texts use the incremented one.
        // The first device takes case 0 and gets "2.3.1", the fifth takes the default and gets
        // "1.9.5", and the sixth starts over with "2.3.6".
        switch (index++ % 5) {
        case 0:
            record.insert(QStringLiteral("iconUrl"),
                          pictureAddress(QStringLiteral("control-panel")));
            record.insert(QStringLiteral("firmwareVersion"), QStringLiteral("2.3.%1").arg(index));
            break;
        case 1:
            record.insert(QStringLiteral("iconUrl"),
                          pictureAddress(QStringLiteral("control-panel-lite")));
            record.insert(QStringLiteral("firmwareVersion"), 3);
            break;
        case 2:
            // No firmware here: the card takes the live one, else the object's.
            record.insert(QStringLiteral("iconUrl"),
                          pictureAddress(QStringLiteral("control-panel")));
            break;
        case 3:
            // Another host never sees the token; the card shows its house icon.
            record.insert(QStringLiteral("iconUrl"),
                          QStringLiteral("https://images.example.invalid/panel.png"));
            // The key is present but holds only spaces, which differs from case 2, where it is
            // absent.
            record.insert(QStringLiteral("firmwareVersion"), QStringLiteral("   "));
            break;
        // This shape has a version but no "iconUrl" at all.
        default:
            record.insert(QStringLiteral("firmwareVersion"), QStringLiteral("1.9.%1").arg(index));
            break;
        }
        // A catalog row that repeats an id replaces the earlier record, and that includes "n-20"
        // set above.
        setRecord(device, record);
    }
}

void DemoDeviceRecords::setRecord(const QString& deviceId, QJsonObject record)
{
    m_records.insert(deviceId, std::move(record));
}

void DemoDeviceRecords::addPicture(const QString& name, QByteArray png)
{
    m_pictures.insert(name, std::move(png));
    // Before install there is no server to register with, and install covers the pictures gathered
    // so far.
    if (m_server)
        installPicture(name);
}

void DemoDeviceRecords::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    // Every longer route under "noda/" is its own; only what none of them takes comes here.
    server.routePrefix("GET", m_prefix + kRecordBase,
                       [this](const ReceivedRequest& request) { return record(request); });
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        installPicture(it.key());
}

void DemoDeviceRecords::installPicture(const QString& name)
{
    // Only the name is captured, so replacing the bytes under the same name changes what this
    // route sends.
    m_server->route("GET", pictureAddress(name), [this, name](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        CannedReply reply;
        reply.status = 200;
        reply.body = m_pictures.value(name);
        return reply.withHeader("Content-Type", "image/png");
    });
}

CannedReply DemoDeviceRecords::record(const ReceivedRequest& request) const
{
    if (auto refusal = m_gate(request))
        return *refusal;
    // The cut is made on the raw path, in bytes, so that a slash inside an id is still encoded
    // when the next check looks for separators. "n-20%2Fa" passes and decodes to the single id
    // "n-20/a", whereas "n-20/a" is refused. Decoding first would make the two look alike.
    const QByteArray below = request.rawPath.mid((m_prefix + kRecordBase).toUtf8().size());
    if (below.isEmpty() || below.contains('/'))
        return recordRefusal(404, QStringLiteral("Not found"));
    const QString deviceId = QUrl::fromPercentEncoding(below);
    const auto found = m_records.constFind(deviceId);
    // Tests for presence rather than for an empty object, so a device whose record was set to {}
    // still gets a 200 answer.
    if (found == m_records.constEnd())
        return recordRefusal(404, QStringLiteral("Device not found"));
    return CannedReply::envelope(*found);
}

} // namespace zt::dev
