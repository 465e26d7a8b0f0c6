/*
 * Asks for a typed word before answering true to a device reset; the reset itself is left to
 * whoever receives the answer. Each edit of the field runs refresh, which gives the reset button
 * its action while the text matches and takes it away otherwise. The button, Enter in the field
 * and Cancel all end in choose, and the caller gets the result through the future from
 * showFactoryResetDialog.
 */
#include "areas/devices/widgets/settings/FactoryResetDialog.h"

#include "areas/devices/texts/DeviceMaintenanceTexts.h"
#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DangerButton.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/PanelCaption.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace factory_reset {

// The site's name is the service's text: shown as written, cut where it would take the card.
constexpr qsizetype kSiteRoom = 120;

// The border is 1 px with and without focus, so gaining focus changes its colour without shifting
// the text.
const QString kFieldStyle =
    QStringLiteral("QLineEdit { background: #19242E; color: white; border: 1px solid #1A2C3E; "
                   "border-radius: 10px; padding: 0 12px; font-size: 16px; font-weight: 600; "
                   "letter-spacing: 4px; }"
                   "QLineEdit:focus { border: 1px solid #DC2222; }");

} // namespace factory_reset

bool factoryResetConfirmed(const QString& typed)
{
    // Nothing is trimmed or case-folded: "confirm" fails, and so does a pasted " CONFIRM", which
    // the field cuts to " CONFIR".
    return typed == QLatin1StringView("CONFIRM");
}

// The std::nullopt given to the base stands for a dismissal and keeps it distinct from the false
// of Cancel.
FactoryResetDialog::FactoryResetDialog(QWidget* host, const QString& siteName,
                                       const QString& engineerCode)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}, std::nullopt)
{
    using T = DeviceMaintenanceTexts;
    setObjectName(QStringLiteral("factoryResetDialog"));
    // Relies on the base's card being a Surface, as the cast is not checked.
    static_cast<Surface*>(card())->setRadius(20);
    auto* frame = new QHBoxLayout(card());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto* scroll = new QScrollArea(card());
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    frame->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    // Must follow setWidget, which turns the content's background filling on. With both content
    // and viewport unfilled, the card's own surface shows through.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);

    const QColor red = colourAt(palette::accentRed);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(makeIcon(QStringLiteral("dangerTriangle"), 24, red, content));
    head->addWidget(makeLabel(T::factoryReset(), 18, QFont::Bold, red, content), 1);
    column->addLayout(head);

    m_site = makeLabel(QString(), 15, QFont::DemiBold, colourAt(palette::white), content);
    // Prefix and name go in as one text, so the room of 120 covers both.
    setOutsideText(*m_site, T::sitePrefix() + siteName, factory_reset::kSiteRoom);
    m_site->setWordWrap(true);
    column->addWidget(m_site);
    column->addWidget(hintText(T::erasedHint(), content));
    QLabel* undone = makeLabel(T::cannotBeUndone(), 14, QFont::DemiBold, red, content);
    undone->setWordWrap(true);
    column->addWidget(undone);
    m_survives = hintText(T::survivesHint().arg(engineerCode), content);
    column->addWidget(m_survives);
    QLabel* ask =
        makeLabel(T::typeToConfirm(), 14, QFont::Normal, colourAt(palette::white), content);
    ask->setWordWrap(true);
    column->addWidget(ask);

    m_field = new QLineEdit(content);
    m_field->setObjectName(QStringLiteral("factoryResetField"));
    m_field->setPlaceholderText(QStringLiteral("CONFIRM"));
    // The limit equals the length of the word, so pasting "CONFIRMED" leaves "CONFIRM" and enables
    // the reset.
    m_field->setMaxLength(kFieldMaxChars);
    // These hints guide on-screen keyboards but convert nothing; the exact comparison still
    // decides.
    m_field->setInputMethodHints(Qt::ImhUppercaseOnly | Qt::ImhNoPredictiveText);
    m_field->setFixedHeight(48);
    m_field->setStyleSheet(factory_reset::kFieldStyle);
    // Connected before m_reset exists, and refresh uses m_reset, so the field's text must not be
    // changed until the button below is created.
    QObject::connect(m_field, &QLineEdit::textChanged, this, [this] { refresh(); });
    QObject::connect(m_field, &QLineEdit::returnPressed, this, [this] {
        // Enter is signalled whatever the text is, and this path bypasses the button, so it needs
        // its own test.
        if (canReset())
            choose(true);
    });
    column->addWidget(m_field);

    column->addSpacing(6);
    m_reset = new DangerButton(T::resetTheDevice(), {}, content);
    column->addWidget(m_reset);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, content);
    m_cancel->setRadius(DialogActionButton::kHeight / 2.0);
    column->addWidget(m_cancel);
    setDefaultButton(m_cancel);

    // Puts the button in the state that fits the still empty field: no action.
    refresh();
    // As tall as the content where the window leaves room, scrolling otherwise.
    const int contentHeight = column->hasHeightForWidth() ? column->heightForWidth(kMaxWidth)
                                                          : column->sizeHint().height();
    frame->insertSpacerItem(
        0, new QSpacerItem(0, contentHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));
    fitToHost();
}

bool FactoryResetDialog::canReset() const
{
    return factoryResetConfirmed(m_field->text());
}

void FactoryResetDialog::refresh()
{
    if (canReset())
        m_reset->setAction([this] { choose(true); });
    else
        m_reset->setAction({});
}

void FactoryResetDialog::open()
{
    present();
    // Comes after present so that this call has the last word on where the keyboard goes.
    m_field->setFocus(Qt::PopupFocusReason);
}

QFuture<std::optional<bool>> showFactoryResetDialog(QWidget* context, const QString& siteName,
                                                    const QString& engineerCode)
{
    // Without a context there is no window to cover; the caller gets a finished future with an
    // empty answer, the same as after a dismissal.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<bool>());
    auto* dialog = new FactoryResetDialog(host, siteName, engineerCode);
    // Taken before the dialog opens, so the caller's handle exists before any answer can be given.
    // The function returns at once and does not wait.
    QFuture<std::optional<bool>> answer = dialog->answer();
    dialog->open();
    return answer;
}

} // namespace zt
