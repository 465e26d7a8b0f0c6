/*
 * Shows one optional object at a time in two stacked parts: a holder whose column is emptied and
 * refilled for each new object, and a notes panel that outlives such refills. showObject() drives
 * everything, starting with the call in the constructor, and returns early when showsTheSame()
 * finds nothing visible changed. message() and facts() read back from the widgets of the current
 * layout, so their pointers are reset together with the column.
 */
#include "areas/monitoring/widgets/SleepObjectPanel.h"

#include "api/envelope/JsonReaders.h"
#include "areas/monitoring/texts/SleepModeTexts.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "areas/objects/texts/ObjectFactTexts.h"
#include "areas/objects/widgets/ObjectNotesPanel.h"
#include "base/Palette.h"
#include "kit/components/LabelledValueRow.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zt {

SleepObjectPanel::SleepObjectPanel(ObjectNotesApi& notesApi, TimeSource& time, QWidget* parent)
    : QWidget(parent), m_notesApi(notesApi), m_time(time), m_outer(new QVBoxLayout(this)),
      m_factsHolder(new QWidget(this)), m_column(new QVBoxLayout(m_factsHolder))
{
    setObjectName(QStringLiteral("sleepObjectPanel"));
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);
    m_outer->addWidget(m_factsHolder, 1);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(12);
    // Lays out the empty state at once. The selection is already empty here, so only m_shown being
    // false gets this first call past the comparison in showObject().
    showObject(std::nullopt);
}

void SleepObjectPanel::showObject(const std::optional<MonitoredObject>& object)
{
    if (m_shown && showsTheSame(object, m_object))
        return;
    m_shown = true;
    m_object = object;
    // Deleting a layout item leaves its widget alive, so the widget is disposed of separately.
    // deleteLater() acts only once control is back in the event loop, and hiding keeps the old
    // rows from showing among the new ones until then.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Both point at widgets just scheduled for deletion; message() and facts() would otherwise
    // read them afterwards.
    m_message = nullptr;
    m_facts.clear();

    if (!object) {
        // The notes sit in the outer layout, which the loop above does not empty.
        if (m_notes) {
            m_notes->hide();
            m_notes->deleteLater();
            m_notes = nullptr;
        }
        // Without notes the holder takes the full height, so the centred text stands in the middle
        // of the panel.
        m_outer->setStretchFactor(m_factsHolder, 1);
        m_message = makeLabel(SleepModeTexts::selectObject(), 15, QFont::Normal,
                              colourAt(palette::secondaryText), m_factsHolder);
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        m_column->addWidget(m_message, 1);
        return;
    }
    const auto addFact = [this](const QString& label, const QString& value,
                                bool emphasised = false) {
        auto* row = new LabelledValueRow(label, value, emphasised, m_factsHolder);
        m_column->addWidget(row);
        m_facts.append(row);
    };
    // The number is what the operator reads out to the responder.
    addFact(ObjectFactTexts::objectNumber(), object->number, true);
    addFact(ObjectFactTexts::name(), object->name);
    auto* divider = new QFrame(m_factsHolder);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    m_column->addWidget(divider);
    addFact(ObjectFactTexts::address(), object->address);
    addFact(ObjectFactTexts::phone(), json::text(object->raw, "phoneNumber"));
    const QString schedule = json::text(object->raw, "workSchedule");
    addFact(ObjectFactTexts::workingHours(),
            schedule.isEmpty() ? ObjectFactTexts::noSchedule() : schedule);
    addFact(SleepModeTexts::connectionStatus(),
            object->online ? SleepModeTexts::online() : SleepModeTexts::offline());
    // The facts keep their height and the notes take the rest.
    m_outer->setStretchFactor(m_factsHolder, 0);
    if (m_notes) {
        // The existing panel is handed the next object; a new one is built only after a spell
        // without a selection.
        m_notes->setObject(*object);
    } else {
        m_notes = new ObjectNotesPanel(m_notesApi, m_time, *object, this);
        m_outer->addWidget(m_notes, 1);
    }
}

QString SleepObjectPanel::message() const
{
    return m_message ? m_message->text() : QString();
}

QList<QPair<QString, QString>> SleepObjectPanel::facts() const
{
    QList<QPair<QString, QString>> out;
    for (const LabelledValueRow* row : m_facts)
        out.append(qMakePair(row->labelText(), row->valueText()));
    return out;
}

} // namespace zt
