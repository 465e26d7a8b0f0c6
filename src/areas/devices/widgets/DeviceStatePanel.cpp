/*
 * Shows a snapshot of one device's JSON: DeviceStateReading parses it once in the constructor, and
 * the results become value widgets in a list of state rows. The title header sits outside the
 * scroll area and stays in place while the rows scroll. The order of the local table sets both the
 * order on screen and the indexes that rows() and rowText() use. Nothing refreshes the values
 * later, so new JSON needs a new panel.
 */
#include "areas/devices/widgets/DeviceStatePanel.h"

#include "areas/devices/DeviceNaming.h"
#include "areas/devices/DeviceStateReading.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/DeviceStateRow.h"
#include "areas/devices/widgets/SignalBars.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include "kit/components/DarkScrollBar.h"
#include <QtGui/QPainter>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace {

const QString kDash = QStringLiteral("—");

QString orDash(const std::optional<QString>& text)
{
    return text ? *text : kDash;
}

// Power has three states: no value gives the dash, so an unknown supply isn't shown as
// disconnected.
QString powerText(const std::optional<bool>& power)
{
    if (!power)
        return kDash;
    return *power ? DevicePanelTexts::connected() : DevicePanelTexts::disconnected();
}

// The header's bottom line spans the panel.
class StatePanelHeader : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Painted on the widget rather than laid out, so the header's 24 pixel side margins don't
    // shorten the line. At a height of 52 it covers the pixel row y = 51.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), colourAt(palette::border));
    }
};

} // namespace

DeviceStatePanel::DeviceStatePanel(const QJsonObject& device, QWidget* parent) : QWidget(parent)
{
    const DeviceStateReading state = DeviceStateReading::read(device);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new StatePanelHeader(this);
    auto* headerBox = new QHBoxLayout(header);
    headerBox->setContentsMargins(24, 16, 24, 16);
    m_title = makeLabel(QString(), 16, QFont::Medium, Qt::white, header);
    setOutsideText(*m_title, readTitleOrName(device), text_room::line);
    m_title->setAlignment(Qt::AlignCenter);
    headerBox->addWidget(m_title);
    column->addWidget(header);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    auto* body = new QVBoxLayout(page);
    body->setContentsMargins(4, 28, 4, 0);
    body->setSpacing(0);
    body->addWidget(makeIcon(QStringLiteral("radar"), 96, colourAt(palette::mutedText), page), 0,
                    Qt::AlignHCenter);
    body->addSpacing(28);

    auto* box = new Surface(page);
    box->setFill(colourAt(palette::panelSurface));
    box->setRadius(16);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->setSpacing(0);

    // Created without a parent and adopted by its DeviceStateRow in the loop below. It must stay
    // in the table, or no widget would own it. The member is kept for signalBars() and doesn't own
    // the bars.
    m_bars = new SignalBars(state.signal);
    // The unit is added only to a real reading: "21" becomes "21 °C", while a missing one is the
    // bare dash.
    const QString temperature =
        state.temperature ? *state.temperature + QStringLiteral(" °C") : kDash;
    // Adding, removing or moving an entry shifts the indexes callers pass to rowText(), and the
    // signal bars are at index 1. The text values start as children of the box and are moved into
    // their rows by the DeviceStateRow constructor. An empty battery text is shown as "OK", unlike
    // the other missing readings, which get a dash.
    const struct
    {
        const char* icon;
        QString label;
        QWidget* value;
    } lines[] = {
        {"temperature", DevicePanelTexts::temperature(), makeStateValue(temperature, box)},
        {"wiFiRouter", DevicePanelTexts::signalLevel(), m_bars},
        {"wiFiRouter", DevicePanelTexts::channelConnection(),
         makeStateValue(state.connectionOffline ? DevicePanelTexts::connectionOffline()
                                                : DevicePanelTexts::connectionOnline(),
                        box)},
        {"batteryFull", DevicePanelTexts::batteryLevel(),
         makeStateValue(state.battery.isEmpty() ? QStringLiteral("OK") : state.battery, box)},
        {"shield", DevicePanelTexts::tamper(),
         makeStateValue(state.tamperOpen ? DevicePanelTexts::open() : DevicePanelTexts::closed(),
                        box)},
        {"power", DevicePanelTexts::externalPower(),
         makeStateValue(powerText(state.externalPower), box)},
        {"volumeLoud", DevicePanelTexts::alarmVolume(),
         makeStateValue(orDash(state.alarmVolume), box)},
        {"stopwatch", DevicePanelTexts::alarmDuration(),
         makeStateValue(orDash(state.alarmDuration), box)},
    };
    const int count = int(std::size(lines));
    for (int i = 0; i < count; ++i) {
        // The last flag comes from the table's size, so the border stays right when entries
        // change: with eight entries it is set at i = 7, the alarm duration.
        auto* row = new DeviceStateRow(QString::fromLatin1(lines[i].icon), lines[i].label,
                                       lines[i].value, i == count - 1, box);
        rows->addWidget(row);
        m_rows.append(row);
    }
    body->addWidget(box);
    body->addStretch(1);
    scroll->setWidget(page);
    column->addWidget(scroll, 1);
}

QString DeviceStatePanel::title() const
{
    return m_title->text();
}

// An index outside the list gives an empty string, so rowText(-1) and rowText(8) are both
// harmless.
QString DeviceStatePanel::rowText(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    // The cast yields null for a value that isn't a label, which is how the row with the signal
    // bars comes to return an empty text.
    const auto* label = qobject_cast<const QLabel*>(m_rows[row]->value());
    return label ? label->text() : QString();
}

} // namespace zt
