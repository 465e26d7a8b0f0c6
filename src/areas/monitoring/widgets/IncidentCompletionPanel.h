#pragma once

#include "areas/monitoring/IncidentCause.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

namespace zt {

class SmallSpinner;
class TimeSource;

// Where the operator picks an incident's cause and finishes its processing. One panel serves one
// incident: choosing another incident makes a fresh one, with no cause picked.
class IncidentCompletionPanel : public QWidget
{
public:
    // Runs the completion with the picked cause id; the panel is submitting until it ends.
    using Submit = std::function<QFuture<bool>(const QString& causeId)>;

    IncidentCompletionPanel(TimeSource& time, QString incidentId,
                            const QList<IncidentCause>& causes, Submit onSubmit,
                            QWidget* parent = nullptr);

    const QString& incidentId() const { return m_incidentId; }
    // Keeps the picked cause while the dictionary still lists it.
    void setCauses(const QList<IncidentCause>& causes);

    const std::optional<QString>& selectedCauseId() const { return m_selectedCauseId; }
    void selectCause(const QString& causeId);
    bool isSubmitting() const { return m_submitting; }

    QComboBox* causeList() const { return m_causes; }
    QPushButton* finishButton() const { return m_finish; }
    // The label a cause is listed under: its description, else its name.
    static QString causeLabel(const IncidentCause& cause);

    // As a press of the button: only with a cause picked and nothing running.
    void submit();

private:
    void refresh();

    QString m_incidentId;
    Submit m_onSubmit;
    QList<IncidentCause> m_causeList;
    std::optional<QString> m_selectedCauseId;
    bool m_submitting = false;
    QComboBox* m_causes;
    QPushButton* m_finish;
    SmallSpinner* m_spinner;
};

} // namespace zt
