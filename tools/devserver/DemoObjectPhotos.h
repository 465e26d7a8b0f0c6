#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The photos of the demo objects: small PNGs drawn here, GET "files/object-photos/<name>.png" on
// the service host for a signed-in caller, as the service's file store answers them. The
// addresses in the incidents are relative to the host, so that the console sends its bearer
// there and nowhere else.
class DemoObjectPhotos
{
    Q_DISABLE_COPY_MOVE(DemoObjectPhotos)

public:
    using Gate = DemoAccess::Gate;

    DemoObjectPhotos() = default;

    // The layouts and facades the demo incidents name.
    void addDemoData();
    // A photo of one colour; its route follows at once when the routes are in place.
    void addPhoto(const QString& name, int width, int height, quint32 rgb);

    // "/files/object-photos/<name>.png".
    static QString photoAddress(const QString& name);
    // A PNG of one colour: what the console decodes, made without a picture library.
    static QByteArray solidPng(int width, int height, quint32 rgb);

    void install(DevServer& server, const DemoAccess& access);

private:
    void installPhoto(const QString& name);

    QHash<QString, QByteArray> m_photos;
    DevServer* m_server = nullptr;
    Gate m_gate;
};

} // namespace zt::dev
