#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"

#include <QtWidgets/QScrollArea>

class QHBoxLayout;
class QLabel;

namespace zt {

class ElapsedTimeText;
class IncidentObjectInfo;
class ToolbarIconButton;

// The top of an incident's panel: the "Object commands" button, the object's facts and how long
// the incident has waited. The queue's form counts the wait from the take (else from the
// incident's creation); the form for work shows the fixed wait before the take and counts the
// time in progress, and offers the commands only to an operator who may act.
class IncidentHeader : public QScrollArea
{
public:
    enum class Form
    {
        queue,
        work,
    };

    // The scope outlives the header.
    IncidentHeader(ProviderScope& scope, Form form, const Incident& incident,
                   QWidget* parent = nullptr);

    // Another incident, or the same one changed, in the widgets as they stand.
    void setIncident(const Incident& incident);

    const Incident& incident() const { return m_incident; }
    Form form() const { return m_form; }
    // Nothing in the form for work while the operator only watches.
    ToolbarIconButton* commandsButton() const { return m_commands; }
    IncidentObjectInfo* objectInfo() const { return m_info; }
    // The queue's wait, or the time in progress of the form for work.
    ElapsedTimeText* elapsedTime() const { return m_elapsed; }
    // The fixed wait before the take, in the form for work; nothing in the queue's.
    QLabel* waitedLabel() const { return m_waited; }

private:
    void placeCommandsButton();

    ProviderScope& m_scope;
    Form m_form;
    Incident m_incident;
    QHBoxLayout* m_row;
    ToolbarIconButton* m_commands = nullptr;
    bool m_commandsEnabled = false;
    IncidentObjectInfo* m_info;
    ElapsedTimeText* m_elapsed;
    QLabel* m_waited = nullptr;
    Subscription m_readonly;
};

} // namespace zt
