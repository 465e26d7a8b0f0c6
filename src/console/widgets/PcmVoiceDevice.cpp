/*
 * Serves a block of samples as a read-only stream, once or in a loop. readData() copies from
 * m_position and, when looping, returns to the start within the same read, so the seam leaves no
 * gap.
 */
#include "console/widgets/PcmVoiceDevice.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zt {

PcmVoiceDevice::PcmVoiceDevice(QByteArray pcm, int frameBytes, bool looping, QObject* parent)
    : QIODevice(parent), m_pcm(std::move(pcm)), m_frameBytes(std::max(frameBytes, 1)),
      m_looping(looping)
{
    // Whole frames only: a part frame at the seam would shift every channel after it.
    m_pcm.truncate(m_pcm.size() - m_pcm.size() % m_frameBytes);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 PcmVoiceDevice::bytesAvailable() const
{
    // A loop has no end to count down to, so it reports a large constant.
    if (m_looping && !m_pcm.isEmpty())
        return std::numeric_limits<int>::max();
    return m_pcm.size() - m_position + QIODevice::bytesAvailable();
}

bool PcmVoiceDevice::atEnd() const
{
    return (m_pcm.isEmpty() || !m_looping) && m_position >= m_pcm.size();
}

qint64 PcmVoiceDevice::readData(char* data, qint64 maxSize)
{
    // Rounded down to whole frames: with 4-byte frames a request for 10 bytes gives at most 8, and
    // one for 3 gives 0.
    const qint64 wanted = maxSize - maxSize % m_frameBytes;
    qint64 done = 0;
    while (done < wanted && !m_pcm.isEmpty()) {
        if (m_position >= m_pcm.size()) {
            if (!m_looping)
                break;
            m_position = 0;
        }
        const qint64 step = std::min(wanted - done, qint64(m_pcm.size()) - m_position);
        std::memcpy(data + done, m_pcm.constData() + m_position, size_t(step));
        done += step;
        m_position += step;
    }
    return done;
}

} // namespace zt
