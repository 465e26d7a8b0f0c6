/*
 * Hosts one ForwardingPage in a layout without margins and paints the page background across its
 * whole rectangle beneath it. The base class gets its time source from the same scope that is
 * handed on to the page.
 */
#include "areas/relay/widgets/RelayScreen.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/relay/widgets/ForwardingPage.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

RelayScreen::RelayScreen(ProviderScope& scope, RelayDialogs dialogs, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent),
      m_page(new ForwardingPage(scope, std::move(dialogs), this))
{
    setObjectName(QStringLiteral("relayScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
}

void RelayScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::pageBackground));
}

} // namespace zt
