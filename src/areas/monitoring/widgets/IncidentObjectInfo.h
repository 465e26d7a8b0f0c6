#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"

#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace zt {

class AlarmOriginCard;

// The facts of the incident's object, a label and a value a row: number, name, address, phone,
// working hours and description, and under them where the alarm came from when the incident
// tells.
class IncidentObjectInfo : public QWidget
{
public:
    // The scope outlives the facts.
    IncidentObjectInfo(ProviderScope& scope, const Incident& incident, QWidget* parent = nullptr);

    // The rows stay; only their values change.
    void setIncident(const Incident& incident);

    QLabel* numberValue() const { return m_number; }
    QLabel* nameValue() const { return m_name; }
    QLabel* addressValue() const { return m_address; }
    QLabel* phoneValue() const { return m_phone; }
    QLabel* scheduleValue() const { return m_schedule; }
    QLabel* descriptionValue() const { return m_description; }
    // The card of the alarm's origin, or nothing while the incident has none.
    AlarmOriginCard* alarmOriginCard() const { return m_originCard; }

private:
    QLabel* addRow(QVBoxLayout* column, const QString& label);
    void showOrigin(const Incident& incident);

    ProviderScope& m_scope;
    Incident m_incident;
    QLabel* m_number;
    QLabel* m_name;
    QLabel* m_address;
    QLabel* m_phone;
    QLabel* m_schedule;
    QLabel* m_description;
    QWidget* m_originSlot;
    AlarmOriginCard* m_originCard = nullptr;
};

} // namespace zt
