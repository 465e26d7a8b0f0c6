/*
 * Decodes sounds into memory, plays them as numbered voices and reports those that end by
 * themselves. loadAsset and loadFile meet in decode, which stores the samples in m_sources under a
 * new id; play looks that id up and tries playOnQtOutput, then playThroughClient. Voices of both
 * kinds share m_voices, the watchdog and endVoice, and the code tells them apart by which pointer
 * is set. Callbacks carry a voice's id, not its pointer, so one that comes after the voice was
 * dropped finds nothing and returns.
 */
#include "console/widgets/QtAudioEngine.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/SystemTimeSource.h"
#include "console/widgets/PcmVoiceDevice.h"
#include "console/widgets/SoundServerClientVoice.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

#include <algorithm>

namespace zt {

namespace {
// A load that cannot start answers with a finished future holding an empty optional, not with an
// exception.
QFuture<std::optional<AudioSource>> noSource()
{
    return readyFuture(std::optional<AudioSource>());
}

// Enough to ride out a busy moment of the UI thread, short enough that a stop is heard at once.
constexpr qint64 sinkBufferUs = 250'000;
// Looks in a row at which a voice's output did not move before it counts as stalled. A new
// stream on a sink that was idle may take a second and a half to move.
constexpr int stalledAfterLooks = 3;

QString audioErrorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("the output could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the output failed while writing");
    case QAudio::UnderrunError:
        return QStringLiteral("the output ran out of samples");
    case QAudio::FatalError:
        return QStringLiteral("the output is gone");
    // NoError shares the general text below, so the log line has a reason even when the sink names
    // none.
    case QAudio::NoError:
        break;
    }
    return QStringLiteral("the output stopped");
}
} // namespace

QtAudioEngine::QtAudioEngine(TimeSource& time, int loadTimeoutMs)
    : m_time(time), m_loadTimeoutMs(loadTimeoutMs), m_watchdog(time.makeRepeating())
{
}

QtAudioEngine::QtAudioEngine() : QtAudioEngine(systemTimeSource()) {}

QtAudioEngine::~QtAudioEngine()
{
    shutdown();
}

QFuture<void> QtAudioEngine::initialise()
{
    if (!backendAvailable())
        return readyFuture();
    // A missing device is noted but does not fail the start: each play asks for the default output
    // afresh, so a device plugged in later is used.
    if (QMediaDevices::audioOutputs().isEmpty())
        outputLost(QStringLiteral("no audio output device"));
    return readyFuture();
}

void QtAudioEngine::shutdown()
{
    m_watchdog->stop();
    // keys() is a copy, so dropVoice may take entries out of m_voices meanwhile. The handler is
    // not told of voices cut off here.
    for (const VoiceHandle voice : m_voices.keys())
        dropVoice(voice);
    // The member list is emptied first, so the loop walks its own list whatever an abort sets off.
    // A null entry is a decoding that was already deleted.
    for (const QPointer<SoundDecoding>& decoding : std::exchange(m_decodings, {})) {
        if (decoding)
            decoding->abort();
    }
    m_sources.clear();
    // The folder goes after the decodings that may read from it have been aborted. Destroying it
    // removes the copied files, and a later loadAsset makes a new one.
    m_unpacked.reset();
}

bool QtAudioEngine::backendAvailable()
{
    // An unset m_backend means not asked yet. The answer is kept for the engine's life, so a
    // decoder is built for this question once.
    if (!m_backend)
        m_backend = QAudioDecoder().isSupported();
    if (!*m_backend)
        warnOnce(QStringLiteral("sound: no media backend; the alarm stays silent"));
    return *m_backend;
}

void QtAudioEngine::warnOnce(const QString& line)
{
    // The whole text is the key: the same problem with a different reason in it is logged again.
    if (m_warned.contains(line))
        return;
    m_warned.insert(line);
    appLogger().warning(line);
}

QFuture<std::optional<AudioSource>> QtAudioEngine::loadAsset(const QString& assetPath)
{
    const QString resource = QStringLiteral(":/") + assetPath;
    // The same relative path names the resource and its copy, so ".." is refused, as it could put
    // the copy outside the private folder. For example, "sounds/a.mp3" is read from
    // ":/sounds/a.mp3" and copied to sounds/a.mp3 in that folder.
    if (assetPath.contains(QLatin1String("..")) || !QFileInfo(resource).isFile())
        return noSource();
    if (!m_unpacked) {
        m_unpacked = std::make_unique<QTemporaryDir>();
        if (!m_unpacked->isValid()) {
            appLogger().warning(QStringLiteral("sound: no folder for the built-in sounds"));
            // Without the reset, the next load would take the unusable folder for a ready one
            // instead of trying again.
            m_unpacked.reset();
            return noSource();
        }
    }
    const QString file = m_unpacked->filePath(assetPath);
    // Just the copy is reused: loading an asset twice decodes it twice and gives two source ids.
    // The subfolder must be made first, since QFile::copy does not create it.
    if (!QFileInfo::exists(file)) {
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !QFile::copy(resource, file))
            return noSource();
    }
    return decode(file);
}

