/*
 * Shows an amber-bordered box with a wrapped message and a Retry button built from a nested
 * Surface. The message comes in through setError, while a press on Retry goes straight to the
 * callback given at construction. The banner neither hides itself nor clears its text after a
 * press; that is up to its owner.
 */
#include "areas/relay/widgets/RelaySaveErrorBanner.h"

#include "areas/relay/texts/ForwardingPageTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RelaySaveErrorBanner::RelaySaveErrorBanner(std::function<void()> onRetry, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("relaySaveError"));
    setRadius(10);
    setBorder(colourAt(palette::warningAmber), 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(8);
    m_text = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::warningAmber), this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);

    // The label inside is only a child of this Surface, which takes the press, the hover overlay
    // and the focus ring for the whole button.
    m_retry = new Surface(this);
    m_retry->setObjectName(QStringLiteral("relaySaveRetry"));
    m_retry->setRadius(8);
    m_retry->setHoverOverlay(colourAt(palette::white, 0.06));
    auto* retryRow = new QHBoxLayout(m_retry);
    retryRow->setContentsMargins(10, 6, 10, 6);
    retryRow->addWidget(
        makeLabel(CommonTexts::retry(), 14, QFont::DemiBold, colourAt(accentColour()), m_retry));
    m_retry->setOnPress(std::move(onRetry));
    m_retry->setKeyboardFocusRing(colourAt(palette::white));
    row->addWidget(m_retry, 0, Qt::AlignVCenter);
}

void RelaySaveErrorBanner::setError(const QString& error)
{
    // The reason is put into the sentence first, so the panel's room applies to the finished text.
    setOutsideText(*m_text, ForwardingPageTexts::notSavedOnServer().arg(error), text_room::panel);
}

QString RelaySaveErrorBanner::text() const
{
    return m_text->text();
}

} // namespace zt
