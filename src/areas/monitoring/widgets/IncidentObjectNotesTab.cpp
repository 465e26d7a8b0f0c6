/*
 * Shows an incident's notes as a column of cards and rebuilds them all whenever the list changes.
 * Both the constructor and setNotes end in showNotes, which drops the old cards, switches the
 * empty message and makes one card per note. The lists of cards, texts and subtitles point into
 * the same widgets, so they are emptied and filled together.
 */
#include "areas/monitoring/widgets/IncidentObjectNotesTab.h"

#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/LineHeight.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

IncidentObjectNotesTab::IncidentObjectNotesTab(const QList<ObjectNote>& notes, QWidget* parent)
    : ObjectTabList(QStringLiteral("incidentObjectNotesTab"), ObjectNotesTexts::noNotes(), 8,
                    parent),
      m_notes(notes)
{
    // Called directly, because setNotes would find the list equal to the stored one and return
    // without building anything.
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
    // The text and subtitle labels are children of the cards and die with them, so their lists
    // must be cleared too or they would hold dangling pointers.
    qDeleteAll(m_cards);
    m_cards.clear();
    m_texts.clear();
    m_subtitles.clear();
    showEmpty(m_notes.isEmpty());
    QWidget* content = widget();
    int at = 0;
    for (const ObjectNote& note : m_notes) {
        // A note card: the notes icon beside the text and its small print, dimmed once expired.
        auto* card = new Surface(content);
        card->setObjectName(QStringLiteral("noteCard"));
        card->setFill(colourAt(palette::pageBackground));
        card->setBorder(colourAt(palette::border), 1);
        card->setRadius(12);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        row->addWidget(makeIcon(QStringLiteral("notes"), 18, colourAt(palette::accentBlue), card),
                       0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(6);
        QLabel* text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), card);
        text->setWordWrap(true);
        setOutsideText(*text, note.text, text_room::panel);
        // The line box keeps a long note readable; the words stay literal, markup included.
        setLineHeight(*text, 1.4);
        lines->addWidget(text);
        m_texts.append(text);
        const QString subtitle = noteSubtitle(note);
        // A note without small print adds no label, so positions here may differ from those in
        // m_texts: if the second of three notes has none, m_subtitles[1] belongs to the third.
        if (!subtitle.isEmpty()) {
            QLabel* small = makeLabel(
                QString(), 11, QFont::Normal,
                colourAt(note.expired ? palette::accentRed : palette::secondaryText), card);
            small->setWordWrap(true);
            setOutsideText(*small, subtitle, text_room::panel);
            lines->addWidget(small);
            m_subtitles.append(small);
        }
        row->addLayout(lines, 1);
        if (note.expired) {
            // The card owns the effect, which fades it together with the icon and labels inside
            // it.
            auto* dim = new QGraphicsOpacityEffect(card);
            dim->setOpacity(0.55);
            card->setGraphicsEffect(dim);
        }
        // Cards go in from index 0 in the order of the notes, ahead of whatever the column already
        // holds.
        column()->insertWidget(at++, card);
        m_cards.append(card);
    }
}

} // namespace zt
