/*
 * Turns a settings section into the widget that edits it, newly built as a child of the given
 * parent. Panels held in the local screen pointer are started here before they are returned; the
 * others are returned as built. A section without a case gives null, which the caller has to
 * check.
 */
#include "areas/objects/widgets/settings/DeviceSectionPanels.h"

#include "areas/devices/widgets/settings/BacklightPanel.h"
#include "areas/devices/widgets/settings/MaintenancePanels.h"
#include "areas/devices/widgets/settings/OutputsPanel.h"
#include "areas/devices/widgets/settings/PollIntervalPanel.h"
#include "areas/devices/widgets/settings/SchedulePanel.h"
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"
#include "areas/devices/widgets/settings/TimeZonePanel.h"
#include "areas/devices/widgets/settings/UserGuidePage.h"
#include "l10n/texts/CommonTexts.h"

namespace zt {

QWidget* deviceSectionPanel(ProviderScope& scope, ObjectSettingsSection section,
                            const DeviceSettingsArgs& args, QWidget* parent)
{
    using S = ObjectSettingsSection;
    // An absent flag counts as not armed. The sections whose panels take it here are those for
    // which deviceSettingsArgs() fills it.
    const bool armed = args.armed.value_or(false);
    Screen* screen = nullptr;
    switch (section) {
    case S::signal:
        screen = new SignalPanel(scope, args.deviceId, parent);
        break;
    case S::outputs:
        return new OutputsPanel(scope, args.deviceId, armed, parent);
    // Time zone and backlight get the id without surrounding blanks; the other panels get it as it
    // came.
    case S::timezone:
        return new TimeZonePanel(scope, args.deviceId.trimmed(), armed, parent);
    case S::backlight:
        return new BacklightPanel(scope, args.deviceId.trimmed(), parent);
    case S::userManual:
        return new UserGuidePage(parent);
    case S::schedule:
        return new SchedulePanel(scope, args.deviceId, armed, parent);
    case S::pollInterval:
        return new PollIntervalPanel(scope, args.deviceId, parent);
    case S::sms:
        return new SmsRecipientsPanel(scope, args.deviceId, armed, parent);
    case S::fireReset:
        screen = new FireResetPanel(scope, args.deviceId, parent);
        break;
    case S::reboot:
        screen = new RebootPanel(scope, args.deviceId, armed, parent);
        break;
    case S::factoryReset:
        screen = new FactoryResetPanel(scope, args.deviceId,
                                       args.name.value_or(CommonTexts::unnamed()), armed, parent);
        break;
    // Returns before the start below, which needs a screen; deleteObject, for one, ends here.
    default:
        return nullptr;
    }
    screen->ensureStarted();
    return screen;
}

} // namespace zt
