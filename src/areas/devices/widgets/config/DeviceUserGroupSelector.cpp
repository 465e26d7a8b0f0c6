/*
 * Keeps one list of chosen group numbers and shows it twice: as a summary in the anchor and as
 * check box rows in a menu under it. After construction the list changes in toggle() alone,
 * whether a row was clicked or a caller asked; toggle() then brings the row and the summary back
 * in line with the list. setOpen() shows or hides the menu and reports each real change, so that
 * the owner can resize around it.
 */
#include "areas/devices/widgets/config/DeviceUserGroupSelector.h"

#include "areas/devices/config/DeviceUserForm.h"
#include "areas/devices/texts/DeviceUserTexts.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace zt {

namespace device_user_group_selector {

// Fixed for each row, so the list's height follows from the row count: 7 rows make 252 px and fit
// into kMenuHeight (260), 8 make 288 and scroll.
constexpr int kGroupRowHeight = 36;

// A check box takes "&" for a shortcut; a group's name is shown as the device keeps it, cut to
// the menu's width.
QString rowText(const QCheckBox& row, const QString& text)
{
    // Cut before the ampersands are doubled: doubled ones would be measured twice, and a cut could
    // split a pair.
    const QString cut = row.fontMetrics().elidedText(text, Qt::ElideRight,
                                                     DeviceUserGroupSelector::kMenuWidth - 72);
    // "R&D" becomes "R&&D", which the check box draws as "R&D".
    return QString(cut).replace(u'&', QStringLiteral("&&"));
}

} // namespace device_user_group_selector

DeviceUserGroupSelector::DeviceUserGroupSelector(const QMap<int, QString>& groupNames,
                                                 QList<int> chosen, QWidget* parent)
    : QWidget(parent), m_names(groupNames), m_chosen(std::move(chosen))
{
    using namespace device_user_group_selector;
    setObjectName(QStringLiteral("deviceUserGroups"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    m_anchor = new Surface(this);
    m_anchor->setObjectName(QStringLiteral("deviceUserGroupsAnchor"));
    m_anchor->setFill(QColor(0x0B, 0x0E, 0x13));
    m_anchor->setBorder(colourAt(palette::border), 1);
    m_anchor->setRadius(8);
    m_anchor->setFixedHeight(56);
    m_anchor->setKeyboardFocusRing(colourAt(palette::white));
    m_anchor->setAccessibleName(DeviceUserTexts::groupAccess());
    m_anchor->setOnPress([this] { setOpen(!isOpen()); });
    auto* anchorRow = new QHBoxLayout(m_anchor);
    anchorRow->setContentsMargins(12, 7, 12, 7);
    anchorRow->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeLabel(DeviceUserTexts::groupAccess(), 12, QFont::Normal,
                               colourAt(palette::secondaryText), m_anchor));
    m_summary = new LineClampedText(QString(), 1, m_anchor);
    QFont font = m_summary->font();
    font.setPixelSize(15);
    m_summary->setFont(font);
    m_summary->setObjectName(QStringLiteral("deviceUserGroupsSummary"));
    // Ignoring the text's own width keeps a long summary from widening the dialog; it gets what
    // the arrow leaves.
    m_summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(m_summary);
    anchorRow->addLayout(texts, 1);
    m_arrow =
        makeIcon(QStringLiteral("altArrowDown"), 20, colourAt(palette::secondaryText), m_anchor);
    anchorRow->addWidget(m_arrow, 0, Qt::AlignVCenter);
    column->addWidget(m_anchor);

    auto* menuCard = new Surface(this);
    menuCard->setObjectName(QStringLiteral("deviceUserGroupsMenu"));
    menuCard->setFill(colourAt(palette::cardSurface));
    menuCard->setBorder(colourAt(palette::border), 1);
    menuCard->setRadius(8);
    menuCard->setMaximumWidth(kMenuWidth);
    m_menu = menuCard;
    auto* menuColumn = new QVBoxLayout(menuCard);
    menuColumn->setContentsMargins(8, 6, 8, 6);
    if (m_names.isEmpty()) {
        QLabel* none = makeLabel(DeviceUserTexts::noGroups(), 13, QFont::Normal,
                                 colourAt(palette::secondaryText), menuCard);
        none->setObjectName(QStringLiteral("deviceUserNoGroups"));
        menuColumn->addWidget(none);
    } else {
        auto* scroll = new QScrollArea(menuCard);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        // QMap iterates by ascending key, so neither the menu nor m_rows needs sorting.
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            const int number = it.key();
            auto* row = new QCheckBox(list);
            row->setObjectName(QStringLiteral("deviceUserGroup%1").arg(number));
            // toggle() finds the row of a number by this property.
            row->setProperty("group", number);
            row->setFixedHeight(kGroupRowHeight);
            row->setStyleSheet(QStringLiteral("QCheckBox { color: white; font-size: 14px; }"));
            const QString text = DeviceUserTexts::groupRow(number, it.value());
            row->setText(rowText(*row, text));
            row->setAccessibleName(text);
            // Set before the connection below, so the initial state does not count as a choice.
            row->setChecked(m_chosen.contains(number));
            QObject::connect(row, &QCheckBox::toggled, this, [this, number](bool on) {
                // Acts only when the list disagrees with the row. With 1 and 2 chosen, ticking 3
                // calls toggle(3); a signal that matches the list would otherwise flip the choice
                // back.
                if (on != m_chosen.contains(number))
                    toggle(number);
            });
            rows->addWidget(row);
            m_rows.append(row);
        }
        scroll->setWidget(list);
        // After setWidget(), which would paint the page's ground under the rows.
        list->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        // The rows scroll once they are taller than the menu.
        scroll->setFixedHeight(std::min(int(m_rows.size()) * kGroupRowHeight, kMenuHeight));
        menuColumn->addWidget(scroll);
    }
    // Sets the hidden flag that isOpen() reads, so the menu starts closed.
    menuCard->hide();
    column->addWidget(menuCard);
    refresh();
}

