/*
 * Gives a fixed-size spinner the accent colour as read at construction; a later accent reaches it
 * only through the spinner's setColour.
 */
#include "kit/widgets/SmallLoadingIndicator.h"

#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SmallLoadingIndicator::SmallLoadingIndicator(TimeSource& time, QWidget* parent)
    : QWidget(parent), m_spinner(new SmallSpinner(time, 18, 2, colourAt(accentColour()), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
}

} // namespace zt
