/*
 * Drives the device QR dialog by keys, clicks and pasting, and compares what it shows and saves
 * with the ID that went in. The images are read back by zbarimg, a separate program, so the check
 * does not lean on the code that drew them. Tests of the dialog share QrSession, which wires fakes
 * into a scope and keeps them within reach. A save ends later than the click that starts it: the
 * fake save dialog gets its answer before the click, and the test waits for isExporting() to turn
 * false before it looks at the file or the toasts.
 */
#include "areas/objects/widgets/DeviceQrDialog.h"
#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/DeviceQrFileName.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/widgets/QrCodeImage.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeClipboard.h"
#include "support/FakeFileSaveDialog.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zt;
using namespace zt::testing;

namespace device_qr_test {

// What zbarimg reads in the image file; empty when it finds no code.
QString decodedFrom(const QString& path)
{
    // Needs zbarimg on the PATH. If it cannot start or takes over 20 seconds, the result is empty
    // too, so a comparison with an ID fails rather than hangs.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(20000))
        return {};
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    // zbarimg ends its output with a line break of its own. Just one is cut, so that breaks inside
    // the code survive.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The order of the members matters. The scope is built from the three fakes, and the dialog from
// the scope and the window, so each must be declared after what it uses. At the end the window
// goes before the scope, and takes the dialog with it while the scope is still there.
struct QrSession
{
    QrSession()
        : time(std::make_shared<FakeTime>()), clipboard(std::make_shared<FakeClipboard>()),
          saves(std::make_shared<FakeFileSaveDialog>()),
          scope({timeSourceProvider.overrideWithValue(time),
                 clipboardProvider.overrideWithValue(clipboard),
                 fileSaveDialogProvider.overrideWithValue(saves)}),
          dialog(new DeviceQrDialog(scope, &window))
    {
        window.resize(1000, 760);
        window.show();
        dialog->show();
    }

    // Replaces what the field holds, so a second call does not add to the first.
    void type(const QString& text)
    {
        dialog->idField()->clear();
        // The test's key clicks know ASCII only; other letters arrive as an input method does.
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(dialog->idField(), text);
        else
            dialog->idField()->insert(text);
    }
    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(dialog))
            texts.append(toast->card()->text());
        return texts;
    }

    std::shared_ptr<FakeTime> time;
    std::shared_ptr<FakeClipboard> clipboard;
    std::shared_ptr<FakeFileSaveDialog> saves;
    ProviderScope scope;
    QWidget window;
    // Owned by the window, its parent; not to be deleted here.
    DeviceQrDialog* dialog;
    QTemporaryDir folder;
};

} // namespace device_qr_test

using namespace device_qr_test;

