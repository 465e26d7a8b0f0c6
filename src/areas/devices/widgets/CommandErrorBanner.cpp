#include "areas/devices/widgets/CommandErrorBanner.h"

#include "areas/devices/texts/DeviceCommandTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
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
    box->setFill(colourAt(palette::accentRed, 0.12));
    box->setBorder(colourAt(palette::accentRed, 0.6), 1);
    box->setRadius(10);
    outer->addWidget(box);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = makeLabel(DeviceCommandTexts::bannerTitle(), 13, QFont::DemiBold,
                            colourAt(palette::accentRed), box);
    texts->addWidget(title);
    // The message is this console's own text, but it may quote zone names from the service:
    // plain text keeps any markup in them inert.
    m_message = makeLabel(message, 12, QFont::Normal, colourAt(palette::white), box);
    m_message->setObjectName(QStringLiteral("commandErrorMessage"));
    m_message->setWordWrap(true);
    texts->addWidget(m_message);
    row->addLayout(texts, 1);
    m_close = new DialogActionButton(CommonTexts::close(), std::move(onClose), false, box);
    m_close->setObjectName(QStringLiteral("commandErrorClose"));
    row->addWidget(m_close, 0, Qt::AlignVCenter);
}

QString CommandErrorBanner::messageText() const
{
    return m_message->text();
}

} // namespace zt
