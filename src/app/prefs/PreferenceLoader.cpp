#include "app/prefs/PreferenceLoader.h"

#include "app/log/AppLogger.h"

#include <QtConcurrent/QtConcurrentRun>

namespace zt {

PreferenceLoader::PreferenceLoader(std::shared_ptr<PreferenceBackend> backend)
    : m_backend(std::move(backend))
{
}

QFuture<std::shared_ptr<PreferenceStore>> PreferenceLoader::loadPreferences()
{
    if (m_loaded)
        return QtFuture::makeReadyFuture(m_loaded);
    const bool running = !m_waiters.empty();
    QFuture<std::shared_ptr<PreferenceStore>> mine = m_waiters.add();
    if (running)
        return mine;
    std::shared_ptr<PreferenceBackend> backend = m_backend;
    // The file is read on a worker thread and the result handed over on the loader's own; the
    // loader lives as long as the program.
    QtConcurrent::run([backend] {
        return std::make_shared<PreferenceStore>(backend, backend->read());
    }).then(this, [this](QFuture<std::shared_ptr<PreferenceStore>> done) {
        try {
            m_loaded = done.result();
            m_waiters.resolve(m_loaded);
        } catch (...) {
            // Forgotten: the next call starts a new load.
            m_waiters.fail(std::current_exception());
        }
    });
    return mine;
}

std::shared_ptr<PreferenceStore>
PreferenceLoader::startFromDefaults(const PreferenceLoadError& error)
{
    appLogger().warning(QStringLiteral("starting from default preferences: ") + error.reason());
    QString movedTo;
    if (m_backend->moveAside(&movedTo)) {
        appLogger().warning(QStringLiteral("the damaged store was kept as ") + movedTo);
        return std::make_shared<PreferenceStore>(m_backend, PreferenceFileContent{});
    }
    appLogger().warning(QStringLiteral(
        "the damaged store could not be moved aside; preferences of this run will not be saved"));
    return PreferenceStore::inMemory();
}

} // namespace zt
