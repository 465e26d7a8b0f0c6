/*
 * Embeds the relay area's forwarding page in a plain widget without margins, so the wrapped page
 * fills it. The console's dialogs are made from the same scope.
 */
#include "areas/company/widgets/CompanyForwardingPage.h"

#include "areas/relay/widgets/ConsoleRelayDialogs.h"
#include "areas/relay/widgets/ForwardingPage.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

CompanyForwardingPage::CompanyForwardingPage(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_page(new ForwardingPage(scope, consoleRelayDialogs(scope), this))
{
    setObjectName(QStringLiteral("companyForwardingPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
}

} // namespace zt
