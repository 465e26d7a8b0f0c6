/*
 * Builds a scrolling settings page in three sections and keeps its switch and sound row in step
 * with the monitoring preferences. Changes go one way round: the switch writes to the preferences
 * notifier, the notifier's change reaches the listener set up in start(), and follow() copies the
 * stored values back into the widgets. The constructor also calls follow(), so the page is filled
 * in before it starts. The rules card is given the scope and is not touched by follow().
 */
#include "areas/monitoring/widgets/company/CompanyMonitoringPage.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/widgets/CompanyMonitoringSlot.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SoundLabel.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "areas/monitoring/texts/CompanyMonitoringTexts.h"
#include "areas/monitoring/widgets/AlarmSoundsDialog.h"
#include "areas/monitoring/widgets/CustomSoundsPanel.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsHint.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/SettingsPageColumn.h"
#include "kit/components/SettingsSectionTitle.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/ToggleSwitch.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace companymonitoring {

// The width of the settings column, and the gap used both by the column helper and between the
// sections below.
constexpr int kColumnWidth = 630;
constexpr int kGap = 24;
// A file name of thousands of characters stays on one line within the row.
constexpr int kSubtitleWidth = 520;

QString oneLine(const QLabel* label, const QString& text)
{
    // Cutting in the middle keeps the start of a file name and its extension readable. A text that
    // fits into the width comes back unchanged.
    return label->fontMetrics().elidedText(text, Qt::ElideMiddle, kSubtitleWidth);
}

} // namespace companymonitoring

CompanyMonitoringPage::CompanyMonitoringPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    using namespace companymonitoring;
    setObjectName(QStringLiteral("companyMonitoringPage"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new PageTitleBar(CompanyMonitoringTexts::title(), this));

    const SettingsPageColumn body = makeSettingsPageColumn(this, kColumnWidth, kGap);
    QScrollArea* scroll = body.scroll;
    QWidget* holder = body.holder;
    QVBoxLayout* column = body.column;

    const MonitoringPrefs& prefs = m_scope.read(monitoringPrefsProvider);
    auto* vestaCard = new SettingsCard(holder);
    // Takes its first position from the stored preference; the callback writes only to the
    // notifier and leaves the other widgets to follow().
    m_vesta = new SettingsSwitchRow(
        CompanyMonitoringTexts::vestaDesktop(), prefs.vestaDesktopHandling,
        [this](bool on) { m_scope.notifier(monitoringPrefsProvider).setVestaDesktop(on); },
        vestaCard);
    m_vesta->setObjectName(QStringLiteral("vestaDesktopRow"));
    vestaCard->addRow(m_vesta);
    column->addWidget(vestaCard);
    column->addWidget(new SettingsHint(CompanyMonitoringTexts::vestaDesktopHint(), holder));
    column->addSpacing(kGap);

    column->addWidget(new SettingsSectionTitle(CompanyMonitoringTexts::incidentHandling(), holder));
    m_rules = new IncidentRulesCard(m_scope, holder);
    column->addWidget(m_rules);
    column->addWidget(new SettingsHint(CompanyMonitoringTexts::rulesHint(), holder));
    column->addSpacing(kGap);

    column->addWidget(
        new SettingsSectionTitle(CompanyMonitoringTexts::alertSoundCaption(), holder));
    auto* sounds = new SettingsCard(holder);
    // The subtitle starts empty because follow() sets it, cut to one line, at the end of the
    // constructor.
    m_alertSound = new SettingsNavRow(
        AlarmSoundTexts::alertSound(), QString(), [this] { pickIncidentAlertSound(this, m_scope); },
        sounds);
    m_alertSound->setObjectName(QStringLiteral("alertSoundRow"));
    sounds->addRow(m_alertSound);
    m_customSounds = new SettingsNavRow(
        AlarmSoundTexts::customSounds(), CompanyMonitoringTexts::customSoundsSubtitle(),
        [this] { CustomSoundsPanel::open(this, m_scope); }, sounds);
    m_customSounds->setObjectName(QStringLiteral("customSoundsRow"));
    sounds->addRow(m_customSounds);
    column->addWidget(sounds);
    column->addWidget(new SettingsHint(CompanyMonitoringTexts::soundHint(), holder));
    column->addStretch(1);
    // The scroll area takes all the height under the title bar, which therefore stays in place
    // while the settings scroll.
    page->addWidget(scroll, 1);
    follow();
}

void CompanyMonitoringPage::start()
{
    // The listener ignores the values it is given, since follow() reads the current ones from the
    // scope. That lets the same method serve the constructor, the start and each change.
    keep(m_scope.listen(monitoringPrefsProvider,
                        [this](const MonitoringPrefs&, const MonitoringPrefs&) { follow(); }));
    // The listener reports changes from now on; this call picks up one made between construction
    // and start.
    follow();
}

void CompanyMonitoringPage::follow()
{
    const MonitoringPrefs& prefs = m_scope.read(monitoringPrefsProvider);
    m_vesta->toggle()->setChecked(prefs.vestaDesktopHandling);
    const QString label = soundLabel(prefs.sound);
    // The label's own font decides where the text is cut, so the subtitle widget is passed along
    // with the text.
    m_alertSound->subtitle()->setText(companymonitoring::oneLine(m_alertSound->subtitle(), label));
    // The whole label, as the subtitle may show only its two ends.
    m_alertSound->subtitle()->setToolTip(label);
}

ProviderOverride companyMonitoringPageOverride()
{
    // The provider gets a maker rather than a page, so a page is created on each call, with the
    // scope and parent of that call.
    return companyMonitoringPageProvider.overrideWithValue(
        std::make_shared<CompanyMonitoringPageMaker>(
            [](ProviderScope& scope, QWidget* parent) -> QWidget* {
                return new CompanyMonitoringPage(scope, parent);
            }));
}

} // namespace zt
