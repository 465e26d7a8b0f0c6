/*
 * Shows the selected incident that is in work: a tab switch, the content of the stored tab and, if
 * the operator may process the object, the completion form. Providers drive it: a new selection
 * enters showIncident, which moves the contact and permission watches to that incident and then
 * rebuilds what depends on them. A tab pick is written to the UI choices and takes effect when
 * their listener fires. Changes in the overrides update the existing cards in place, through two
 * parallel lists, m_cards and m_entries, which are filled and cleared together.
 */
#include "areas/monitoring/widgets/IncidentSidePanel.h"

#include "app/UiChoicesNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentContactsNotifier.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/IncidentResponders.h"
#include "areas/monitoring/IncidentsApi.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/ResponderStatusOverrides.h"
#include "areas/monitoring/StatusOption.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/monitoring/widgets/EventFeedView.h"
#include "areas/monitoring/widgets/GroupCaption.h"
#include "areas/monitoring/widgets/IncidentCompletionPanel.h"
#include "areas/monitoring/widgets/IncidentPanelSwitch.h"
#include "areas/monitoring/widgets/IncidentResponderCard.h"
#include "areas/monitoring/widgets/PanelMessage.h"
#include "areas/monitoring/widgets/ResponderStatusSelector.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

constexpr int kPanelWidth = 360;

IncidentPanelSwitch::Options panelTabs()
{
    using T = IncidentPanelTexts;
    return {{IncidentSidePanel::kContactsTab, T::tabContacts()},
            {IncidentSidePanel::kTeamsTab, T::tabTeams()},
            {IncidentSidePanel::kActivityTab, T::tabActivity()}};
}

// A plain QWidget does not fill its own background, so the colour goes into the palette and
// auto-fill is switched on to make the line visible.
QWidget* dividerLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colourAt(palette::border));
    line->setPalette(colours);
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

