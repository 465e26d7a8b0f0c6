#pragma once

#include "areas/objects/facilities/MyFacility.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// Readers of the answer of "noda/mine". None of them fails: the service is not consistent about
// numbers versus texts, and one odd entry must not hide the account's other facilities.

// An entry of "devices". Online from "connectivity" (any letter case) when the key is present,
// else from "isConnected" being the JSON true.
MyFacility myFacilityFromDevice(const QJsonObject& entry);
// An entry of "virtualObjects": its device is "nodaDeviceId", its state the code
// "partitionState"; it has no icon of its own.
MyFacility myFacilityFromVirtualObject(const QJsonObject& entry);

// "partitionState" 0..6 and 8 as the arm state they stand for; none for any other value.
std::optional<QString> armStateOfPartitionCode(const QJsonValue& code);

// Titled facilities first; titles compared without regard to letter case.
bool compareFacilitiesByTitle(const MyFacility& a, const MyFacility& b);

// The devices, then the virtual objects, each virtual object with the icon of its listed
// device, sorted by compareFacilitiesByTitle (stable, so equal titles keep the service's
// order). A "devices" or "virtualObjects" that is not a list reads as empty, and an element
// that is not an object is passed over.
QList<MyFacility> parseMyFacilities(const QJsonObject& data);

} // namespace zt
