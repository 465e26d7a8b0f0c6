/*
 * Presents a request body made of head bytes in memory, a stretch of a file and tail bytes in
 * memory as one random-access device. openHttpFileBody hands the device out only once its file is
 * open. Each read then works out from the current position which run it stands in, so seeking back
 * to the start replays the whole body.
 */
#include "api/http/HttpFileBody.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>

#include <algorithm>
#include <cstring>

namespace zt {

namespace http_file_body {

// The three runs read as one device of known size, which the network layer reads in chunks.
class FileBodyDevice : public QIODevice
{
public:
    FileBodyDevice(HttpFileBody body, QObject* parent)
        : QIODevice(parent), m_body(std::move(body)), m_file(m_body.path)
    {
    }

    bool start() { return m_file.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.totalSize(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 headEnd = m_body.head.size();
        const qint64 fileEnd = headEnd + m_body.size;
        const qint64 total = m_body.totalSize();
        qint64 done = 0;
        while (done < maxSize) {
            const qint64 at = pos() + done;
            if (at >= total)
                break;
            // One read may cross runs. With a head of 10 bytes, a size of 100 and a tail of 5, a
            // read of 20 at position 105 takes 5 bytes from file offset 95, then the 5 of the
            // tail, and returns 10.
            if (at < headEnd) {
                const qint64 take = std::min(headEnd - at, maxSize - done);
                std::memcpy(data + done, m_body.head.constData() + at, size_t(take));
                done += take;
            } else if (at < fileEnd) {
                if (!m_file.seek(at - headEnd))
                    return -1;
                const qint64 read =
                    m_file.read(data + done, std::min(fileEnd - at, maxSize - done));
                // Zero means the file ended before the promised size; taking it as an error also
                // keeps the loop from running for ever.
                if (read <= 0) {
                    setErrorString(m_file.errorString());
                    return -1;
                }
                done += read;
            } else {
                const qint64 take = std::min(total - at, maxSize - done);
                std::memcpy(data + done, m_body.tail.constData() + (at - fileEnd), size_t(take));
                done += take;
            }
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Must stay declared before m_file, which is constructed from its path.
    HttpFileBody m_body;
    QFile m_file;
};

} // namespace http_file_body

QIODevice* openHttpFileBody(const HttpFileBody& body, QObject* parent)
{
    auto* device = new http_file_body::FileBodyDevice(body, parent);
    if (!device->start()) {
        delete device;
        return nullptr;
    }
    return device;
}

} // namespace zt
