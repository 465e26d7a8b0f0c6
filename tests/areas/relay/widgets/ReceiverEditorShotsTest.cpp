#include "ReceiverEditorWindow.h"

#include "areas/relay/support/ReceiverBuilder.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;

namespace editor_shots_test {

struct EditorShot
{
    const char* name;
    int tab;
    ReceiverConfig receiver;
    Typing typing;
    // The field the keyboard is on, scrolled into view: the one the message is about.
    std::optional<EditorField> focus;
};

const ReceiverBuilder kShotReceiver = ReceiverBuilder("r1").named("ПЦН «Центр»");

// The Connection tab with the backup address lacking its port, on a channel another receiver
// holds, further down with a test code of four digits, and as a COM-port receiver without its
// port; the Frame format tab with a receiver number no frame carries.
QList<EditorShot> shots()
{
    return {{"connection", 0, kShotReceiver.with([](auto& r) { r.keepaliveEnabled = true; }),
             Typing{{EditorField::backupHost, "10.0.0.6"}}, EditorField::backupPort},
            {"link", 0, kShotReceiver.with([](auto& r) { r.keepaliveEnabled = true; }),
             Typing{{EditorField::testCode, "1602"}}, EditorField::testCode},
            {"com", 0, kShotReceiver.onComPort("/dev/ttyUSB0"), Typing{{EditorField::comPort, ""}},
             EditorField::baudRate},
            {"frame", 1, kShotReceiver.build(), Typing{{EditorField::receiverNumber, "0Ж"}},
             std::nullopt}};
}

struct Size
{
    const char* name;
    QSize size;
};

// 1280 × 800, and the smallest window the console allows on a 1366 × 768 display (70 %).
const QList<Size> kEditorShotSizes{{"1280", {1280, 800}}, {"smallest", {956, 538}}};

struct Language
{
    const char* code;
    const AppTexts* texts;
};

const QList<Language> kLanguages{{"ru", &AppTextsRu}, {"kk", &AppTextsKk}, {"en", &AppTextsEn}};

bool inside(const QWidget* widget, const QWidget* within)
{
    const QRect box(widget->mapTo(within, QPoint()), widget->size());
    return within->rect().contains(box);
}

} // namespace editor_shots_test

using namespace editor_shots_test;

// The editor with validation errors on both tabs in each language, at 1280 × 800 and the
// smallest window: the card and its footer fit the window, nothing of the footer is cut, and
// with SHOTS naming a folder the pictures go there as relay-editor-<tab>-<size>-<lang>.png.
class ReceiverEditorShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theEditorWithErrors_data()
    {
        QTest::addColumn<int>("shot");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("language");
        for (int s = 0; s < shots().size(); ++s) {
            for (int z = 0; z < kEditorShotSizes.size(); ++z) {
                for (int l = 0; l < kLanguages.size(); ++l)
                    QTest::addRow("%s-%s-%s", shots()[s].name, kEditorShotSizes[z].name,
                                  kLanguages[l].code)
                        << s << z << l;
            }
        }
    }
    void theEditorWithErrors()
    {
        QFETCH(int, shot);
        QFETCH(int, size);
        QFETCH(int, language);
        const QList<EditorShot> all = shots();
        const EditorShot& what = all[shot];
        setCurrentTexts(*kLanguages[language].texts);
        ReceiverEditorWindow w(kEditorShotSizes[size].size);
        QPalette ground = w.window.palette();
        ground.setColor(QPalette::Window, colourAt(palette::pageBackground));
        w.window.setPalette(ground);
        w.window.setAutoFillBackground(true);
        ReceiverEditorRequest request = w.request(what.receiver);
        request.channelOwners = {{"tcp:127.0.0.1:9000", "Склад"}};
        request.onDelete = [] {};
        ReceiverEditorDialog& dialog = w.open(std::move(request));
        for (const auto& [field, text] : what.typing)
            w.type(field, text);
        dialog.selectTab(what.tab);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        if (what.focus) {
            QLineEdit* field = fieldOf(dialog, *what.focus);
            field->setFocus(Qt::TabFocusReason);
            QScrollArea* scroll = dialog.tabScrollArea(what.tab);
            QTRY_VERIFY(scroll->viewport()->rect().contains(
                QRect(field->mapTo(scroll->viewport(), QPoint()), field->size())));
        }
        QTest::qWait(50);

        QVERIFY(w.message());
        QWidget* card = dialog.card();
        QVERIFY(inside(card, &w.window));
        ReceiverEditorFooter* footer = dialog.footer();
        for (QWidget* part :
             QList<QWidget*>{footer->messageLabel(), footer->saveButton(), footer->deleteButton()})
            QVERIFY2(inside(part, card), qPrintable(part->objectName()));
        // A wrapped message gets the lines it needs.
        QLabel* message = footer->messageLabel();
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
        QScrollArea* scroll = dialog.tabScrollArea(what.tab);
        QVERIFY(scroll->viewport()->height() > 80);

        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            return;
        QVERIFY(QDir().mkpath(folder));
        const QString file =
            QStringLiteral("%1/relay-editor-%2-%3-%4.png")
                .arg(folder, what.name, kEditorShotSizes[size].name, kLanguages[language].code);
        QVERIFY(w.window.grab().save(file));
    }
};

ZT_WIDGET_TEST_MAIN(ReceiverEditorShotsTest)
#include "ReceiverEditorShotsTest.moc"