// The device QR code: the code of the trimmed ID on screen and as a PNG, the errors in the
// dialog and the outcome of a save, each code read back with zbarimg.
class DeviceQrDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void theSavedCodeReadsBackAsTheId_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("blanks around") << "  0000ABCD1234  "
                                       << "0000ABCD1234"
                                       << "qr-0000ABCD1234.png";
        // Only the file name changes: "/", "\" and ":" each become "_", the dots stay, and the
        // code keeps the ID as typed.
        QTest::newRow("path characters") << "a/b\\c:..d"
                                         << "a/b\\c:..d"
                                         << "qr-a_b_c_..d.png";
        QTest::newRow("Cyrillic and an emoji") << "Аптека-🔥7"
                                               << "Аптека-🔥7"
                                               << "qr-Аптека-🔥7.png";
    }
    void theSavedCodeReadsBackAsTheId()
    {
        QFETCH(QString, typed);
        QFETCH(QString, id);
        QFETCH(QString, fileName);
        QrSession open;
        open.type(typed);
        // Return in the field generates as the button does; other tests click the button.
        QTest::keyClick(open.dialog->idField(), Qt::Key_Return);
        QCOMPARE(open.dialog->generatedId(), std::optional<QString>(id));
        QVERIFY(!open.dialog->errorLabel()->isVisible());
        QCOMPARE(open.dialog->codeImage()->accessibleName(), QString("qr code"));
        QCOMPARE(open.dialog->codeImage()->size(), QSize(220, 220));
        // The code on screen reads back too.
        const QString shown = open.folder.filePath("shown.png");
        QVERIFY(open.dialog->codeImage()->pixmap().save(shown));
        QCOMPARE(decodedFrom(shown), id);
        const QString path = open.folder.filePath("saved.png");
        // One path is the answer to one save, and the count of calls below checks that the dialog
        // asked once.
        open.saves->answers = {path};
        open.dialog->downloadButton()->click();
        QVERIFY(awaitUntil([&] { return !open.dialog->isExporting(); }));
        QCOMPARE(open.saves->calls.size(), 1);
        QCOMPARE(open.saves->calls.first().title, QString("Save QR code"));
        QCOMPARE(open.saves->calls.first().proposedName, fileName);
        QCOMPARE(open.saves->calls.first().extension, QString("png"));
        // The saved image is larger than the 220-pixel one on screen, so each is decoded by
        // itself.
        QCOMPARE(QImage(path).size(), QSize(600, 600));
        QCOMPARE(decodedFrom(path), id);
        QCOMPARE(open.toasts(), QStringList{"QR code saved."});
    }

    // Calls the renderer and the file name function directly, with no dialog. The break stays in
    // the code but turns into "_" in the name.
    void aLineBreakStaysInTheCode()
    {
        const std::optional<QByteArray> png = renderQrPng("first\nsecond");
        QVERIFY(png);
        QTemporaryDir folder;
        QFile file(folder.filePath("code.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*png);
        // Closed before decoding, so that the bytes are on disk when the other process opens the
        // file.
        file.close();
        QCOMPARE(decodedFrom(file.fileName()), QString("first\nsecond"));
        QCOMPARE(deviceQrFileName("first\nsecond"), QString("qr-first_second.png"));
    }

    // A code for "N-1" comes first, so that the refused blank ID has something it could wrongly
    // replace.
    void aBlankIdKeepsTheCodeShown()
    {
        QrSession open;
        open.type("N-1");
        open.dialog->generateButton()->click();
        open.type("   ");
        open.dialog->generateButton()->click();
        QCOMPARE(open.dialog->errorLabel()->text(), QString("Please enter the device ID."));
        QVERIFY(open.dialog->errorLabel()->isVisible());
        QCOMPARE(open.dialog->generatedId(), std::optional<QString>("N-1"));
        // Typing clears the error, and leaves the code as it was.
        QTest::keyClicks(open.dialog->idField(), "x");
        QVERIFY(!open.dialog->errorLabel()->isVisible());
        QCOMPARE(open.dialog->generatedId(), std::optional<QString>("N-1"));
    }

    // An empty error column means the paste is taken: "  7F00AA \n" lands as "7F00AA". Otherwise
    // the field must still hold "typed". The megabyte row pastes 1,048,576 characters and expects
    // the first 32,767 with no error.
    void pasting_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("error");
        QTest::newRow("an ID with blanks") << "  7F00AA \n"
                                           << "7F00AA"
                                           << "";
        QTest::newRow("only blanks") << " \t "
                                     << "typed"
                                     << "Could not read the clipboard.";
        QTest::newRow("nothing") << ""
                                 << "typed"
                                 << "Could not read the clipboard.";
        // The field holds what a line edit holds, 32,767 characters.
        QTest::newRow("a megabyte") << QString(1 << 20, u'Z') << QString(32767, u'Z') << "";
    }
    void pasting()
    {
        QFETCH(QString, held);
        QFETCH(QString, field);
        QFETCH(QString, error);
        QrSession open;
        // Text is put in first, so that a refused paste can be told from one that empties the
        // field.
        open.type("typed");
        open.clipboard->held = held;
        open.dialog->pasteButton()->click();
        QCOMPARE(open.dialog->idField()->text(), field);
        QCOMPARE(open.dialog->errorLabel()->isVisible(), !error.isEmpty());
        QCOMPARE(open.dialog->errorLabel()->text(), error);
        // Pasting does not generate.
        QVERIFY(!open.dialog->generatedId());
    }

    // The fake save dialog is given no answer, which stands for the user closing it without
    // choosing a path.
    void aCancelledSaveIsSilent()
    {
        QrSession open;
        open.type("N-2");
        open.dialog->generateButton()->click();
        open.dialog->downloadButton()->click();
        QVERIFY(awaitUntil([&] { return !open.dialog->isExporting(); }));
        QVERIFY(open.dialog->downloadButton()->isEnabled());
        QVERIFY(open.toasts().isEmpty());
    }

    // The two rows fail for different reasons: 8 digits make a good code but the path cannot be
    // written, while 3000 digits make no code although the folder is there.
    void aFailedSaveSaysSo_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("unwritable");
        QTest::newRow("a folder that is not there") << 8 << true;
        QTest::newRow("an ID too long for any code") << 3000 << false;
    }
    void aFailedSaveSaysSo()
    {
        QFETCH(int, length);
        QFETCH(bool, unwritable);
        QrSession open;
        open.dialog->idField()->setText(QString(length, u'7'));
        open.dialog->generateButton()->click();
        // True for the 3000-digit row alone; the other one has its image on screen and fails only
        // at the save.
        if (length > 1000) {
            // No image on screen, a word in its place.
            QVERIFY(open.dialog->codeImage()->pixmap().isNull());
            QVERIFY(!open.dialog->codeImage()->text().isEmpty());
        }
        // The "missing" folder is never created inside the temporary one, so the file cannot be
        // opened there.
        open.saves->answers = {unwritable ? open.folder.filePath("missing/code.png")
                                          : open.folder.filePath("code.png")};
        open.dialog->downloadButton()->click();
        QVERIFY(awaitUntil([&] { return !open.dialog->isExporting(); }));
        QCOMPARE(open.toasts(), QStringList{"Could not save the QR code."});
        // The button must come back after a failure, so that the user can try again.
        QVERIFY(open.dialog->downloadButton()->isEnabled());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
ZT_WIDGET_TEST_MAIN(DeviceQrDialogTest)
#include "DeviceQrDialogTest.moc"
