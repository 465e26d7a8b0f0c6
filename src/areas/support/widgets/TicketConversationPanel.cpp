/*
 * Builds a ticket's conversation box with its reply field, and fills both from two asynchronous
 * calls to the support repository. The constructor lays everything out and starts the load last.
 * The load's answer replaces m_messages, and a sent reply adds to it; after either, showMessages
 * rebuilds the rows from that list and scrollToEnd moves the bar. m_sending and the typed text
 * together decide the send button's state, so updateSendButton has to run after a change to
 * either. A failed call is logged and leaves the panel usable.
 */
#include "areas/support/widgets/TicketConversationPanel.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/support/SupportRepository.h"
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/TicketDisplay.h"
#include "areas/support/texts/SupportTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

// The box grows with the conversation between these two heights in pixels; beyond the upper one
// the rows scroll inside it.
constexpr int kMinBoxHeight = 80;
constexpr int kMaxBoxHeight = 340;
constexpr int kMaxInputLines = 4;
// Full ARGB with the alpha byte included, so it goes to colourAt as it stands.
constexpr quint32 kClientBubble = 0xFF0B1524;

// Joins author, name and date with a middle dot. The name part is left out when it is absent or
// empty, so such a caption has two parts and no doubled dot.
QString captionOf(const TicketMessage& message)
{
    QStringList parts{message.staff ? SupportTexts::staffAuthor() : SupportTexts::clientAuthor()};
    if (message.authorName && !message.authorName->isEmpty())
        parts.append(cutToRoom(*message.authorName, text_room::line));
    parts.append(formatTicketDate(message.createdAt));
    return parts.join(QStringLiteral(" · "));
}

} // namespace

TicketConversationPanel::TicketConversationPanel(ProviderScope& scope, QString ticketId,
                                                 QWidget* parent)
    : Screen(parent), m_scope(scope), m_ticketId(std::move(ticketId))
{
    setObjectName(QStringLiteral("ticketConversationPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeLabel(SupportTexts::conversationCaption(), 11, QFont::Bold,
                                colourAt(palette::secondaryText), this, 0.5));

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("conversationBox"));
    box->setStyleSheet(QStringLiteral("#conversationBox { border: 1px solid #1A2C3E; "
                                      "border-radius: 10px; }"));
    box->setMinimumHeight(kMinBoxHeight);
    box->setMaximumHeight(kMaxBoxHeight);
    // The order of the addWidget calls below fixes the page numbers: 0 is the loading mark, 1 the
    // empty note, 2 the scrolling rows. loadTicketMessages and showMessages select pages by these
    // numbers, so a page put in between means changing both.
    m_body = new QStackedLayout(box);
    auto* loadingText =
        makeLabel(QStringLiteral("…"), 14, QFont::Normal, colourAt(accentColour()), box);
    loadingText->setAlignment(Qt::AlignCenter);
    m_body->addWidget(loadingText);
    m_empty = makeLabel(SupportTexts::noMessages(), 12, QFont::Normal,
                        colourAt(palette::secondaryText), box);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_body->addWidget(m_empty);
    m_scroll = new QScrollArea(box);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // On the bar alone: a sheet over the content would keep later labels from the window font.
    m_scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    // The holder follows the viewport's width, so long messages wrap. With the horizontal bar
    // switched off, a wider holder would have its right edge out of reach.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_rowsHolder = new QWidget(m_scroll);
    m_rows = new QVBoxLayout(m_rowsHolder);
    m_rows->setContentsMargins(10, 10, 10, 10);
    m_rows->setSpacing(10);
    m_scroll->setWidget(m_rowsHolder);
    // The animation drives the bar's own "value" property. Its start and end are set in
    // scrollToEnd at each run, because the bar's range changes with the rows.
    m_endScroll = new QPropertyAnimation(m_scroll->verticalScrollBar(), "value", this);
    m_endScroll->setDuration(kEndScrollMs);
    // Ease out: quick at first, settling on the last message.
    QEasingCurve easeOut(QEasingCurve::BezierSpline);
    // The curve runs in a unit square: two control points, then the end point, which must be (1,
    // 1) for the animation to finish on its end value.
    easeOut.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_endScroll->setEasingCurve(easeOut);
    // Rows laid out while it ran may have moved the end a little further.
    connect(m_endScroll, &QPropertyAnimation::finished, this, [this] {
        QScrollBar* bar = m_scroll->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
    m_rowsHolder->setAutoFillBackground(false);
    m_body->addWidget(m_scroll);
    column->addWidget(box);

    auto* replyRow = new QHBoxLayout;
    replyRow->setSpacing(8);
    m_input = new QPlainTextEdit(this);
    m_input->setObjectName(QStringLiteral("ticketReply"));
    m_input->setPlaceholderText(SupportTexts::replyPlaceholder());
    m_input->setTabChangesFocus(true);
    m_input->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #0B1524; color: white; "
                                          "border: 1px solid #1A2C3E; border-radius: 8px; }"));
    // Lets eventFilter see the field's keys before the field does; without it Enter would put a
    // line break into the text.
    m_input->installEventFilter(this);
    // The field's height is whole lines plus 16 pixels for border and margins. With a line spacing
    // of 16, one line gives 32 pixels and four lines give 80.
    const int line = m_input->fontMetrics().lineSpacing();
    m_input->setMinimumHeight(line + 16);
    m_input->setMaximumHeight(line * kMaxInputLines + 16);
    m_input->setFixedHeight(line + 16);
    connect(m_input, &QPlainTextEdit::textChanged, this, [this, line] {
        // A plain text edit's document reports its height in lines, wrapped ones included, not in
        // pixels. Six lines are clamped to four, and the field then scrolls inside.
        const int lines = std::clamp(int(m_input->document()->size().height()), 1, kMaxInputLines);
        m_input->setFixedHeight(line * lines + 16);
        updateSendButton();
    });
    replyRow->addWidget(m_input, 1);
    m_send = new QPushButton(SupportTexts::send(), this);
    m_send->setObjectName(QStringLiteral("ticketSend"));
    m_send->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: black; border-radius: 8px; "
                       "padding: 8px 16px; } QPushButton:disabled { background: #2A3A4A; "
                       "color: #8E8E93; }")
            .arg(colourAt(accentColour()).name()));
    connect(m_send, &QPushButton::clicked, this, [this] { sendTicketReply(); });
    replyRow->addWidget(m_send, 0, Qt::AlignBottom);
    column->addLayout(replyRow);

    // Needs both m_input and m_send, so it stands after the two are made. The field is empty at
    // this point, and the button therefore starts disabled.
    updateSendButton();
    loadTicketMessages();
}

