/*
 * Builds a form over a host window and turns what is typed into at most one answer. Edits of the
 * object number or the code run refresh(), which asks request() whether the form can be sent and
 * sets the Send button to match. Send and Enter go through send(), Cancel through dismiss(), and
 * both end in answer(), which closes the dialog before it runs the callback. The fields themselves
 * hold the state: request() reads them afresh at each call.
 */
#include "areas/relay/widgets/TestEventDialog.h"

#include "kit/components/DarkScrollBar.h"

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/texts/RelayDiagnosticsTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/widgets/DiagnosticsListLook.h"
#include "areas/relay/widgets/SegmentedChoiceRow.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace test_event_dialog {

// Used above and below the card's content, and at the sides by the scrolled content and the button
// row separately.
constexpr int kPadding = 24;

// What every opening starts from.
constexpr QStringView kObjectNumber = u"1234";
constexpr QStringView kCode = u"132";
constexpr QStringView kPartition = u"1";
constexpr QStringView kZone = u"5";

// A scroll area as tall as its content wants: the dialog's card takes that height while the
// window has room for it, and the content scrolls in the height it is given beyond that.
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Makes the surrounding layout ask heightForWidth(), which it would otherwise skip for a
    // scroll area.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QWidget* content = widget();
        if (!content)
            return 0;
        // Wrapped labels make the content taller as it gets narrower, so its plain size hint would
        // be wrong for a narrow window; it serves only content whose height does not depend on the
        // width.
        return content->hasHeightForWidth() ? content->heightForWidth(width)
                                            : content->sizeHint().height();
    }
    QSize sizeHint() const override
    {
        // QScrollArea's own hint is capped at a size derived from the font, which could make the
        // body scroll although there is room. The content's hint has no such cap.
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
};

QLabel* fieldCaption(const QString& text, QWidget* parent)
{
    QLabel* caption = makeLabel(text, 12, QFont::Medium, colourAt(palette::secondaryText), parent);
    // Three captions share one row, so a long translation takes a second line instead of widening
    // the form.
    caption->setWordWrap(true);
    return caption;
}

QLineEdit* typedField(const QString& objectName, QStringView text, bool numeric, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setText(text.toString());
    field->setFixedHeight(40);
    // A hint to an on-screen keyboard only: what is typed is not filtered.
    field->setInputMethodHints(numeric ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
    // Focus changes only the border's colour, not its width, so the text does not shift when a
    // field gets the keyboard.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                        "border: 1px solid #1A2C3E; border-radius: 8px; "
                                        "padding: 0 10px; font-size: 15px; }"
                                        "QLineEdit:focus { border-color: #8E8E93; }"));
    return field;
}

// A caption over its field.
QVBoxLayout* captioned(const QString& caption, QLineEdit* field, QWidget* parent)
{
    // Created without a parent: it gets one when the caller adds it to its own layout. The caption
    // and the field already belong to the parent widget.
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(fieldCaption(caption, parent));
    column->addWidget(field);
    return column;
}

} // namespace test_event_dialog

TestEventDialog* TestEventDialog::open(QWidget* anchor, const ReceiverConfig& receiver,
                                       std::function<void(std::optional<TestEventRequest>)> done)
{
    // The host is null only when there is no anchor, since window() gives a parentless widget
    // itself. The callback then runs before open() returns, so a caller that gets nullptr has
    // already had its answer.
    QWidget* host = anchor ? anchor->window() : nullptr;
    if (!host) {
        if (done)
            done(std::nullopt);
        return nullptr;
    }
    auto* dialog = new TestEventDialog(host, receiver, std::move(done));
    dialog->present();
    dialog->m_objectNumber->setFocus(Qt::PopupFocusReason);
    // With the preset number selected, the first key typed replaces it.
    dialog->m_objectNumber->selectAll();
    return dialog;
}

