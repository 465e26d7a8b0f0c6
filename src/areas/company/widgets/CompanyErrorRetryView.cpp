/*
 * Builds a fixed layout of a centred message over a retry button, all in the constructor. A press
 * runs the callback handed in; the view neither reloads nor hides itself, so its owner must
 * replace it when the page loads.
 */
#include "areas/company/widgets/CompanyErrorRetryView.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CompanyErrorRetryView::CompanyErrorRetryView(const QString& message, std::function<void()> retry,
                                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("companyErrorRetryView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    // This stretch and the equal one at the end share the spare height, which keeps the message
    // and button in the vertical middle.
    column->addStretch(1);
    m_message = makeLabel(message, 15, QFont::Medium, colourAt(palette::white), this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    column->addWidget(m_message);
    m_retry = new DialogActionButton(CommonTexts::retry(), std::move(retry), false, this);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setAccessibleName(CommonTexts::retry());
    m_retry->setFixedWidth(200);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace zt
