/*
 * Turns one record into label and value rows and shows them, read-only, in a card over the window.
 * showRecordDetailsDialog gets the rows from recordDetailRows, which picks a builder by the
 * record's kind, and the dialog lays them out in a scroll area. The builders touch no widgets, so
 * the rows can be had without opening a dialog.
 */
#include "areas/devices/widgets/config/RecordDetailsDialog.h"

#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/config/ZoneTypeLabels.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/DeviceUserCells.h"
#include "areas/devices/widgets/config/RecordCardText.h"
#include "base/Palette.h"
#include "base/TextForm.h"
#include "base/TextRoom.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabelledValueRow.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

using namespace Qt::Literals::StringLiterals;

namespace record_details_dialog {

// Stands in both for blank texts, through orDash, and for numbers and labels that could not be
// read.
const QString kDash = QStringLiteral("—");

// "  Hall " becomes "Hall", and a text of blanks alone becomes the dash.
QString orDash(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? kDash : trimmed;
}

QString yesNo(bool value)
{
    return value ? CommonTexts::yes() : CommonTexts::no();
}

// Tests whether the number is there, not its value: a delay of 0 is shown as zero seconds, and
// only an unreadable one becomes the dash.
QString delay(const QJsonObject& record, QLatin1StringView key)
{
    const std::optional<int> seconds = firstIntOf(record, {key});
    return seconds ? DeviceConfigTexts::secondsOf(*seconds) : kDash;
}

QList<RecordDetailRow> zoneRows(const QJsonObject& zone)
{
    using T = DeviceConfigTexts;
    const std::optional<int> algorithm = firstIntOf(zone, {"algorithmId"_L1, "algorithm"_L1});
    // No code and a code without a label both leave this empty and show as the dash, unlike
    // zoneTypeText, which then gives a general wording.
    const std::optional<QString> type = algorithm ? zoneTypeLabel(*algorithm) : std::nullopt;
    // Bypass, chime and instant have no dash: whatever parseFlexibleBool makes of a missing value
    // is shown as yes or no.
    return {
        {T::detailName(), orDash(firstTextOf(zone, {"name"_L1, "title"_L1, "description"_L1}))},
        {T::detailAlgorithm(), type.value_or(kDash)},
        {T::detailPartition(), orDash(firstTextOf(zone, {"partitionNum"_L1, "partition"_L1}))},
        {T::detailEntryDelay(), delay(zone, "entryDelayS"_L1)},
        {T::detailExitDelay(), delay(zone, "exitDelayS"_L1)},
        {T::detailBypass(), yesNo(parseFlexibleBool(zone.value("bypassAllowed"_L1)))},
        {T::detailChime(), yesNo(parseFlexibleBool(zone.value("chimeMode"_L1)))},
        {T::detailInstant(), yesNo(parseFlexibleBool(zone.value("instant"_L1)))},
    };
}

// The state comes from the same groupArmingText as the group's tile, so the two agree for the same
// record.
QList<RecordDetailRow> groupRows(const QJsonObject& group)
{
    using T = DeviceConfigTexts;
    const std::optional<int> number = recordNumber(group, DeviceConfigMode::partitions);
    return {
        {T::detailNumber(), number ? QString::number(*number) : kDash},
        {T::detailName(), orDash(firstTextOf(group, {"name"_L1, "title"_L1, "partitionName"_L1}))},
        {T::detailState(), groupArmingText(group)},
    };
}

// Number and name are read from the record here, with the dash when missing. The card and group
// texts are passed on from the cells as they come, without orDash.
QList<RecordDetailRow> userRows(const QJsonObject& user)
{
    using T = DeviceConfigTexts;
    const std::optional<int> number = recordNumber(user, DeviceConfigMode::users);
    // The same cells as the users table, the card masked as there.
    const DeviceUserCells cells = deviceUserCells(user, 0, {});
    return {
        {T::detailNumber(), number ? QString::number(*number) : kDash},
        {T::detailName(), orDash(firstTextOf(user, {"name"_L1, "userName"_L1, "username"_L1}))},
        {T::detailTmCard(), cells.tmCard},
        {T::detailGroups(), cells.groupAccess},
        {T::detailActive(), yesNo(cells.active)},
    };
}

// The bool only closes the question: "Close" answers true, the base is given false, and
// showRecordDetailsDialog reads neither.
class RecordDetailsDialog : public OverlayQuestion<bool>
{
public:
    RecordDetailsDialog(QWidget* host, const QString& title, const QList<RecordDetailRow>& rows)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 520, .sideMargin = 16, .verticalMargin = 12}, false)
    {
        setObjectName(QStringLiteral("recordDetailsDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        QLabel* heading = makeLabel(roomText(title, text_room::line), 17, QFont::DemiBold,
                                    colourAt(palette::white), card);
        heading->setObjectName(QStringLiteral("recordDetailsTitle"));
        heading->setWordWrap(true);
        column->addWidget(heading);
        // A short window scrolls the rows; the title and "Close" stay.
        auto* scroll = new QScrollArea(card);
        scroll->setFrameShape(QFrame::NoFrame);
        // The list follows the width of the viewport, which it needs because the horizontal scroll
        // bar is off.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* list = new QWidget;
        auto* lines = new QVBoxLayout(list);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(8);
        for (const RecordDetailRow& row : rows)
            lines->addWidget(new LabelledValueRow(row.label, row.value, false, list));
        // Spare height gathers under the last row instead of spreading the rows apart.
        lines->addStretch(1);
        // The scroll area takes ownership of the parentless list here and turns its
        // autoFillBackground on, so switching that off must come after this call. The layout is
        // already set, as setWidget expects.
        scroll->setWidget(list);
        // The card's ground shows through: the area would paint the page's own.
        list->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
        // Keeps some rows in sight without forcing empty space: a list 80 high asks for 80, one
        // 300 high for 120 and scrolls the rest. The rows must be in the list before its hint is
        // read.
        scroll->setMinimumHeight(qMin(list->sizeHint().height(), 120));
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        column->addWidget(scroll, 1);
        auto* close = new DialogActionButton(
            CommonTexts::close(), [this] { choose(true); }, false, card);
        close->setObjectName(QStringLiteral("recordDetailsClose"));
        column->addWidget(close);
        setDefaultButton(close);
        fitToHost();
    }

    void start() { present(); }
};

} // namespace record_details_dialog

QString RecordDetailRow::toString() const
{
    return TextForm(*this).str();
}

// Without a default label the compiler can warn about a new DeviceConfigMode value. A value with
// no case of its own falls through to the user rows.
QList<RecordDetailRow> recordDetailRows(DeviceConfigMode kind, const QJsonObject& record)
{
    switch (kind) {
    case DeviceConfigMode::zones:
        return record_details_dialog::zoneRows(record);
    case DeviceConfigMode::partitions:
        return record_details_dialog::groupRows(record);
    case DeviceConfigMode::history:
        // An event's card shows all it has.
        return {};
    case DeviceConfigMode::users:
        break;
    }
    return record_details_dialog::userRows(record);
}

// The dialog's answer is not taken, so the caller is not told when the card closes.
void showRecordDetailsDialog(QWidget* context, const QString& title, DeviceConfigMode kind,
                             const QJsonObject& record)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return;
    auto* dialog =
        new record_details_dialog::RecordDetailsDialog(host, title, recordDetailRows(kind, record));
    dialog->start();
}

} // namespace zt
