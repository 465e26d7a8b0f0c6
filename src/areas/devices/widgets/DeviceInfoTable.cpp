/*
 * Fills a scrolling area with one row per line that deviceInfoLines() yields for the device, in
 * that order. The content is built once in the constructor, so a changed device needs a new table.
 * A copy button in a row calls back into the lambda made here, which writes the clipboard and
 * shows a toast over the table.
 */
#include "areas/devices/widgets/DeviceInfoTable.h"

#include "app/platform/Clipboard.h"
#include "areas/devices/DeviceInfoLines.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/DeviceInfoRow.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"

#include "kit/components/DarkScrollBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollBar>

namespace zt {

DeviceInfoTable::DeviceInfoTable(const DeviceListItem& device, Clipboard& clipboard,
                                 TimeSource& time, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    viewport()->setAutoFillBackground(false);

    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(20, 20, 20, 20);
    auto* column = new QWidget(page);
    column->setMaximumWidth(kMaxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    // Clipboard and time are held by reference, since the rows keep this callback for as long as
    // the table lives.
    const auto copy = [this, &clipboard, &time](const QString& value) {
        clipboard.setText(value);
        showToast(this, DevicePanelTexts::copied(), time);
    };
    for (const DeviceInfoLine& line : deviceInfoLines(device)) {
        const std::optional<QColor> colour =
            line.valueColour ? std::optional(colourAt(*line.valueColour)) : std::nullopt;
        // A row that isn't copyable gets an empty function. The lambda is wrapped explicitly
        // because it and nullptr share no type for the conditional.
        auto* row = new DeviceInfoRow(
            line.icon, line.label, line.value, colour, line.copyable,
            line.copyable ? std::function<void(const QString&)>(copy) : nullptr, column);
        rows->addWidget(row);
        m_rows.append(row);
    }
    rows->addStretch(1);
    // Up to its widest the column takes the width; beyond, the sides share what is left.
    outer->addStretch(1);
    // The stretch of 1000 against 1 and 1 gives the column nearly the whole width until its
    // maximum stops it. With 1000 to share out it stays at 640 and each side gets 180; with 460 it
    // takes about 459.
    outer->addWidget(column, 1000, Qt::AlignTop);
    outer->addStretch(1);
    setWidget(page);
}

} // namespace zt
