/*
 * Drives the add-photo dialog with two prepared answers of the file chooser and checks what it
 * shows and what draft it hands back. The rows differ in the size of the second file, so one body
 * covers both sides of the size limit. The dialog opens first, two clicks take the answers in
 * order, and Save then finishes the future that the last checks read.
 */
#include "areas/objects/widgets/photos/AddPhotoDialog.h"

#include "areas/devices/widgets/CommandErrorBanner.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileOpenDialog.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

class AddPhotoDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file button picks; one too large keeps the earlier pick and shows its error in the
    // box, and Save hands the draft of the earlier one.
    void picksThenSaves_data()
    {
        QTest::addColumn<qint64>("secondSize");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("fileText");
        // 10485761 is 10 * 1024 * 1024 + 1, one byte too many, so first.png stays picked. The next
        // row is exactly at the limit and is taken; its empty error means that no banner is
        // visible.
        QTest::newRow("a second pick over the limit")
            << qint64(10485761) << "The file must not exceed 10 MB."
            << "first.png";
        QTest::newRow("a second pick at the limit") << qint64(10485760) << ""
                                                    << "second.png";
    }
    void picksThenSaves()
    {
        QFETCH(qint64, secondSize);
        QFETCH(QString, error);
        QFETCH(QString, fileText);
        setCurrentTexts(appTextsFor(AppLocale::en));
        QTemporaryDir dir;
        // The length comes from resize alone, without any picture data, so the outcome of a row
        // turns on the size. The file is closed when the lambda returns, before the dialog gets to
        // it.
        const auto make = [&dir](const QString& name, qint64 bytes) {
            QFile out(dir.filePath(name));
            out.open(QIODevice::WriteOnly);
            out.resize(bytes);
            return QUrl::fromLocalFile(out.fileName());
        };
        FakeFileOpenDialog files;
        files.answers = {make("first.png", 10), make("second.png", secondSize)};
        QWidget window;
        window.resize(1280, 800);
        window.show();
        QFuture<std::optional<PhotoUploadDraft>> answer =
            showAddPhotoDialog(&window, files, QStringLiteral("ALL"));
        auto* dialog = window.findChild<QWidget*>(QStringLiteral("addPhotoDialog"));
        QVERIFY(dialog);
        auto* fileButton = dialog->findChild<QWidget*>(QStringLiteral("photoFileButton"));
        QTest::mouseClick(fileButton, Qt::LeftButton);
        QTest::mouseClick(fileButton, Qt::LeftButton);
        QApplication::processEvents();
        auto* banner = dialog->findChild<CommandErrorBanner*>(QStringLiteral("addPhotoError"));
        // A banner that doesn't exist and one that is hidden both read as empty text here, so the
        // row without an error accepts either.
        QCOMPARE(banner && banner->isVisible() ? banner->messageText() : QString(), error);
        QVERIFY(fileButton->accessibleName() == fileText);
        QCOMPARE(files.calls.first().extensions,
                 (QStringList{"bmp", "gif", "jpeg", "jpg", "png", "webp"}));
        QTest::mouseClick(dialog->findChild<DialogActionButton*>(QStringLiteral("addPhotoSave")),
                          Qt::LeftButton);
        // The event loop has to run until the answer is there: calling result() on an unfinished
        // future would block this thread.
        QVERIFY(await(answer));
        setCurrentTexts(AppTextsRu);
        QVERIFY(answer.result());
        // The name is first.png in both rows, even where the path has moved on to second.png: a
        // later pick changes the file but not the name already filled in.
        QCOMPARE(answer.result()->name, QStringLiteral("first.png"));
        QCOMPARE(answer.result()->type, QStringLiteral("ALL"));
        QCOMPARE(QFileInfo(answer.result()->path).fileName(), fileText);
    }
};

ZT_WIDGET_TEST_MAIN(AddPhotoDialogTest)
#include "AddPhotoDialogTest.moc"
