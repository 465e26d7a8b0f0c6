/*
 * Lays out one sound of the chooser and keeps its label fitted to the width. The row and its
 * button carry separate callbacks, and neither changes the row's look by itself: the tick and the
 * stop icon follow setSelected() and setPreviewed(), called from outside. The full label is kept
 * in m_labelText, while the visible text is cut anew on each resize.
 */
#include "areas/monitoring/widgets/SoundOptionRow.h"

#include "areas/monitoring/SoundLabel.h"
#include "areas/monitoring/widgets/SoundDurationText.h"
#include "areas/monitoring/widgets/SoundPlayButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SoundOptionRow::SoundOptionRow(SoundService& sounds, const QString& keyOrPath,
                               std::function<void()> onSelect, std::function<void()> onPreview,
                               QWidget* parent)
    : Surface(parent), m_key(keyOrPath)
{
    setHoverOverlay(withOpacity(colourAt(palette::white), 0.04));
    setMinimumHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 14, 10);
    row->setSpacing(12);
    m_play = new SoundPlayButton(std::move(onPreview), this);
    row->addWidget(m_play, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_label = makeLabel(QString(), 15, QFont::Medium, colourAt(palette::white), this);
    // The text's own width is ignored, so a long file name is cut to the column instead of
    // widening the row.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A file name is the operator's own text: shown as written, on one line.
    m_labelText = cutToRoom(soundLabel(keyOrPath), text_room::line);
    m_label->setText(m_labelText);
    m_label->setToolTip(plainToolTip(m_labelText));
    texts->addWidget(m_label);
    m_length = new SoundDurationText(sounds, soundSourcePath(keyOrPath), this);
    texts->addWidget(m_length);
    row->addLayout(texts, 1);

    m_check = makeIcon(QStringLiteral("checkCircle"), 22, colourAt(accentColour()), this);
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    // A new row starts unselected, in step with m_selected.
    m_check->setVisible(false);
    setOnPress(std::move(onSelect));
    setKeyboardFocusRing(colourAt(accentColour()));
}

QString SoundOptionRow::labelText() const
{
    return m_labelText;
}

void SoundOptionRow::resizeEvent(QResizeEvent* event)
{
    Surface::resizeEvent(event);
    elideLabel();
}

void SoundOptionRow::elideLabel()
{
    // Cuts from the stored text, not from the one on show; otherwise a row made wider could not
    // get its lost letters back.
    m_label->setText(
        m_label->fontMetrics().elidedText(m_labelText, Qt::ElideRight, m_label->width()));
}

QString SoundOptionRow::lengthText() const
{
    return m_length->text();
}

void SoundOptionRow::setSelected(bool selected)
{
    m_selected = selected;
    m_check->setVisible(selected);
}

void SoundOptionRow::setPreviewed(bool previewed)
{
    // Independent of the selection: a sound can be previewed without being the chosen one.
    m_play->setStopShown(previewed);
}

} // namespace zt
