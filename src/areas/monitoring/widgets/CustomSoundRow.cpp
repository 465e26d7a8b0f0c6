/*
 * Lays out one sound file as a row of play button, name over detail line, and delete button. The
 * two actions come from the caller as callbacks, so the row itself neither plays nor removes
 * anything. Whether the file exists is settled in the constructor and decides which detail line is
 * built; the name is fitted again at each resize.
 */
#include "areas/monitoring/widgets/CustomSoundRow.h"

#include "areas/monitoring/SoundLabel.h"
#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "areas/monitoring/widgets/SoundDurationText.h"
#include "areas/monitoring/widgets/SoundPlayButton.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// The file is looked up once, here: one that vanishes or returns later changes nothing in this row
// until a new row is built. A path that leads to a folder counts as missing too.
CustomSoundRow::CustomSoundRow(SoundService& sounds, const QString& path,
                               std::function<void()> onPlay, std::function<void()> onDelete,
                               QWidget* parent)
    : QWidget(parent), m_path(path), m_name(cutToRoom(soundLabel(path), text_room::line)),
      m_missing(!QFileInfo(path).isFile())
{
    setMinimumHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    m_play = new SoundPlayButton(std::move(onPlay), this);
    row->addWidget(m_play, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_nameLabel = makeLabel(m_name, 15, QFont::Medium, colourAt(palette::white), this);
    // Ignored makes the layout disregard the text's own width, so a long name cannot widen the
    // row; resizeEvent then cuts it to the width it was given.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The tooltip carries the whole path, since the name on show may be shortened.
    m_nameLabel->setToolTip(plainToolTip(path));
    texts->addWidget(m_nameLabel);
    if (m_missing) {
        m_detail = makeLabel(AlarmSoundTexts::fileNotFound(), 12, QFont::Normal,
                             colourAt(palette::accentRed), this);
    } else {
        m_detail = new SoundDurationText(sounds, path, this);
    }
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);

    m_delete = new Surface(this);
    m_delete->setObjectName(QStringLiteral("deleteCustomSound"));
    m_delete->setRadius(8);
    m_delete->setHoverOverlay(withOpacity(colourAt(palette::accentRed), 0.12));
    auto* deleteRow = new QHBoxLayout(m_delete);
    deleteRow->setContentsMargins(8, 6, 8, 6);
    deleteRow->setSpacing(6);
    deleteRow->addWidget(makeIcon(QStringLiteral("trashBinMinimalistic"), 18,
                                  colourAt(palette::accentRed), m_delete));
    deleteRow->addWidget(makeLabel(CommonTexts::remove(), 14, QFont::Medium,
                                   colourAt(palette::accentRed), m_delete));
    m_delete->setOnPress(std::move(onDelete));
    m_delete->setKeyboardFocusRing(colourAt(palette::accentRed));
    row->addWidget(m_delete, 0, Qt::AlignVCenter);
}

QString CustomSoundRow::detailText() const
{
    return m_detail->text();
}

void CustomSoundRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Cuts from m_name and not from the label's present text, so that letters lost in a narrow row
    // come back when it widens.
    m_nameLabel->setText(
        m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, m_nameLabel->width()));
}

} // namespace zt
