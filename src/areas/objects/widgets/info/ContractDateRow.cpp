/*
 * Shows a label with an optional date in one pressable area and a reset button in a second one
 * below it. The row keeps no date of its own, only the text on show: both presses just call the
 * owner's callbacks, and the owner has to pass the resulting date back through setDate for the
 * display to change.
 */
#include "areas/objects/widgets/info/ContractDateRow.h"

#include "areas/objects/texts/ObjectInfoTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ContractDateRow::ContractDateRow(const QString& label, std::function<void()> onPick,
                                 std::function<void()> onReset, QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::dialogSurface));
    setRadius(8);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_pick = new Surface(this);
    m_pick->setRadius(8);
    m_pick->setOnPress(std::move(onPick));
    m_pick->setKeyboardFocusRing(colourAt(palette::white));
    m_pick->setAccessibleName(label);
    auto* pickRow = new QHBoxLayout(m_pick);
    pickRow->setContentsMargins(14, 10, 14, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(makeLabel(label, 14, QFont::Normal, colourAt(palette::secondaryText), m_pick));
    m_date = makeLabel(QString(), 15, QFont::Normal, colourAt(palette::white), m_pick);
    // Hidden from the start, as no date is set yet; the label then stands alone without the
    // spacing of an empty line.
    m_date->hide();
    texts->addWidget(m_date);
    pickRow->addLayout(texts, 1);
    pickRow->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), m_pick));
    column->addWidget(m_pick);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    // A plain widget does not paint its palette's window colour unless this is on, and the line
    // would not be seen.
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, colourAt(palette::border));
    divider->setPalette(line);
    column->addWidget(divider);

    m_reset = new Surface(this);
    m_reset->setFixedHeight(40);
    m_reset->setRadius(8);
    m_reset->setOnPress(std::move(onReset));
    m_reset->setKeyboardFocusRing(colourAt(palette::white));
    m_reset->setAccessibleName(ObjectInfoTexts::resetDate());
    auto* resetRow = new QHBoxLayout(m_reset);
    resetRow->addWidget(makeLabel(ObjectInfoTexts::resetDate(), 15, QFont::Medium,
                                  colourAt(accentColour()), m_reset),
                        0, Qt::AlignCenter);
    column->addWidget(m_reset);
}

// 5 March 2026 is shown as "05.03.2026"; the time of day is dropped. Without a date the text is
// emptied as well as hidden, since shownDate reads the label whether it is visible or not.
void ContractDateRow::setDate(const std::optional<QDateTime>& date)
{
    m_date->setText(date ? date->date().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    m_date->setVisible(date.has_value());
}

QString ContractDateRow::shownDate() const
{
    return m_date->text();
}

} // namespace zt
