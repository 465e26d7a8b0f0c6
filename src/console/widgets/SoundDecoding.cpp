/*
 * Runs Qt's asynchronous decoder over one file and gathers the samples in m_pcm. The decoder's
 * end, its error, the time-out and abort() all lead to answer(), where the first one wins and
 * later ones are ignored. The caller should take result() straight after start(), since the object
 * does not outlast its answer for long.
 */
#include "console/widgets/SoundDecoding.h"

#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioBuffer>

namespace zt {

// A second is 44100 frames of two 2-byte samples, 176400 bytes, for which DecodedSound::lengthMs()
// gives 1000.
QAudioFormat SoundDecoding::playbackFormat()
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    return format;
}

SoundDecoding::SoundDecoding(QObject* parent) : QObject(parent)
{
    m_promise.start();
}

SoundDecoding::~SoundDecoding()
{
    // Gone with its owner before it answered: the load fails rather than hangs.
    if (!m_answered) {
        m_promise.addResult(std::nullopt);
        m_promise.finish();
    }
}

SoundDecoding* SoundDecoding::start(const QString& file, TimeSource& time, int timeoutMs,
                                    QObject* parent)
{
    auto* decoding = new SoundDecoding(parent);
    QAudioDecoder& decoder = decoding->m_decoder;
    decoder.setAudioFormat(playbackFormat());
    connect(&decoder, &QAudioDecoder::bufferReady, decoding, [decoding] {
        const QAudioBuffer buffer = decoding->m_decoder.read();
        // A buffer in another format is left out, because m_pcm is handed on under a single
        // format.
        if (buffer.isValid() && buffer.format() == playbackFormat())
            decoding->m_pcm.append(buffer.constData<char>(), buffer.byteCount());
    });
    connect(&decoder, &QAudioDecoder::finished, decoding, [decoding] {
        if (decoding->m_pcm.isEmpty()) {
            decoding->answer(std::nullopt);
            return;
        }
        decoding->answer(DecodedSound{playbackFormat(), std::move(decoding->m_pcm)});
    });
    connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoding,
            [decoding] { decoding->answer(std::nullopt); });
    // A backend that never answers must not hold the alarm back.
    decoding->m_timeout = time.startOneShot(timeoutMs, [decoding, file] {
        appLogger().warning(QStringLiteral("sound: %1 did not load in time").arg(file));
        decoding->answer(std::nullopt);
    });
    // Started only once the signals and the timer are in place, so an early error is not missed.
    decoder.setSource(QUrl::fromLocalFile(file));
    decoder.start();
    return decoding;
}

void SoundDecoding::answer(std::optional<DecodedSound> sound)
{
    if (std::exchange(m_answered, true))
        return;
    m_timeout.reset();
    // Cut off before stop(), so nothing the decoder still emits comes back here.
    m_decoder.disconnect(this);
    m_decoder.stop();
    m_promise.addResult(std::move(sound));
    m_promise.finish();
    // Not deleted at once: this may be running inside one of the decoder's own signals.
    deleteLater();
}

} // namespace zt
