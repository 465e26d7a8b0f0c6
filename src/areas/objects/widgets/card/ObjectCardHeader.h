#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/SecurityStatusView.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class LineClampedText;
class ObjectSettingsButton;
class ObjectStatusBadge;
class SecurityActionButton;
class Surface;
class TimeSource;

// The actions the card header offers; an empty one leaves its control out or inert.
struct ObjectCardHeaderActions
{
    std::function<void()> back;
    // Opens the control tab; empty when the object's card has none, so the badge stays inert.
    std::function<void()> openControl;
    std::function<void()> switchMonitoring;
    std::function<void()> openSettings;
};

// The top row of the object card: back, the status badge, the name over the status line, for a
// hub with a device id the monitoring switch, and the settings.
class ObjectCardHeader : public QWidget
{
public:
    ObjectCardHeader(TimeSource& time, const MonitoredObject& object,
                     ObjectCardHeaderActions actions, QWidget* parent = nullptr);

    // Only a hub's monitoring is switched from the card, and only through its device.
    static bool showsMonitoringSwitch(const MonitoredObject& object);

    Surface* backButton() const { return m_back; }
    ObjectStatusBadge* badge() const { return m_badge; }
    QString nameText() const;
    QString statusText() const;
    QColor statusColour() const;
    // Absent where showsMonitoringSwitch() is false or the actions give no switch.
    SecurityActionButton* monitoringButton() const { return m_monitoring; }
    ObjectSettingsButton* settingsButton() const { return m_settings; }

private:
    Surface* m_back;
    ObjectStatusBadge* m_badge;
    LineClampedText* m_name;
    LineClampedText* m_status;
    SecurityActionButton* m_monitoring = nullptr;
    ObjectSettingsButton* m_settings;
};

// The status the card shows for the object: sleep while it sleeps, else its security state.
SecurityStatusView cardStatusOf(const MonitoredObject& object);

} // namespace zt
