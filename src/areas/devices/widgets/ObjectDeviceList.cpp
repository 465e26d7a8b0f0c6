#include "areas/devices/widgets/ObjectDeviceList.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceRowFields.h"
#include "areas/devices/widgets/DeviceListRow.h"
#include "areas/devices/widgets/DeviceStatePanel.h"

#include "kit/components/DarkScrollBar.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

constexpr int kListWidth = 320;

QString deviceIdOf(const QJsonObject& device)
{
    return deviceKeyText(device, QLatin1StringView("id"));
}

bool matchesSearch(const DeviceRowFields& fields, const QString& search)
{
    return search.isEmpty() || fields.title.contains(search, Qt::CaseInsensitive) ||
           fields.subtitle.contains(search, Qt::CaseInsensitive);
}

} // namespace

ObjectDeviceList::ObjectDeviceList(const QList<QJsonObject>& devices, QWidget* parent)
    : QWidget(parent), m_devices(devices)
{
    if (!m_devices.isEmpty())
        m_selectedId = deviceIdOf(m_devices.first());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(kListWidth);
    // The console's dark field: the platform's white one stood out on every panel it is on.
    m_search->setPlaceholderText(CommonTexts::search());
    m_search->setFixedHeight(36);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: #0B1524; color: white; "
                                           "border: 1px solid #1A2C3E; border-radius: 8px; "
                                           "padding: 0 10px; font-size: 13px; }"
                                           " QLineEdit:focus { border-color: #8E8E93; }"));
    left->addWidget(m_search);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->setFixedWidth(kListWidth);
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    m_rowsBox = new QVBoxLayout(page);
    m_rowsBox->setContentsMargins(0, 0, 0, 0);
    m_rowsBox->setSpacing(8);
    scroll->setWidget(page);
    left->addWidget(scroll, 1);
    row->addLayout(left);
    m_stateBox = new QVBoxLayout;
    row->addLayout(m_stateBox, 1);
    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuild(); });
    rebuild();
}

void ObjectDeviceList::select(int index)
{
    if (index < 0 || index >= m_devices.size())
        return;
    m_selectedId = deviceIdOf(m_devices[index]);
    // The rows stay: the one tapped is still handling its tap.
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row]->setSelected(deviceIdOf(m_devices[m_rowDevices[row]]) == m_selectedId);
    showSelected();
    if (m_onSelected)
        m_onSelected(m_selectedId);
}

void ObjectDeviceList::rebuild()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_rowDevices.clear();
    while (QLayoutItem* item = m_rowsBox->takeAt(0))
        delete item;
    const QString search = m_search->text().trimmed();
    for (int i = 0; i < m_devices.size(); ++i) {
        const DeviceRowFields fields = DeviceRowFields::read(m_devices[i]);
        if (!matchesSearch(fields, search))
            continue;
        auto* row = new DeviceListRow(fields, deviceIdOf(m_devices[i]) == m_selectedId,
                                      [this, i] { select(i); });
        m_rowsBox->addWidget(row);
        m_rows.append(row);
        m_rowDevices.append(i);
    }
    m_rowsBox->addStretch(1);
    showSelected();
}

void ObjectDeviceList::showSelected()
{
    const QJsonObject* selected = nullptr;
    for (const QJsonObject& device : m_devices) {
        if (deviceIdOf(device) == m_selectedId) {
            selected = &device;
            break;
        }
    }
    delete m_state;
    m_state = nullptr;
    if (selected) {
        m_state = new DeviceStatePanel(*selected, this);
        m_stateBox->addWidget(m_state);
    }
}

} // namespace zt
