/*
 * Builds the small widgets that incident lists have in common: column captions, a grey message and
 * a thin divider. The fixed caption widths are the constants of IncidentQueueDelegate, so a width
 * changed there moves the captions too.
 */
#include "areas/monitoring/widgets/IncidentListParts.h"

#include "areas/monitoring/texts/MonitoringTexts.h"
#include "areas/monitoring/widgets/IncidentQueueDelegate.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt::incidentlist {

namespace {

QLabel* caption(const Text& text, int width, Qt::Alignment alignment, QWidget* parent)
{
    QLabel* label = makeLabel(text(), 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // A caption wraps to two lines at most, so a long translation cannot make the header taller.
    label->setMaximumHeight(2 * label->fontMetrics().height());
    // A width of 0 leaves the caption free to stretch.
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

} // namespace

void addColumnCaptions(QHBoxLayout* row, QWidget* parent)
{
    row->addWidget(caption(MonitoringTexts::columnStatus, IncidentQueueDelegate::kStatusWidth,
                           Qt::AlignLeft, parent));
    row->addWidget(caption(MonitoringTexts::columnTime, IncidentQueueDelegate::kTimeWidth,
                           Qt::AlignLeft, parent));
    // The one column without a fixed width; its stretch of 1 takes what the other three leave.
    row->addWidget(caption(MonitoringTexts::columnObjectName, 0, Qt::AlignLeft, parent), 1);
    row->addWidget(caption(MonitoringTexts::columnSource, IncidentQueueDelegate::kSourceWidth,
                           Qt::AlignRight, parent));
}

QLabel* centredMessage(QWidget* parent)
{
    QLabel* label =
        makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

void setMessage(QLabel* label, const QString& text, int pixels)
{
    // Starts from the label's current font, so only the size changes and the weight and family
    // stay.
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(text);
}

QWidget* divider(quint32 argb, QWidget* parent)
{
    auto* line = new Surface(parent);
    line->setFixedHeight(1);
    line->setFill(colourAt(argb));
    return line;
}

} // namespace zt::incidentlist
