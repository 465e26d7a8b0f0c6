#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

namespace zt {

// The samples of one voice as an audio sink reads them: a decoded sound, read once to its end
// or round and round for as long as it is read. The loop is ours, sample for sample, so it
// does not depend on a media backend that starts its file again (Qt 6.4's GStreamer player
// falls silent after a play or two). The samples are shared, not copied, between voices.
class PcmVoiceDevice : public QIODevice
{
public:
    // frameBytes: the size of one frame (all channels of one sample), so that a read never
    // ends inside a frame.
    PcmVoiceDevice(QByteArray pcm, int frameBytes, bool looping, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Only a voice read once ends; the sink then falls idle.
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_pcm;
    int m_frameBytes;
    bool m_looping;
    qint64 m_position = 0;
};

} // namespace zt
