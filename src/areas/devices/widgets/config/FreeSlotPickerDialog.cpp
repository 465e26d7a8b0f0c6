/*
 * Turns free-slot records into rows sorted by number and asks the user for one in a card over the
 * window. showFreeSlotPicker builds the rows, hands them to the dialog, takes the dialog's future
 * and then starts it. The list items carry just the texts to paint, while the records stay in the
 * dialog's m_slots. Item i and m_slots[i] must describe the same slot, because a click is turned
 * into a record by its row index alone.
 */
#include "areas/devices/widgets/config/FreeSlotPickerDialog.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>

namespace zt {

namespace free_slot_picker {

// The card may be 360 + 48 = 408 wide, the 48 being the column's left and right margins of 24, so
// the list fits exactly.
constexpr int kListWidth = 360;
constexpr int kRowHeight = 48;
// Room for 8.75 rows: eight slots (384) fit whole, nine (432) already scroll.
constexpr int kListMaxHeight = 420;
// Roles from Qt::UserRole up do not clash with Qt's own. The dialog's constructor writes these two
// and SlotDelegate reads them.
constexpr int kNumberRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

// A row: the number in the primary colour, the name beside it cut to the width; painted, so
// that a long list builds no widget per slot.
class SlotDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class is not called, so selection and hover show only as far as they are drawn
    // here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The view paints its other rows with the same painter, so pen, brush and font must be put
        // back.
        painter->save();
        // One pixel off the top and the bottom keeps the highlights of neighbouring rows two
        // pixels apart.
        const QRect box = option.rect.adjusted(0, 1, 0, -1);
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colourAt(palette::white, 0.08));
            painter->drawRoundedRect(box, 8, 8);
        }
        QFont font = option.font;
        font.setPixelSize(15);
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        const QString number = index.data(kNumberRole).toString();
        const QRect text = box.adjusted(14, 0, -14, 0);
        painter->setPen(colourAt(palette::noticeBlue));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, number);
        // Measured while the font is still the bold one the number was drawn in. A number 40 wide
        // gives 52, so the name starts 14 + 52 = 66 from the row's left edge.
        const int after = QFontMetrics(font).horizontalAdvance(number) + 12;
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        painter->setPen(colourAt(palette::white));
        const QRect nameBox = text.adjusted(after, 0, 0, 0);
        // The name is cut with the metrics of the normal weight it is drawn in; those of the bold
        // font would cut it at the wrong place.
        painter->drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(index.data(kNameRole).toString(),
                                                        Qt::ElideRight, nameBox.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {kListWidth, kRowHeight};
    }
};

// The list asks for a row's height per slot, within its bounds; a short window takes rows off
// that height, never the buttons.
class SlotList : public QListWidget
{
public:
    // No slots give 48, three give 144, and twenty give 960, held to 420. The lower bound keeps
    // the maximum height from falling under the minimum when the list is empty.
    SlotList(int slots, QWidget* parent)
        : QListWidget(parent), m_height(std::clamp(kRowHeight * slots, kRowHeight, kListMaxHeight))
    {
        setMinimumHeight(kRowHeight);
        setMaximumHeight(m_height);
        setFixedWidth(kListWidth);
    }

    // The scroll area's own hint does not follow the number of rows, so the layout is told the
    // wanted height here.
    QSize sizeHint() const override { return {kListWidth, m_height}; }
    QSize minimumSizeHint() const override { return {kListWidth, kRowHeight}; }

private:
    int m_height;
};

