// The forwarding page with three receivers in different states and a receiver's settings, in
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows on a
// 1366×768 display. Each shot is checked to fit: nothing of the page or the dialog lies outside
// the window or wider than it. With SHOTS naming a folder, each is also written there as
// relay-<screen>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/relay/tests_areas_relay_widgets RelayScreenshotsTest
#include "RelayPageBed.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/texts/ChannelSessionTexts.h"
#include "areas/relay/texts/RelaySyncTexts.h"
#include "areas/relay/widgets/ForwardingPage.h"
#include "areas/relay/widgets/ReceiverDeleteConfirm.h"
#include "areas/relay/widgets/ReceiverNotice.h"
#include "areas/relay/widgets/ReceiverSettingsDialog.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayScreen.h"
#include "base/Palette.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace relay_screenshots_test {

// What the console's start-up gives the application and its window: its font and its dark
// ground.
void dressLikeTheConsole(QWidget& window)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QApplication::setFont(font);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colourAt(palette::pageBackground));
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// A connected SIA DC-09 receiver that delivers, one whose link is down and not yet on the
// server, and a COM-port receiver that is switched off.
void putThreeReceivers(ScriptedRelay& relay, const QDateTime& now)
{
    const ReceiverConfig centre = ReceiverBuilder("r1")
                                      .named("ПЦН «Центр»")
                                      .at("10.20.0.15", 5001)
                                      .protocol("sia-dc09")
                                      .with([](ReceiverConfig& r) {
                                          r.backupHost = QStringLiteral("10.20.0.16");
                                          r.backupPort = 5001;
                                          r.receiverNumber = QStringLiteral("12");
                                          r.lineNumber = QStringLiteral("3");
                                          r.keepaliveEnabled = true;
                                      });
    const ReceiverConfig reserve =
        ReceiverBuilder("r2").named("Резервный пульт").at("192.168.1.20", 9000);
    const ReceiverConfig serial =
        ReceiverBuilder("r3").named("Местный пульт").onComPort("/dev/ttyUSB0").enabled(false);
    relay.put([&](RelayState& s) {
        s.receivers = {centre, reserve, serial};
        s.machineId = QStringLiteral("ws-4f2a9c1e");
        s.serverConfigNotice = RelaySyncTexts::notManaged();
        ChannelStatus delivering = statusOf(true, true);
        delivering.sent = 42;
        delivering.queueSize = 1;
        delivering.lastSentAt = now.addSecs(-12);
        delivering.lastKeepaliveAt = now.addSecs(-3);
        s.channelStatuses.insert(centre.id, delivering);
        s.channelStatuses.insert(
            reserve.id,
            statusOf(true, false, ChannelSessionTexts::noConnection().arg("Connection refused")));
        s.pendingServerSave.insert(reserve.id);
        s.registeredObjects.insert(
            centre.id,
            RegisteredObjects({RegisteredObject{{QStringLiteral("h7")}, "Склад", "1234"},
                               RegisteredObject{{QStringLiteral("h9")}, "Офис", "1235"}}));
    });
}

struct Shot
{
    QString name;
    QSize size;
};

const QList<Shot> kSizes{{QString(), QSize(1280, 800)},
                         {QStringLiteral("smallest"), QSize(956, 538)}};

QString fileName(const QString& screen, const QString& size, AppLocale locale)
{
    const QString lang = locale == AppLocale::ru ? "ru" : locale == AppLocale::kk ? "kk" : "en";
    return QStringLiteral("relay-%1%2-%3.png")
        .arg(screen, size.isEmpty() ? QString() : QStringLiteral("-") + size, lang);
}

void savePageShot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(window.grab().save(QDir(folder).filePath(name)));
}

// Nothing of the widget lies past the window's edges.

} // namespace relay_screenshots_test

using namespace relay_screenshots_test;

class RelayScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup()
    {
        setCurrentTexts(AppTextsRu);
        QApplication::setFont(m_font);
    }

    void shots_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<int>("size");
        for (AppLocale locale : {AppLocale::ru, AppLocale::kk, AppLocale::en}) {
            for (int size = 0; size < kSizes.size(); ++size)
                QTest::addRow("%s %dx%d",
                              locale == AppLocale::ru   ? "ru"
                              : locale == AppLocale::kk ? "kk"
                                                        : "en",
                              kSizes.at(size).size.width(), kSizes.at(size).size.height())
                    << locale << size;
        }
    }

    void shots()
    {
        QFETCH(AppLocale, locale);
        QFETCH(int, size);
        setCurrentTexts(appTextsFor(locale));
        const Shot& shot = kSizes.at(size);
        RelayPageBed bed;
        dressLikeTheConsole(bed.window);
        bed.window.setFixedSize(shot.size);
        auto* column = new QVBoxLayout(&bed.window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* screen = new RelayScreen(*bed.scope, bed.fakes.dialogs(), &bed.window);
        column->addWidget(screen);
        screen->show();
        putThreeReceivers(bed.relay(), bed.time->now());
        queueEvents(bed.support.path(), QStringLiteral("r1"), 7, *bed.time);
        QTest::qWait(20);

        ForwardingPage* page = screen->page();
        QVERIFY(fitsIn(*page, bed.window));
        // The column keeps its width however narrow the window: nothing runs sideways.
        QCOMPARE(page->body()->horizontalScrollBar()->maximum(), 0);
        QVERIFY(page->receivers()->width() <= ForwardingPage::kColumnWidth);
        savePageShot(bed.window, fileName(QStringLiteral("page"), shot.name, locale));

        // Lower down, where the window is too short for all of it: the receivers.
        QScrollBar* pageBar = page->body()->verticalScrollBar();
        if (pageBar->maximum() > 0) {
            pageBar->setValue(page->receivers()->y() - 24);
            QTest::qWait(20);
            savePageShot(bed.window, fileName(QStringLiteral("page-receivers"), shot.name, locale));
        }

        ReceiverSettingsDialog* dialog =
            ReceiverSettingsDialog::open(&bed.window, *bed.scope, bed.fakes.dialogs(), "r1");
        QTest::qWait(20);
        QVERIFY(fitsIn(*dialog->card(), bed.window));
        QCOMPARE(dialog->panel()->scrollArea()->horizontalScrollBar()->maximum(), 0);
        savePageShot(bed.window, fileName(QStringLiteral("settings"), shot.name, locale));
        // What reaches the receiver, with the warning that its own numbers are missing.
        const QList<ReceiverNotice*> notices = childrenOf<ReceiverNotice>(dialog);
        QCOMPARE(notices.size(), 1);
        dialog->panel()->scrollArea()->ensureWidgetVisible(notices.first(), 0, 120);
        QTest::qWait(20);
        savePageShot(bed.window, fileName(QStringLiteral("settings-sending"), shot.name, locale));
        QScrollBar* bar = dialog->panel()->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTest::qWait(20);
        savePageShot(bed.window, fileName(QStringLiteral("settings-end"), shot.name, locale));

        // The editor's delete, with events waiting in the receiver's queue.
        dialog->editButton()->press();
        QCOMPARE(bed.fakes.editorCalls.size(), 1);
        bed.fakes.editorCalls.first().onDelete();
        QTest::qWait(20);
        const QList<ReceiverDeleteConfirm*> confirms =
            childrenOf<ReceiverDeleteConfirm>(&bed.window);
        QCOMPARE(confirms.size(), 1);
        QVERIFY(fitsIn(*confirms.first()->card(), bed.window));
        savePageShot(bed.window, fileName(QStringLiteral("delete"), shot.name, locale));
    }

private:
    QFont m_font;
};

ZT_WIDGET_TEST_MAIN(RelayScreenshotsTest)
#include "RelayScreenshotsTest.moc"
