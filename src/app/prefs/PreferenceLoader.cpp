#include "app/prefs/PreferenceLoader.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrefs)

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
    qCWarning(lcPrefs).noquote() << "starting from default preferences:" << error.reason();
    QString movedTo;
    if (m_backend->moveAside(&movedTo)) {
        qCWarning(lcPrefs).noquote() << "the damaged store was kept as" << movedTo;
        return std::make_shared<PreferenceStore>(m_backend, PreferenceFileContent{});
    }
    qCWarning(lcPrefs) << "the damaged store could not be moved aside; preferences of this run"
                          " will not be saved";
    return PreferenceStore::inMemory();
}

} // namespace zt
