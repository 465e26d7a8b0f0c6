#include "areas/relay/widgets/editor/ComPortLine.h"

#include "areas/relay/texts/ReceiverEditorTexts.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/widgets/editor/FormLook.h"
#include "areas/relay/widgets/editor/FormTextField.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace zt {

ComPortLine::ComPortLine(const QString& portName, std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent),
      m_field(new FormTextField(ReceiverEditorTexts::port(), RelayTexts::comPortHint(), portName,
                                {.inGroup = true}, this)),
      m_refresh(form_look::iconButton(QStringLiteral("refresh"),
                                      ReceiverEditorTexts::refreshPorts(), std::move(onRefresh),
                                      this)),
      m_menuButton(form_look::iconButton(
          QStringLiteral("altArrowDown"), ReceiverEditorTexts::portsInSystem(),
          [this] { openMenu(); }, this)),
      m_menu(new QMenu(this))
{
    m_refresh->setObjectName(QStringLiteral("refreshPorts"));
    m_menuButton->setObjectName(QStringLiteral("portsMenu"));
    m_menu->setStyleSheet(form_look::menuStyle());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, form_look::sidePadding - 4, 0);
    row->setSpacing(4);
    row->addWidget(m_field, 1);
    row->addWidget(m_refresh, 0, Qt::AlignVCenter);
    row->addWidget(m_menuButton, 0, Qt::AlignVCenter);
    setPorts({});
}

void ComPortLine::setPorts(const QStringList& ports)
{
    // A list read again while the menu is up would pull its entries from under the pointer.
    m_menu->hide();
    m_menu->clear();
    for (const QString& port : ports) {
        // Named as the system lists it; the name goes into the field whole.
        QAction* entry = m_menu->addAction(cutToRoom(port, text_room::line));
        QObject::connect(entry, &QAction::triggered, this, [this, port] {
            QLineEdit* edit = input();
            edit->setText(port);
            edit->setFocus(Qt::OtherFocusReason);
        });
    }
    const bool any = !ports.isEmpty();
    m_menuButton->setPressable(any);
    m_menuButton->setEnabled(any);
    // Dimmed while there is nothing to offer.
    for (QWidget* child : m_menuButton->findChildren<QWidget*>()) {
        if (auto* glyph = dynamic_cast<AppIcon*>(child))
            glyph->setColor(colourAt(palette::secondaryText, any ? 1.0 : 0.35));
    }
}

QLineEdit* ComPortLine::input() const
{
    return m_field->input();
}

void ComPortLine::openMenu()
{
    if (m_menu->isEmpty())
        return;
    // Not exec(): the editor keeps running its own loop while the menu is up.
    m_menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

} // namespace zt
