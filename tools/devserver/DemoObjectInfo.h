#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoObjectsCatalog.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// What the service does with an object's information: PUT "noda/<device>/info" (the form of a
// device object) and POST "hub/<hub>/object/edit" (hubs) write the body's keys onto the listed
// object, so the next list page carries them, and tell the company "OBJECTS_CHANGED". The keys
// the body replaces drop their older spellings ("codeWord", "contractExpiryDate", "index",
// "email"), as a saved object carries only the current ones. A rapid-response crew ("GBR") has
// no right to edit and gets 403 with an error envelope; so does everyone while a test asks for
// a refusal. An unlisted device is 404.
class DemoObjectInfo
{
public:
    // Every later save is answered so until cleared: a test's refusal.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }

    // The save of one device's information onto the rows; hub saves go to "HUB" rows, device
    // saves to "NODA_DEVICE" rows, matched by their device id.
    CannedReply save(const ReceivedRequest& request, const DemoAccess& access,
                     const QString& deviceId, bool hub, QList<DemoObjectRow>& rows) const;

    // The object with the body's keys written onto it.
    static QJsonObject withInfo(QJsonObject object, const QJsonObject& body, bool hub);

    // The demo rows' information as the service may send it: fallback spellings on some rows,
    // phone and e-mail lists, contract dates with and without a time of day, and a place-less
    // hub whose address names a city.
    static void addDemoInfo(QList<DemoObjectRow>& rows);

private:
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