QFuture<std::optional<AudioSource>> QtAudioEngine::loadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return noSource();
    // The absolute path is kept with the source, so the file check in play does not depend on the
    // working directory at that time.
    return decode(info.absoluteFilePath());
}

QFuture<std::optional<AudioSource>> QtAudioEngine::decode(const QString& file)
{
    if (!backendAvailable())
        return noSource();
    // Removes the entries whose decoding has been deleted since, so the list does not grow with
    // each load.
    m_decodings.removeAll(nullptr);
    SoundDecoding* decoding = SoundDecoding::start(file, m_time, m_loadTimeoutMs, this);
    m_decodings.append(decoding);
    // With the engine as context this runs in the engine's thread. The id is taken on success, so
    // ids follow the order in which decodings finish: if the second of two first loads is done
    // first, it gets 1.
    return decoding->result().then(this, [this, file](std::optional<DecodedSound> sound) {
        if (!sound)
            return std::optional<AudioSource>();
        const AudioSource source{m_nextSource++};
        m_sources.insert(source.id, {file, std::move(*sound)});
        return std::optional<AudioSource>(source);
    });
}

std::optional<VoiceHandle> QtAudioEngine::play(const AudioSource& source, double volume,
                                               bool looping)
{
    const auto found = m_sources.constFind(source.id);
    // An own file moved or deleted since it was loaded: the caller falls back to another sound.
    if (found == m_sources.cend() || !QFileInfo(found->file).isReadable())
        return std::nullopt;
    QString refusal;
    if (const std::optional<VoiceHandle> voice = playOnQtOutput(*found, volume, looping, refusal))
        return voice;
    outputLost(refusal);
    return playThroughClient(*found, volume, looping);
}

std::optional<VoiceHandle> QtAudioEngine::playOnQtOutput(const Source& source, double volume,
                                                         bool looping, QString& refusal)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        refusal = QStringLiteral("no audio output device");
        return std::nullopt;
    }
    const QAudioFormat& format = source.sound.format;
    auto* sink = new QAudioSink(device, format, this);
    // A quarter of a second in bytes: 48 kHz stereo with 16-bit samples gives 48000 * 4 * 0.25 =
    // 48000. It must be set before start, as Qt ignores it afterwards.
    sink->setBufferSize(format.bytesForDuration(sinkBufferUs));
    sink->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    auto* samples = new PcmVoiceDevice(source.sound.pcm, format.bytesPerFrame(), looping, sink);
    sink->start(samples);
    // A sound server that went away since Qt reached it refuses every new stream at once.
    if (sink->state() == QAudio::StoppedState) {
        refusal = audioErrorText(sink->error());
        delete sink;
        return std::nullopt;
    }
    const VoiceHandle voice = m_nextVoice++;
    // Connected after the check above, so a refusal at start is told by the return value alone and
    // not by voiceStateChanged as well.
    connect(sink, &QAudioSink::stateChanged, this,
            [this, voice](QAudio::State state) { voiceStateChanged(voice, state); });
    Voice added;
    added.sink = sink;
    added.samples = samples;
    m_voices.insert(voice, added);
    // One timer serves all voices; it is started by the first and stopped by lookAtVoices when
    // none is left.
    if (!m_watchdog->isActive())
        m_watchdog->start(watchdogIntervalMs, [this] { lookAtVoices(); });
    return voice;
}

std::optional<VoiceHandle> QtAudioEngine::playThroughClient(const Source& source, double volume,
                                                            bool looping)
{
    if (m_clientMissing)
        return std::nullopt;
    const VoiceHandle voice = m_nextVoice++;
    auto* client = new SoundServerClientVoice(
        source.sound.pcm, source.sound.format, looping, volume,
        [this, voice](const std::optional<QString>& failure) {
            // A failure to start may be known after play has returned the handle; the caller then
            // learns of it through the voice-ended handler. No failure means the sound played to
            // its end. A client that failed to start is not tried again, while after another
            // failure the next play may use it.
            const auto found = m_voices.constFind(voice);
            if (found == m_voices.cend())
                return;
            if (failure) {
                if (found->client->failedToStart()) {
                    m_clientMissing = true;
                    warnOnce(QStringLiteral("sound: %1; the alarm stays silent").arg(*failure));
                } else {
                    outputLost(*failure);
                }
            }
            endVoice(voice);
        },
        this);
    Voice added;
    added.client = client;
    // Stored before start, so a callback from within start would find the voice instead of being
    // ignored.
    m_voices.insert(voice, added);
    client->start();
    if (!m_watchdog->isActive())
        m_watchdog->start(watchdogIntervalMs, [this] { lookAtVoices(); });
    return voice;
}

