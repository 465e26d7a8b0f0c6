#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"

#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

IncidentObjectNotesTab::IncidentObjectNotesTab(const QList<ObjectNote>& notes, QWidget* parent)
    : ObjectTabList(QStringLiteral("incidentObjectNotesTab"), ObjectNotesTexts::noNotes(), 8,
                    parent),
      m_notes(notes)
{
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
    showEmpty(m_notes.isEmpty());
    QWidget* content = widget();
    int at = 0;
    for (const ObjectNote& note : m_notes) {
        auto* card = new Surface(content);
        card->setFill(colourAt(palette::pageBackground));
        card->setBorder(colourAt(palette::border), 1);
        card->setRadius(8);
        auto* lines = new QVBoxLayout(card);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(4);
        QLabel* text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), card);
        text->setWordWrap(true);
        setOutsideText(*text, note.text, text_room::panel);
        lines->addWidget(text);
        m_texts.append(text);
        if (note.expiresAt) {
            QLabel* validity = makeLabel(
                noteValidityText(note), 12, QFont::Normal,
                colourAt(note.expired ? palette::accentRed : palette::secondaryText), card);
            lines->addWidget(validity);
            m_validity.append(validity);
        }
        column()->insertWidget(at++, card);
        m_cards.append(card);
    }
}

} // namespace zt
