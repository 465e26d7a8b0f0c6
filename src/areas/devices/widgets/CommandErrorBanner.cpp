/*
 * Shows one error message on a red-tinted box with a round close button. The text is set once, in
 * the constructor, and there is no way to change it: another message needs another banner.
 * Pressing the close button only calls the function given by the owner; the banner does not hide
 * or delete itself, so the owner has to take it away.
 */
#include "areas/devices/widgets/CommandErrorBanner.h"

#include "areas/devices/texts/DeviceCommandTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CommandErrorBanner::CommandErrorBanner(const QString& message, std::function<void()> onClose,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandErrorBanner"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new Surface(this);
    // One red serves the whole box: a 10% tint for the ground and 35% for the border, so the
    // full-strength title and icon stand out.
    box->setFill(colourAt(palette::accentRed, 0.10));
    box->setBorder(colourAt(palette::accentRed, 0.35), 1);
    box->setRadius(10);
    outer->addWidget(box);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(makeIcon(QStringLiteral("dangerCircle"), 22, colourAt(palette::accentRed), box),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = makeLabel(DeviceCommandTexts::bannerTitle(), 13, QFont::Bold,
                            colourAt(palette::accentRed), box);
    texts->addWidget(title);
    // The message is this console's own text, but it may quote zone names from the service:
    // plain text keeps any markup in them inert.
    m_message = makeLabel(message, 12, QFont::Normal, colourAt(palette::white), box);
    m_message->setObjectName(QStringLiteral("commandErrorMessage"));
    // Wrapping lets a long message grow downwards instead of pushing the close button out of the
    // box.
    m_message->setWordWrap(true);
    texts->addWidget(m_message);
    row->addLayout(texts, 1);
    m_close = new Surface(box);
    m_close->setObjectName(QStringLiteral("commandErrorClose"));
    m_close->setToolTip(CommonTexts::close());
    m_close->setAccessibleName(CommonTexts::close());
    m_close->setRadius(14);
    // The 30 pixel square less 5 pixels of margin on both sides leaves 30 - 10 = 20, just the
    // icon's size; change the three together.
    m_close->setFixedSize(30, 30);
    m_close->setHoverOverlay(colourAt(palette::white, 0.08));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    auto* inside = new QHBoxLayout(m_close);
    inside->setContentsMargins(5, 5, 5, 5);
    inside->addWidget(
        makeIcon(QStringLiteral("closeCircle"), 20, colourAt(palette::secondaryText), m_close));
    // The callback is moved into the button's handler, which owns it from here on. It may be
    // empty, and calling an empty std::function throws, hence the check.
    m_close->setOnPress([onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    row->addWidget(m_close, 0, Qt::AlignVCenter);
}

QString CommandErrorBanner::messageText() const
{
    return m_message->text();
}

} // namespace zt