QStringList TicketConversationPanel::captions() const
{
    QStringList texts;
    for (const QLabel* caption : m_captions)
        texts.append(caption->text());
    return texts;
}

// Shows the loading page, asks the repository for the messages and hands the answer to
// showMessages, whether it succeeded or failed.
void TicketConversationPanel::loadTicketMessages()
{
    m_loading = true;
    m_body->setCurrentIndex(0);
    QFuture<QList<TicketMessage>> loaded;
    try {
        loaded = m_scope.read(supportRepositoryProvider).fetchTicketMessages(m_ticketId);
    } catch (...) {
        // An exception thrown before there is a future becomes a failed future, so the
        // continuation below is the single place that handles failure and ends the loading state.
        loaded = failedFuture<QList<TicketMessage>>(std::current_exception());
    }
    loaded
        .then(whileShown([this](QFuture<QList<TicketMessage>> done) {
            try {
                // The continuation takes the future and not its value, so it also runs for a
                // failed load; result() then throws the stored exception into the catch.
                m_messages = done.result();
            } catch (...) {
                // The conversation then reads as empty; the request log has the reason.
                appLogger().warning(QStringLiteral("Could not load the messages of ticket ") +
                                    m_ticketId + QStringLiteral(": ") +
                                    errorTextForm(std::current_exception()));
                m_messages.clear();
            }
            // Cleared on both paths, before the rows are shown, so isLoading() is already false
            // when the page changes.
            m_loading = false;
            showMessages();
            scrollToEnd();
        }))
        .onFailed([] {});
}

