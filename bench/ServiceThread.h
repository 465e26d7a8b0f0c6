#pragma once

#include "support/ServiceDouble.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QThread>

#include <functional>
#include <memory>

namespace zt::bench {

// The double on a thread of its own with its own event loop: its HTTPS calls, its websocket and
// whatever a bench runs there are served there, whatever the console's loop is doing, as a real
// service would be.
class ServiceThread
{
public:
    ServiceThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this] { m_service = std::make_unique<testing::ServiceDouble>(); });
    }

    ~ServiceThread()
    {
        run([this] {
            m_service.reset();
            // Back to the main thread, which destroys it once the loop has stopped.
            m_context.moveToThread(QCoreApplication::instance()->thread());
        });
        m_thread.quit();
        m_thread.wait();
    }

    testing::ServiceDouble& service() { return *m_service; }

    // Runs the work on the double's thread and waits for it.
    void run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<testing::ServiceDouble> m_service;
};

} // namespace zt::bench
