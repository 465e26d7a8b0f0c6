/*
 * Exercises the save dialog through the QFileDialog it opens under a real window. Each test starts
 * the request first, finds the dialog among the window's children, acts on it as a user would, and
 * then awaits the future for a path or nullopt.
 */
#include "console/widgets/QtFileSaveDialog.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>

using namespace zt;
using namespace zt::testing;

namespace savedialog {

// findChild searches recursively, so the dialog may sit at any depth below the window. The result
// is null when none turned up, so callers check it before use.
QFileDialog* openSaveDialog(QWidget& window)
{
    QFileDialog* found = nullptr;
    awaitUntil([&] {
        found = window.findChild<QFileDialog*>();
        return found && found->isVisible();
    });
    return found;
}

} // namespace savedialog

using namespace savedialog;

class QtFileSaveDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialog proposes the name and offers the one extension; a name typed without it still
    // gets it.
    void aChosenPathIsAnsweredWithItsExtension()
    {
        QWidget window;
        window.show();
        QtFileSaveDialog saves(&window);
        QFuture<std::optional<QString>> answer = saves.chooseSavePath(
            "Save the object export", "objects_export_2026-12-18.xlsx", "xlsx");
        QFileDialog* dialog = openSaveDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), "Save the object export");
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{"XLSX (*.xlsx)"});
        // The starting folder is not fixed here, so only the end of the absolute path is compared.
        QVERIFY(dialog->selectedFiles().value(0).endsWith("/objects_export_2026-12-18.xlsx"));
        QTemporaryDir folder;
        // A fresh folder holds no list.xlsx, so accepting cannot stop at an overwrite question.
        dialog->setDirectory(folder.path());
        dialog->selectFile("list");
        // What the dialog's save button does.
        QMetaObject::invokeMethod(dialog, "accept");
        QVERIFY(await(answer));
        QCOMPARE(answer.result(),
                 std::optional<QString>(QDir(folder.path()).filePath("list.xlsx")));
    }

    void aClosedDialogAnswersNothing()
    {
        QWidget window;
        window.show();
        QtFileSaveDialog saves(&window);
        QFuture<std::optional<QString>> answer =
            saves.chooseSavePath("Save the object export", "objects_export_2026-12-18.pdf", "pdf");
        QFileDialog* dialog = openSaveDialog(window);
        QVERIFY(dialog);
        // A dismissed dialog must still finish the future, with an empty optional.
        dialog->reject();
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), std::nullopt);
    }
};

ZT_WIDGET_TEST_MAIN(QtFileSaveDialogTest)
#include "QtFileSaveDialogTest.moc"
