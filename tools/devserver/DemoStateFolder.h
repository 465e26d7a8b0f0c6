#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace zt::dev {

class DemoService;

// What the double keeps across its restarts in a folder of its own, when it is given one: the
// key it signs tokens with and the record of the sessions it issued, so that a console that
// stayed signed in is still signed in after the double restarts. Both files are credentials
// and readable by their owner only. A file that cannot be read does not stop the double: a
// damaged key is replaced by a new one, and the sessions signed with the old key go with it; a
// damaged record is replaced by none. Each such step is told to the report.
class DemoStateFolder
{
public:
    DemoStateFolder(QString directory, std::function<void(const QString&)> report);

    // The folder's key; the first call makes and writes a new one where none can be read.
    QByteArray signingKey();
    // Gives the service the sessions kept here, unless the key is new, and writes every change
    // of them from now on: this folder must live as long as the service issues tokens.
    void keep(DemoService& service);

    QString keyPath() const;
    QString sessionsPath() const;

private:
    bool write(const QString& path, const QByteArray& bytes);

    QString m_directory;
    std::function<void(const QString&)> m_report;
    QByteArray m_key;
    bool m_newKey = false;
};

} // namespace zt::dev
