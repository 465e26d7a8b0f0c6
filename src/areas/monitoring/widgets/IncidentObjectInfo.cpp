/*
 * Lays out the facts of an incident's object as rows of caption and value, with a card for the
 * alarm's origin below them. The constructor builds the rows once and keeps their value labels,
 * and setIncident then only rewrites those labels. It compares the new incident with the stored
 * one and calls showOrigin only when the origin differs. showOrigin creates, updates or deletes
 * the card, so the card outlives messages that leave the place alone.
 */
#include "areas/monitoring/widgets/IncidentObjectInfo.h"

#include "areas/monitoring/IncidentCoordinates.h"
#include "areas/monitoring/texts/IncidentHeaderTexts.h"
#include "areas/monitoring/widgets/AlarmOriginCard.h"
#include "areas/objects/texts/ObjectFactTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr int kLabelWidth = 128;

// A rule 2 px thick across a row 1 px high: it overhangs the row, as the object's facts are
// grouped by it without spacing them apart.
class FactsRule : public QWidget
{
public:
    explicit FactsRule(QWidget* parent) : QWidget(parent) { setFixedHeight(2); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), colourAt(palette::border));
    }
};

// An empty value becomes a dash, so a row without data still shows that it has none.
void showValue(QLabel& label, const QString& value, qsizetype room)
{
    setOutsideText(label, value.isEmpty() ? QStringLiteral("—") : value, room);
}

} // namespace

IncidentObjectInfo::IncidentObjectInfo(ProviderScope& scope, const Incident& incident,
                                       QWidget* parent)
    : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("incidentObjectInfo"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_number = addRow(column, ObjectFactTexts::objectNumber());
    m_name = addRow(column, ObjectFactTexts::name());
    column->addWidget(new FactsRule(this));
    m_address = addRow(column, ObjectFactTexts::address());
    column->addWidget(new FactsRule(this));
    m_phone = addRow(column, ObjectFactTexts::phone());
    m_schedule = addRow(column, ObjectFactTexts::workingHours());
    m_description = addRow(column, IncidentHeaderTexts::description());
    m_originSlot = new QWidget(this);
    m_originSlot->setObjectName(QStringLiteral("alarmOriginSlot"));
    auto* slotColumn = new QVBoxLayout(m_originSlot);
    slotColumn->setContentsMargins(0, 12, 0, 0);
    column->addWidget(m_originSlot);
    // Storing the incident first makes setIncident find no change of origin, so it fills the
    // labels only, and the first card comes from the single showOrigin call after it.
    m_incident = incident;
    setIncident(incident);
    showOrigin(incident);
}

// Both labels are children of this widget, since a layout does not own the widgets in it. The
// caller keeps the returned value label, which starts empty, to fill it later.
QLabel* IncidentObjectInfo::addRow(QVBoxLayout* column, const QString& label)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(24);
    QLabel* caption = makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    caption->setFixedWidth(kLabelWidth);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    caption->setWordWrap(true);
    QLabel* value = makeLabel(QString(), 13, QFont::Medium, colourAt(palette::white), this);
    value->setWordWrap(true);
    // The label's own width hint is ignored, so a long value wraps in the room beside the caption
    // instead of widening the panel.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(caption, 0, Qt::AlignTop);
    row->addWidget(value, 1);
    column->addLayout(row);
    return value;
}

void IncidentObjectInfo::setIncident(const Incident& incident)
{
    // The card's map follows another incident, or a change of the place or of the address it
    // names, but not every message about the same incident: the operator may have moved it.
    const bool originChanged = incident.id != m_incident.id ||
                               readLatitude(incident) != readLatitude(m_incident) ||
                               readLongitude(incident) != readLongitude(m_incident) ||
                               incident.address != m_incident.address;
    // The comparison above needs the previous incident, so it is replaced only from here on.
    m_incident = incident;
    showValue(*m_number, incident.objectNumber, text_room::line);
    showValue(*m_name, incident.objectName, text_room::line);
    showValue(*m_address, incident.address, text_room::panel);
    showValue(*m_phone, incident.phoneNumber, text_room::line);
    // An empty schedule has wording of its own, so it does not go through showValue and its dash.
    setOutsideText(*m_schedule,
                   incident.workSchedule.isEmpty() ? ObjectFactTexts::noSchedule()
                                                   : incident.workSchedule,
                   text_room::line);
    showValue(*m_description, incident.description, text_room::panel);
    if (originChanged)
        showOrigin(incident);
}

void IncidentObjectInfo::showOrigin(const Incident& incident)
{
    // The map is made once and follows the incidents shown; it goes only with the coordinates.
    if (!hasAlarmOrigin(incident)) {
        // Deleting the card also takes it out of the slot's layout. The pointer has to be cleared
        // with it, because it decides whether the next origin updates a card or makes a new one.
        delete m_originCard;
        m_originCard = nullptr;
    } else if (m_originCard) {
        m_originCard->setIncident(incident);
    } else {
        m_originCard = new AlarmOriginCard(m_scope, incident, m_originSlot);
        m_originSlot->layout()->addWidget(m_originCard);
    }
    // A hidden slot takes no room, so its top margin of 12 leaves no gap under the description
    // while there is no card.
    m_originSlot->setVisible(m_originCard != nullptr);
}

} // namespace zt
