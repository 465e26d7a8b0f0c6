#include "kit/components/AccountMenuItem.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

AccountMenuItem::AccountMenuItem(const AppIconData& icon, const QString& label,
                                 std::function<void()> onPress, Options options, QWidget* parent)
    : Surface(parent), m_onPress(std::move(onPress)), m_closesMenu(options.closesMenuOnChoose)
{
    setFixedWidth(kWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    if (options.companyLogo) {
        options.companyLogo->setParent(this);
        options.companyLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(options.companyLogo);
    } else {
        m_icon =
            makeIcon(icon.name, 18,
                     colourAt(options.danger ? palette::accentRed : palette::secondaryText), this);
        row->addWidget(m_icon);
    }
    m_label = makeLabel(label, 13, 400,
                        colourAt(options.danger ? palette::accentRed : palette::white), this);
    // A long label ("Уведомления устройств" beside its chip) takes a second line rather than
    // losing its end.
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    if (options.trailing) {
        options.trailing->setParent(this);
        row->addWidget(options.trailing, 0, Qt::AlignVCenter);
    }
    setOnPress([this] { choose(); });
    // A column wider than the entry asks for its height at the column's width, where the label
    // fits on one line, and would cut the second: the entry keeps the height its own width needs.
    setMinimumHeight(row->totalHeightForWidth(kWidth));
}

void AccountMenuItem::setMenuCloser(std::function<void()> closeMenu)
{
    m_closeMenu = std::move(closeMenu);
}

void AccountMenuItem::choose()
{
    // The callback may rebuild the menu and take this entry with it.
    const bool closes = m_closesMenu;
    const std::function<void()> closer = m_closeMenu;
    const QPointer<QWidget> popup =
        window()->windowFlags().testFlag(Qt::Popup) ? window() : nullptr;
    const std::function<void()> onPress = m_onPress;
    if (onPress)
        onPress();
    if (!closes)
        return;
    if (closer)
        closer();
    else if (popup)
        popup->close();
}

QColor AccountMenuItem::iconColour() const
{
    return m_icon ? m_icon->resolvedColor() : QColor();
}

QColor AccountMenuItem::labelColour() const
{
    return zt::labelColour(m_label);
}

} // namespace zt
