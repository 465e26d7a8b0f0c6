#pragma once

#include "app/state/ProviderScope.h"

#include <QtWidgets/QWidget>

class QPushButton;

namespace zt {

// What "/register" shows in the card until the registration form exists: that registration
// is not here yet, and the way back to sign-in, so the page is never a dead end.
class RegistrationPending : public QWidget
{
public:
    explicit RegistrationPending(ProviderScope& scope, QWidget* parent = nullptr);

    QPushButton* backLink() const { return m_back; }

private:
    QPushButton* m_back;
};

} // namespace zt
