/*
 * Runs a small form for one number and reports the outcome through a callback. open() puts the
 * dialog over the anchor's window and gives the field the keyboard. Every change of the text
 * passes through refresh(), which sets the message and the state of the save button by the same
 * check that save() makes again. Saving and dismissing both end in answer(), which lets only the
 * first outcome through, closes the dialog and then calls back.
 */
#include "areas/relay/widgets/ObjectReceiverNumberDialog.h"

#include "areas/relay/model/ReceiverObjectNumber.h"
#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace receiver_number_dialog {

constexpr int kPadding = 24;

} // namespace receiver_number_dialog

ObjectReceiverNumberDialog*
ObjectReceiverNumberDialog::open(QWidget* anchor, const QString& receiverName,
                                 const std::optional<QString>& current, const QString& ownNumber,
                                 std::function<void(std::optional<QString>)> done)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    // The callback runs before open() returns here, so a caller must be ready for its answer
    // before it has the result pointer. That pointer is null in this case.
    if (!host) {
        if (done)
            done(std::nullopt);
        return nullptr;
    }
    auto* dialog =
        new ObjectReceiverNumberDialog(host, receiverName, current, ownNumber, std::move(done));
    // Presented first, because a widget that is not visible does not get the keyboard at once.
    // Selecting the whole text lets typing replace the old number. The returned dialog deletes
    // itself after its answer, so the caller must not delete it or rely on it afterwards.
    dialog->present();
    dialog->m_number->setFocus(Qt::PopupFocusReason);
    dialog->m_number->selectAll();
    return dialog;
}

ObjectReceiverNumberDialog::ObjectReceiverNumberDialog(
    QWidget* host, const QString& receiverName, const std::optional<QString>& current,
    const QString& ownNumber, std::function<void(std::optional<QString>)> done)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kContentWidth + 2 * receiver_number_dialog::kPadding,
                     .sideMargin = 16,
                     .verticalMargin = 16}),
      m_done(std::move(done))
{
    constexpr int padding = receiver_number_dialog::kPadding;
    setObjectName(QStringLiteral("objectReceiverNumberDialog"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(8);

    QLabel* title = makeLabel(QString(), 18, QFont::Medium, colourAt(palette::white), card());
    title->setObjectName(QStringLiteral("objectReceiverNumberTitle"));
    title->setWordWrap(true);
    setOutsideText(*title, ObjectForwardingTexts::numberAt().arg(receiverName), text_room::line);
    column->addWidget(title);
    const QString own =
        ownNumber.isEmpty() ? ObjectForwardingTexts::noOwnNumberInDialog() : ownNumber;
    QLabel* note = makeLabel(ObjectForwardingTexts::dialogTextStart() +
                                 ObjectForwardingTexts::dialogTextEnd().arg(own),
                             13, QFont::Normal, colourAt(palette::secondaryText), card());
    // A QLabel guesses the format by default and would render a number containing tags as rich
    // text; plain text shows it literally.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);

    column->addWidget(makeLabel(ObjectForwardingTexts::fieldLabel(), 12, QFont::Medium,
                                colourAt(palette::secondaryText), card()));
    m_number = new QLineEdit(card());
    m_number->setObjectName(QStringLiteral("objectReceiverNumberField"));
    // A missing number and an empty one look alike here: the field is empty and shows its
    // placeholder.
    m_number->setText(current.value_or(QString()));
    m_number->setPlaceholderText(ObjectForwardingTexts::fieldHint());
    m_number->setFixedHeight(40);
    // Only a hint to on-screen keyboards. A physical keyboard or a paste can still bring in other
    // characters, which is why the text is checked in refresh() and save().
    m_number->setInputMethodHints(Qt::ImhDigitsOnly);
    m_number->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                           "border: 1px solid #1A2C3E; border-radius: 8px; "
                                           "padding: 0 10px; font-size: 15px; }"
                                           "QLineEdit:focus { border-color: #8E8E93; }"));
    m_number->setAccessibleName(ObjectForwardingTexts::fieldLabel());
    column->addWidget(m_number);
    m_problem = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), card());
    m_problem->setObjectName(QStringLiteral("objectReceiverNumberProblem"));
    m_problem->setWordWrap(true);
    column->addWidget(m_problem);
    column->addSpacing(8);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card());
    m_cancel->setObjectName(QStringLiteral("objectReceiverNumberCancel"));
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { save(); }, true, card());
    m_save->setObjectName(QStringLiteral("objectReceiverNumberSave"));
    actions->addWidget(m_cancel, 1);
    actions->addWidget(m_save, 1);
    column->addLayout(actions);
    setDefaultButton(m_save);

    // Enter in the field calls save() directly, whatever state the save button is in.
    QObject::connect(m_number, &QLineEdit::returnPressed, this, [this] { save(); });
    QObject::connect(m_number, &QLineEdit::textChanged, this, [this] { refresh(); });
    // The initial text was set before textChanged was connected, so the message and the save
    // button need this first call. It has to come after both have been created, since refresh()
    // uses them.
    refresh();
    fitToHost();
}

// The check returns a message when the text is unacceptable and no value when it is fine. That one
// result drives the message, its visibility and the button, so they cannot disagree.
void ObjectReceiverNumberDialog::refresh()
{
    const std::optional<QString> problem = ReceiverObjectNumber::problem(m_number->text());
    m_problem->setText(problem.value_or(QString()));
    m_problem->setVisible(problem.has_value());
    m_save->setPressable(!problem);
    m_save->setEnabled(!problem);
    // Not pressable looks so: the accent dimmed.
    m_save->setFill(withOpacity(colourAt(accentColour()), problem ? 0.4 : 1.0));
}

// Checks again because Enter arrives here without going through the button. The check sees the
// text as typed; only the answer is trimmed.
void ObjectReceiverNumberDialog::save()
{
    if (!ReceiverObjectNumber::problem(m_number->text()))
        answer(m_number->text().trimmed());
}

void ObjectReceiverNumberDialog::dismiss()
{
    answer(std::nullopt);
}

// The single way out. The flag is needed because the dialog lives on until the event loop deletes
// it, and a second press or dismissal in that time must not call back again.
void ObjectReceiverNumberDialog::answer(std::optional<QString> number)
{
    if (m_answered)
        return;
    m_answered = true;
    hide();
    // Deferred, since this usually runs inside the handler of one of the dialog's own children,
    // which an immediate delete would destroy under it.
    deleteLater();
    // Moved into a local so that the function stays alive through its own call, even if the
    // callback brings about the end of the dialog.
    const std::function<void(std::optional<QString>)> done = std::move(m_done);
    if (done)
        done(std::move(number));
}

} // namespace zt
