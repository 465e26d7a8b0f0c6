// The support section on the double's demo tickets with a ticket and its conversation
// selected, in Russian, Kazakh and English, in a 1366×768 window and in the smallest one the
// console allows there. Each shot is checked to fit: the list lies inside the window and the
// details are no wider. With SHOTS naming a folder, each is also written there as
// tickets-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/support/tests_areas_support_widgets
//       SupportTicketsScreenshotsTest
#include "areas/support/SupportTicketsNotifier.h"
#include "areas/support/widgets/SupportTicketsScreen.h"
#include "areas/support/widgets/TicketConversationPanel.h"
#include "areas/support/widgets/TicketDetailsView.h"
#include "areas/support/widgets/TicketListDelegate.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QPlainTextEdit>

using namespace zt;
using namespace zt::testing;

class SupportTicketsScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theListWithAConversation_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        // The smallest window the console allows on a 1366×768 display is 70 % of it.
        for (const auto& [size, name] : {std::pair{QSize(1366, 768), QString()},
                                         std::pair{QSize(956, 538), QString("smallest-")}}) {
            QTest::addRow("ru %s", qPrintable(name)) << int(AppLocale::ru) << "ru" << size << name;
            QTest::addRow("kk %s", qPrintable(name)) << int(AppLocale::kk) << "kk" << size << name;
            QTest::addRow("en %s", qPrintable(name)) << int(AppLocale::en) << "en" << size << name;
        }
    }
    void theListWithAConversation()
    {
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn session(SignedInOptions{.login = QStringLiteral("head@zorvel.test")});
        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* screen = new SupportTicketsScreen(*session.scope, &window);
        column->addWidget(screen);
        window.resize(size);
        window.show();
        QVERIFY(awaitUntil([&] { return !session.scope->read(supportTicketsProvider).loading; }));
        session.scope->notifier(supportTicketsProvider).selectTicket(QStringLiteral("t-1002"));
        QVERIFY(awaitUntil([&] {
            TicketConversationPanel* panel = screen->details()->conversation();
            return panel && panel->ticketId() == "t-1002" && !panel->isLoading();
        }));
        // The shot shows the looks the fades and the glide to the last message end on.
        QVERIFY(awaitUntil([&] {
            return screen->listDelegate()->rowFill("t-1002", true).alpha() == 255 &&
                   screen->details()->conversation()->endScroll()->state() ==
                       QAbstractAnimation::Stopped;
        }));
        QTest::qWait(50);
        setCurrentTexts(AppTextsRu);
        QVERIFY(fitsIn(*screen->list(), window));
        QVERIFY(screen->details()->width() <= window.width());
        QVERIFY(screen->minimumSizeHint().width() <= window.width());
        QCOMPARE(window.size(), size);
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(QDir(folder).filePath("tickets-" + name + lang + ".png")));
    }
};

ZT_TEST_MAIN(SupportTicketsScreenshotsTest)

#include "SupportTicketsScreenshotsTest.moc"
