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
    const bool failed = m_started && m_load.isFinished() && m_load.isCanceled();
    if (m_started && !failed)
        return m_load;
    m_started = true;
    std::shared_ptr<PreferenceBackend> backend = m_backend;
    m_load = QtConcurrent::run(
        [backend] { return std::make_shared<PreferenceStore>(backend, backend->read()); });
    return m_load;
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
