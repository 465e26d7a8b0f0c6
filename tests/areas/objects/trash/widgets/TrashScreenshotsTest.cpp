// The bin page on the double's demo bin, with its entries and with a search that finds none, in
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows. Each
// shot is checked to fit: the rows and the toolbar lie inside the window. With SHOTS naming a
// folder, each is also written there as trash-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       TrashScreenshotsTest
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/widgets/trash/TrashScreen.h"
#include "base/Palette.h"
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;

namespace trashshots {

const QString kShotsOwner = QStringLiteral("shots-owner@zorvel.test");

} // namespace trashshots

using namespace trashshots;

class TrashScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBin_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        // The smallest window the console allows on a 1366×768 display is 70 % of it.
        for (const auto& [size, sizeName] : {std::pair{QSize(1280, 800), QString("1280-")},
                                             std::pair{QSize(956, 538), QString("smallest-")}}) {
            for (const auto& [search, searchName] :
                 {std::pair{QString(), QString()}, std::pair{QString("zzz"), QString("search-")}}) {
                const QString name = sizeName + searchName;
                QTest::addRow("ru %s", qPrintable(name))
                    << int(AppLocale::ru) << "ru" << size << search << name;
                QTest::addRow("kk %s", qPrintable(name))
                    << int(AppLocale::kk) << "kk" << size << search << name;
                QTest::addRow("en %s", qPrintable(name))
                    << int(AppLocale::en) << "en" << size << search << name;
            }
        }
    }
    void theBin()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, search);
        QFETCH(QString, name);
        // Before any widget is made, so that every one of them draws in it.
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(14);
        QApplication::setFont(font);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedInOptions options;
        options.login = kShotsOwner;
        options.prepare = [](ServiceDouble& service) {
            auto owner = *service.service().account(kOwner);
            owner.login = kShotsOwner;
            owner.userId = QStringLiteral("u-1193");
            owner.secondFactorCode.clear();
            service.service().addAccount(owner);
        };
        SignedIn session(options);
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* screen = new TrashScreen(*session.scope, &window);
        column->addWidget(screen);
        window.resize(size);
        window.show();
        QVERIFY(awaitUntil([&] {
            return !session.service.requestsTo("noda/objects/trash").isEmpty() &&
                   !session.scope->read(trashProvider).loading;
        }));
        if (!search.isEmpty()) {
            screen->toolbar()->openSearch();
            screen->toolbar()->field()->setText(search);
        }
        QTest::qWait(50);
        setCurrentTexts(AppTextsRu);
        QCOMPARE(screen->placeholder().isEmpty(), search.isEmpty());
        QVERIFY(fitsIn(*screen->toolbar(), window));
        QVERIFY(fitsIn(*screen->list()->parentWidget(), window));
        QVERIFY(screen->minimumSizeHint().width() <= window.width());
        QCOMPARE(window.size(), size);
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(QDir(folder).filePath("trash-" + name + lang + ".png")));
    }
};

ZT_TEST_MAIN(TrashScreenshotsTest)
#include "TrashScreenshotsTest.moc"
