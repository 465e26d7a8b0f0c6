#pragma once

#include "app/platform/AppLifecycle.h"

#include <QtCore/QObject>

#include <map>

namespace zt {

// The application's lifecycle from Qt's application state: active again is "resumed".
class QtAppLifecycle : public QObject, public AppLifecycle
{
public:
    QtAppLifecycle();

    int addObserver(std::function<void(AppLifecycleState)> observer) override;
    void removeObserver(int id) override;

private:
    std::map<int, std::function<void(AppLifecycleState)>> m_observers;
    int m_nextId = 1;
};

} // namespace zt
