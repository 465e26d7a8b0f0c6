/*
 * Shows the progress of a download that runs elsewhere. Each change of updateProgressProvider
 * reaches showProgress() through the subscription in m_listening, which sets the bar and the label
 * together. The cancel button only runs the callback given to open(); nothing here hides or
 * deletes the dialog, so whoever opened it has to close it.
 */
#include "areas/update/widgets/UpdateDownloadDialog.h"

#include "app/state/Provider.h"
#include "areas/update/UpdateBannerNotifier.h"
#include "areas/update/texts/UpdateTexts.h"
#include "areas/update/widgets/ProgressLine.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace zt {

UpdateDownloadDialog* UpdateDownloadDialog::open(QWidget* anchor, ProviderScope& scope,
                                                 const QString& version,
                                                 std::function<void()> onCancel)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    // The caller must expect null here; onCancel is then dropped without being called.
    if (!host)
        return nullptr;
    auto* dialog = new UpdateDownloadDialog(host, scope, version, std::move(onCancel));
    dialog->present();
    return dialog;
}

// The width limit is the body's fixed width plus the card's left and right margins: 360 + 32 + 32
// = 424. Change the margins below and the 64 together.
UpdateDownloadDialog::UpdateDownloadDialog(QWidget* host, ProviderScope& scope,
                                           const QString& version, std::function<void()> onCancel)
    : OverlayDialog(host, colourAt(palette::dialogSurface),
                    {.maxWidth = kBodyWidth + 64, .sideMargin = 16, .verticalMargin = 16})
{
    setObjectName(QStringLiteral("updateDownloadDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 28, 32, 24);
    column->setSpacing(0);

    m_title = makeLabel(UpdateTexts::dialogTitle().arg(version), 20, QFont::Medium,
                        colourAt(palette::white), card);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addSpacing(12);
    QLabel* body = makeLabel(UpdateTexts::dialogBody(), 13, QFont::Normal,
                             colourAt(palette::secondaryText), card);
    body->setWordWrap(true);
    body->setFixedWidth(kBodyWidth);
    column->addWidget(body);
    column->addSpacing(16);
    m_bar = new ProgressLine(colourAt(accentColour()), card);
    m_bar->setObjectName(QStringLiteral("updateProgressBar"));
    column->addWidget(m_bar);
    column->addSpacing(8);
    // Starts empty; the showProgress() call at the end of the constructor gives it its first text.
    m_percent = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::white), card);
    m_percent->setObjectName(QStringLiteral("updateProgressLabel"));
    column->addWidget(m_percent);
    column->addSpacing(20);
    m_cancel = new DialogActionButton(CommonTexts::cancel(), std::move(onCancel), false, card);
    m_cancel->setObjectName(QStringLiteral("updateCancel"));
    column->addWidget(m_cancel);
    setDefaultButton(m_cancel);

    // The callback captures this and uses m_bar and m_percent, so it is set up after both exist,
    // and the subscription is kept in a member of the same dialog.
    m_listening = scope.listen(
        updateProgressProvider,
        [this](const UpdateProgress&, const UpdateProgress& next) { showProgress(next); });
    // Shows the value the provider holds already, so that the label does not stay empty until the
    // next change.
    showProgress(scope.read(updateProgressProvider));
    fitToHost();
}

UpdateDownloadDialog::~UpdateDownloadDialog() = default;

QString UpdateDownloadDialog::titleText() const
{
    return m_title->text();
}

QString UpdateDownloadDialog::progressText() const
{
    return m_percent->text();
}

std::optional<double> UpdateDownloadDialog::shownFraction() const
{
    return m_bar->fraction();
}

void UpdateDownloadDialog::showProgress(const UpdateProgress& progress)
{
    m_bar->setFraction(progress.fraction);
    m_percent->setText(progress.fraction
                           ? QString::number(std::lround(*progress.fraction * 100)) + u'%'
                           : UpdateTexts::preparing());
}

} // namespace zt