void QtAudioEngine::outputLost(const QString& why)
{
    if (std::exchange(m_outputLost, true))
        return;
    appLogger().warning(
        QStringLiteral("sound: the audio output failed (%1); the alarm keeps trying to sound")
            .arg(why));
}

void QtAudioEngine::outputHeard()
{
    if (std::exchange(m_outputLost, false))
        appLogger().info(QStringLiteral("sound: the audio output sounds again"));
}

qint64 QtAudioEngine::progressOf(const Voice& voice)
{
    // Microseconds for a sink, bytes for the client. The units do not mix, because a value is
    // compared just with an earlier one of the same voice.
    return voice.sink ? voice.sink->processedUSecs() : voice.client->bytesTaken();
}

void QtAudioEngine::voiceStateChanged(VoiceHandle voice, QAudio::State state)
{
    const auto found = m_voices.constFind(voice);
    if (found == m_voices.cend())
        return;
    // The output stopped by itself, since dropVoice disconnects a sink before stopping it. A sink
    // that is idle with samples left is not ended here but left to the watchdog.
    if (state == QAudio::StoppedState) {
        outputLost(audioErrorText(found->sink->error()));
        endVoice(voice);
    } else if (state == QAudio::IdleState && found->samples->atEnd()) {
        // Played once, to its end.
        endVoice(voice);
    }
}

void QtAudioEngine::lookAtVoices()
{
    for (const VoiceHandle voice : m_voices.keys()) {
        Voice& looked = m_voices[voice];
        const qint64 progress = progressOf(looked);
        ++looked.looks;
        // A voice that never moves stays at its initial 0, so looks one, two and three raise
        // stillLooks to 3 and end it, two to three seconds after it started. One that moves
        // between the first and second look resets the count and marks the output as heard.
        if (progress != looked.progress) {
            looked.progress = progress;
            looked.stillLooks = 0;
            // Moving from one look to the next, not only filling the output's first buffer.
            if (looked.looks >= 2)
                outputHeard();
            continue;
        }
        // The sound server no longer takes samples, though the stream may still look
        // "running" there.
        if (++looked.stillLooks >= stalledAfterLooks) {
            outputLost(QStringLiteral("the output stopped moving"));
            endVoice(voice);
        }
    }
    // Voices dropped between looks leave the timer running; the next look finds the map empty and
    // stops it here.
    if (m_voices.isEmpty())
        m_watchdog->stop();
}

void QtAudioEngine::endVoice(VoiceHandle voice)
{
    // Dropped before the handler is told, so by then the handle is unknown and stop or setVolume
    // on it does nothing. The queued call is discarded if the engine is destroyed first.
    dropVoice(voice);
    // Told after the current step: the handler may start a voice, which must not happen inside
    // the sink's own signal.
    QMetaObject::invokeMethod(
        this,
        [this, voice] {
            if (m_voiceEnded)
                m_voiceEnded(voice);
        },
        Qt::QueuedConnection);
}

void QtAudioEngine::dropVoice(VoiceHandle voice)
{
    // take gives a default Voice for an unknown id, with null pointers, so dropping a voice twice
    // does nothing.
    const Voice dropped = m_voices.take(voice);
    if (dropped.client) {
        dropped.client->stop();
        dropped.client->deleteLater();
    }
    if (!dropped.sink)
        return;
    // Disconnected before stop, which would otherwise signal the stopped state and have the voice
    // reported as failed. deleteLater is needed because this can run inside the sink's own signal.
    dropped.sink->disconnect(this);
    dropped.sink->stop();
    dropped.sink->deleteLater();
}

void QtAudioEngine::stop(VoiceHandle voice)
{
    // The handler is not told of a voice stopped on request.
    dropVoice(voice);
}

void QtAudioEngine::setVolume(VoiceHandle voice, double volume)
{
    const auto found = m_voices.constFind(voice);
    if (found == m_voices.cend())
        return;
    if (found->sink)
        found->sink->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    else
        found->client->setVolume(volume);
}

std::optional<qint64> QtAudioEngine::lengthMs(const AudioSource& source) const
{
    // Sources are cleared by shutdown, so a handle from before it has no length.
    const auto found = m_sources.constFind(source.id);
    if (found == m_sources.cend())
        return std::nullopt;
    return found->sound.lengthMs();
}

void QtAudioEngine::setVoiceEndedHandler(VoiceEnded handler)
{
    // There is one handler, and a new one replaces it. An empty one turns the reports off, as
    // endVoice checks it when the queued call runs.
    m_voiceEnded = std::move(handler);
}

} // namespace zt
