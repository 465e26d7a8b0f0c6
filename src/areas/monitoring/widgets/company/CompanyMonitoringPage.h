#pragma once

#include "app/state/ProviderScope.h"
#include "kit/screen/Screen.h"

namespace zt {

class IncidentRulesCard;
class ProviderScope;
class SettingsNavRow;
class SettingsSwitchRow;

// The company's monitoring settings: handling incidents in Vesta Desktop, the incident rules
// of the company's events and the alert sound with the operator's own sounds. The switch and
// the sounds are this console's preferences and follow them as they change, also from the
// dialogs opened here.
class CompanyMonitoringPage : public Screen
{
public:
    explicit CompanyMonitoringPage(ProviderScope& scope, QWidget* parent = nullptr);

    SettingsSwitchRow* vestaDesktopRow() const { return m_vesta; }
    IncidentRulesCard* rulesCard() const { return m_rules; }
    SettingsNavRow* alertSoundRow() const { return m_alertSound; }
    SettingsNavRow* customSoundsRow() const { return m_customSounds; }

protected:
    void start() override;

private:
    void follow();

    ProviderScope& m_scope;
    SettingsSwitchRow* m_vesta;
    IncidentRulesCard* m_rules;
    SettingsNavRow* m_alertSound;
    SettingsNavRow* m_customSounds;
};

} // namespace zt
