#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class ForwardingPage;
class ProviderScope;

// The company's "CMS connection" section: the event forwarding page of this workstation, the
// same page the forwarding route shows, with the console's own dialogs.
class CompanyForwardingPage : public QWidget
{
public:
    explicit CompanyForwardingPage(ProviderScope& scope, QWidget* parent = nullptr);

    ForwardingPage* page() const { return m_page; }

private:
    ForwardingPage* m_page;
};

} // namespace zt