// maxWidth comes to 360 + 2 * 24 = 408: the fields' column plus the padding on both sides.
TestEventDialog::TestEventDialog(QWidget* host, const ReceiverConfig& receiver,
                                 std::function<void(std::optional<TestEventRequest>)> done)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kContentWidth + 2 * test_event_dialog::kPadding,
                     .sideMargin = 16,
                     .verticalMargin = 16}),
      m_done(std::move(done))
{
    // The dialog's own helpers, above.
    namespace form = test_event_dialog;
    setObjectName(QStringLiteral("testEventDialog"));
    QWidget* card = this->card();
    auto* cardColumn = new QVBoxLayout(card);
    // No side margins here: the scroll area spans the whole card, so its scroll bar runs along the
    // card's edge and not beside the fields. The content and the button row add the side padding
    // themselves.
    cardColumn->setContentsMargins(0, form::kPadding, 0, form::kPadding);
    cardColumn->setSpacing(16);

    m_body = new form::FittingScrollArea(card);
    m_body->setObjectName(QStringLiteral("testEventBody"));
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setWidgetResizable(true);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                          darkScrollBarStyle());
    // Has no parent until setWidget() below hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(form::kPadding, 0, form::kPadding, 0);
    column->setSpacing(12);

    QLabel* title = makeLabel(RelayTexts::manualTestEvent(), 18, QFont::Medium,
                              colourAt(palette::white), content);
    title->setWordWrap(true);
    column->addWidget(title);
    // Which receiver it goes to: the dialog lies over that receiver's settings.
    QLabel* receiverName =
        makeLabel(QString(), 13, QFont::Medium, colourAt(palette::secondaryText), content);
    receiverName->setObjectName(QStringLiteral("testEventReceiver"));
    setOutsideText(*receiverName, receiver.displayName(), text_room::line);
    column->addWidget(receiverName);
    QLabel* note = makeLabel(RelayDiagnosticsTexts::testEventNote(), 12, QFont::Normal,
                             colourAt(palette::mutedText), content);
    note->setWordWrap(true);
    column->addWidget(note);

    m_objectNumber = form::typedField(QStringLiteral("testEventObjectNumber"), form::kObjectNumber,
                                      false, content);
    column->addLayout(
        form::captioned(RelayDiagnosticsTexts::testObjectNumber(), m_objectNumber, content));

    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(8);
    m_code = form::typedField(QStringLiteral("testEventCode"), form::kCode, true, content);
    m_partition =
        form::typedField(QStringLiteral("testEventPartition"), form::kPartition, true, content);
    m_zone = form::typedField(QStringLiteral("testEventZone"), form::kZone, true, content);
    // Equal stretch shares the row's width evenly among code, partition and zone.
    numbers->addLayout(form::captioned(RelayDiagnosticsTexts::testCidCode(), m_code, content), 1);
    numbers->addLayout(
        form::captioned(RelayDiagnosticsTexts::testPartition(), m_partition, content), 1);
    numbers->addLayout(form::captioned(RelayDiagnosticsTexts::testZone(), m_zone, content), 1);
    column->addLayout(numbers);

    // Index 0 is a new event and 1 a restore; request() relies on this order. The callback does
    // nothing because the choice is read when the request is built and has no part in whether it
    // can be sent.
    m_qualifier = new SegmentedChoiceRow(
        {RelayDiagnosticsTexts::testNewEvent(), RelayDiagnosticsTexts::testRestore()}, 0,
        [](int) {}, content);
    m_qualifier->setObjectName(QStringLiteral("testEventQualifier"));
    column->addWidget(m_qualifier);
    // setWidget() itself turns on the content's background fill, so the fill has to be switched
    // off after this call, not before.
    m_body->setWidget(content);
    // The scroll area fills its page with the window's ground; the card's shows through here.
    content->setAutoFillBackground(false);
    m_body->viewport()->setAutoFillBackground(false);
    // Tab goes from field to field past it; a field that takes the keyboard scrolls into view.
    m_body->setFocusPolicy(Qt::NoFocus);
    // This signal covers the whole application, hence the ancestor test: the buttons and other
    // windows are passed over, and the new widget is null when the application loses focus. With
    // this dialog as context, the connection ends when it is destroyed. The 8 keeps a small gap
    // above or below the field.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_body->widget()->isAncestorOf(now))
            m_body->ensureWidgetVisible(now, 0, 8);
    });
    // The body takes the height left over, while the buttons stay outside it and remain in view
    // when it scrolls.
    cardColumn->addWidget(m_body, 1);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(form::kPadding, 0, form::kPadding, 0);
    actions->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card);
    m_cancel->setObjectName(QStringLiteral("testEventCancel"));
    m_send = new DialogActionButton(
        RelayDiagnosticsTexts::testSend(), [this] { send(); }, true, card);
    m_send->setObjectName(QStringLiteral("testEventSend"));
    actions->addWidget(m_cancel, 1);
    actions->addWidget(m_send, 1);
    cardColumn->addLayout(actions);
    setDefaultButton(m_send);

    // Enter in a field does not pass through the Send button, so its disabled state does not stop
    // it; send() checks the request itself.
    for (QLineEdit* field : {m_objectNumber, m_code, m_partition, m_zone})
        QObject::connect(field, &QLineEdit::returnPressed, this, [this] { send(); });
    // Only these two decide whether it can be sent.
    for (QLineEdit* field : {m_objectNumber, m_code})
        QObject::connect(field, &QLineEdit::textChanged, this, [this] { refresh(); });

    // The preset texts were set before textChanged was connected, so the button's first state has
    // to be worked out here.
    refresh();
    fitToHost();
}

std::optional<TestEventRequest> TestEventDialog::request() const
{
    // The button and the sending both use this one parse, so they cannot disagree on what is
    // valid. The last argument is true for a restore.
    return TestEventRequest::fromTyped(m_objectNumber->text(), m_code->text(), m_partition->text(),
                                       m_zone->text(), m_qualifier->selected() == 1);
}

void TestEventDialog::refresh()
{
    // An empty result means the texts do not make a request; the parsed values are not needed
    // here.
    const bool sendable = request().has_value();
    m_send->setPressable(sendable);
    m_send->setEnabled(sendable);
    // Not pressable looks so: the accent dimmed.
    m_send->setFill(withOpacity(colourAt(accentColour()), sendable ? 1.0 : 0.4));
}

void TestEventDialog::send()
{
    // Without a valid request nothing happens: the dialog stays open and the callback is kept for
    // a later answer.
    if (std::optional<TestEventRequest> typed = request())
        answer(std::move(typed));
}

void TestEventDialog::dismiss()
{
    // An empty optional is how the opener tells a cancelled dialog from a sent one.
    answer(std::nullopt);
}

void TestEventDialog::answer(std::optional<TestEventRequest> request)
{
    // A second close, such as Cancel after Send, ends here, so the callback cannot run twice.
    if (m_answered)
        return;
    m_answered = true;
    hide();
    // Deletion waits for the event loop, because this runs inside a signal or press handler of one
    // of the dialog's own children, which must still exist when the call returns.
    deleteLater();
    // The callback may open the next dialog or await the engine; this one is already gone from
    // the screen and takes nothing more.
    const std::function<void(std::optional<TestEventRequest>)> done = std::move(m_done);
    // The callback was moved into a local, so it does not depend on the dialog's member while it
    // runs.
    if (done)
        done(std::move(request));
}

} // namespace zt
