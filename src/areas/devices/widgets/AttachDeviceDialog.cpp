/*
 * Builds a modal card that lets the user pick one device out of a given list and hands the pick
 * back through a future. The static ask() creates the dialog, takes its future and shows it; a
 * press on a row or on "Cancel" ends in choose(), which supplies the answer. Typing in the search
 * goes to renderRows(), which throws the shown rows away and builds them anew from the unchanged
 * device list. The row list, the name list and the "none found" label are rewritten together
 * there, so they describe the same search.
 */
#include "areas/devices/widgets/AttachDeviceDialog.h"

#include "areas/devices/DeviceNaming.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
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

QFuture<std::optional<QJsonObject>> AttachDeviceDialog::ask(QWidget* context,
                                                            const QList<QJsonObject>& devices)
{
    // The dialog lies over the whole top-level window, not just over the widget that asked, hence
    // window(). A null context takes the same early way out as a missing window.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QJsonObject>());
    auto* dialog = new AttachDeviceDialog(host, devices);
    QFuture<std::optional<QJsonObject>> answer = dialog->answer();
    dialog->present();
    // Comes after present() so that the search field has the last word on the focus, although
    // "Cancel" is the default button.
    dialog->m_search->field()->setFocus(Qt::PopupFocusReason);
    return answer;
}

// Takes the list by value and moves it into m_devices, so the dialog searches its own copy and
// later changes to the caller's list don't reach it.
AttachDeviceDialog::AttachDeviceDialog(QWidget* host, QList<QJsonObject> devices)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = 12}, std::nullopt),
      m_devices(std::move(devices))
{
    setObjectName(QStringLiteral("attachDeviceDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    QLabel* title = makeLabel(DevicePanelTexts::attachExisting(), 18, QFont::DemiBold,
                              colourAt(palette::white), card);
    title->setWordWrap(true);
    column->addWidget(title);
    // The callback writes into m_list, which gets its value only further down, so the search must
    // not report text before the constructor has got that far.
    m_search = new SearchField(
        DevicePanelTexts::attachSearchHint(), [this](const QString& text) { renderRows(text); },
        card);
    column->addWidget(m_search);
    auto* scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("attachDeviceRows"));
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(6);
    scroll->setWidget(body);
    // The rows lie on the card's own ground (the scroll area would paint the page's behind them).
    body->setAutoFillBackground(false);
    // The list takes what the card's height leaves beside the title, the search and "Cancel".
    scroll->setFixedHeight(kHeight - kChromeHeight);
    // The fixed height is 430 - 192 = 238 pixels, and longer lists scroll inside it. Anything that
    // makes the title, the search or the button taller has to be added to kChromeHeight.
    column->addWidget(scroll, 1);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
    m_cancel->setObjectName(QStringLiteral("attachDeviceCancel"));
    column->addWidget(m_cancel);
    setDefaultButton(m_cancel);
    // The first fill, with an empty search; later ones come from the search field. It needs m_list
    // in place.
    renderRows(QString());
    fitToHost();
}

QStringList AttachDeviceDialog::shownNames() const
{
    return m_names;
}

bool AttachDeviceDialog::showsNoDevices() const
{
    return m_none != nullptr;
}

void AttachDeviceDialog::renderRows(const QString& query)
{
    // takeAt() hands over the layout item but not its widget, so both have to be disposed of. The
    // widget is hidden first because deleteLater() leaves it alive until the event loop runs, and
    // it would show through the new rows. The closing stretch is an item without a widget and is
    // only deleted.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // These hold plain pointers to widgets now waiting for deletion, so they are emptied before
    // anything can read them.
    m_rows.clear();
    m_names.clear();
    m_none = nullptr;
    QWidget* body = m_list->parentWidget();
    const QColor accent = colourAt(accentColour());
    for (const QJsonObject& device : m_devices) {
        if (!deviceMatchesRoomSearch(device, query))
            continue;
        auto* row = new Surface(body);
        row->setObjectName(QStringLiteral("attachDeviceRow"));
        row->setFill(colourAt(palette::pageBackground));
        row->setBorder(colourAt(palette::border));
        row->setRadius(8);
        row->setHoverOverlay(colourAt(palette::white, 0.05));
        row->setKeyboardFocusRing(accent);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(12);
        line->addWidget(makeIcon(QStringLiteral("radar"), 18, accent, row));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel* name = makeLabel(QString(), 13, QFont::Bold, colourAt(palette::white), row);
        setOutsideText(*name, deviceDisplayName(device), text_room::line);
        // Ignoring the label's own width lets a long name be cut to the row. Otherwise it would
        // widen the row past the card, where no horizontal scroll bar could reach it.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(name);
        QLabel* type =
            makeLabel(QString(), 11, QFont::Normal, colourAt(palette::secondaryText), row);
        setOutsideText(*type, deviceTypeLabel(device), text_room::line);
        type->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        texts->addWidget(type);
        line->addLayout(texts, 1);
        row->setAccessibleName(name->text());
        // The device is captured by value, so the row answers with its own map and doesn't depend
        // on an index into a filtered list.
        row->setOnPress([this, device] { choose(device); });
        m_list->addWidget(row);
        m_rows.append(row);
        // Keeps the name as deviceDisplayName() gives it, not the label's text, which has gone
        // through setOutsideText().
        m_names.append(deviceDisplayName(device));
    }
    if (m_rows.isEmpty()) {
        m_none = makeLabel(DevicePanelTexts::noFreeDevices(), 13, QFont::Normal,
                           colourAt(palette::secondaryText), body);
        m_none->setObjectName(QStringLiteral("noFreeDevices"));
        m_none->setAlignment(Qt::AlignCenter);
        m_list->addWidget(m_none, 1);
    } else {
        // The stretch takes the spare height, so two rows stay at the top at their natural size
        // instead of spreading over the list.
        m_list->addStretch(1);
    }
}

} // namespace zt
