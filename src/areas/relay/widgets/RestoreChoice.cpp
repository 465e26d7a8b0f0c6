/*
 * Keeps a single bool and draws two Surfaces from it, so the two parts can never both look chosen.
 * Presses and arrow keys go through choose, which stores the value, repaints and then tells the
 * caller; setRestore stores and repaints without telling. Arrow keys arrive here when the focused
 * part leaves them unhandled and Qt passes them to the parent.
 */
#include "areas/relay/widgets/RestoreChoice.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/RuleButtons.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

Surface* restorePartOf(const QString& label, QWidget* parent)
{
    auto* part = new Surface(parent);
    part->setFixedHeight(38);
    part->setRadius(8);
    part->setHoverOverlay(colourAt(palette::white, 0.05));
    part->setKeyboardFocusRing(colourAt(palette::white));
    part->setAccessibleName(label);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(8, 0, 8, 0);
    // The colour is left invalid here because paintParts sets it at the end of the constructor and
    // on each change.
    QLabel* text = makeLabel(label, 14, QFont::Medium, QColor(), part);
    text->setAlignment(Qt::AlignCenter);
    row->addWidget(text);
    return part;
}

} // namespace

RestoreChoice::RestoreChoice(bool restore, std::function<void(bool)> onChange, QWidget* parent)
    : QWidget(parent), m_restore(restore), m_onChange(std::move(onChange))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_event = restorePartOf(EventCodeRuleTexts::eventChoice(), this);
    m_event->setObjectName(QStringLiteral("eventChoice"));
    m_event->setOnPress([this] { choose(false); });
    m_restorePart = restorePartOf(EventCodeRuleTexts::restoreChoice(), this);
    m_restorePart->setObjectName(QStringLiteral("restoreChoice"));
    m_restorePart->setOnPress([this] { choose(true); });
    row->addWidget(m_event, 1);
    row->addWidget(m_restorePart, 1);
    paintParts();
}

// Does not call m_onChange, so an owner can set the value from its own state without being called
// back.
void RestoreChoice::setRestore(bool restore)
{
    m_restore = restore;
    paintParts();
}

void RestoreChoice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const bool restore = event->key() == Qt::Key_Right;
        choose(restore);
        (restore ? m_restorePart : m_event)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

void RestoreChoice::choose(bool restore)
{
    // Choosing what is already chosen is no change and does not reach the callback.
    if (restore == m_restore)
        return;
    // Stored before the callback runs, so a callback that reads isRestore sees the new value.
    m_restore = restore;
    paintParts();
    if (m_onChange)
        m_onChange(restore);
}

void RestoreChoice::paintParts()
{
    const QColor accent = colourAt(accentColour());
    for (Surface* part : {m_event, m_restorePart}) {
        // With m_restore false, the event part gives false == false, so it is chosen; the restore
        // part gives true == false, so it is not.
        const bool chosen = (part == m_restorePart) == m_restore;
        part->setFill(chosen ? withOpacity(accent, 0.3) : colourAt(palette::buttonSurface));
        part->setBorder(chosen ? accent : colourAt(palette::border), 1);
        if (auto* text = part->findChild<QLabel*>())
            setRuleLabelColour(*text, colourAt(chosen ? palette::white : palette::secondaryText));
    }
}

} // namespace zt