// The initialiser of m_switch calls storedTab(), which reads m_scope, so m_scope has to be
// declared before m_switch.
IncidentSidePanel::IncidentSidePanel(ProviderScope& scope, ResponderStatusOverrides& overrides,
                                     QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_overrides(&overrides),
      m_column(new QVBoxLayout(this)),
      m_noSelection(new PanelMessage(IncidentPanelTexts::noIncidentSelected(), this)),
      m_switch(new IncidentPanelSwitch(
          panelTabs(), storedTab(), [this](const QString& tab) { chooseTab(tab); }, this)),
      m_divider(dividerLine(this))
{
    setObjectName(QStringLiteral("incidentSidePanel"));
    setFixedWidth(kPanelWidth);
    // The margin of 1 keeps the children off the border that paintEvent draws along the edge.
    m_column->setContentsMargins(1, 1, 1, 1);
    m_column->setSpacing(0);
    m_column->addWidget(m_noSelection, 1);
    m_column->addWidget(m_switch);
    m_overridesListener = overrides.subscribe([this] { refreshStatuses(); });
    // Called here as well as from the listener, so the panel has its content before start(). With
    // nothing selected this first call also hides the switch and the divider.
    showIncident(scope.read(inWorkIncidentsProvider).findSelectedIncident());
}

IncidentSidePanel::~IncidentSidePanel()
{
    // The page may end its overrides before its children.
    if (m_overrides)
        m_overrides->unsubscribe(m_overridesListener);
}

void IncidentSidePanel::start()
{
    keep(m_scope.listen(inWorkIncidentsProvider,
                        [this](const InWorkIncidentsState&, const InWorkIncidentsState& next) {
                            showIncident(next.findSelectedIncident());
                        }));
    keep(m_scope.listen(uiChoicesProvider, [this](const UiChoices& before, const UiChoices& now) {
        // The provider carries other choices too; without this test a change to one of them would
        // rebuild the content.
        if (before.values.value(kTabChoice) == now.values.value(kTabChoice))
            return;
        m_switch->setCurrent(storedTab());
        rebuildContent();
    }));
    keep(m_scope.listen(incidentQueueProvider,
                        [this](const IncidentQueueState& before, const IncidentQueueState& now) {
                            // Causes may change after the form was built, so an existing form gets
                            // the new ones. Without a form nothing is lost, because
                            // rebuildCompletion reads the current causes itself.
                            if (m_completion && before.causes != now.causes)
                                m_completion->setCauses(now.causes);
                        }));
}

QString IncidentSidePanel::storedTab() const
{
    return m_scope.notifier(uiChoicesProvider).readUiChoice(kTabChoice, kContactsTab);
}

// A stored value that names neither teams nor activity counts as contacts, so rebuildContent has
// just these three cases to handle.
QString IncidentSidePanel::shownTab() const
{
    const QString stored = storedTab();
    return stored == kTeamsTab || stored == kActivityTab ? stored : kContactsTab;
}

// Writes the choice and redraws nothing; the listener on uiChoicesProvider moves the switch and
// rebuilds the content.
void IncidentSidePanel::chooseTab(const QString& tab)
{
    m_scope.notifier(uiChoicesProvider).setUiChoice(kTabChoice, tab);
}

void IncidentSidePanel::showIncident(const std::optional<Incident>& incident)
{
    // An equal incident is skipped only once content exists. On the first call both incidents may
    // be empty, and the visibility below still has to be set.
    if (incident == m_incident && m_content)
        return;
    // Must be worked out before m_incident is overwritten on the next line.
    const bool sameIncident = incident && m_incident && incident->id == m_incident->id;
    m_incident = incident;
    m_noSelection->setVisible(!m_incident);
    m_switch->setVisible(bool(m_incident));
    m_switch->setCurrent(storedTab());
    // Both watches come before the rebuilds, which read the m_contacts and m_canProcess that they
    // set.
    watchContacts();
    watchProcessing();
    rebuildContent();
    // A fresh completion for every incident; the same incident, changed, keeps the cause picked.
    if (!sameIncident || !m_completion)
        rebuildCompletion();
}

void IncidentSidePanel::watchContacts()
{
    const std::optional<IncidentContactsKey> key =
        m_incident ? incidentContactsKey(*m_incident) : std::nullopt;
    // An incident can change while its contacts key stays the same; the running watch and the
    // loaded contacts are then kept.
    if (key == m_contactsKey)
        return;
    m_contactsKey = key;
    m_contactsWatch.cancel();
    // Clearing the value keeps the contacts of the former key from showing for an incident without
    // one.
    if (!key) {
        m_contacts = {};
        return;
    }
    const auto& provider = incidentContactsProvider(*key);
    // The present value is read at once, so the content can be built without waiting for the
    // listener to report a change.
    m_contacts = m_scope.read(provider);
    m_contactsWatch =
        m_scope.listen(provider, [this](const AsyncValue<ObjectContactsBundle>&,
                                        const AsyncValue<ObjectContactsBundle>& next) {
            m_contacts = next;
            rebuildContent();
        });
}

void IncidentSidePanel::watchProcessing()
{
    m_processingWatch.cancel();
    if (!m_incident) {
        m_canProcess = false;
        return;
    }
    const auto& provider = canProcessObjectProvider(m_incident->objectNumber);
    m_canProcess = m_scope.read(provider);
    m_processingWatch = m_scope.listen(provider, [this](bool& can) {
        // An unchanged answer leaves the form and the cause picked in it alone.
        if (can == m_canProcess)
            return;
        m_canProcess = can;
        rebuildCompletion();
    });
}

// Deleting the content destroys its cards at once, so m_cards and m_entries are emptied with it;
// otherwise refreshStatuses would reach deleted cards. Without an incident m_content stays null.
void IncidentSidePanel::rebuildContent()
{
    delete m_content;
    m_content = nullptr;
    m_cards.clear();
    m_entries.clear();
    if (!m_incident)
        return;
    const QString tab = shownTab();
    if (tab == kActivityTab) {
        auto* feed = new EventFeedView(true, this);
        feed->setEvents(m_incident->historyList);
        m_content = feed;
    } else {
        const bool teams = tab == kTeamsTab;
        // Responders carried by the incident itself come first, then the watched contacts. Lists
        // win over an error if both are present, and the loading indicator shows when there is
        // neither.
        std::optional<ObjectContactsBundle> lists = incidentOwnResponders(*m_incident);
        if (!lists && m_contacts.value)
            lists = m_contacts.value;
        if (lists) {
            m_content = teams ? responderList(lists->activeGroups, lists->reserveGroups, true)
                              : responderList(lists->contacts, {}, false);
        } else if (m_contacts.error) {
            m_content = failureWithRetry(teams ? IncidentPanelTexts::teamsFailed()
                                               : IncidentPanelTexts::contactsFailed());
        } else {
            m_content = new SmallLoadingIndicator(m_time, this);
        }
    }
    // Index 2 follows m_noSelection at 0 and m_switch at 1, which keep their places in the layout
    // even when hidden. The divider and the form, added at the end, stay below the content.
    m_column->insertWidget(2, m_content, 1);
}

QWidget* IncidentSidePanel::responderList(const QList<QJsonObject>& primary,
                                          const QList<QJsonObject>& backup, bool teams)
{
    // The message needs both lists empty; with only backup teams the list is still built, under
    // the backup caption alone.
    if (primary.isEmpty() && backup.isEmpty())
        return new PanelMessage(
            teams ? IncidentPanelTexts::noTeams() : IncidentPanelTexts::noContacts(), this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows take the width of the viewport, which matters because the horizontal scroll bar is
    // off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(scroll);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    const QList<StatusOption> options = teams ? teamStatusOptions() : contactStatusOptions();
    auto addRows = [&](const QList<QJsonObject>& records, const QString& caption) {
        if (records.isEmpty())
            return;
        if (!caption.isEmpty()) {
            column->addWidget(new GroupCaption(caption, rows));
            column->addSpacing(8);
        }
        for (qsizetype i = 0; i < records.size(); ++i) {
            const ResponderEntry entry =
                teams ? teamEntry(records.at(i)) : contactEntry(records.at(i), i);
            // The status comes from the overrides for this incident, kind and id, the same lookup
            // that refreshStatuses makes later.
            const QString status =
                m_overrides ? m_overrides->statusOf(*m_incident, entry.kind, entry.id) : QString();
            // The callback holds its own copy of the entry, since the local one ends with this
            // pass of the loop.
            auto* card = new IncidentResponderCard(
                entry.icon, entry.title, entry.details, status, options,
                [this, entry](const QString& code) { chooseStatus(entry, code); }, rows);
            column->addWidget(card);
            column->addSpacing(8);
            // The card and its entry are appended together, so index i means the same responder in
            // both lists, across primary and backup teams.
            m_cards.append(card);
            m_entries.append(entry);
        }
    };
    if (teams) {
        addRows(primary, IncidentPanelTexts::primaryTeam());
        // The layout spacing is 0, so the gap between the groups is the 8 after the last primary
        // card plus this 4, 12 in all.
        if (!backup.isEmpty() && !primary.isEmpty())
            column->addSpacing(4);
        addRows(backup, IncidentPanelTexts::backupTeam());
    } else {
        addRows(primary, {});
    }
    // Takes up the spare height, so that a few cards stay at the top instead of spreading out.
    column->addStretch(1);
    scroll->setWidget(rows);
    return scroll;
}

QWidget* IncidentSidePanel::failureWithRetry(const QString& text)
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new PanelMessage(text, box));
    auto* retry = new QPushButton(CommonTexts::retry(), box);
    retry->setFocusPolicy(Qt::StrongFocus);
    retry->setAutoDefault(true);
    // With box as the context the connection ends when the box is deleted. The key is read at the
    // click, so the retry concerns the contacts watched at that moment.
    QObject::connect(retry, &QPushButton::clicked, box, [this] {
        // The value is built again, and the listeners hear it.
        if (m_contactsKey)
            m_scope.invalidate(incidentContactsProvider(*m_contactsKey));
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

// Sets the status on the cards already shown instead of rebuilding them, which keeps the scroll
// position. On the activity tab both lists are empty and the loop does nothing.
void IncidentSidePanel::refreshStatuses()
{
    if (!m_incident || !m_overrides)
        return;
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const ResponderEntry& entry = m_entries.at(i);
        m_cards[i]->selector()->setStatus(m_overrides->statusOf(*m_incident, entry.kind, entry.id));
    }
}

void IncidentSidePanel::chooseStatus(const ResponderEntry& entry, const QString& code)
{
    if (!m_incident || !m_overrides)
        return;
    // The incident's id is taken at the moment of the choice. Success brings no message here; a
    // failed save shows a toast.
    saveResponderStatus(*m_overrides, m_scope.read(incidentsApiProvider), m_incident->id,
                        entry.kind, entry.id, code)
        .then(whileShown([this](bool saved) {
            if (!saved)
                showToast(this, IncidentPanelTexts::statusSaveFailed(), m_time);
        }));
}

void IncidentSidePanel::rebuildCompletion()
{
    delete m_completion;
    m_completion = nullptr;
    const bool shown = m_incident && m_canProcess;
    // The divider is not deleted with the form; it is hidden while there is no form and used again
    // for the next one.
    m_divider->setVisible(shown);
    if (!shown)
        return;
    // A copy for the callback, so the form completes the incident it was built for even if
    // m_incident has changed by then.
    const QString incidentId = m_incident->id;
    m_completion = new IncidentCompletionPanel(
        m_time, incidentId, m_scope.read(incidentQueueProvider).causes,
        [this, incidentId](const QString& causeId) {
            return m_scope.notifier(inWorkIncidentsProvider)
                .complete(incidentId, causeId)
                .then(whileShown([this](bool done) {
                    showToast(this,
                              done ? IncidentPanelTexts::processingFinished()
                                   : IncidentPanelTexts::processingFailed(),
                              m_time);
                    // Passes the result on, so the form that started the completion learns whether
                    // it succeeded.
                    return done;
                }));
        },
        this);
    // Adding a widget that is already in the layout moves it, so the divider is not doubled and
    // lands at the end, right above the new form.
    m_column->addWidget(m_divider);
    m_column->addWidget(m_completion);
}

void IncidentSidePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    // The fill goes first so that the border drawn on the same path stays on top of it.
    painter.fillPath(shape, colourAt(palette::cardSurface));
    painter.setPen(QPen(colourAt(palette::border), 1));
    painter.drawPath(shape);
}

} // namespace zt
