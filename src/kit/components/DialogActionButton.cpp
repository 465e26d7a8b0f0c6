/*
 * Offers two constructors for the two forms of button, which then share every other method. Each
 * makes a label inside a QHBoxLayout, and showBusy() relies on that layout to put a spinner where
 * the label was. The spinner is created on the first busy call and afterwards only shown or
 * hidden.
 */
#include "kit/components/DialogActionButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DialogActionButton::DialogActionButton(const QString& label, std::function<void()> onPress,
                                       bool primary, QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setRadius(10);
    if (primary)
        setFill(accent);
    else
        setBorder(accent, 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    // Black on the accent fill; the outlined form has no fill, so its label takes the accent
    // itself.
    m_label = makeLabel(label, 17, 600, primary ? colourAt(palette::black) : accent, this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
    // White shows on the accent fill and on the dark card alike.
    setKeyboardFocusRing(colourAt(palette::white));
}

DialogActionButton::DialogActionButton(const QString& label, const QColor& colour,
                                       std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    // Maximum keeps the button no wider than its label needs, so a row of them does not stretch to
    // fill the dialog.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFixedHeight(kFlatHeight);
    setRadius(8);
    setHoverOverlay(withOpacity(colour, 0.12));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    m_label = makeLabel(label, 15, QFont::DemiBold, colour, this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
    setAccessibleName(label);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
}

QColor DialogActionButton::labelColour() const
{
    return zt::labelColour(m_label);
}

QString DialogActionButton::text() const
{
    return m_label->text();
}

void DialogActionButton::setText(const QString& label)
{
    m_label->setText(label);
    setAccessibleName(label);
}

// A spinner that already exists keeps the colour it was made with, so set the colour before the
// first showBusy(true).
void DialogActionButton::setLabelColour(const QColor& colour)
{
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, colour);
    m_label->setPalette(colours);
}

void DialogActionButton::showBusy(bool busy, TimeSource& time, int spinnerSize)
{
    // Later calls reuse the spinner, so their time and spinnerSize have no effect. A first call
    // with busy false creates none.
    if (busy && !m_spinner) {
        m_spinner = new SmallSpinner(time, spinnerSize, 2.5, labelColour(), this);
        static_cast<QHBoxLayout*>(layout())->addWidget(m_spinner, 0, Qt::AlignCenter);
    }
    m_label->setVisible(!busy);
    if (m_spinner)
        m_spinner->setVisible(busy);
    setPressable(!busy);
    setEnabled(!busy);
}

bool DialogActionButton::isBusy() const
{
    // isHidden() keeps the answer right even while the dialog itself is not on screen.
    return m_spinner && !m_spinner->isHidden();
}

} // namespace zt
