#include "console/widgets/QtAudioEngine.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPromise>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QMediaPlayer>

#include <algorithm>

namespace zt {

namespace {
QFuture<std::optional<AudioSource>> noSource()
{
    return readyFuture(std::optional<AudioSource>());
}
} // namespace

QtAudioEngine::QtAudioEngine(int loadTimeoutMs) : m_loadTimeoutMs(loadTimeoutMs) {}

QtAudioEngine::~QtAudioEngine()
{
    shutdown();
}

QFuture<void> QtAudioEngine::initialise()
{
    if (!backendAvailable())
        return readyFuture();
    if (QMediaDevices::audioOutputs().isEmpty())
        warnOnce(QStringLiteral("sound: no audio output device; the alarm stays silent"));
    return readyFuture();
}

void QtAudioEngine::shutdown()
{
    for (QMediaPlayer* player : std::exchange(m_voices, {})) {
        player->stop();
        player->deleteLater();
    }
    for (const auto& answer : std::exchange(m_probes, {}))
        answer(false);
    m_sources.clear();
    m_unpacked.reset();
}

bool QtAudioEngine::backendAvailable()
{
    if (!m_backend)
        m_backend = QMediaPlayer().isAvailable();
    if (!*m_backend)
        warnOnce(QStringLiteral("sound: no media backend; the alarm stays silent"));
    return *m_backend;
}

void QtAudioEngine::warnOnce(const QString& line)
{
    if (std::exchange(m_warned, true))
        return;
    appLogger().warning(line);
}

QFuture<std::optional<AudioSource>> QtAudioEngine::loadAsset(const QString& assetPath)
{
    const QString resource = QStringLiteral(":/") + assetPath;
    if (assetPath.contains(QLatin1String("..")) || !QFileInfo(resource).isFile())
        return noSource();
    if (!m_unpacked) {
        m_unpacked = std::make_unique<QTemporaryDir>();
        if (!m_unpacked->isValid()) {
            appLogger().warning(QStringLiteral("sound: no folder for the built-in sounds"));
            m_unpacked.reset();
            return noSource();
        }
    }
    const QString file = m_unpacked->filePath(assetPath);
    if (!QFileInfo::exists(file)) {
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !QFile::copy(resource, file))
            return noSource();
    }
    return probe(file);
}

QFuture<std::optional<AudioSource>> QtAudioEngine::loadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return noSource();
    return probe(info.absoluteFilePath());
}

QFuture<std::optional<AudioSource>> QtAudioEngine::probe(const QString& file)
{
    if (!backendAvailable())
        return noSource();
    auto promise = std::make_shared<QPromise<std::optional<AudioSource>>>();
    promise->start();
    auto* player = new QMediaPlayer(this);
    // Never played; without an output the GStreamer backend cannot tell the length.
    auto* silent = new QAudioOutput(player);
    silent->setMuted(true);
    player->setAudioOutput(silent);
    m_probes.insert(player, [this, player, promise, file](bool loaded) {
        std::optional<AudioSource> source;
        if (loaded) {
            source = AudioSource{m_nextSource++};
            const qint64 length = player->duration();
            m_sources.insert(source->id,
                             {file, length > 0 ? std::optional<qint64>(length) : std::nullopt});
        }
        player->disconnect(this);
        player->deleteLater();
        promise->addResult(source);
        promise->finish();
    });
    // Taken out before it runs: a step must not destroy itself while it runs.
    auto answer = [this, player](bool loaded) {
        if (const std::function<void(bool)> step = m_probes.take(player))
            step(loaded);
    };
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [answer](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia)
                    answer(true);
                else if (status == QMediaPlayer::InvalidMedia)
                    answer(false);
            });
    connect(player, &QMediaPlayer::errorOccurred, this, [answer] { answer(false); });
    // A backend that never answers must not hold the alarm back.
    QTimer::singleShot(m_loadTimeoutMs, player, [this, player, answer, file] {
        if (!m_probes.contains(player))
            return;
        appLogger().warning(QStringLiteral("sound: %1 did not load in time").arg(file));
        answer(false);
    });
    player->setSource(QUrl::fromLocalFile(file));
    return promise->future();
}

std::optional<VoiceHandle> QtAudioEngine::play(const AudioSource& source, double volume,
                                               bool looping)
{
    const auto found = m_sources.constFind(source.id);
    // An own file moved or deleted since it was loaded: the caller falls back to another sound.
    if (found == m_sources.cend() || !QFileInfo(found->file).isReadable())
        return std::nullopt;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        warnOnce(QStringLiteral("sound: no audio output device; the alarm stays silent"));
        return std::nullopt;
    }
    const VoiceHandle voice = m_nextVoice++;
    auto* player = new QMediaPlayer(this);
    auto* output = new QAudioOutput(player);
    output->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    player->setAudioOutput(output);
    player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this, voice](QMediaPlayer::Error, const QString& text) {
                warnOnce(QStringLiteral("sound: the audio output failed: %1").arg(text));
                dropVoice(voice);
            });
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [this, voice, player](QMediaPlayer::MediaStatus status) {
                // On some setups the first play() before the media is read does not start.
                if (status == QMediaPlayer::LoadedMedia &&
                    player->playbackState() != QMediaPlayer::PlayingState)
                    player->play();
                else if (status == QMediaPlayer::EndOfMedia)
                    dropVoice(voice);
            });
    m_voices.insert(voice, player);
    player->setSource(QUrl::fromLocalFile(found->file));
    player->play();
    return voice;
}

void QtAudioEngine::dropVoice(VoiceHandle voice)
{
    QMediaPlayer* player = m_voices.take(voice);
    if (!player)
        return;
    player->disconnect(this);
    player->stop();
    player->deleteLater();
}

void QtAudioEngine::stop(VoiceHandle voice)
{
    dropVoice(voice);
}

void QtAudioEngine::setVolume(VoiceHandle voice, double volume)
{
    if (QMediaPlayer* player = m_voices.value(voice); player && player->audioOutput())
        player->audioOutput()->setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

std::optional<qint64> QtAudioEngine::lengthMs(const AudioSource& source) const
{
    const auto found = m_sources.constFind(source.id);
    return found == m_sources.cend() ? std::nullopt : found->lengthMs;
}

} // namespace zt