// Rebuilds the whole list from m_messages instead of adding to it, so the rows and m_captions stay
// in the order of the messages.
void TicketConversationPanel::showMessages()
{
    // takeAt hands over the layout item but not its widget, so the two are released separately.
    // The closing stretch is an item without a widget, hence the null test. The loop ends when the
    // layout is empty and takeAt returns null.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The old captions go away with their blocks; a pointer kept here would dangle once those are
    // deleted.
    m_captions.clear();
    for (const TicketMessage& message : m_messages) {
        auto* block = new QWidget(m_rowsHolder);
        auto* blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(4);
        // Staff messages stand on the right and client messages on the left. The caption uses this
        // alignment, while the bubble gets its side from the stretch further down.
        const Qt::Alignment side = message.staff ? Qt::AlignRight : Qt::AlignLeft;
        QLabel* caption = makeLabel(captionOf(message), 11, QFont::Normal,
                                    colourAt(palette::secondaryText), block);
        blockColumn->addWidget(caption, 0, side);
        m_captions.append(caption);
        QLabel* bubble = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), block);
        bubble->setWordWrap(true);
        bubble->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setOutsideText(*bubble, message.text, text_room::panel);
        const QColor fill =
            message.staff ? colourAt(accentColour(), 0.18) : colourAt(kClientBubble);
        bubble->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1, %2, %3, %4); "
                                             "border-radius: 10px; padding: 8px 10px; }")
                                  .arg(fill.red())
                                  .arg(fill.green())
                                  .arg(fill.blue())
                                  .arg(fill.alphaF()));
        // A box with a stretch on the far side, not an alignment: an aligned label is given
        // the height of its first line only, however long its text wraps.
        auto* bubbleRow = new QHBoxLayout;
        bubbleRow->setContentsMargins(0, 0, 0, 0);
        if (message.staff)
            bubbleRow->addStretch(1);
        // Factors 4 and 1 give the bubble about four fifths of the row: in a row 400 pixels wide,
        // roughly 320 for the bubble and 80 for the empty side.
        bubbleRow->addWidget(bubble, 4);
        if (!message.staff)
            bubbleRow->addStretch(1);
        blockColumn->addLayout(bubbleRow);
        m_rows->addWidget(block);
    }
    // Takes up the spare height, so that a short conversation sits at the top instead of spreading
    // over the box. It has to come after the last block.
    m_rows->addStretch(1);
    m_body->setCurrentIndex(m_messages.isEmpty() ? 1 : 2);
}

void TicketConversationPanel::updateSendButton()
{
    // Trimmed as in sendTicketReply, so a field holding only spaces or line breaks keeps the
    // button disabled.
    m_send->setEnabled(!m_sending && !m_input->toPlainText().trimmed().isEmpty());
    m_send->setText(m_sending ? QStringLiteral("…") : SupportTexts::send());
}

// Runs for the button and for Enter alike. m_sending allows one reply at a time: it is set before
// the call and cleared first thing in the answer, on success and on failure.
void TicketConversationPanel::sendTicketReply()
{
    const QString text = m_input->toPlainText().trimmed();
    // Tested here too, so that Enter cannot pass the disabled button.
    if (text.isEmpty() || m_sending)
        return;
    m_sending = true;
    updateSendButton();
    QFuture<TicketMessage> sent;
    try {
        sent = m_scope.read(supportRepositoryProvider).sendTicketMessage(m_ticketId, text);
    } catch (...) {
        sent = failedFuture<TicketMessage>(std::current_exception());
    }
    sent.then(whileShown([this](QFuture<TicketMessage> done) {
            m_sending = false;
            try {
                // The message the service returned is appended, not the typed text, so the row
                // shows the service's own date and author. If result() throws, nothing is
                // appended.
                m_messages.append(done.result());
            } catch (...) {
                // The typed text stays for another try; the request log has the reason.
                appLogger().warning(QStringLiteral("Could not send a reply to ticket ") +
                                    m_ticketId + QStringLiteral(": ") +
                                    errorTextForm(std::current_exception()));
                updateSendButton();
                return;
            }
            // Clearing also fires textChanged, which brings the field back to one line.
            m_input->clear();
            m_input->setFocus();
            updateSendButton();
            showMessages();
            scrollToEnd();
            // Reached only for a reply the service took, since the failure path has returned
            // above.
            m_scope.notifier(supportTicketsProvider).markTicketInProgress(m_ticketId);
        }))
        .onFailed([] {});
}

void TicketConversationPanel::scrollToEnd()
{
    // After the next frame, when the new rows have their height; a list off screen stays put.
    QTimer::singleShot(0, this, [this] {
        if (!m_scroll->isVisible())
            return;
        QScrollBar* bar = m_scroll->verticalScrollBar();
        // Stopping early does not emit finished, so the jump to the end is not made here. A call
        // during a run thus goes on smoothly from where the bar stands, towards the new maximum.
        m_endScroll->stop();
        m_endScroll->setStartValue(bar->value());
        m_endScroll->setEndValue(bar->maximum());
        m_endScroll->start();
    });
}

bool TicketConversationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Tests the Shift bit alone, because Enter on the number pad arrives with a keypad
        // modifier and would fail a test for no modifiers.
        if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
            sendTicketReply();
            // Swallows the key even when sendTicketReply declined to send, so Enter on an empty
            // field or during a send adds no line break.
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace zt
