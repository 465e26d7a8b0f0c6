/*
 * Builds the page with the two installer switches and keeps it in step with the shared installer
 * settings. The constructor lays out the title bar and draws the first content; start() then
 * subscribes, and every later change of the settings comes back through render(). render() picks
 * one of three contents, rebuilds only when that choice changes, and otherwise just refreshes the
 * texts and switches in place. A flipped switch goes through runSettingSave() to the notifier, and
 * the page takes the result from the settings, not from the switch.
 */
#include "areas/company/widgets/installers/InstallerSettingsPage.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "areas/company/widgets/CompanyErrorRetryView.h"
#include "kit/AlarmAccent.h"
#include "kit/components/PageTitleBar.h"
#include "kit/components/SettingsCard.h"
#include "kit/components/SettingsHint.h"
#include "kit/components/SettingsPageColumn.h"
#include "kit/components/SettingsSectionTitle.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace installerspage {

// Both values go to makeSettingsPageColumn(); kGap is also the space put between the groups of
// cards.
constexpr int kColumnWidth = 630;
constexpr int kGap = 28;

} // namespace installerspage

InstallerSettingsPage::InstallerSettingsPage(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("installerSettingsPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PageTitleBar(InstallerSettingsTexts::title(), this));
    // The column layout must already be installed here, because render() adds the content to
    // layout().
    render();
}

void InstallerSettingsPage::start()
{
    // The two states handed to the listener are ignored: render() reads the current one itself.
    keep(m_scope.listen(
        installerSettingsProvider,
        [this](const InstallerSettingsState&, const InstallerSettingsState&) { render(); }));
    // Catches up with any change made between the constructor's render and the subscription.
    render();
}

void InstallerSettingsPage::render()
{
    const InstallerSettingsState& state = m_scope.read(installerSettingsProvider);
    // Loading wins over an error, so a retry shows the spinner even if the old error is still set.
    // The error content is chosen only when state.error holds a text, which is what allows it to
    // be dereferenced below.
    m_showing =
        state.loading ? Showing::progress : (state.error ? Showing::error : Showing::switches);
    // m_showingBuilt starts empty, so the first call builds the content even though m_showing
    // already defaults to progress. Later calls with the same choice keep the widgets, and with
    // them the scroll position.
    if (m_showingBuilt != m_showing) {
        delete m_content;
        m_content = nullptr;
        // These point into the content just torn down, so they are cleared with it; the branch
        // below sets again only those that belong to the new content.
        m_allObjects = nullptr;
        m_search = nullptr;
        m_error = nullptr;
        m_showingBuilt = m_showing;
        switch (m_showing) {
        case Showing::progress: {
            m_content = new QWidget(this);
            auto* centre = new QVBoxLayout(m_content);
            centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                               colourAt(accentColour()), m_content),
                              0, Qt::AlignCenter);
            break;
        }
        case Showing::error:
            m_error = new CompanyErrorRetryView(
                *state.error,
                [this] { m_scope.notifier(installerSettingsProvider).loadInstallerSettings(); },
                this);
            m_content = m_error;
            break;
        case Showing::switches:
            buildSwitches();
            break;
        }
        // The cast relies on the constructor having installed a QVBoxLayout. The stretch of 1
        // gives the content all the height under the title bar.
        static_cast<QVBoxLayout*>(layout())->addWidget(m_content, 1);
    }
    // One error can follow another without a rebuild, so the text is set on each pass.
    if (m_showing == Showing::error)
        m_error->message()->setText(*state.error);
    if (m_showing == Showing::switches) {
        // The switches take the stored values on every pass, which is what turns a flipped switch
        // back after a failed write.
        m_allObjects->toggle()->setChecked(state.allObjectsAccess);
        m_search->toggle()->setChecked(state.searchByDeviceId);
        m_allObjects->toggle()->setEnabled(!state.saving);
        m_search->toggle()->setEnabled(!state.saving);
    }
}

void InstallerSettingsPage::buildSwitches()
{
    using namespace installerspage;
    const SettingsPageColumn page = makeSettingsPageColumn(this, kColumnWidth, kGap);
    QScrollArea* scroll = page.scroll;
    scroll->setObjectName(QStringLiteral("installerSettingsScroll"));
    QWidget* body = page.holder;
    QVBoxLayout* column = page.column;
    column->addWidget(new SettingsSectionTitle(InstallerSettingsTexts::accessCaption(), body));
    auto* reach = new SettingsCard(body);
    // The false is only a starting value; render() sets the real one right after the build.
    m_allObjects = new SettingsSwitchRow(
        InstallerSettingsTexts::allObjectsSwitch(), false,
        [this](bool value) { runSettingSave(value, std::nullopt); }, reach);
    m_allObjects->setObjectName(QStringLiteral("allObjectsAccessRow"));
    reach->addRow(m_allObjects);
    column->addWidget(reach);
    column->addWidget(new SettingsHint(InstallerSettingsTexts::allObjectsHint(), body));
    column->addSpacing(kGap);
    auto* search = new SettingsCard(body);
    m_search = new SettingsSwitchRow(
        InstallerSettingsTexts::searchSwitch(), false,
        [this](bool value) { runSettingSave(std::nullopt, value); }, search);
    m_search->setObjectName(QStringLiteral("searchByDeviceIdRow"));
    search->addRow(m_search);
    column->addWidget(search);
    column->addWidget(new SettingsHint(InstallerSettingsTexts::searchHint(), body));
    column->addSpacing(kGap);
    column->addWidget(new SettingsHint(InstallerSettingsTexts::mobileOnlyHint(), body));
    column->addStretch(1);
    m_content = scroll;
}

// Each switch passes its own value and nullopt for the other. Turning the first one off is (false,
// nullopt): false is a value to write, nullopt is no value at all.
void InstallerSettingsPage::runSettingSave(std::optional<bool> allObjectsAccess,
                                           std::optional<bool> searchByDeviceId)
{
    m_scope.notifier(installerSettingsProvider)
        .save(allObjectsAccess, searchByDeviceId)
        .then(whileShown([this](std::optional<QString> failure) {
            if (failure)
                showToast(this, *failure, m_scope.read(timeSourceProvider));
        }));
}

} // namespace zt
