/*
 * Builds the shell's small controls on top of Surface: state badges, icon buttons, filter rows,
 * menu entries and dialog buttons. Each constructor turns its state arguments into colours, lays
 * out the icons and labels, and hands any callback to setOnPress. Nothing here restyles a control
 * after construction, so showing another state takes a new widget. The colour getters read the
 * child icon or label rather than a stored copy. AccountMenuItem adds a step of its own between
 * press and callback, because it may also have to close its menu.
 */
#include "ui/shell/ControlComponents.h"

#include "l10n/texts/CommonTexts.h"
#include "ui/AlarmAccent.h"
#include "ui/Palette.h"
#include "ui/widgets/AppIcon.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

AppIcon* iconOn(QWidget* parent, const QString& name, double size, const QColor& colour)
{
    auto* icon = new AppIcon(AppIconData{name}, size, colour, parent);
    // Lets presses and hover fall through to the surface below, which holds the callback.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

} // namespace

MenuToggleIndicator::MenuToggleIndicator(bool on, QWidget* parent) : Surface(parent)
{
    // One colour serves both parts: full strength for the label, 18% opacity for the fill behind
    // it.
    const QColor colour = colourAt(on ? palette::accentBlue : palette::accentRed);
    setFill(withOpacity(colour, 0.18));
    setRadius(4);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    m_label = makeLabel(on ? CommonTexts::on() : CommonTexts::off(), 10, 700, colour, this);
    row->addWidget(m_label);
}

QString MenuToggleIndicator::text() const
{
    return m_label->text();
}

QColor MenuToggleIndicator::colour() const
{
    return zt::labelColour(m_label);
}

TooltipIconButton::TooltipIconButton(const AppIconData& icon, const QString& tooltip,
                                     std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    // Read before onPress is moved away at the end; a moved-from function could no longer tell
    // whether a callback was given.
    const bool active = bool(onPress);
    setToolTip(tooltip);
    setRadius(14);
    setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    m_icon = iconOn(this, icon.name, 18,
                    active ? colourAt(accentColour()) : colourAt(palette::mutedText));
    row->addWidget(m_icon);
    setOnPress(std::move(onPress));
}

QColor TooltipIconButton::iconColour() const
{
    return m_icon->resolvedColor();
}

ToolbarIconButton::ToolbarIconButton(const QString& tooltip, std::function<void()> onPress,
                                     bool disabled, QWidget* parent)
    : Surface(parent)
{
    const qreal opacity = disabled ? 0.6 : 1.0;
    setToolTip(tooltip);
    setFill(colourAt(palette::buttonSurface, opacity));
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setMinimumHeight(36);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    m_icon = iconOn(this, QStringLiteral("home"), 16, colourAt(palette::secondaryText, opacity));
    row->addWidget(m_icon, 0, Qt::AlignCenter);
    setOnPress(std::move(onPress));
    // The callback is handed over even for a disabled button, so this flag is what marks it as not
    // pressable.
    setPressable(!disabled);
}

QColor ToolbarIconButton::iconColour() const
{
    return m_icon->resolvedColor();
}

JournalFilterSwitch::JournalFilterSwitch(const QString& label, bool value,
                                         std::function<void(bool)> onChange, QWidget* parent)
    : Surface(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setRadius(14);
    setFill(colourAt(value ? palette::pageBackground : palette::switchOffSurface));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 16, 18, 16);
    m_label =
        makeLabel(label, 15, 400, colourAt(value ? palette::white : palette::secondaryText), this);
    row->addWidget(m_label, 1);
    if (value) {
        m_check = iconOn(this, QStringLiteral("checkCircle"), 18, colourAt(accentColour()));
        row->addWidget(m_check);
    }
    // The value is captured as it was at construction and the row does not flip itself. A row
    // built with false reports true on each press until the owner replaces it with one built with
    // true.
    setOnPress([onChange = std::move(onChange), value] {
        if (onChange)
            onChange(!value);
    });
}

QColor JournalFilterSwitch::labelColour() const
{
    // The zt:: prefix is needed: the member of the same name would hide the free function.
    return zt::labelColour(m_label);
}

AccountMenuItem::AccountMenuItem(const AppIconData& icon, const QString& label,
                                 std::function<void()> onPress, Options options, QWidget* parent)
    : Surface(parent), m_onPress(std::move(onPress)), m_closesMenu(options.closesMenuOnChoose)
{
    setFixedWidth(kWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    if (options.companyLogo) {
        // Reparenting makes the entry the owner of the logo, which is then deleted with it. In
        // this branch m_icon stays null and the icon argument goes unused.
        options.companyLogo->setParent(this);
        options.companyLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(options.companyLogo);
    } else {
        m_icon = iconOn(this, icon.name, 18,
                        colourAt(options.danger ? palette::accentRed : palette::secondaryText));
        row->addWidget(m_icon);
    }
    m_label = makeLabel(label, 13, 400,
                        colourAt(options.danger ? palette::accentRed : palette::white), this);
    row->addWidget(m_label, 1);
    if (options.trailing) {
        // Also owned by the entry from here on. Unlike the logo, it is not made transparent for
        // the mouse, so a control placed here can take its own clicks.
        options.trailing->setParent(this);
        row->addWidget(options.trailing);
    }
    setOnPress([this] { choose(); });
}

void AccountMenuItem::setMenuCloser(std::function<void()> closeMenu)
{
    m_closeMenu = std::move(closeMenu);
}

// Runs the callback first and closes the menu second. Whatever the second step needs is copied to
// locals beforehand, because no member may be touched once the callback has run.
void AccountMenuItem::choose()
{
    // The callback may rebuild the menu and take this entry with it.
    const QPointer<AccountMenuItem> alive(this);
    const bool closes = m_closesMenu;
    const std::function<void()> closer = m_closeMenu;
    // Looked up now, since window() cannot be asked after the entry is gone. The QPointer turns
    // null if the callback deletes the popup, and an entry lying in an ordinary window gets null,
    // so that window is not closed.
    const QPointer<QWidget> popup =
        window()->windowFlags().testFlag(Qt::Popup) ? window() : nullptr;
    const std::function<void()> onPress = m_onPress;
    if (onPress)
        onPress();
    if (!closes)
        return;
    // A closer set by the menu takes precedence over closing the popup directly.
    if (closer)
        closer();
    else if (popup)
        popup->close();
}

QColor AccountMenuItem::iconColour() const
{
    // An entry showing a company logo has no icon and answers with an invalid colour.
    return m_icon ? m_icon->resolvedColor() : QColor();
}

QColor AccountMenuItem::labelColour() const
{
    return zt::labelColour(m_label);
}

DialogActionButton::DialogActionButton(const QString& label, std::function<void()> onPress,
                                       bool primary, QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setRadius(10);
    // The primary button is filled with the accent and carries black text; the other has only an
    // accent outline and accent text.
    if (primary)
        setFill(accent);
    else
        setBorder(accent, 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_label = makeLabel(label, 17, 600, primary ? colourAt(palette::black) : accent, this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
}

QColor DialogActionButton::labelColour() const
{
    return zt::labelColour(m_label);
}

} // namespace zt
