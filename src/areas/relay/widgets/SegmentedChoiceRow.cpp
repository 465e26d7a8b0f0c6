/*
 * Builds a row of equally stretched, pressable segments and keeps one index that decides which of
 * them looks selected. Presses and arrow keys both end in select(), which stores the index,
 * recolours the row and then tells the owner. The constructor recolours without telling the owner,
 * so the callback runs only for changes made after it. Segments and labels are appended in the
 * same loop pass, so one index serves both lists.
 */
#include "areas/relay/widgets/SegmentedChoiceRow.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

// A start index outside the labels is pulled to the nearest end: with two labels, 5 becomes 1 and
// -1 becomes 0.
SegmentedChoiceRow::SegmentedChoiceRow(const QStringList& labels, int selected,
                                       std::function<void(int)> onSelect, QWidget* parent)
    : QWidget(parent), m_selected(std::clamp(selected, 0, int(labels.size()) - 1)),
      m_onSelect(std::move(onSelect))
{
    auto* frame = new Surface(this);
    frame->setRadius(8);
    frame->setBorder(colourAt(palette::border), 1);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new Surface(frame);
        segment->setRadius(6);
        segment->setHoverOverlay(colourAt(palette::white, 0.06));
        segment->setKeyboardFocusRing(colourAt(palette::white));
        segment->setAccessibleName(labels.at(i));
        segment->setOnPress([this, i] { select(i); });
        // Arrow keys go to the focused segment, not to this row, so the row has to listen in on
        // each segment.
        segment->installEventFilter(this);
        auto* inside = new QHBoxLayout(segment);
        inside->setContentsMargins(12, 5, 12, 5);
        QLabel* label =
            makeLabel(labels.at(i), 13, QFont::DemiBold, colourAt(palette::secondaryText), segment);
        label->setAlignment(Qt::AlignCenter);
        inside->addWidget(label);
        row->addWidget(segment, 1);
        m_segments.append(segment);
        m_labels.append(label);
    }
    paintSegments();
}

void SegmentedChoiceRow::select(int index)
{
    // Choosing the current segment stops here, so the callback is not run for a choice that
    // changes nothing.
    if (index < 0 || index >= m_segments.size() || index == m_selected)
        return;
    // The index and the colours are up to date before the callback runs, so an owner that reads
    // selected() from it gets the new value.
    m_selected = index;
    paintSegments();
    if (m_onSelect)
        m_onSelect(index);
}

QString SegmentedChoiceRow::label(int index) const
{
    return m_labels.at(index)->text();
}

QColor SegmentedChoiceRow::labelColour(int index) const
{
    return zt::labelColour(m_labels.at(index));
}

bool SegmentedChoiceRow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The cast pointer is only compared with the list's entries; an object that is no segment
        // gives -1 and falls through to the base class.
        const qsizetype at = m_segments.indexOf(static_cast<Surface*>(watched));
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (at >= 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            const int next = int(at) + (key == Qt::Key_Left ? -1 : 1);
            if (next >= 0 && next < m_segments.size()) {
                // Focus moves along with the selection, so the next arrow key starts from the new
                // segment.
                m_segments.at(next)->setFocus(Qt::TabFocusReason);
                select(next);
            }
            // The key is consumed at the ends too: Left on the first segment gives next = -1,
            // moves nothing and goes no further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SegmentedChoiceRow::paintSegments()
{
    const QColor accent = colourAt(accentColour());
    for (int i = 0; i < m_segments.size(); ++i) {
        const bool on = i == m_selected;
        // The accent is read anew on each call, but a row already painted keeps its old tint until
        // the next selection.
        m_segments.at(i)->setFill(on ? withOpacity(accent, 0.45) : QColor(Qt::transparent));
        QPalette colours = m_labels.at(i)->palette();
        colours.setColor(QPalette::WindowText,
                         on ? colourAt(palette::white) : colourAt(palette::secondaryText));
        m_labels.at(i)->setPalette(colours);
    }
}

} // namespace zt
