#pragma once

#include "app/state/ProviderScope.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The root view: everything the console shows hangs below it, and it rebuilds its texts when
// the language changes.
class ConsoleApp : public QWidget
{
public:
    explicit ConsoleApp(ProviderScope& scope, QWidget* parent = nullptr);

private:
    void retranslate();

    ProviderScope& m_scope;
    QLabel* m_title;
    QLabel* m_sections;
    Subscription m_localeSubscription;
};

} // namespace zt
