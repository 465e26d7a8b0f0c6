/*
 * Implements a toolbar button that drops down a menu of export formats and reports the chosen one
 * through a callback. The menu is built anew for each opening and dropped when it hides, so m_menu
 * is set only in between. A disabled button is fixed at construction: it gets dim colours and no
 * press handler, and openMenu refuses as well. The label can be hidden to save room, while
 * fullWidth still tells what the button needs with it.
 */
#include "areas/objects/widgets/list/ExportMenuButton.h"

#include "areas/objects/widgets/list/ListLook.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace zt {

QList<ExportMenuItem> exportMenuItems()
{
    return {
        {QStringLiteral("chartSquare"), QStringLiteral("Excel (.xlsx)"), ObjectExportFormat::excel},
        {QStringLiteral("fileText"), QStringLiteral("PDF (.pdf)"), ObjectExportFormat::pdf},
        {QStringLiteral("code"), QStringLiteral("XML (.xml)"), ObjectExportFormat::xml}};
}

ExportMenuButton::ExportMenuButton(const QString& label, const QString& iconName, bool disabled,
                                   std::function<void(ObjectExportFormat)> onChoose,
                                   QWidget* parent)
    : Surface(parent), m_disabled(disabled), m_onChoose(std::move(onChoose))
{
    const QColor iconInk = disabled ? colourAt(palette::mutedText) : colourAt(accentColour());
    const QColor labelInk = disabled ? colourAt(palette::mutedText) : colourAt(palette::white);
    setFixedHeight(40);
    setRadius(8);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    row->addWidget(new AppIcon(AppIconData{iconName}, 18, iconInk, this));
    m_label = makeLabel(label, 13, QFont::Normal, labelInk, this);
    // Lets the layout squeeze the label below the width of its text.
    m_label->setMinimumWidth(1);
    row->addWidget(m_label);
    setAccessibleName(label);
    if (disabled) {
        // Kept enabled as a widget so that its tooltip shows; it only refuses to open.
        setPressable(false);
        return;
    }
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress([this] { openMenu(); });
}

void ExportMenuButton::setCompact(bool compact)
{
    m_label->setVisible(!compact);
}

// Asks for the explicit hidden flag, because isVisible is also false while the button's window is
// not shown yet.
bool ExportMenuButton::isCompact() const
{
    return m_label->isHidden();
}

// Side margins, icon, gap and text plus 2 spare pixels: a text 80 px wide gives 32 + 18 + 8 + 80 +
// 2 = 140. The result is the same in compact mode, and its numbers must follow the constructor's
// margins, spacing and icon size.
int ExportMenuButton::fullWidth() const
{
    return 2 * 16 + 18 + 8 + m_label->fontMetrics().horizontalAdvance(m_label->text()) + 2;
}

// Public, so it checks the disabled state itself and does not rely on the missing press handler.
void ExportMenuButton::openMenu()
{
    if (m_disabled)
        return;
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("objectsExportMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: %1; color: white; }"
                                         " QMenu::item { min-height: 48px; padding: 0 16px; }"
                                         " QMenu::item:selected { background: #1A2C3E; }")
                              .arg(colourAt(listlook::menuSurface).name()));
    for (const ExportMenuItem& item : exportMenuItems()) {
        AppIcon icon(AppIconData{item.iconName}, 16, colourAt(accentColour()));
        // This icon widget sits in no layout, so it needs its size set before it is grabbed into a
        // picture.
        icon.resize(16, 16);
        QAction* action = m_menu->addAction(QIcon(icon.grab()), item.label);
        // Copied for the handler, since the list of items is gone by the time an entry is chosen.
        const ObjectExportFormat format = item.format;
        connect(action, &QAction::triggered, this, [this, format] {
            if (m_onChoose)
                m_onChoose(format);
        });
    }
    // The menu is still inside its own hide code here, so it is deleted later from the event loop;
    // clearing the member first makes menu() answer null at once.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        QMenu* closing = m_menu;
        m_menu = nullptr;
        closing->deleteLater();
    });
    // Opens at the button's lower left corner and returns without waiting for a choice.
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

} // namespace zt
