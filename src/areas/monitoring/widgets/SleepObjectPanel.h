#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class LabelledValueRow;
class ObjectNotesApi;
class ObjectNotesPanel;
class TimeSource;

// The middle panel of the sleep tab: the selected object's facts as label and value rows and
// below them its notes, or "Select an object from the list on the left" without a selection.
class SleepObjectPanel : public QWidget
{
public:
    // The api and the time outlive the panel.
    SleepObjectPanel(ObjectNotesApi& notesApi, TimeSource& time, QWidget* parent = nullptr);

    // Laid out again only when the object changes.
    void showObject(const std::optional<MonitoredObject>& object);

    // The empty text while nothing is selected, else empty.
    QString message() const;
    // Each row's label and value as shown ("—" for an empty value), in order; the divider is
    // left out.
    QList<QPair<QString, QString>> facts() const;
    // The selected object's notes; none without a selection. Another selected object keeps
    // the panel, which then loads that object's notes.
    ObjectNotesPanel* notesPanel() const { return m_notes; }

private:
    ObjectNotesApi& m_notesApi;
    TimeSource& m_time;
    std::optional<MonitoredObject> m_object;
    bool m_shown = false;
    QVBoxLayout* m_outer;
    QWidget* m_factsHolder;
    QVBoxLayout* m_column;
    ObjectNotesPanel* m_notes = nullptr;
    QLabel* m_message = nullptr;
    QList<LabelledValueRow*> m_facts;
};

} // namespace zt
