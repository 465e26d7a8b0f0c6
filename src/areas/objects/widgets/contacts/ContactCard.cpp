#include "areas/objects/widgets/contacts/ContactCard.h"

#include "areas/objects/texts/ObjectContactsTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

ContactCard::ContactCard(const ObjectContact& contact, std::function<void()> onEdit,
                         std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    m_edit = new DialogActionButton(ObjectContactsTexts::edit(), std::move(onEdit), false, this);
    m_edit->setObjectName(QStringLiteral("contactEdit"));
    m_edit->setLabelColour(colourAt(palette::accentBlue));
    top->addWidget(m_edit);
    column->addLayout(top);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* values = new QWidget(scroll);
    auto* list = new QVBoxLayout(values);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(10);
    const auto addRow = [&](const QString& label, const QString& value) {
        QLabel* name =
            makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), values);
        QLabel* shown = makeLabel(QString(), 16, QFont::Normal, colourAt(palette::white), values);
        // A long value from the service keeps to its line; the tooltip holds the rest.
        setOutsideText(*shown, value.isEmpty() ? QStringLiteral("—") : value, text_room::line);
        shown->setWordWrap(true);
        list->addWidget(name);
        list->addWidget(shown);
        m_rows.append(qMakePair(name, shown));
    };
    addRow(ObjectContactsTexts::firstName(), contact.fullName());
    for (qsizetype i = 0; i < contact.phones.size(); ++i) {
        addRow(i == 0 ? ObjectContactsTexts::phone()
                      : ObjectContactsTexts::laterPhone() + QString::number(i + 1),
               contact.phones.at(i));
    }
    if (contact.email && !contact.email->isEmpty())
        addRow(ObjectContactsTexts::email(), *contact.email);
    list->addStretch(1);
    scroll->setWidget(values);
    column->addWidget(scroll, 1);
    m_delete = new DialogActionButton(ObjectContactsTexts::deleteProfile(), std::move(onDelete),
                                      false, this);
    m_delete->setObjectName(QStringLiteral("contactDelete"));
    m_delete->setLabelColour(colourAt(palette::accentRed));
    column->addWidget(m_delete);
}

QStringList ContactCard::rows() const
{
    QStringList rows;
    for (const auto& [label, value] : m_rows)
        rows.append(label->text() + QStringLiteral(": ") + value->text());
    return rows;
}

} // namespace zt
