/*
 * Stacks an icon, a wrapped message and a retry button in the middle of the view, in one of two
 * looks. Look and message are fixed at construction, so another failure text needs another view.
 * The retry callback is moved into the button and not kept here.
 */
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DeviceSettingsRetryView::DeviceSettingsRetryView(const QString& message,
                                                 std::function<void()> onRetry, RetryViewLook look,
                                                 QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deviceSettingsRetryView"));
    // This one flag steers icon, size, colours and button, so a look added to the enum would be
    // drawn as cloud.
    const bool alert = look == RetryViewLook::alert;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    // Paired with the equal stretch after the button, this keeps the group centred vertically.
    column->addStretch(1);
    m_icon =
        makeIcon(alert ? QStringLiteral("dangerCircle") : QStringLiteral("cloud"), alert ? 48 : 44,
                 colourAt(alert ? palette::accentRed : palette::secondaryText), this);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_message = makeLabel(message, 15, QFont::Normal,
                          colourAt(alert ? palette::secondaryText : palette::white), this);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    column->addWidget(m_message);
    m_retry = new DialogActionButton(CommonTexts::retry(), std::move(onRetry), alert, this);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setMinimumWidth(160);
    if (!alert) {
        // The cast is unchecked and relies on the button's layout being a QBoxLayout; a button
        // without a layout simply gets no icon. Index 0 puts the icon ahead of the row's present
        // content.
        auto* row = static_cast<QBoxLayout*>(m_retry->layout());
        if (row)
            row->insertWidget(
                0, makeIcon(QStringLiteral("refresh"), 20, colourAt(accentColour()), m_retry));
    }
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

QString DeviceSettingsRetryView::message() const
{
    return m_message->text();
}

} // namespace zt
