/*
 * Shows the strip that offers a release and follows its download. The constructor builds the parts
 * that last: the row, the status label and the button row. start() then listens to the banner's
 * state and the language, and a change of either ends in rebuild(), which replaces the icon and
 * the buttons and refills the label. Presses go to the notifier, and the state it changes comes
 * back through the listener, so the widget keeps no stage of its own.
 */
#include "areas/update/widgets/UpdateBanner.h"

#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/update/UpdateBannerNotifier.h"
#include "areas/update/texts/UpdateTexts.h"
#include "areas/update/widgets/UpdateDialogWidgets.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

Surface* textButton(const QString& label, const QColor& colour, std::function<void()> onPress,
                    QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setRadius(6);
    button->setHoverOverlay(withOpacity(colourAt(palette::white), 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    button->setOnPress(std::move(onPress));
    auto* box = new QHBoxLayout(button);
    box->setContentsMargins(10, 6, 10, 6);
    QLabel* text = makeLabel(label, 13, 600, colour, button);
    text->setObjectName(QStringLiteral("label"));
    box->addWidget(text);
    // Besides serving screen readers, this is what buttonLabels() reads back.
    button->setAccessibleName(label);
    return button;
}

} // namespace

UpdateBanner::UpdateBanner(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("updateBanner"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(16, 10, 16, 10);
    m_row->setSpacing(0);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("updateStatus"));
    m_status->setWordWrap(true);
    // The label always reads its text as HTML, so whatever rebuild() puts into it from outside has
    // to be escaped.
    m_status->setTextFormat(Qt::RichText);
    m_status->setTextInteractionFlags(Qt::NoTextInteraction);
    // Kept across rebuilds: rebuild() empties it, takes it out of m_row and adds it again at the
    // end.
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(4);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, colourAt(palette::cardSurface));
    setPalette(ground);
    // Empty until a check finds a release, and so of no height in its layout.
    hide();
    // It hides itself while empty, so it cannot wait to be shown before it listens.
    ensureStarted();
}

void UpdateBanner::start()
{
    UpdateBannerNotifier& update = m_scope.notifier(updateBannerProvider);
    keep(m_scope.listen(
        updateBannerProvider,
        [this](const UpdateBannerState&, const UpdateBannerState& next) { rebuild(next); }));
    // The texts are already fixed strings in the widgets, so a new language needs a full rebuild
    // from the current state.
    keep(m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) {
        rebuild(m_scope.read(updateBannerProvider));
    }));
    // The listeners are in place before the checks start, so a change made during this call is not
    // missed. The rebuild after it draws the current state even if nothing changed.
    update.startUpdateChecks();
    rebuild(m_scope.read(updateBannerProvider));
}

QString UpdateBanner::statusText() const
{
    // Goes through a document to drop the markup and turn entities back into characters, giving
    // the text as the operator sees it.
    QTextDocument document;
    document.setHtml(m_status->text());
    return document.toPlainText();
}

QStringList UpdateBanner::buttonLabels() const
{
    QStringList labels;
    for (const Surface* button : m_buttons)
        labels.append(button->accessibleName());
    return labels;
}

