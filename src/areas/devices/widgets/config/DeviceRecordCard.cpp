/*
 * Builds the tile once and refills it for each record. The constructor makes the avatar, the
 * title, all the line labels and, if allowed, the edit button, with the texts still empty. A
 * derived card then passes its record, title and lines to showRecord(), which writes them into
 * those same labels. Lines without text are hidden, not removed, and lines() skips them by that
 * same hidden state.
 */
#include "areas/devices/widgets/config/DeviceRecordCard.h"

#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace device_record_card {

// "Edit" with its settings mark, a button of its own inside the tile.
Surface* makeEditButton(std::function<void()> onEdit, QWidget* parent)
{
    const QColor ink = colourAt(palette::secondaryText);
    auto* button = new Surface(parent);
    button->setObjectName(QStringLiteral("recordCardEdit"));
    button->setRadius(8);
    button->setBorder(colourAt(palette::border));
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    // The icon and the label are child widgets, so the name for screen readers has to be set on
    // the button itself.
    button->setAccessibleName(CommonTexts::edit());
    button->setFixedHeight(32);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 10, 0);
    row->setSpacing(6);
    row->addWidget(makeIcon(QStringLiteral("settings"), 16, ink, button));
    row->addWidget(makeLabel(CommonTexts::edit(), 12, QFont::DemiBold, ink, button));
    button->setOnPress(std::move(onEdit));
    return button;
}

// A one-line text of the tile, cut with an ellipsis to the width it is given.
LineClampedText* makeLine(int pixelSize, int weight, const QColor& colour, QWidget* parent)
{
    // Starts empty; showRecord() supplies the text.
    auto* line = new LineClampedText(QString(), 1, parent);
    QFont font = line->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    line->setFont(font);
    QPalette colours = line->palette();
    colours.setColor(QPalette::WindowText, colour);
    line->setPalette(colours);
    // Clicks on the text pass through to the tile, which would otherwise not get them directly.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setMinimumWidth(1);
    // With the Ignored policy the text's own width no longer counts in the layout: a long title is
    // cut to the room there is and cannot push the edit button or the arrow aside.
    line->setSizePolicy(QSizePolicy::Ignored, line->sizePolicy().verticalPolicy());
    return line;
}

} // namespace device_record_card

DeviceRecordCard::DeviceRecordCard(ProviderScope& scope, const QString& icon, bool canEdit,
                                   std::function<void()> onTap, std::function<void()> onEdit,
                                   std::function<void()> onIcon, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("deviceRecordCard"));
    setRadius(12);
    setFill(colourAt(palette::panelSurface));
    setBorder(colourAt(palette::panelBorder));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaximumWidth(480);
    // Without a tap handler the tile gets neither the hover tint nor a press action, so it does
    // not look clickable. The handler is tested before it is moved from.
    if (onTap) {
        setHoverOverlay(colourAt(palette::white, 0.04));
        setOnPress(std::move(onTap));
    }
    // Tab reaches every card, a tile without a tap too: its buttons sit inside it.
    setKeyboardFocusRing(colourAt(accentColour()));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 12, 12);
    row->setSpacing(12);
    m_avatar = new ZoneIconAvatar(scope, icon, std::move(onIcon), this);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);

    m_texts = new QVBoxLayout;
    m_texts->setSpacing(3);
    // This stretch and the one after the lines share the spare height, which centres the texts
    // beside the avatar.
    m_texts->addStretch(1);
    m_title = device_record_card::makeLine(16, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setObjectName(QStringLiteral("recordCardTitle"));
    m_texts->addWidget(m_title);
    // All the labels are made up front and start hidden. showRecord() relies on exactly kMaxLines
    // of them when it indexes m_lines.
    for (int i = 0; i < kMaxLines; ++i) {
        LineClampedText* line =
            device_record_card::makeLine(12, QFont::Normal, colourAt(palette::secondaryText), this);
        line->hide();
        m_lines.append(line);
        m_texts->addWidget(line);
    }
    m_texts->addStretch(1);
    row->addLayout(m_texts, 1);

    // Both the permission and a handler are needed; otherwise m_edit stays null and the arrow
    // follows the texts directly.
    if (canEdit && onEdit) {
        m_edit = device_record_card::makeEditButton(std::move(onEdit), this);
        row->addWidget(m_edit, 0, Qt::AlignVCenter);
    }
    row->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::mutedText), this), 0,
        Qt::AlignVCenter);
}

QString DeviceRecordCard::title() const
{
    // The title without the ellipsis the width may force on it, but already cut to the room
    // showRecord() allows.
    return m_title->fullText();
}

QStringList DeviceRecordCard::lines() const
{
    QStringList shown;
    for (const LineClampedText* line : m_lines) {
        // A line counts as shown by its own hidden flag, so the result is right even while the
        // whole card is off screen.
        if (!line->isHidden())
            shown.append(line->fullText());
    }
    return shown;
}

void DeviceRecordCard::showRecord(const QJsonObject& record, const QString& title,
                                  const QList<RecordCardLine>& lines)
{
    // Replaced before the labels change, so record() already gives the new record to anything that
    // asks from here on.
    m_record = record;
    // What a label may hold of a service text; the width cuts it further with an ellipsis, and
    // the tooltip keeps the longer form.
    const QString shownTitle = cutToRoom(title, text_room::line);
    m_title->setFullText(shownTitle);
    setAccessibleName(shownTitle);
    for (int i = 0; i < kMaxLines; ++i) {
        LineClampedText* label = m_lines.at(i);
        // value() gives a default line past the end of the list, with empty text and colour 0. One
        // line given for two labels thus fills the first and hides the second, clearing what an
        // earlier record left there. Lines beyond kMaxLines are ignored.
        const RecordCardLine line = lines.value(i);
        label->setFullText(line.text);
        label->setVisible(!line.text.isEmpty());
        QPalette colours = label->palette();
        // Colour 0 means that none was given. The palette is set each time, since the label may
        // still carry the colour of the previous record.
        colours.setColor(QPalette::WindowText,
                         line.colour ? colourAt(line.colour) : colourAt(palette::secondaryText));
        label->setPalette(colours);
    }
}

} // namespace zt
