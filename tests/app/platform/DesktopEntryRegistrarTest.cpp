/*
 * Checks how an application is registered with the desktop by a .desktop entry and an icon under a
 * data folder. Each test points the registrar at a temporary folder, so the user's own entries are
 * not touched, and then reads back the files it left. The cases are a first installation, an entry
 * already there, and a folder that cannot be created.
 */
#include "app/platform/DesktopEntryRegistrar.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using namespace zt;

class DesktopEntryRegistrarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installsTheEntryWhenMissing()
    {
        QTemporaryDir dir;
        const QString icon = dir.filePath("source.png");
        QFile source(icon);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("png bytes");
        // Closing flushes the bytes to disk; the registrar reads the icon through its path.
        source.close();
        DesktopEntryRegistrar registrar("zorvel-travik", "/opt/zorvel travik/bin/console", icon,
                                        dir.filePath("data"));
        QVERIFY(registrar.registerApplication("Zorvel Travik", ShortcutPolicy::requireCreate));
        QFile file(registrar.entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(file.readAll());
        // The line breaks in the searches below tie each key to the start and end of its line. The
        // program's path has a space, so it must stand in quotes in Exec.
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nName=Zorvel Travik\n"));
        QVERIFY(entry.contains("\nExec=\"/opt/zorvel travik/bin/console\"\n"));
        QVERIFY(entry.contains("\nIcon=" + registrar.iconPath() + "\n"));
        QVERIFY(registrar.iconPath().endsWith("/icons/hicolor/64x64/apps/zorvel-travik.png"));
        QFile installed(registrar.iconPath());
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), QByteArray("png bytes"));
    }

    void keepsAnEntryThatExists()
    {
        QTemporaryDir dir;
        DesktopEntryRegistrar registrar("zorvel-travik", "/bin/console", {}, dir.path());
        // Opening a file for writing does not create its folders, so they are made first.
        QVERIFY(QDir().mkpath(QFileInfo(registrar.entryPath()).absolutePath()));
        QFile file(registrar.entryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nName=Edited by the user\n");
        file.close();
        QVERIFY(registrar.registerApplication("Zorvel Travik", ShortcutPolicy::requireCreate));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Edited by the user"));
    }

    void reportsAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        // A plain file stands where the data folder should be, so no folder can be made below it.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DesktopEntryRegistrar registrar("zorvel-travik", "/bin/console", {}, dir.filePath("file"));
        // Must come before the call that warns; Qt Test also fails the test if the expected
        // warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create"));
        QVERIFY(!registrar.registerApplication("Zorvel Travik", ShortcutPolicy::requireCreate));
    }
};

ZT_TEST_MAIN(DesktopEntryRegistrarTest)
#include "DesktopEntryRegistrarTest.moc"
