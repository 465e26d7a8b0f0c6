/*
 * Stacks a header grid, a scroll area and a footer in one column, and works out a preferred size
 * from the three. The constructor builds everything but the leading action and the primary button,
 * which the dialog adds through the setters. Sections go into the body layout inside the scroll
 * area. sizeHint() measures that body directly, so the panel grows with its content up to the
 * limit and scrolls beyond it.
 */
#include "kit/components/SettingsPanel.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/AccentFollow.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace zt {

namespace {

constexpr int kPanelPadding = 20;
constexpr int kCloseSize = 32;

} // namespace

// Members are initialised in the order they are declared, so m_content must stay declared before
// m_body, whose layout is built on it.
SettingsPanel::SettingsPanel(const QString& title, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_header(new QGridLayout), m_scroll(new QScrollArea(this)),
      m_content(new QWidget), m_body(new QVBoxLayout(m_content)), m_footer(new QVBoxLayout)
{
    setObjectName(QStringLiteral("settingsPanel"));
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kPanelPadding, 0, kPanelPadding);
    column->setSpacing(12);

    // Equal side columns keep the title in the middle whatever the action's width.
    m_header->setContentsMargins(kPanelPadding, 0, kPanelPadding, 0);
    m_header->setColumnStretch(0, 1);
    m_header->setColumnStretch(2, 1);
    m_header->setColumnMinimumWidth(0, kLeadingSlot);
    m_header->setColumnMinimumWidth(2, kLeadingSlot);
    m_title = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setObjectName(QStringLiteral("settingsPanelTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_header->addWidget(m_title, 0, 1, Qt::AlignCenter);
    m_close = new Surface(this);
    m_close->setObjectName(QStringLiteral("settingsPanelClose"));
    m_close->setFixedSize(kCloseSize, kCloseSize);
    // Half of 32 is 16, which rounds the square into a circle.
    m_close->setRadius(kCloseSize / 2.0);
    m_close->setHoverOverlay(withOpacity(colourAt(palette::white), 0.08));
    m_close->setToolTip(CommonTexts::close());
    m_close->setAccessibleName(CommonTexts::close());
    auto* closeRow = new QHBoxLayout(m_close);
    closeRow->setContentsMargins(0, 0, 0, 0);
    m_closeIcon = makeIcon(QStringLiteral("closeCircle"), 24, colourAt(accentColour()), m_close);
    closeRow->addWidget(m_closeIcon, 0, Qt::AlignCenter);
    // The callback reads accentColour() afresh each time instead of keeping the colour the icon
    // was built with.
    followAccent(this, [this] { m_closeIcon->setColor(colourAt(accentColour())); });
    m_close->setOnPress(std::move(onClose));
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    m_header->addWidget(m_close, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(m_header);

    useCardScrollBar(*m_scroll);
    m_scroll->setWidgetResizable(true);
    // The outer column has no side margins, so the scroll area spans the full width and the
    // padding sits inside it.
    m_body->setContentsMargins(kPanelPadding, 0, kPanelPadding, 0);
    m_body->setSpacing(10);
    m_scroll->setWidget(m_content);
    // The scroll area fills its page with the window's ground; the card's shows through here.
    m_content->setAutoFillBackground(false);
    // The only stretch in the column: spare height goes to the body, while the header and footer
    // keep their own.
    column->addWidget(m_scroll, 1);

    m_footer->setContentsMargins(kPanelPadding, 0, kPanelPadding, 0);
    column->addLayout(m_footer);
}

// Reparents the view to the panel, which owns it from then on.
void SettingsPanel::setHeaderAction(QWidget* action)
{
    action->setParent(this);
    m_header->addWidget(action, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

// Replaces any earlier button: the old one is deleted at once, so pointers from a previous call or
// from primaryButton() must not be kept across this one.
PrimaryActionButton* SettingsPanel::setPrimaryButton(const QString& label,
                                                     std::function<void()> onPress)
{
    delete m_primary;
    m_primary = new PrimaryActionButton(label, std::move(onPress), this);
    m_footer->addWidget(m_primary);
    return m_primary;
}

QString SettingsPanel::title() const
{
    return m_title->text();
}

QSize SettingsPanel::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    int height = margins.top() + margins.bottom();
    height += m_header->sizeHint().height() + layout()->spacing();
    const int contentWidth = kMaxWidth;
    // Wrapped labels need more height in less width, so such a body is measured at the panel's
    // full width instead of by its plain hint.
    const int content = m_body->hasHeightForWidth() ? m_body->totalHeightForWidth(contentWidth)
                                                    : m_content->sizeHint().height();
    height += content;
    if (m_primary)
        height += layout()->spacing() + m_footer->sizeHint().height();
    // With a header of 32, a body of 300 and no button this gives 40 + 32 + 12 + 300 = 384; a body
    // of 900 would give 984 and is cut to 780.
    return {kMaxWidth, std::min(height, kMaxHeight)};
}

} // namespace zt