QList<int> DeviceUserGroupSelector::chosen() const
{
    // Sorts a copy; m_chosen keeps the order of choosing. After 5 and 1, toggling 3 stores 5, 1, 3
    // and returns 1, 3, 5.
    QList<int> sorted = m_chosen;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool DeviceUserGroupSelector::isOpen() const
{
    // isVisible() would also be false while the dialog itself is not shown; this asks for the
    // menu's own state.
    return !m_menu->isHidden();
}

void DeviceUserGroupSelector::setOpen(bool open)
{
    if (open == isOpen())
        return;
    m_menu->setVisible(open);
    m_arrow->setIcon(
        AppIconData{open ? QStringLiteral("altArrowUp") : QStringLiteral("altArrowDown")});
    // The menu is visible by now, so its first row can take the focus at once; without rows the
    // focus stays put.
    if (open && !m_rows.isEmpty())
        m_rows.first()->setFocus(Qt::TabFocusReason);
    // Called last, so the listener measures the menu in its new state.
    if (m_onResize)
        m_onResize();
}

void DeviceUserGroupSelector::toggle(int number)
{
    // removeOne() both tests and removes: a number found is dropped, one not found is added. It
    // takes out a single occurrence, so the list is expected to hold no duplicates.
    if (!m_chosen.removeOne(number))
        m_chosen.append(number);
    for (QCheckBox* row : std::as_const(m_rows)) {
        // A number without a row matches nothing here and changes only the list and the summary.
        if (row->property("group").toInt() == number) {
            // Without the blocker, a toggle() from a caller would come back through the row's
            // toggled signal.
            const QSignalBlocker quiet(row);
            row->setChecked(m_chosen.contains(number));
        }
    }
    refresh();
}

void DeviceUserGroupSelector::refresh()
{
    const DeviceUserGroupSummary summary = deviceUserGroupSummary(m_chosen, m_names);
    m_summary->setFullText(summary.text);
    QPalette colours = m_summary->palette();
    colours.setColor(QPalette::WindowText,
                     colourAt(summary.anyChosen ? palette::white : palette::secondaryText));
    m_summary->setPalette(colours);
}

} // namespace zt
