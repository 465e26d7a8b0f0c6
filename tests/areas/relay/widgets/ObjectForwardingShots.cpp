// The object forwarding view with three receivers (one with the object's number, one without,
// one the object is not forwarded to) and its number dialog, in Russian, Kazakh and English, on
// a 1366×768 display and in the smallest window the console allows there. Each shot is checked
// to fit the window without a sideways scroll. With SHOTS naming a folder, each is written there
// as object-forwarding[-dialog][-smallest]-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/relay/tests_areas_relay_widgets ObjectForwardingShots
#include "ObjectForwardingBed.h"
#include "areas/relay/widgets/ObjectForwardingView.h"
#include "areas/relay/widgets/ObjectReceiverNumberDialog.h"
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"
#include "areas/relay/widgets/ReceiverRowsCard.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace object_forwarding_shots {

// The font is set on the application as well as on the window, so widgets that start from the
// application's default get it too. That outlives the window, which is why cleanup() puts the old
// font back after each row.
void dressAsTheConsole(QWidget& window)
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

// Without SHOTS it returns before touching the disk, so a plain run makes only the checks. A
// QVERIFY that fails here leaves this helper alone: the row is marked failed, but shots() goes on.
void saveForwardingShot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(window.grab().save(QDir(folder).filePath(name)));
}

// The window must be an ancestor of the widget for mapTo() to work. Touching the edge still fits:
// in a window 956 wide, a card at x 100 may be 856 wide, not 857.
bool fitsTheWindow(const QWidget& widget, const QWidget& window)
{
    return window.rect().contains(QRect(widget.mapTo(&window, QPoint()), widget.size()));
}

const ForwardedObject kWarehouse{"h7",         "T-0F3A", "0042", "Склад №3", "ул. Абая, 150",
                                 std::nullopt, false};

} // namespace object_forwarding_shots

using namespace object_forwarding_shots;

class ObjectForwardingShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup()
    {
        // Texts and font are shared by the whole process, and QTest calls cleanup() after a failed
        // row too, so no row leaves its language to the next.
        setCurrentTexts(AppTextsRu);
        QApplication::setFont(m_font);
    }

    void shots_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("sizeName");
        const QList<std::pair<AppLocale, QString>> langs{
            {AppLocale::ru, "ru"}, {AppLocale::kk, "kk"}, {AppLocale::en, "en"}};
        for (const auto& [locale, lang] : langs) {
            // The size name is empty here, so it drops out of the file name:
            // object-forwarding-ru.png, against object-forwarding-smallest-ru.png for the other
            // size.
            QTest::addRow("%s 1366x768", qPrintable(lang))
                << locale << lang << QSize(1366, 768) << QString();
            QTest::addRow("%s smallest", qPrintable(lang))
                << locale << lang << QSize(956, 538) << QStringLiteral("-smallest");
        }
    }

    void shots()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, sizeName);
        // The language is chosen before the bed and the view are built, so texts read during
        // construction are already this row's.
        setCurrentTexts(appTextsFor(locale));
        ObjectForwardingBed bed;
        dressAsTheConsole(bed.window);
        // A fixed size keeps the layout from growing the window to the content's minimum, which
        // would let the fit checks pass on a larger window than the row names.
        bed.window.setFixedSize(size);
        bed.relay().put([](RelayState& s) {
            s.receivers = {quietReceiver("r1", "ПЦН «Центр»"),
                           quietReceiver("r2", "Резервный пульт"),
                           quietReceiver("r3", "Местный пульт")};
            for (const QString id : {"r1", "r2"})
                s.registeredObjects.insert(id, RegisteredObjects({kWarehouse.registration()}));
            // r1 has a number from both sides, and the local 5521 goes before the server's 7001.
            // r2 is registered without a number, and r3 is not registered.
            s.serverObjectMappings.insert("r1", {{"h7", "7001", std::nullopt}});
            s.localObjectMappings.insert("r1", {{"h7", "5521", std::nullopt}});
        });
        auto* column = new QVBoxLayout(&bed.window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* view = new ObjectForwardingView(*bed.scope, kWarehouse, &bed.window);
        column->addWidget(view);
        view->show();
        // A short turn of the event loop lets pending layout work finish before any geometry is
        // measured.
        QTest::qWait(20);
        QVERIFY(view->card());
        QVERIFY(fitsTheWindow(*view->card(), bed.window));
        QVERIFY(view->card()->width() <= ObjectForwardingView::kMaxWidth);
        // A maximum of 0 means the content is no wider than the viewport, so there is nowhere to
        // scroll sideways.
        QCOMPARE(view->body()->horizontalScrollBar()->maximum(), 0);
        saveForwardingShot(bed.window,
                           QStringLiteral("object-forwarding%1-%2.png").arg(sizeName, lang));

        // r2 has no number yet, so this is the dialog for setting a first one.
        view->editNumber("r2");
        QTest::qWait(20);
        const QList<ObjectReceiverNumberDialog*> dialogs =
            childrenOf<ObjectReceiverNumberDialog>(&bed.window);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(fitsTheWindow(*dialogs.first()->card(), bed.window));
        saveForwardingShot(bed.window,
                           QStringLiteral("object-forwarding-dialog%1-%2.png").arg(sizeName, lang));
    }

private:
    QFont m_font;
};

ZT_WIDGET_TEST_MAIN(ObjectForwardingShots)
#include "ObjectForwardingShots.moc"
