/*
 * Shows devices as rows on the left and the state of one of them on the right. The constructor
 * fills parallel lists, so one index means the same device in m_devices, m_ids, m_searchTexts,
 * m_matches and m_rows; they must keep the same length and order. A tap comes in through select()
 * and typing through applySearch(), and both end in showSelected(), which marks the row and
 * replaces the state panel. Without a device to list, only the message label is made and the other
 * widget pointers stay null.
 */
#include "areas/devices/widgets/ObjectDeviceList.h"

#include "areas/devices/DeviceListSearch.h"
#include "areas/devices/DeviceRowFields.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/DeviceListRow.h"
#include "areas/devices/widgets/DeviceStatePanel.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/SearchField.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace object_device_list {

constexpr int kListWidth = 320;
constexpr int kRowSpacing = 8;

QLabel* greyLine(const QString& text, QWidget* parent)
{
    auto* label = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace object_device_list

using namespace object_device_list;

ObjectDeviceList::ObjectDeviceList(const QList<QJsonObject>& devices, QWidget* parent)
    : QWidget(parent), m_devices(listedDevices(devices))
{
    setObjectName(QStringLiteral("objectDeviceList"));
    // Returning here leaves m_search, m_nothing and m_stateBox null. The accessors check for that,
    // and select() rejects every index because m_devices is empty.
    if (m_devices.isEmpty()) {
        auto* only = new QVBoxLayout(this);
        only->setContentsMargins(0, 0, 0, 0);
        m_noDevices = greyLine(DevicePanelTexts::noDevicesFound(), this);
        m_noDevices->setObjectName(QStringLiteral("noDevicesFound"));
        only->addWidget(m_noDevices);
        return;
    }
    // The search texts are worked out once here, so a keystroke only has to compare strings.
    for (const QJsonObject& device : std::as_const(m_devices)) {
        m_ids.append(jsonIdString(device.value(QLatin1StringView("id"))));
        m_searchTexts.append(deviceSearchText(device));
    }
    // Every device counts as matching before the first search. The list needs its full size now,
    // since applySearch() writes into it by index.
    m_matches = QList<bool>(m_devices.size(), true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 12, 0);
    left->setSpacing(8);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    m_search = new SearchField(
        DevicePanelTexts::listSearchHint(), [this](const QString&) { applySearch(); }, this);
    m_search->setObjectName(QStringLiteral("deviceListSearch"));
    bar->addWidget(m_search, 1);
    // The filters it stands for are not offered yet: the mark shows where they will be.
    bar->addWidget(makeIcon(QStringLiteral("tuning"), 20, colourAt(palette::secondaryText), this));
    left->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    auto* rowsBox = new QVBoxLayout(page);
    rowsBox->setContentsMargins(0, 0, 0, 0);
    rowsBox->setSpacing(kRowSpacing);
    // The index is captured by value and stays right because rows are neither reordered nor
    // removed afterwards.
    for (int index = 0; index < m_devices.size(); ++index) {
        auto* deviceRow = new DeviceListRow(
            DeviceRowFields::read(m_devices[index]), false, [this, index] { select(index); }, page);
        rowsBox->addWidget(deviceRow);
        m_rows.append(deviceRow);
    }
    m_nothing = greyLine(CommonTexts::nothingFound(), page);
    m_nothing->setObjectName(QStringLiteral("deviceListNothingFound"));
    m_nothing->hide();
    rowsBox->addWidget(m_nothing);
    rowsBox->addStretch(1);
    scroll->setWidget(page);
    left->addWidget(scroll, 1);
    auto* leftPane = new QWidget(this);
    // The extra 12 is the right margin of the left layout: 332 less 12 leaves the rows 320 wide.
    leftPane->setFixedWidth(kListWidth + 12);
    leftPane->setLayout(left);
    row->addWidget(leftPane);

    // The divider between the two panes.
    auto* divider = new Surface(this);
    divider->setFill(colourAt(palette::border));
    divider->setFixedWidth(1);
    row->addWidget(divider);

    auto* right = new QWidget(this);
    m_stateBox = new QVBoxLayout(right);
    m_stateBox->setContentsMargins(12, 0, 0, 0);
    row->addWidget(right, 1);
    // This comes last because it walks m_rows and adds the panel to m_stateBox, so both must be
    // ready.
    showSelected();
}

QLineEdit* ObjectDeviceList::search() const
{
    return m_search ? m_search->field() : nullptr;
}

QList<DeviceListRow*> ObjectDeviceList::rows() const
{
    QList<DeviceListRow*> shown;
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_matches.value(index))
            shown.append(m_rows[index]);
    }
    return shown;
}

QString ObjectDeviceList::selectedId() const
{
    return m_shown >= 0 ? m_ids.value(m_shown) : QString();
}

QString ObjectDeviceList::emptyText() const
{
    if (m_noDevices)
        return m_noDevices->text();
    // isHidden() tells whether the label itself was hidden, so the answer is right even before the
    // window is on screen.
    return m_nothing && !m_nothing->isHidden() ? m_nothing->text() : QString();
}

void ObjectDeviceList::select(int index)
{
    if (index < 0 || index >= m_devices.size())
        return;
    // The choice is kept as an id and the panel is updated before the listener is called, so the
    // listener already finds the new selectedId(). Choosing the same device again calls the
    // listener again.
    m_chosenId = m_ids[index];
    showSelected();
    if (m_onSelected)
        m_onSelected(*m_chosenId);
}

void ObjectDeviceList::applySearch()
{
    // An empty key matches every row. If a key is found only in the second of three rows,
    // m_matches becomes false, true, false and rows one and three are hidden; a further key found
    // in none hides the second too and brings up the message.
    const QString key = deviceSearchKey(m_search->field()->text());
    bool any = false;
    for (int index = 0; index < m_rows.size(); ++index) {
        const bool matches = key.isEmpty() || m_searchTexts[index].contains(key);
        m_matches[index] = matches;
        any = any || matches;
        // Only the rows that change are touched: a key typed into thousands of rows lays out
        // only those it hides or shows.
        if (m_rows[index]->isHidden() == matches)
            m_rows[index]->setVisible(matches);
    }
    m_nothing->setVisible(!any);
    showSelected();
}

void ObjectDeviceList::showSelected()
{
    const int shown = shownDeviceIndex(m_devices, m_matches, m_chosenId);
    for (int index = 0; index < m_rows.size(); ++index) {
        const bool selected = index == shown;
        if (m_rows[index]->isSelected() != selected)
            m_rows[index]->setSelected(selected);
    }
    // While the same device stays shown its panel is kept, so typing does not rebuild it. The test
    // of m_state lets the first call through.
    if (shown == m_shown && m_state)
        return;
    m_shown = shown;
    // Deleting the panel also takes it out of m_stateBox, so the box holds one panel at most.
    delete m_state;
    m_state = nullptr;
    if (shown >= 0) {
        m_state = new DeviceStatePanel(m_devices[shown], this);
        m_stateBox->addWidget(m_state);
    }
}

} // namespace zt
