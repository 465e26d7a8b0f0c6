/*
 * Builds the common shell of the employee dialogs: a header, a scrolling body and, when asked for,
 * a footer button, stacked in one column on the card. A derived dialog fills body() and may call
 * setFooter after construction; open() then fits the card and shows it. The close button and
 * dismiss() both end in close(), which takes effect once and leaves the deletion to the event
 * loop.
 */
#include "areas/company/widgets/employees/EmployeesDialogFrame.h"

#include "areas/company/texts/EmployeesTexts.h"
#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

EmployeesDialogFrame::EmployeesDialogFrame(QWidget* host, const QString& title, int maxWidth)
    : OverlayDialog(host, colourAt(palette::dialogSurface),
                    {.maxWidth = maxWidth, .sideMargin = 24, .verticalMargin = 32})
{
    setObjectName(QStringLiteral("employeesDialog"));
    card()->setMaximumHeight(kMaxHeight);
    m_column = new QVBoxLayout(card());
    m_column->setContentsMargins(24, 20, 24, 24);
    m_column->setSpacing(16);

    auto* header = new QHBoxLayout;
    // As wide as the close button on the other side, to balance it around the centred title.
    header->addSpacing(32);
    m_title = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), card());
    m_title->setAlignment(Qt::AlignCenter);
    // Plain text, so that characters such as < in a title are shown and not read as markup.
    m_title->setTextFormat(Qt::PlainText);
    // The title's own width is ignored: a long one gets what the header leaves it and doesn't
    // force the card wider.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(m_title, 1);
    m_closeButton = new Surface(card());
    m_closeButton->setObjectName(QStringLiteral("employeesDialogClose"));
    m_closeButton->setFixedSize(32, 32);
    m_closeButton->setRadius(16);
    m_closeButton->setAccessibleName(EmployeesTexts::closeDialog());
    m_closeButton->setKeyboardFocusRing(colourAt(palette::white));
    auto* closeBox = new QHBoxLayout(m_closeButton);
    closeBox->setContentsMargins(4, 4, 4, 4);
    closeBox->addWidget(new SvgIcon(QStringLiteral("x-circle"), 24,
                                    colourAt(palette::secondaryText), BoxFit::contain,
                                    m_closeButton));
    m_closeButton->setOnPress([this] { close(); });
    header->addWidget(m_closeButton);
    m_column->addLayout(header);

    auto* scroll = new QScrollArea(card());
    useCardScrollBar(*scroll);
    leaveTabToContent(*scroll);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("employeesDialogBody"));
    // The selector names this one widget; a bare background rule would also pass down to the
    // widgets placed in the body.
    content->setStyleSheet(QStringLiteral("#employeesDialogBody { background: transparent; }"));
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(12);
    scroll->setWidget(content);
    // The stretch gives spare height to the scroll area, so header and footer keep their places
    // while a long body scrolls under the height limit.
    m_column->addWidget(scroll, 1);
}

// Meant for one call per dialog, since every call appends a button to the column. The action is
// kept in a member and looked up at the press; the enabled test there makes a press on a disabled
// footer do nothing.
void EmployeesDialogFrame::setFooter(const QString& label, std::function<void()> action)
{
    m_footerAction = std::move(action);
    m_footer = new DialogActionButton(
        label,
        [this] {
            if (m_footerAction && m_footer->isEnabled())
                m_footerAction();
        },
        true, card());
    m_footer->setObjectName(QStringLiteral("employeesDialogFooter"));
    m_footer->setEnabled(bool(m_footerAction));
    m_column->addWidget(m_footer);
    setDefaultButton(m_footer);
}

void EmployeesDialogFrame::setFooterEnabled(bool enabled)
{
    // An enabled request can't override a missing action: the button stays disabled then. Without
    // a footer the call has no effect.
    if (m_footer)
        m_footer->setEnabled(enabled && m_footerAction);
}

void EmployeesDialogFrame::open()
{
    // The card gets its size and place before it is shown.
    fitToHost();
    present();
}

void EmployeesDialogFrame::close()
{
    // A second close, such as Escape after the close button, stops here. deleteLater instead of
    // delete lets a press handler running inside one of the dialog's own children return before
    // they are destroyed.
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
}

QLabel* employeeFormCaption(const QString& text, QWidget* parent)
{
    // The spacing is set on a copy of the label's font and put back, so size and weight from
    // makeLabel are kept.
    QLabel* caption = makeLabel(text, 13, QFont::Medium, colourAt(palette::secondaryText), parent);
    QFont font = caption->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    caption->setFont(font);
    caption->setTextFormat(Qt::PlainText);
    return caption;
}

} // namespace zt