void UpdateBanner::rebuild(const UpdateBannerState& state)
{
    for (Surface* button : std::as_const(m_buttons)) {
        // The button pressed may be what led here.
        button->hide();
        // Deleting at once would destroy the button, and the closure it is running, in the middle
        // of its own press.
        button->deleteLater();
    }
    m_buttons.clear();
    // Deletes the spacers and the items that wrap widgets, not the widgets themselves, so m_status
    // survives. The button row is a layout and its own item, so deleting that item would destroy
    // the row that is used again below.
    while (QLayoutItem* item = m_row->takeAt(0)) {
        if (item->layout() != m_buttonRow)
            delete item;
    }
    while (QLayoutItem* item = m_buttonRow->takeAt(0))
        delete item;
    if (m_icon) {
        m_icon->deleteLater();
        m_icon = nullptr;
    }

    // Without a release the row stays empty and the strip hidden. The status label is not cleared,
    // so statusText() still gives the last text.
    if (!state.release) {
        hide();
        return;
    }
    const ReleaseInfo& release = *state.release;
    const QColor danger = colourAt(palette::accentRed);
    const QColor accent = colourAt(accentColour());
    const QColor grey = colourAt(palette::secondaryText);
    const bool failed = state.stage == UpdateStage::error;
    m_icon = new AppIcon(
        AppIconData{failed ? QStringLiteral("dangerCircle") : QStringLiteral("smartphoneUpdate")},
        18, failed ? danger : accent, this);
    m_row->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_row->addSpacing(10);

    QString html;
    QColor textColour = colourAt(palette::white);
    switch (state.stage) {
    case UpdateStage::error:
        html = state.errorText ? *state.errorText : UpdateTexts::failedDefault();
        // Escaping comes last, so roomText() works on the characters as written and not on
        // entities.
        html = roomText(html, text_room::panel).toHtmlEscaped();
        textColour = danger;
        break;
    case UpdateStage::downloading:
        html = UpdateTexts::downloadingStatus().arg(release.version).toHtmlEscaped();
        break;
    // These two stages read the same; only the main button tells them apart.
    case UpdateStage::idle:
    case UpdateStage::ready:
        // Only the inserted text is escaped, after the version is in it; escaping the whole would
        // turn the span itself into visible text.
        html = QStringLiteral("<span style=\"font-weight:600\">%1</span>")
                   .arg(UpdateTexts::offer().arg(release.version).toHtmlEscaped());
        // Both values go into one arg() call, which fills the markers in a single pass. With two
        // chained calls, a "%2" inside the first value would be replaced as well.
        if (!release.release_notes.isEmpty())
            html += QStringLiteral("<span style=\"color:%1\"> — %2</span>")
                        .arg(grey.name(),
                             roomText(release.release_notes, text_room::panel).toHtmlEscaped());
        break;
    }
    QFont font = m_status->font();
    font.setPixelSize(13);
    m_status->setFont(font);
    // Colours the text outside any span with a colour of its own; the notes keep their grey.
    QPalette ink = m_status->palette();
    ink.setColor(QPalette::WindowText, textColour);
    m_status->setPalette(ink);
    m_status->setText(html);
    // Four lines at most; the notes beyond them stay in the tooltip.
    m_status->setMaximumHeight(QFontMetrics(font).lineSpacing() * kMaxLines + 2);
    m_status->setToolTip(release.release_notes.isEmpty()
                             ? QString()
                             : roomText(release.release_notes, text_room::toolTip));
    // The stretch of 1 gives the label the spare width and keeps the buttons at the right end.
    m_row->addWidget(m_status, 1, Qt::AlignVCenter);
    m_row->addSpacing(12);

    // While a download runs the button row stays empty, so a second one cannot be started from
    // here.
    if (state.stage != UpdateStage::downloading) {
        // The closures hold plain pointers, so the notifier and the scope must outlive the
        // buttons. They take nothing from the state by reference, as it is only lent for this
        // call.
        UpdateBannerNotifier* update = &m_scope.notifier(updateBannerProvider);
        ProviderScope* scope = &m_scope;
        QWidget* anchor = this;
        const QString main = state.stage == UpdateStage::ready   ? UpdateTexts::install()
                             : state.stage == UpdateStage::error ? CommonTexts::retry()
                                                                 : UpdateTexts::update();
        // Copied into the closure, so a press acts on the stage its button was drawn for.
        const bool ready = state.stage == UpdateStage::ready;
        m_buttons.append(textButton(
            main, accent,
            [update, scope, anchor, ready] {
                // The dialogs are made at the press, over the banner as it is then, and handed on
                // to the notifier.
                UpdateDialogs dialogs = updateDialogsOver(anchor, *scope);
                if (ready)
                    update->installUpdate(std::move(dialogs));
                else
                    update->downloadAndInstallUpdate(std::move(dialogs));
            },
            this));
        m_buttons.append(textButton(
            UpdateTexts::downloadManually(), grey,
            [update] { update->openInstallerDownloadPage(); }, this));
        m_buttons.append(textButton(
            UpdateTexts::later(), grey, [update] { update->dismissUpdate(); }, this));
        for (Surface* button : std::as_const(m_buttons))
            m_buttonRow->addWidget(button);
    }
    // Added even when empty; it could not be added again had the loop above not taken it out of
    // m_row first.
    m_row->addLayout(m_buttonRow);
    show();
}

} // namespace zt
