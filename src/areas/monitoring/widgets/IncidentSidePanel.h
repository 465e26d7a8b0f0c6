#pragma once

#include "app/state/AsyncValue.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentContactsKey.h"
#include "areas/monitoring/ObjectContactsBundle.h"
#include "areas/monitoring/ResponderEntry.h"
#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

#include <optional>

class QVBoxLayout;

namespace zt {

class IncidentCompletionPanel;
class IncidentPanelSwitch;
class IncidentResponderCard;
class PanelMessage;
class ProviderScope;
class ResponderStatusOverrides;
class TimeSource;

// The right-hand column of the in-work page: for the selected incident, its object's contact
// persons with the outcome of each call, its response teams with their dispatch status, and its
// activity; at its foot, for an object the operator may process, the completion with a cause.
// It follows the selection of the in-work list itself. The overrides belong to the page and
// outlast every incident shown here.
class IncidentSidePanel : public Screen
{
public:
    static inline const QString kTabChoice = QStringLiteral("monitoring.active.right");
    static inline const QString kContactsTab = QStringLiteral("contacts");
    static inline const QString kTeamsTab = QStringLiteral("groups");
    static inline const QString kActivityTab = QStringLiteral("activity");

    IncidentSidePanel(ProviderScope& scope, ResponderStatusOverrides& overrides,
                      QWidget* parent = nullptr);
    ~IncidentSidePanel() override;

    const std::optional<Incident>& incident() const { return m_incident; }
    // The stored choice as the content shows it: anything but the teams and the activity shows
    // the contact persons.
    QString shownTab() const;
    IncidentPanelSwitch* tabSwitch() const { return m_switch; }
    // The rows of the tab shown, in order; none on the activity tab.
    QList<IncidentResponderCard*> cards() const { return m_cards; }
    const QList<ResponderEntry>& entries() const { return m_entries; }
    // Null while the incident's object may not be processed.
    IncidentCompletionPanel* completionPanel() const { return m_completion; }
    QWidget* content() const { return m_content; }

protected:
    void start() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showIncident(const std::optional<Incident>& incident);
    void watchContacts();
    void watchProcessing();
    void rebuildContent();
    void rebuildCompletion();
    void refreshStatuses();
    QWidget* responderList(const QList<QJsonObject>& primary, const QList<QJsonObject>& backup,
                           bool teams);
    QWidget* failureWithRetry(const QString& text);
    void chooseStatus(const ResponderEntry& entry, const QString& code);
    void chooseTab(const QString& tab);
    QString storedTab() const;

    ProviderScope& m_scope;
    TimeSource& m_time;
    QPointer<ResponderStatusOverrides> m_overrides;
    int m_overridesListener = 0;
    std::optional<Incident> m_incident;
    std::optional<IncidentContactsKey> m_contactsKey;
    AsyncValue<ObjectContactsBundle> m_contacts;
    bool m_canProcess = false;
    Subscription m_contactsWatch;
    Subscription m_processingWatch;

    QVBoxLayout* m_column;
    PanelMessage* m_noSelection;
    IncidentPanelSwitch* m_switch;
    QWidget* m_content = nullptr;
    QWidget* m_divider;
    IncidentCompletionPanel* m_completion = nullptr;
    QList<IncidentResponderCard*> m_cards;
    QList<ResponderEntry> m_entries;
};

} // namespace zt
