/*
 * Shows the frame settings of the working copy and sends each edit back as a function to be
 * applied to it. The tab holds no receiver: a switch or dropdown calls change, and the widgets
 * take the copy's values through show. The constructor neither selects a terminator nor chooses
 * between the rows and the note, so show has to run once before the tab is seen and again after a
 * change to the copy.
 */
#include "areas/relay/widgets/editor/ReceiverFrameFormatTab.h"

#include "areas/relay/protocols/SurgardProtocol.h"
#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "areas/relay/widgets/editor/FormLook.h"
#include "areas/relay/widgets/editor/FormSwitchRow.h"
#include "l10n/texts/MessageTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

QString spaceNote(bool on)
{
    return on ? ReceiverEditorTexts::frameWithSpace() : ReceiverEditorTexts::frameWithoutSpace();
}

QList<FormDropdownField::Choice> terminatorChoices()
{
    QList<FormDropdownField::Choice> choices;
    // Each choice carries the enum's index as its value, which the dropdown's callback casts back
    // to SurgardTerminator. A terminator without a label of its own is listed under the text for
    // none.
    for (const SurgardTerminator terminator : enumValues<SurgardTerminator>())
        choices.append({terminatorLabel(terminator).value_or(MessageTexts::noTerminator()),
                        enumIndex(terminator)});
    return choices;
}

} // namespace

ReceiverFrameFormatTab::ReceiverFrameFormatTab(const ReceiverConfig& copy, Change change,
                                               QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    m_surgardRows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_surgardRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    // The callback holds its own copy of change, since the constructor's parameter is gone by the
    // time of a press. The inner function takes the new value by reference, so change must run it
    // before returning.
    m_space = new FormSwitchRow(
        ReceiverEditorTexts::spaceBefore18(), spaceNote(copy.surgardSpaceBeforeType),
        copy.surgardSpaceBeforeType,
        [change](bool on) { change([&](ReceiverConfig& r) { r.surgardSpaceBeforeType = on; }); },
        m_surgardRows);
    rows->addWidget(m_space);
    m_terminator = new FormDropdownField(
        ReceiverEditorTexts::frameTerminator(), terminatorChoices(),
        [change](const QVariant& terminator) {
            change([&](ReceiverConfig& r) {
                r.surgardTerminator = SurgardTerminator(terminator.toInt());
            });
        },
        m_surgardRows);
    rows->addWidget(m_terminator);
    column->addWidget(m_surgardRows);
    m_none = form_look::note(ReceiverEditorTexts::noFrameSettings(), this);
    m_none->setAlignment(Qt::AlignCenter);
    column->addWidget(m_none);
    column->addStretch(1);
}

void ReceiverFrameFormatTab::show(const ReceiverConfig& copy)
{
    const bool surgard = copy.protocolId == SurgardProtocol::instance().id();
    // Exactly one of the two is shown, and hiding the rows leaves the copy's Sur-Gard values
    // untouched.
    m_surgardRows->setVisible(surgard);
    m_none->setVisible(!surgard);
    m_space->showValue(copy.surgardSpaceBeforeType);
    m_space->setNote(spaceNote(copy.surgardSpaceBeforeType));
    m_terminator->showValue(enumIndex(copy.surgardTerminator), QString());
}

} // namespace zt
