/*
 * Builds a read-only view of one contact, once, in the constructor. The edit button stays above
 * and the delete button below a scroll that takes the remaining height, so both remain in reach
 * however many phones there are. The card changes nothing itself: the two buttons call the
 * functions it was given. Each label and value pair is also kept in m_rows, from which rows()
 * reads the shown texts back.
 */
#include "areas/objects/widgets/contacts/ContactCard.h"

#include "areas/objects/texts/ObjectContactsTexts.h"
#include "areas/objects/widgets/contacts/ContactsScroll.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ContactCard::ContactCard(const ObjectContact& contact, std::function<void()> onEdit,
                         std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactCard"));
    auto* column = new QVBoxLayout(this);
    // The top of "Edit" lines up with the top of the list beside it.
    column->setContentsMargins(20, 4, 20, 16);
    column->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    m_edit = new DialogActionButton(ObjectContactsTexts::edit(), std::move(onEdit), false, this);
    m_edit->setObjectName(QStringLiteral("contactEdit"));
    // Maximum keeps the button from growing past its own width, and the stretch before it pushes
    // it to the right.
    m_edit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    top->addWidget(m_edit);
    column->addLayout(top);

    auto* scroll = new ContactsScroll(this);
    auto* values = new QWidget(scroll);
    auto* list = new QVBoxLayout(values);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    // Adds one label and value row to the list and records the pair in m_rows. It captures locals
    // by reference, so it must not outlive the constructor.
    const auto addRow = [&](const QString& label, const QString& value) {
        auto* row = new Surface(values);
        row->setFill(colourAt(palette::panelSurface));
        row->setRadius(8);
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(14, 10, 14, 10);
        lines->setSpacing(4);
        QLabel* name = makeLabel(label, 12, QFont::Normal, colourAt(palette::secondaryText), row);
        // A value from the service takes two lines at most, cut with an ellipsis; the tooltip
        // holds the rest. It never widens the pane, whatever its script or length.
        auto* shown = new LineClampedText(
            cutToRoom(value.isEmpty() ? QStringLiteral("—") : value, text_room::panel), 2, row);
        QFont font = shown->font();
        font.setPixelSize(15);
        shown->setFont(font);
        QPalette colours = shown->palette();
        colours.setColor(QPalette::WindowText, colourAt(palette::white));
        shown->setPalette(colours);
        // Ignored drops the text's own width from the layout's reckoning, which is what keeps a
        // long value from widening the pane. The vertical policy stays as the widget set it.
        shown->setSizePolicy(QSizePolicy::Ignored, shown->sizePolicy().verticalPolicy());
        lines->addWidget(name);
        lines->addWidget(shown);
        list->addWidget(row);
        m_rows.append(qMakePair(name, shown));
    };
    addRow(ObjectContactsTexts::firstName(), contact.fullName());
    // Numbers start with the second phone: three phones are labelled with the plain word, then the
    // later label with 2 and with 3. No phones means no row, while an empty entry still gets a row
    // with a dash.
    for (qsizetype i = 0; i < contact.phones.size(); ++i) {
        addRow(i == 0 ? ObjectContactsTexts::phone()
                      : ObjectContactsTexts::laterPhone() + QString::number(i + 1),
               contact.phones.at(i));
    }
    // A missing and an empty e-mail are treated alike: no row, not a dash.
    if (contact.email && !contact.email->isEmpty())
        addRow(ObjectContactsTexts::email(), *contact.email);
    // Spare height gathers below the last row instead of stretching the rows.
    list->addStretch(1);
    scroll->setContent(values);
    column->addWidget(scroll, 1);
    m_delete = new DialogActionButton(ObjectContactsTexts::deleteProfile(), std::move(onDelete),
                                      false, this);
    m_delete->setObjectName(QStringLiteral("contactDelete"));
    m_delete->setLabelColour(colourAt(palette::accentRed));
    m_delete->setBorder(colourAt(palette::accentRed), 1);
    column->addWidget(m_delete);
}

QStringList ContactCard::rows() const
{
    QStringList rows;
    // Reads the widgets, not the contact, so an empty value comes back as the dash that is on
    // screen.
    for (const auto& [label, value] : m_rows)
        rows.append(label->text() + QStringLiteral(": ") + value->fullText());
    return rows;
}

} // namespace zt
