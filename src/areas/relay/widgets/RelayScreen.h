#pragma once

#include "areas/relay/widgets/RelayDialogs.h"
#include "kit/screen/Screen.h"

namespace zt {

class ForwardingPage;

// The page of "/relay": the forwarding page on the console's black ground, filling the section.
class RelayScreen : public Screen
{
public:
    RelayScreen(ProviderScope& scope, RelayDialogs dialogs, QWidget* parent = nullptr);

    ForwardingPage* page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ForwardingPage* m_page;
};

} // namespace zt
