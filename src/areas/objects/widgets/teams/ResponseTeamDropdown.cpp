/*
 * Builds combo box items from a list of response teams and reports the id of the one the user
 * picks. setTeams is the one way in for data: it refills the items and, at the same index, the
 * list of whole labels, because the item texts may be cut. The current index is the only record of
 * the value, and -1 stands for no team, so value, shownText, the painting and the tooltip all
 * branch on it. Picks leave through the callback from setOnChanged. Keys and the wheel are caught
 * before the base class can step through the closed list.
 */
#include "areas/objects/widgets/teams/ResponseTeamDropdown.h"

#include "areas/objects/teams/ObjectTeamsPanelState.h"
#include "areas/objects/texts/ObjectTeamsTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>

namespace zt {

namespace team_dropdown {

// A call sign is a word or two; what goes past this is shown cut, whole in the tooltip, so that
// a label of thousands of characters neither widens the list nor holds the layout.
constexpr qsizetype kLabelRoom = 80;
constexpr int kHeight = 48;
constexpr int kArrowSize = 20;

} // namespace team_dropdown

using namespace team_dropdown;

ResponseTeamDropdown::ResponseTeamDropdown(QWidget* parent) : QComboBox(parent)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The size hint comes from six characters and not from the longest label, so a long call sign
    // cannot push the layout wider.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    // Strong focus takes Tab and click but, unlike the combo box default, not the wheel, so
    // scrolling past does not move the focus here.
    setFocusPolicy(Qt::StrongFocus);
    // The 40 px of right padding keep the text clear of the arrow icon, which takes 20 px and
    // stands 14 px from the edge. The style's own arrow is switched off because that icon replaces
    // it.
    setStyleSheet(
        QStringLiteral("QComboBox { background: #0B0E13; color: white; border: 1px solid #1A2C3E;"
                       " border-radius: 8px; padding: 0 40px 0 14px; font-size: 14px; }"
                       "QComboBox:focus { border: 1px solid %1; }"
                       "QComboBox:disabled { color: #6E6E73; }"
                       "QComboBox::drop-down { border: none; width: 36px; }"
                       "QComboBox::down-arrow { image: none; }"
                       "QComboBox QAbstractItemView { background: #19242E; color: white;"
                       " selection-background-color: #1A2C3E; outline: none; }")
            .arg(colourAt(accentColour()).name()));
    view()->setTextElideMode(Qt::ElideRight);
    auto* arrow = makeIcon(QStringLiteral("altArrowDown"), kArrowSize,
                           colourAt(palette::secondaryText), this);
    // resizeEvent finds the icon by this name, so the two strings must stay the same.
    arrow->setObjectName(QStringLiteral("dropdownArrow"));
    // The icon lies over the combo box, so a click on it has to fall through to open the list.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // activated comes from user action and not from setCurrentIndex. An empty callback is checked
    // for, since calling an empty std::function throws.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && m_onChanged)
            m_onChanged(itemData(index).toString());
    });
    // Starts in the same state as an empty list: the default hint, no value, disabled.
    setTeams(std::nullopt, {}, std::nullopt, true);
}

void ResponseTeamDropdown::setTeams(const std::optional<QString>& value,
                                    const QList<ResponseTeam>& teams,
                                    const std::optional<QString>& hint, bool enabled)
{
    // Refilling and selecting would otherwise emit index changes to whoever listens.
    const QSignalBlocker quiet(this);
    clear();
    // Cleared and filled together with the items: m_labels[i] must belong to item i, as shownText
    // looks it up by the current index.
    m_labels.clear();
    for (const ResponseTeam& team : teams) {
        const QString label = responseTeamLabel(team);
        m_labels.append(label);
        addItem(cutToRoom(label, kLabelRoom), team.id);
        // A label of 80 characters is whole in the list and needs no tooltip; one of 81 gets it on
        // the item just added, which is the last.
        if (label.size() > kLabelRoom)
            setItemData(count() - 1, plainToolTip(label), Qt::ToolTipRole);
    }
    setPlaceholderText(hint.value_or(ObjectTeamsTexts::notSelected()));
    // An id that is not among the teams makes findData return -1, so the hint shows just as it
    // does without a value. Setting -1 explicitly also undoes a selection made while items were
    // added.
    setCurrentIndex(value ? findData(*value) : -1);
    setEnabled(enabled && !teams.isEmpty());
    // shownText reads the index and the placeholder, so both must be set before this and the
    // tooltip.
    setAccessibleName(shownText());
    refreshToolTip();
    update();
}

void ResponseTeamDropdown::setOnChanged(
    std::function<void(const std::optional<QString>&)> onChanged)
{
    // Replaces the earlier callback; an empty one stops the reports.
    m_onChanged = std::move(onChanged);
}

std::optional<QString> ResponseTeamDropdown::value() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return itemData(currentIndex()).toString();
}

QStringList ResponseTeamDropdown::itemLabels() const
{
    return m_labels;
}

QStringList ResponseTeamDropdown::itemIds() const
{
    QStringList ids;
    for (int i = 0; i < count(); ++i)
        ids.append(itemData(i).toString());
    return ids;
}

QString ResponseTeamDropdown::shownText() const
{
    // Takes the label from m_labels, as the item's own text may have been cut to 80 characters.
    return currentIndex() < 0 ? placeholderText() : m_labels.value(currentIndex());
}

void ResponseTeamDropdown::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Draws the frame alone; the text follows separately so that it can be elided and the hint
    // coloured.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (currentIndex() < 0) {
        // The style sheet's text colour would win over the palette: the hint is drawn grey here.
        painter.setPen(colourAt(palette::secondaryText));
        painter.drawText(
            field, Qt::AlignLeft | Qt::AlignVCenter,
            fontMetrics().elidedText(placeholderText(), Qt::ElideRight, qMax(0, field.width())));
        return;
    }
    // Elides the item text to the field's width before the style draws it; qMax keeps a very
    // narrow box from passing a negative width.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, qMax(0, field.width()));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ResponseTeamDropdown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Stepping through the closed list would change the assignment at every key.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            // Plain keys, the keypad's included, open the list instead of moving the value; with
            // other modifiers the base class decides.
            showPopup();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ResponseTeamDropdown::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a scroll area around the box keeps
    // scrolling.
    event->ignore();
}

void ResponseTeamDropdown::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    // The icon is in no layout and is placed by hand: in a box 200 wide and 48 high it lands at x
    // 166, y 14.
    if (auto* arrow = findChild<AppIcon*>(QStringLiteral("dropdownArrow"))) {
        arrow->setGeometry(width() - 14 - kArrowSize, (height() - kArrowSize) / 2, kArrowSize,
                           kArrowSize);
    }
    refreshToolTip();
}

void ResponseTeamDropdown::refreshToolTip()
{
    const QString shown = shownText();
    // 54 is the style sheet's 14 px of left and 40 px of right padding, so a box 200 wide has room
    // for 146 px of text. Change both together.
    const int room = width() - 54;
    // A label is cut either by the width or by the 80 character limit, and each alone is enough.
    // The hint gets no tooltip.
    const bool cut = currentIndex() >= 0 &&
                     (fontMetrics().horizontalAdvance(shown) > room || shown.size() > kLabelRoom);
    setToolTip(cut ? plainToolTip(shown) : QString());
}

} // namespace zt
