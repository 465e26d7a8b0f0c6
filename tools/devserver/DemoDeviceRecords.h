#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The record of one of the maker's devices: GET "noda/<id>" answers it under "data" with its
// "title", "iconUrl" and "firmwareVersion", as the object settings read it; an id without a
// record is 404, and the id is the one raw segment after "noda/", so an encoded "/" or "?"
// stays inside it. The pictures the records name are served by the double itself, behind the
// sign-in, under "/files/device-icons/".
class DemoDeviceRecords
{
    Q_DISABLE_COPY_MOVE(DemoDeviceRecords)

public:
    DemoDeviceRecords() = default;

    // The pharmacy's panel "n-20" and every generated device of the objects list: most with a
    // picture and a firmware text, some with the firmware as a number, without one (the card
    // then shows the live one), or with a picture on another host, which is loaded without the
    // token and falls back to the house icon.
    void addDemoData();
    // Replaces the record of that device; a test gives its own.
    void setRecord(const QString& deviceId, QJsonObject record);
    // A picture under "/files/device-icons/<name>.png".
    void addPicture(const QString& name, QByteArray png);
    static QString pictureAddress(const QString& name);

    void install(DevServer& server, const DemoAccess& access);

private:
    void installPicture(const QString& name);
    CannedReply record(const ReceivedRequest& request) const;

    QHash<QString, QJsonObject> m_records;
    QHash<QString, QByteArray> m_pictures;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
