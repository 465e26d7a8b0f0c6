#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPromise>
#include <QtMultimedia/QAudioDecoder>
#include <QtMultimedia/QAudioFormat>

#include <memory>
#include <optional>

namespace zt {

class PendingTimer;
class TimeSource;

// A sound decoded to the samples an audio sink plays as they are.
struct DecodedSound
{
    QAudioFormat format;
    QByteArray pcm;

    qint64 lengthMs() const { return format.durationForBytes(qint32(pcm.size())) / 1000; }
};

// One decoding of a sound file (whatever the media backend reads: MP3, WAV, OGG) into 16-bit
// stereo samples at 44.1 kHz, the sound server's own format. It answers once: the sound, or
// none when the file cannot be read, holds no sound, or is not decoded within the time-out.
// It deletes itself after answering.
class SoundDecoding : public QObject
{
public:
    static SoundDecoding* start(const QString& file, TimeSource& time, int timeoutMs,
                                QObject* parent);
    ~SoundDecoding() override;

    QFuture<std::optional<DecodedSound>> result() { return m_promise.future(); }
    // Answers none now, unless it has answered already.
    void abort() { answer(std::nullopt); }

    static QAudioFormat playbackFormat();

private:
    explicit SoundDecoding(QObject* parent);
    void answer(std::optional<DecodedSound> sound);

    QAudioDecoder m_decoder;
    QPromise<std::optional<DecodedSound>> m_promise;
    std::unique_ptr<PendingTimer> m_timeout;
    QByteArray m_pcm;
    bool m_answered = false;
};

} // namespace zt
