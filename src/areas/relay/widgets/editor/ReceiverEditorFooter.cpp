/*
 * Builds the two notes and the buttons stacked at the bottom of the editor and switches them to
 * match the latest check results. The constructor creates both notes hidden, so the notes, Save's
 * pressability and its dimming follow the checks only from the first call of show, and a change in
 * the results needs another call. Presses go straight to the callbacks handed in; the footer keeps
 * no validation state of its own.
 */
#include "areas/relay/widgets/editor/ReceiverEditorFooter.h"

#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// Hidden from the start, so a note takes no room in the column until show has a text for it.
QLabel* footerNote(quint32 colour, QWidget* parent)
{
    QLabel* label = makeLabel(QString(), 13, QFont::Medium, colourAt(colour), parent);
    label->setWordWrap(true);
    label->hide();
    return label;
}

Surface* outlinedDeleteButton(std::function<void()> onDelete, QWidget* parent)
{
    const QColor red = colourAt(palette::accentRed);
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("deleteReceiver"));
    button->setFixedHeight(DialogActionButton::kHeight);
    button->setRadius(10);
    button->setBorder(red, 1);
    button->setHoverOverlay(withOpacity(red, 0.08));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(16, 0, 16, 0);
    QLabel* label = makeLabel(ReceiverEditorTexts::deleteReceiver(), 17, 600, red, button);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label);
    // The words sit on a child label, so the button itself needs the name for screen readers.
    button->setAccessibleName(label->text());
    button->setOnPress(std::move(onDelete));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

} // namespace

ReceiverEditorFooter::ReceiverEditorFooter(std::function<void()> onSave,
                                           std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent), m_conflict(footerNote(palette::accentRed, this)),
      m_message(footerNote(palette::warningAmber, this)),
      m_save(new DialogActionButton(CommonTexts::save(), std::move(onSave), true, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 8, 20, 12);
    column->setSpacing(6);
    m_conflict->setObjectName(QStringLiteral("channelConflict"));
    m_message->setObjectName(QStringLiteral("validationMessage"));
    column->addWidget(m_conflict);
    column->addWidget(m_message);
    m_save->setAccessibleName(CommonTexts::save());
    column->addWidget(m_save);
    // Tested before the move, which may leave onDelete empty; without an action m_delete stays
    // null, and so does the answer of deleteButton().
    if (onDelete) {
        m_delete = outlinedDeleteButton(std::move(onDelete), this);
        column->addWidget(m_delete);
    }
}

void ReceiverEditorFooter::show(const std::optional<QString>& conflict,
                                const std::optional<QString>& message)
{
    // The warning names another receiver as it was saved, from the server too.
    setOutsideText(*m_conflict, conflict.value_or(QString()), text_room::panel);
    m_conflict->setVisible(conflict.has_value());
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(message.has_value());
    // Presence decides, not content: a message holding an empty text still disables Save, while a
    // conflict has no part in it.
    const bool valid = !message;
    m_save->setPressable(valid);
    m_save->setEnabled(valid);
    // Not pressable looks so: the accent dimmed.
    m_save->setFill(withOpacity(colourAt(accentColour()), valid ? 1.0 : 0.4));
}

} // namespace zt
