/*
 * Fills a bare card with a question and a note, then returns the column so that the caller can
 * append the answers below them.
 */
#include "kit/components/QuestionCardHead.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

QuestionCardHead layOutQuestionCard(QWidget* card, const QString& question, const QString& note)
{
    QuestionCardHead head;
    head.question = makeLabel(question, 24, QFont::Medium, colourAt(palette::white), card);
    head.note = makeLabel(note, 16, QFont::Normal, colourAt(palette::secondaryText), card);
    for (QLabel* label : {head.question, head.note}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    // Installs the layout on the card itself, so the card must not have one yet.
    head.column = new QVBoxLayout(card);
    head.column->setContentsMargins(32, 40, 32, 32);
    // With no spacing of its own, the column shows exactly the gaps added below: 12 px, then 32
    // px.
    head.column->setSpacing(0);
    head.column->addWidget(head.question);
    head.column->addSpacing(12);
    head.column->addWidget(head.note);
    head.column->addSpacing(32);
    return head;
}

} // namespace zt
