/*
 * Offers the event types in a combo box and reports the user's choice as an optional id. The types
 * come in through setTypes, which fills the box and moves it to the current choice. The combo box
 * signals such changes just like a user's choice, so m_filling is raised meanwhile and the handler
 * stays silent; without it each refill would be reported as a new choice.
 */
#include "areas/objects/widgets/card/EventTypeFilterField.h"

#include "areas/journal/EventCategoryLabel.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

QString eventTypeFilterText(const JournalEventType& type)
{
    // The label is looked up by the name in capitals, so "alarm" and "Alarm" both ask for "ALARM".
    if (std::optional<QString> label = eventCategoryLabel(type.name.toUpper()))
        return *label;
    return type.description.isEmpty() ? type.name : type.description;
}

EventTypeFilterField::EventTypeFilterField(Change change, QWidget* parent)
    : QWidget(parent), m_change(std::move(change))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_label = makeLabel(ObjectLogTexts::eventType(), 11, QFont::Normal,
                        colourAt(palette::secondaryText), this);
    column->addWidget(m_label);
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("eventTypeFilter"));
    m_box->setFixedSize(kBoxWidth, kBoxHeight);
    m_box->setAccessibleName(ObjectLogTexts::eventType());
    m_box->setStyleSheet(
        QStringLiteral("QComboBox { background: #19242E; color: white; border: 1px solid #1A2C3E; "
                       "border-radius: 8px; padding: 0 12px; font-size: 13px; }"
                       "QComboBox:focus { border: 1px solid %1; }"
                       "QComboBox::drop-down { border: none; width: 24px; }"
                       "QComboBox QAbstractItemView { background: #19242E; color: white; "
                       "selection-background-color: #1A2C3E; outline: none; }")
            .arg(colourAt(accentColour()).name()) +
        darkScrollBarStyle());
    column->addWidget(m_box);
    // Item 0 carries no id, which is how the handler below tells "All types" from a real type. It
    // is added before the signal is connected, so nothing is reported.
    m_box->addItem(ObjectLogTexts::allTypes());
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || !m_change)
            return;
        const QVariant id = m_box->itemData(index);
        m_change(id.isValid() ? std::optional(id.toString()) : std::nullopt);
    });
}

void EventTypeFilterField::setTypes(const QList<JournalEventType>& types,
                                    const std::optional<QString>& chosen)
{
    m_filling = true;
    // The box holds one item more than there are types. An equal list keeps its items and only the
    // selection is set again.
    if (types != m_types || m_box->count() != types.size() + 1) {
        m_types = types;
        m_box->clear();
        m_box->addItem(ObjectLogTexts::allTypes());
        for (const JournalEventType& type : types) {
            const QString text = eventTypeFilterText(type);
            m_box->addItem(cutToRoom(text, text_room::line), type.id);
            m_box->setItemData(m_box->count() - 1, cutToRoom(text, text_room::toolTip),
                               Qt::ToolTipRole);
        }
    }
    // An id that is not among the types gives -1 and falls back to "All types"; the change is not
    // called for it.
    const int index = chosen ? m_box->findData(*chosen) : 0;
    m_box->setCurrentIndex(index < 0 ? 0 : index);
    m_filling = false;
}

} // namespace zt
