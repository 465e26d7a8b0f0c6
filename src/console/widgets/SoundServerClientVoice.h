#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtMultimedia/QAudioFormat>

#include <functional>
#include <optional>

namespace zt {

// One voice played through the sound server's own playback client (pacat of PulseAudio, which
// PipeWire's pulse layer serves too), for the time when Qt's own output is dead: Qt 6.4 keeps
// one connection to the sound server per process and, when the server restarts, tries it again
// only once, three seconds later; a server that is back after that is never reached again from
// inside the process. A new client process connects afresh each time.
//
// The program and its arguments are fixed; the decoded samples go to it on its standard input,
// a little ahead of what it plays, round and round for a looping voice. The volume is applied
// to the samples as they are written, so a change is heard within a second.
class SoundServerClientVoice : public QObject
{
public:
    // The client program and its arguments for samples of this format (16-bit only).
    static QString program();
    static QStringList arguments(const QAudioFormat& format);

    // Told once when the voice stops by itself: none when a voice played once reached its end,
    // else why it failed. Never told after stop().
    using Ended = std::function<void(std::optional<QString> failure)>;

    SoundServerClientVoice(QByteArray pcm, const QAudioFormat& format, bool looping, double volume,
                           Ended ended, QObject* parent = nullptr);
    ~SoundServerClientVoice() override;

    // Starts the client; its failure to start is told through Ended, after this returns.
    void start();
    void setVolume(double volume);
    // Ends the client at once; nothing is told.
    void stop();
    // Bytes of samples the client has taken so far: it moves while the voice sounds.
    qint64 bytesTaken() const { return m_taken; }
    // The client program could not be started at all (it is not installed).
    bool failedToStart() const { return m_failedToStart; }

private:
    void feed();
    void finished(int exitCode, QProcess::ExitStatus status);
    void tell(std::optional<QString> failure);

    QProcess m_process;
    QByteArray m_pcm;
    int m_frameBytes;
    qint64 m_aheadBytes;
    bool m_looping;
    double m_volume;
    Ended m_ended;
    qint64 m_position = 0;
    qint64 m_taken = 0;
    bool m_allWritten = false;
    bool m_over = false;
    bool m_failedToStart = false;
};

} // namespace zt
