#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"

#include "areas/monitoring/texts/IncidentObjectTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

IncidentObjectNotesTab::IncidentObjectNotesTab(const QList<ObjectNote>& notes, QWidget* parent)
    : QScrollArea(parent), m_notes(notes)
{
    setObjectName(QStringLiteral("incidentObjectNotesTab"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 12, 16, 12);
    m_column->setSpacing(8);
    m_empty = makeLabel(IncidentObjectTexts::noNotes(), 13, QFont::Normal,
                        colourAt(palette::secondaryText), content);
    m_empty->setAlignment(Qt::AlignCenter);
    m_column->addWidget(m_empty, 1);
    m_column->addStretch(1);
    setWidget(content);
    showNotes();
}

void IncidentObjectNotesTab::setNotes(const QList<ObjectNote>& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    showNotes();
}

void IncidentObjectNotesTab::showNotes()
{
    qDeleteAll(m_cards);
    m_cards.clear();
    m_texts.clear();
    m_validity.clear();
    m_empty->setVisible(m_notes.isEmpty());
    QWidget* content = widget();
    int at = 0;
    for (const ObjectNote& note : m_notes) {
        auto* card = new Surface(content);
        card->setFill(colourAt(palette::pageBackground));
        card->setBorder(colourAt(palette::border), 1);
        card->setRadius(8);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(4);
        QLabel* text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), card);
        text->setWordWrap(true);
        setOutsideText(*text, note.text, text_room::panel);
        column->addWidget(text);
        m_texts.append(text);
        if (note.expiresAt) {
            const QString date = note.expiresAt->toString(QStringLiteral("dd.MM.yyyy"));
            const bool expired = note.expired;
            QLabel* validity = makeLabel(
                (expired ? IncidentObjectTexts::expiredOn() : IncidentObjectTexts::validUntil())
                    .arg(date),
                12, QFont::Normal, colourAt(expired ? palette::accentRed : palette::secondaryText),
                card);
            column->addWidget(validity);
            m_validity.append(validity);
        }
        m_column->insertWidget(at++, card);
        m_cards.append(card);
    }
}

QString IncidentObjectNotesTab::emptyText() const
{
    return m_empty->isHidden() ? QString() : m_empty->text();
}

} // namespace zt
