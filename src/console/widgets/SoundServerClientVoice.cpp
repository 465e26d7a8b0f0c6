#include "console/widgets/SoundServerClientVoice.h"

#include <QtCore/QMetaObject>

#include <algorithm>
#include <cmath>

namespace zt {

namespace clientvoice {
// How far the writing runs ahead of the client, besides what the pipe holds: a busy moment of
// the UI thread is ridden out, and a new volume is heard soon.
constexpr qint64 writeAheadUs = 250'000;
// The client's own buffer in the sound server.
constexpr int clientLatencyMs = 200;
// The end of the client's complaint kept for the log.
constexpr int keptComplaintChars = 200;

QByteArray atVolume(QByteArray samples, double volume)
{
    if (volume >= 1.0)
        return samples;
    auto* values = reinterpret_cast<qint16*>(samples.data());
    const qsizetype count = samples.size() / qsizetype(sizeof(qint16));
    for (qsizetype i = 0; i < count; ++i)
        values[i] = qint16(std::lround(values[i] * volume));
    return samples;
}
} // namespace clientvoice

QString SoundServerClientVoice::program()
{
    return QStringLiteral("pacat");
}

QStringList SoundServerClientVoice::arguments(const QAudioFormat& format)
{
    return {QStringLiteral("--playback"),
            QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"),
            QStringLiteral("--rate=%1").arg(format.sampleRate()),
            QStringLiteral("--channels=%1").arg(format.channelCount()),
            QStringLiteral("--latency-msec=%1").arg(clientvoice::clientLatencyMs),
            QStringLiteral("--client-name=Zorvel Travik"),
            QStringLiteral("--stream-name=alarm")};
}

SoundServerClientVoice::SoundServerClientVoice(QByteArray pcm, const QAudioFormat& format,
                                               bool looping, double volume, Ended ended,
                                               QObject* parent)
    : QObject(parent), m_pcm(std::move(pcm)), m_frameBytes(std::max(format.bytesPerFrame(), 1)),
      m_aheadBytes(
          std::max<qint64>(format.bytesForDuration(clientvoice::writeAheadUs), m_frameBytes)),
      m_looping(looping), m_volume(std::clamp(volume, 0.0, 1.0)), m_ended(std::move(ended))
{
    m_pcm.truncate(m_pcm.size() - m_pcm.size() % m_frameBytes);
    m_process.setProgram(program());
    m_process.setArguments(arguments(format));
    m_process.setStandardOutputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::bytesWritten, this, [this](qint64 written) {
        m_taken += written;
        feed();
    });
    connect(&m_process, &QProcess::finished, this, &SoundServerClientVoice::finished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // The other errors (a write into a client that has gone) are followed by its end.
        if (error != QProcess::FailedToStart)
            return;
        m_failedToStart = true;
        tell(QStringLiteral("the sound server's client %1 could not start").arg(program()));
    });
}

SoundServerClientVoice::~SoundServerClientVoice()
{
    stop();
}

void SoundServerClientVoice::start()
{
    m_process.start(QIODevice::ReadWrite);
    if (m_process.state() != QProcess::NotRunning)
        feed();
}

void SoundServerClientVoice::feed()
{
    // Written while the client starts, the samples wait in the process's buffer.
    if (m_over || m_allWritten || m_process.state() == QProcess::NotRunning)
        return;
    // Whole frames each, written at the volume of the moment.
    const qint64 chunk = m_aheadBytes - m_aheadBytes % m_frameBytes;
    while (m_process.bytesToWrite() < m_aheadBytes) {
        if (m_position >= m_pcm.size()) {
            if (!m_looping || m_pcm.isEmpty()) {
                m_allWritten = true;
                m_process.closeWriteChannel();
                return;
            }
            m_position = 0;
        }
        const qint64 step = std::min(chunk, qint64(m_pcm.size()) - m_position);
        m_process.write(clientvoice::atVolume(m_pcm.mid(m_position, step), m_volume));
        m_position += step;
    }
}

void SoundServerClientVoice::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
}

void SoundServerClientVoice::stop()
{
    m_over = true;
    m_process.disconnect(this);
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // A killed client ends at once; waiting reaps it rather than leaving it to the destructor.
    m_process.waitForFinished(1000);
}

void SoundServerClientVoice::finished(int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::NormalExit && exitCode == 0 && m_allWritten && !m_looping) {
        tell(std::nullopt);
        return;
    }
    QString complaint = QString::fromLocal8Bit(m_process.readAllStandardError()).simplified();
    if (complaint.size() > clientvoice::keptComplaintChars)
        complaint = complaint.right(clientvoice::keptComplaintChars);
    if (complaint.isEmpty())
        complaint = status == QProcess::CrashExit ? QStringLiteral("it crashed")
                                                  : QStringLiteral("exit code %1").arg(exitCode);
    tell(QStringLiteral("the sound server's client ended: %1").arg(complaint));
}

void SoundServerClientVoice::tell(std::optional<QString> failure)
{
    if (std::exchange(m_over, true))
        return;
    // After the current step: the listener may drop this voice.
    QMetaObject::invokeMethod(
        this,
        [this, failure] {
            if (m_ended)
                m_ended(failure);
        },
        Qt::QueuedConnection);
}

} // namespace zt
