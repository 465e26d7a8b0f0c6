#pragma once

#include <QtCore/QString>

namespace zt {

// The SIA DC-09 sequence of one receiver, kept in a file of its spool folder so that it goes on
// across channel and console restarts: a receiver that knows repeats by account, sequence and
// payload would otherwise take a renumbered new alarm for one it has already seen.
class SpoolSequence
{
public:
    // Numbers run from 1 to 9999 and then start again at 1; 0000 is the keepalive's.
    static constexpr int largest = 9999;
    // The file's name in the spool folder; it ends in neither ".json" nor ".tmp", so the
    // listings of records never take it for one.
    static constexpr QLatin1StringView fileName{"dc09.sequence"};

    explicit SpoolSequence(QString folder);

    // Reads the last number given out. None given yet: 0. A file that cannot be read is logged
    // and counts as fallback, the highest number the queued records carry.
    void load(int fallback);
    int last() const { return m_last; }
    // The number after the last, written to disk before it is returned, so that no later run
    // gives it out again. Throws SpoolException; the number is then not taken.
    int take();

    // 9999 is followed by 1.
    static int after(int sequence);
    static bool isSequence(int number) { return number >= 1 && number <= largest; }

private:
    QString m_folder;
    QString m_path;
    int m_last = 0;
};

} // namespace zt
