#include "areas/relay/spool/SpoolCommit.h"

#include "areas/relay/spool/SpoolFiles.h"

#include <QtCore/QFile>

#include <utility>

namespace zt {

void SpoolCommit::add(const QString& folder, const QString& path, std::function<void()> committed,
                      std::function<void()> dropped)
{
    if (!m_folders.contains(folder))
        m_folders.append(folder);
    m_paths.append(path);
    m_committed.push_back(std::move(committed));
    m_dropped.push_back(std::move(dropped));
}

void SpoolCommit::afterCommit(std::function<void()> step)
{
    m_after.push_back(std::move(step));
}

void SpoolCommit::commit()
{
    const QStringList folders = std::exchange(m_folders, {});
    const QStringList paths = std::exchange(m_paths, {});
    const std::vector<std::function<void()>> committed = std::exchange(m_committed, {});
    const std::vector<std::function<void()>> dropped = std::exchange(m_dropped, {});
    const std::vector<std::function<void()>> after = std::exchange(m_after, {});
    try {
        if (!paths.isEmpty())
            spool::syncWritten(folders, paths);
    } catch (...) {
        // Not known to be on disk, so not queued: the caller says so, and a record that stayed
        // would be sent after a restart although routing reported it lost.
        for (const QString& path : paths)
            QFile::remove(path);
        for (const std::function<void()>& step : dropped) {
            if (step)
                step();
        }
        throw;
    }
    for (const std::function<void()>& step : committed)
        step();
    for (const std::function<void()>& step : after)
        step();
}

} // namespace zt
