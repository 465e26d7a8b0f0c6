/*
 * Shows one bar in three looks: locked, offering its action, or greyed without one. The
 * constructor creates both the label and the spinner, and setState then decides which is visible,
 * so later changes need no rebuilding.
 */
#include "areas/devices/widgets/settings/OutputSaveBar.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

OutputSaveBar::OutputSaveBar(TimeSource& time, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("outputSaveBar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setRadius(10);
    setAccessibleName(CommonTexts::save());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_label = makeLabel(CommonTexts::save(), 16, 600, colourAt(palette::white), this);
    m_label->setAlignment(Qt::AlignCenter);
    m_spinner = new SmallSpinner(time, 22, 2.5, colourAt(palette::white), this);
    m_spinner->hide();
    row->addWidget(m_label, 1);
    // A layout gives hidden widgets no room, so whichever of the two is visible has the row to
    // itself.
    row->addWidget(m_spinner, 0, Qt::AlignCenter);
    setKeyboardFocusRing(colourAt(palette::white));
    // A new bar starts unlocked and greyed, and waits for a setState call that brings an action.
    setState(false, {});
}

void OutputSaveBar::setState(bool locked, std::function<void()> onSave)
{
    m_locked = locked;
    m_label->setVisible(!locked);
    m_spinner->setVisible(locked);
    // Must be worked out before onSave is moved from below; afterwards the function could read as
    // empty.
    const bool offered = !locked && bool(onSave);
    setOnPress(locked ? std::function<void()>() : std::move(onSave));
    // The locked bar keeps the accent fill although it has no action, which tells a running save
    // from one that is not offered.
    setFill(offered || locked ? colourAt(accentColour()) : colourAt(palette::secondaryText, 0.35));
    setFocusPolicy(offered ? Qt::StrongFocus : Qt::NoFocus);
}

QString OutputSaveBar::text() const
{
    return m_label->text();
}

} // namespace zt
