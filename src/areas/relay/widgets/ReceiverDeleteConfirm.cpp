/*
 * Asks whether a receiver should be deleted and returns the answer as a future. ask() creates the
 * question over the context's window, takes its future and shows it; the two buttons settle it
 * through choose(). Nothing is deleted here: the caller acts on the answer.
 */
#include "areas/relay/widgets/ReceiverDeleteConfirm.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/LabelColour.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QFuture<bool> ReceiverDeleteConfirm::ask(QWidget* context, const QString& receiverName,
                                         int queuedEvents)
{
    QWidget* host = context ? context->window() : nullptr;
    // With no window to show it on, the question counts as refused. The future is already
    // finished, so a caller waiting on it still gets its answer.
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new ReceiverDeleteConfirm(host, receiverName, queuedEvents);
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    return answer;
}

// Zero and negative counts give the text for an empty queue; a count of 3 gives the other text
// with 3 filled in.
QString ReceiverDeleteConfirm::noteFor(int queuedEvents)
{
    return queuedEvents < 1 ? ForwardingPageTexts::deleteNothingQueued()
                            : ForwardingPageTexts::deleteWithQueue().arg(queuedEvents);
}

ReceiverDeleteConfirm::ReceiverDeleteConfirm(QWidget* host, const QString& receiverName,
                                             int queuedEvents)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = 440, .sideMargin = 24, .verticalMargin = 24}, false)
{
    setObjectName(QStringLiteral("receiverDeleteConfirm"));
    QWidget* card = this->card();
    // The question starts empty and is filled below. The limit of 200 is applied to the name alone
    // before it goes into the sentence, so this cut does not fall on the question's own words.
    m_question = makeLabel(QString(), 18, QFont::DemiBold, colourAt(palette::white), card);
    m_question->setWordWrap(true);
    // The name may come from the server.
    setOutsideText(*m_question,
                   ForwardingPageTexts::deleteQuestion().arg(cutToRoom(receiverName, 200)),
                   text_room::line);
    m_note =
        makeLabel(noteFor(queuedEvents), 14, QFont::Normal, colourAt(palette::secondaryText), card);
    m_note->setWordWrap(true);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_delete = new DialogActionButton(
        CommonTexts::remove(), [this] { choose(true); }, true, card);
    // Red whatever the accent: it ends the receiver.
    m_delete->setFill(colourAt(palette::accentRed));
    // The fill does not follow the accent, so the label's colour is set to go with it. The label
    // is reached as a child of the button, and if there is none the colour is simply left as it
    // is.
    if (auto* label = m_delete->findChild<QLabel*>())
        setLabelColour(*label, colourAt(palette::white));

    // The layout is attached only now, but the labels and buttons already have the card as their
    // parent, so the card owns them from the start.
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(m_question);
    column->addWidget(m_note);
    column->addSpacing(12);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addWidget(m_cancel);
    actions->addWidget(m_delete);
    column->addLayout(actions);
    setDefaultButton(m_delete);
    fitToHost();
}

} // namespace zt
