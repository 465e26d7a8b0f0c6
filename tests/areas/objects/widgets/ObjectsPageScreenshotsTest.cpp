// The objects page on a long list of the test's own objects, with the filter column: for an
// operator (the export greyed, its tooltip drawn in), for an owner with the export menu open, for
// the requests of a request category and for an installer-only account (a personal account has its
// own facilities in its place, MyFacilitiesShotsTest); in Russian, Kazakh and English, at 1280×800
// and in the smallest window the console allows. Each shot is checked to fit: the filter column,
// the toolbar's buttons and the table lie inside the window. With SHOTS naming a folder, each is
// also written there as objects-<variant>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ObjectsPageScreenshotsTest
#include "ObjectsPageAccounts.h"
#include "api/access/Privileges.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/ObjectsSidePanel.h"
#include "areas/objects/widgets/ObjectsTable.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/list/ExportMenuButton.h"
#include "base/Palette.h"
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

using namespace zt;
using namespace zt::testing;
using namespace zt::testing::objectspage;

class ObjectsPageScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePage_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("sizeName");
        const std::pair<QString, QString> variants[] = {{"list", kOperator},
                                                        {"export", kExporter},
                                                        {"requests", kOperator},
                                                        {"installer", kTestInstaller}};
        // The smallest window the console allows on a 1366×768 display is 70 % of it.
        for (const auto& [size, sizeName] : {std::pair{QSize(1280, 800), QString("1280")},
                                             std::pair{QSize(956, 538), QString("smallest")}}) {
            for (const auto& [variant, login] : variants) {
                for (const auto& [locale, lang] : {std::pair{AppLocale::ru, QString("ru")},
                                                   std::pair{AppLocale::kk, QString("kk")},
                                                   std::pair{AppLocale::en, QString("en")}})
                    QTest::addRow("%s %s %s", qPrintable(variant), qPrintable(sizeName),
                                  qPrintable(lang))
                        << variant << login << int(locale) << lang << size << sizeName;
            }
        }
    }
    void thePage()
    {
        QFETCH(QString, variant);
        QFETCH(QString, login);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, sizeName);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn session(pageOptions(login, 340));
        QVERIFY(awaitUntil([&] { return session.scope->read(privilegesProvider).loaded; }));
        if (variant == "requests") {
            session.service.server().enqueue("POST", "/api/v1/monitoring-request/filter",
                                             dev::CannedReply::envelope(pendingRequests()));
            QVERIFY(await(
                session.scope->notifier(objectsListProvider).setObjectsFilter("REQUEST_USERS")));
        }
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new ObjectsSectionPage(*session.scope, std::nullopt, std::nullopt, &window);
        column->addWidget(page);
        window.resize(size);
        window.show();
        QVERIFY(awaitUntil([&] {
            const ObjectsListState& state = session.scope->read(objectsListProvider);
            return !state.loading && (state.showsRequests() || !state.items.isEmpty());
        }));
        QTest::qWait(50);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*page->sidePanel(), window));
        for (QWidget* action : page->tablePanel()->toolbar()->actions())
            QVERIFY(fitsIn(*action, window));
        QVERIFY(fitsIn(*page->tablePanel(), window));
        QPixmap shot = window.grab();
        if (variant == "list") {
            ExportMenuButton* exporter = page->tablePanel()->exportButton();
            QVERIFY(exporter && exporter->isDisabled());
            QToolTip::showText(exporter->mapToGlobal(QPoint(0, exporter->height() + 4)),
                               exporter->toolTip(), exporter);
            QTest::qWait(50);
            drawPopups(shot, window, "QTipLabel");
            QToolTip::hideText();
        }
        if (variant == "export") {
            ExportMenuButton* exporter = page->tablePanel()->exportButton();
            QVERIFY(exporter && exporter->isEnabled());
            exporter->openMenu();
            QVERIFY(awaitUntil([&] { return exporter->menu()->isVisible(); }));
            QVERIFY(window.geometry().contains(exporter->menu()->geometry()));
            drawPopups(shot, window, "QMenu");
            exporter->menu()->close();
        }
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(shot, QStringLiteral("objects-%1-%2-%3").arg(variant, sizeName, lang)));
    }
};

ZT_WIDGET_TEST_MAIN(ObjectsPageScreenshotsTest)

#include "ObjectsPageScreenshotsTest.moc"
