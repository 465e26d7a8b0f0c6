#pragma once

#include "devserver/DemoCompanyEmployees.h"
#include "devserver/DemoCompanyHubs.h"
#include "devserver/DemoCompanyProfiles.h"
#include "devserver/DemoCompanyRights.h"
#include "devserver/DemoDeviceAccess.h"
#include "devserver/DemoDeviceCommands.h"
#include "devserver/DemoDeviceHistory.h"
#include "devserver/DemoDeviceLists.h"
#include "devserver/DemoDeviceLocks.h"
#include "devserver/DemoDeviceLogs.h"
#include "devserver/DemoDeviceNetwork.h"
#include "devserver/DemoDeviceRecords.h"
#include "devserver/DemoDeviceSchedules.h"
#include "devserver/DemoDeviceSettings.h"
#include "devserver/DemoDeviceTimeAndLight.h"
#include "devserver/DemoDispatcher.h"
#include "devserver/DemoEventCodes.h"
#include "devserver/DemoEventPolicies.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoInstallerSettings.h"
#include "devserver/DemoJournal.h"
#include "devserver/DemoMapTiles.h"
#include "devserver/DemoObjectContacts.h"
#include "devserver/DemoObjectEvents.h"
#include "devserver/DemoObjectHistory.h"
#include "devserver/DemoObjectLogExport.h"
#include "devserver/DemoObjectNotes.h"
#include "devserver/DemoObjectPhotos.h"
#include "devserver/DemoObjectTeams.h"
#include "devserver/DemoObjectTrash.h"
#include "devserver/DemoObjects.h"
#include "devserver/DemoPersonalFacilities.h"
#include "devserver/DemoPollConfig.h"
#include "devserver/DemoReadonlyAccess.h"
#include "devserver/DemoRelay.h"
#include "devserver/DemoReleases.h"
#include "devserver/DemoResponseTeams.h"
#include "devserver/DemoSmsRecipients.h"
#include "devserver/DemoSupportTickets.h"

#include <tuple>

namespace zt::dev {

// The calls of each area of the service, one line an area. DemoService holds one of each,
// installs each with install(DevServer&, const DemoAccess&) behind its account calls, in this
// order, and has withDemoData() call addDemoData() of those that have one. A test reaches one
// with DemoService::area<T>(). A new area's calls are a class of their own and its line here.
using DemoAreas = std::tuple<DemoIncidents,          // monitoring: the incident queues
                             DemoObjects,            // objects: the unified list and sleep
                             DemoCompanyProfiles,    // company: the public profile
                             DemoObjectContacts,     // monitoring: an object's contacts and teams
                             DemoEventCodes,         // journal: the event-code dictionary
                             DemoObjectEvents,       // monitoring: an object's latest events
                             DemoJournal,            // journal: entries, types and the export
                             DemoRelay,              // relay: event forwarding
                             DemoMapTiles,           // the maps' tiles
                             DemoDeviceCommands,     // devices: the commands of a device
                             DemoDeviceLists,        // devices: users, partitions, zones, a hub's
                             DemoObjectPhotos,       // objects: the photos of an object
                             DemoObjectNotes,        // objects: the notes of an object
                             DemoSupportTickets,     // support: the clients' tickets
                             DemoReleases,           // update: the release host
                             DemoObjectTrash,        // objects: the bin of deleted objects
                             DemoDispatcher,         // dispatch: queue, teams, tasks, auto-assign
                             DemoObjectHistory,      // objects: a hub's incident history
                             DemoObjectLogExport,    // objects: one object's log as a file
                             DemoDeviceRecords,      // objects: a device's record and picture
                             DemoInstallerSettings,  // company: installer reach, the logo
                             DemoResponseTeams,      // company: the roster of response teams
                             DemoCompanyHubs,        // company: its hubs and devices
                             DemoEventPolicies,      // company: which events raise incidents
                             DemoCompanyEmployees,   // company: the employees and invitations
                             DemoCompanyRights,      // company: the roles' rights
                             DemoDeviceLocks,        // devices: the service lock of a device
                             DemoDeviceTimeAndLight, // devices: the time zone and the backlight
                             DemoDeviceAccess,       // devices: engineers and client users
                             DemoDeviceLogs,         // objects: the log tab's command logs
                             DemoDeviceHistory,      // devices: a device's own event history
                             DemoPersonalFacilities, // objects: a personal account's own
                             DemoObjectTeams,        // objects: an object's response teams
                             DemoDeviceSettings,     // devices: outputs and the OPV setting
                             DemoDeviceNetwork,      // devices: the modem's network type
                             DemoSmsRecipients,      // devices: the SMS recipients' slots
                             DemoDeviceSchedules,    // devices: the arming scenarios
                             DemoPollConfig,         // devices: how the service polls a device
                             DemoReadonlyAccess>;    // company: read-only operators' objects

} // namespace zt::dev