// A picked row and "Cancel" both end in choose(): the row with its record, "Cancel" with
// std::nullopt.
class FreeSlotPickerDialog : public OverlayQuestion<std::optional<QJsonObject>>
{
public:
    // The slots are moved into m_slots, so the body has to read m_slots and not the parameter.
    FreeSlotPickerDialog(QWidget* host, const QString& title, QList<FreeSlotRow> slots)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = kListWidth + 48, .sideMargin = 16, .verticalMargin = 16},
                          std::nullopt),
          m_slots(std::move(slots))
    {
        setObjectName(QStringLiteral("freeSlotPickerDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(14);
        QLabel* heading = makeLabel(title, 17, QFont::DemiBold, colourAt(palette::white), card);
        heading->setWordWrap(true);
        column->addWidget(heading);

        m_list = new SlotList(int(m_slots.size()), card);
        m_list->setObjectName(QStringLiteral("freeSlotList"));
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setItemDelegate(new SlotDelegate(m_list));
        m_list->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
        // Move events then reach the list without a button held, for the hover highlight of
        // SlotDelegate.
        m_list->setMouseTracking(true);
        QPalette colours = m_list->palette();
        // Lets the card's colour show behind the rows instead of the list's own ground.
        colours.setColor(QPalette::Base, Qt::transparent);
        m_list->setPalette(colours);
        // Each item appends itself to the list, which owns it. Sorting or filtering the list alone
        // would break the match with m_slots that pick() relies on.
        for (const FreeSlotRow& slot : m_slots) {
            auto* item = new QListWidgetItem(m_list);
            item->setData(kNumberRole, slot.numberText);
            // What a row may hold of a service text; the width cuts it further.
            item->setData(kNameRole, cutToRoom(slot.name, text_room::line));
            // The delegate's texts sit in custom roles that a screen reader does not read, so the
            // row's text is given here too, with the name uncut.
            item->setData(Qt::AccessibleTextRole, slot.numberText + u' ' + slot.name);
        }
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
        // A tap arrives as clicked, Enter on the current row as activated; both lead to pick().
        QObject::connect(m_list, &QListWidget::clicked, this,
                         [this](const QModelIndex& index) { pick(index.row()); });
        QObject::connect(m_list, &QListWidget::activated, this,
                         [this](const QModelIndex& index) { pick(index.row()); });
        // The list has the column's only stretch, and it can shrink to one row when the height is
        // short.
        column->addWidget(m_list, 1);

        m_cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
        m_cancel->setObjectName(QStringLiteral("freeSlotCancel"));
        column->addWidget(m_cancel);
        setDefaultButton(m_cancel);
        fitToHost();
    }

    // With no rows the focus stays where present() left it.
    void start()
    {
        present();
        // The keyboard starts on the first slot: arrows choose, Enter takes it.
        if (m_list->count() > 0)
            m_list->setFocus(Qt::PopupFocusReason);
    }

private:
    // An invalid index has row -1 and is ignored. The answer is the record as it came in, not the
    // trimmed or cut texts of the row.
    void pick(int row)
    {
        if (row >= 0 && row < m_slots.size())
            choose(m_slots.at(row).record);
    }

    QList<FreeSlotRow> m_slots;
    QListWidget* m_list;
    DialogActionButton* m_cancel;
};

} // namespace free_slot_picker

// Records numbered 7, none and 3 give two rows, 3 and then 7. Each row keeps a copy of its whole
// record for the answer.
QList<FreeSlotRow> freeSlotRows(const QList<QJsonObject>& freeSlots, DeviceConfigMode mode)
{
    QList<FreeSlotRow> rows;
    for (const QJsonObject& slot : freeSlots) {
        const std::optional<int> number = recordNumber(slot, mode);
        if (!number)
            continue;
        // Trimmed before the test, so a name of blanks alone also becomes the dash.
        const QString name = deviceKeyText(slot, QLatin1StringView("name")).trimmed();
        rows.append({*number, DeviceConfigTexts::slot(*number),
                     name.isEmpty() ? QStringLiteral("—") : name, slot});
    }
    // Two records with the same number both stay, and the stable sort keeps them in the order they
    // came.
    std::stable_sort(rows.begin(), rows.end(), [](const FreeSlotRow& a, const FreeSlotRow& b) {
        return a.number < b.number;
    });
    return rows;
}

QFuture<std::optional<QJsonObject>> showFreeSlotPicker(QWidget* context, const QString& title,
                                                       const QList<QJsonObject>& freeSlots,
                                                       DeviceConfigMode mode)
{
    QWidget* host = context ? context->window() : nullptr;
    // The caller gets a finished future holding no record, so its continuation runs just as after
    // "Cancel".
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QJsonObject>());
    auto* dialog =
        new free_slot_picker::FreeSlotPickerDialog(host, title, freeSlotRows(freeSlots, mode));
    // Taken before the dialog starts, so nothing here touches the dialog once it is on screen.
    QFuture<std::optional<QJsonObject>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
