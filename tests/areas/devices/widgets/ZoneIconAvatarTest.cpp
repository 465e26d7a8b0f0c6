/*
 * Hands the avatar an address and compares three results: the address it resolved, what the image
 * ended up showing, and the picture requests logged by the service double. That log is the
 * evidence for the token rule, since it records whether a request carried an Authorization header.
 * Each case signs in first, so there is a token that could be sent. The pointer case puts the
 * avatar on a card and counts on both sides, to tell which of the two gets the press.
 */
#include "areas/devices/widgets/config/ZoneIconAvatar.h"
#include "api/config/ServiceConfig.h"
#include "devserver/DemoDeviceRecords.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtGui/QEnterEvent>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

// Needed for the column of expected states, because test data is stored by meta type.
Q_DECLARE_METATYPE(zt::ApiImage::Showing)

namespace zone_icon_avatar_test {

// An address the double serves a picture at, below its host.
const QString kPicture = dev::DemoDeviceRecords::pictureAddress(QStringLiteral("control-panel"));

// The requests for that picture the double received, and whether each carried a token.
QList<bool> pictureRequests(ServiceDouble& service)
{
    // One entry per request, in the order received: {true} is a single request with the token, and
    // an empty list means the picture was not asked for.
    QList<bool> withToken;
    for (const dev::ReceivedRequest& request : service.server().received()) {
        // Only the exact path counts, so requests for anything else leave no entry.
        if (request.path == kPicture)
            withToken << request.hasHeader("Authorization");
    }
    return withToken;
}

} // namespace zone_icon_avatar_test

using namespace zone_icon_avatar_test;

// The avatar of a zone or group card: what it shows for the addresses a record may carry, and
// that only an avatar with an action answers the pointer.
class ZoneIconAvatarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "{origin}" stands for the service's scheme, host and port, "{port}" for its port.
    void theAddressDecidesWhatShows_data()
    {
        QTest::addColumn<QString>("iconUrl");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<ApiImage::Showing>("showing");
        // Each request for the picture, and whether it carried the token.
        QTest::addColumn<QList<bool>>("requests");
        QTest::newRow("none: the kind's icon")
            << ""
            << "" << ApiImage::Showing::fallback << QList<bool>{};
        // An address of spaces is treated as none: the resolved address is empty too.
        QTest::newRow("blank: the kind's icon")
            << "  "
            << "" << ApiImage::Showing::fallback << QList<bool>{};
        QTest::newRow("relative to the host, with the token")
            << kPicture << "{origin}" + kPicture << ApiImage::Showing::raster << QList<bool>{true};
        // mid(1) drops the leading slash; the avatar has to arrive at the same full address as in
        // the row above.
        QTest::newRow("relative without its slash")
            << kPicture.mid(1) << "{origin}" + kPicture << ApiImage::Showing::raster
            << QList<bool>{true};
        // The address is kept as given, but nothing is loaded from it and the fallback icon shows.
        QTest::newRow("a local file is never read")
            << "file:///etc/passwd"
            << "file:///etc/passwd" << ApiImage::Showing::fallback << QList<bool>{};
        QTest::newRow("script") << "javascript:alert(1)"
                                << "javascript:alert(1)" << ApiImage::Showing::fallback
                                << QList<bool>{};
        // The right port is not enough: under plain http the address stays as it is and no picture
        // request reaches the double.
        QTest::newRow("plain http to the service's port")
            << "http://127.0.0.1:{port}" + kPicture << "http://127.0.0.1:{port}" + kPicture
            << ApiImage::Showing::fallback << QList<bool>{};
        // The address resolves normally and the load fails. The list is empty because it counts
        // requests for kPicture, and this path is another one.
        QTest::newRow("missing on the service") << "/files/device-icons/none.png"
                                                << "{origin}/files/device-icons/none.png"
                                                << ApiImage::Showing::fallback << QList<bool>{};
    }
    void theAddressDecidesWhatShows()
    {
        QFETCH(QString, iconUrl);
        QFETCH(QString, loaded);
        QFETCH(ApiImage::Showing, showing);
        QFETCH(QList<bool>, requests);
        SignedIn session(SignedInOptions{.login = kInstaller});
        // The port is known only once the session runs, so the placeholders in the rows are filled
        // in here and not in the data function.
        const QUrl base = session.scope->read(serviceConfigProvider).apiBase();
        const QString origin =
            base.scheme() + "://" + base.host() + ':' + QString::number(base.port());
        const QString port = QString::number(base.port());
        iconUrl.replace("{port}", port);
        loaded.replace("{origin}", origin).replace("{port}", port);
        ZoneIconAvatar avatar(*session.scope, QStringLiteral("door"), {});
        avatar.show();
        avatar.setIconUrl(iconUrl);
        // Read straight after setIconUrl: the address is resolved at once, before any loading is
        // done.
        QCOMPARE(avatar.imageUrl(), loaded);
        QVERIFY(awaitUntil([&] { return !avatar.image()->isLoading(); }));
        // Leaves time for a late or repeated request to reach the double, so that the exact list
        // below means something.
        QTest::qWait(50);
        QCOMPARE(avatar.image()->showing(), showing);
        QCOMPARE(pictureRequests(session.service), requests);
        // The kind's icon is drawn in the accent colour.
        QCOMPARE(avatar.fallbackIcon()->resolvedColor(), colourAt(accentColour()));
    }

    void anotherHostNeverGetsTheToken()
    {
        SignedIn session(SignedInOptions{.login = kInstaller});
        const QUrl base = session.scope->read(serviceConfigProvider).apiBase();
        ZoneIconAvatar avatar(*session.scope, QStringLiteral("door"), {});
        // The same server under another name is another host to the loader.
        avatar.setIconUrl("https://localhost:" + QString::number(base.port()) + kPicture);
        QVERIFY(awaitUntil([&] { return !avatar.image()->isLoading(); }));
        // Passes with no request or with one lacking the token; what must not happen is a request
        // for the picture that carries it.
        QVERIFY(!pictureRequests(session.service).contains(true));
    }

    void onlyAnAvatarWithAnActionAnswersThePointer_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::newRow("with an action") << true;
        QTest::newRow("without") << false;
    }
    void onlyAnAvatarWithAnActionAnswersThePointer()
    {
        QFETCH(bool, withAction);
        SignedIn session(SignedInOptions{.login = kInstaller});
        int taps = 0;
        // Left empty, the function means no action, and the avatar is expected to have no veil and
        // not to be pressable.
        std::function<void()> onTap;
        if (withAction)
            onTap = [&] { ++taps; };
        QWidget card;
        int cardPresses = 0;
        // Watches the card from outside. Qt passes a mouse press on to the parent when the child
        // ignores it, so a press counted here is one the avatar did not take.
        struct PressCounter : QObject
        {
            int* presses;
            explicit PressCounter(int* count) : presses(count) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    ++*presses;
                // False lets the event go on to the card, so counting does not change what
                // happens.
                return false;
            }
        } counter(&cardPresses);
        card.installEventFilter(&counter);
        card.resize(200, 100);
        auto* avatar = new ZoneIconAvatar(*session.scope, QStringLiteral("door"), onTap, &card);
        avatar->move(10, 10);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Without an action the veil is not created at all, so the hover steps below run only for
        // the other row.
        QCOMPARE(bool(avatar->veil()), withAction);
        QCOMPARE(avatar->isPressable(), withAction);
        if (withAction) {
            // The events are sent by hand, so the real pointer does not matter. The point (5, 5)
            // in the avatar is (15, 15) on the card, as the avatar sits at (10, 10).
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
            QApplication::sendEvent(avatar, &enter);
            QVERIFY(avatar->veil()->isVisible());
            QCOMPARE(avatar->veil()->geometry(), avatar->rect());
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(avatar, &leave);
            QVERIFY(!avatar->veil()->isVisible());
        }
        // The point is in the avatar's own coordinates. With an action the click is one tap and
        // the card sees nothing; without one it is the other way round.
        QTest::mouseClick(avatar, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(taps, withAction ? 1 : 0);
        // Without an action the press is the card's.
        QCOMPARE(cardPresses, withAction ? 0 : 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end.
ZT_WIDGET_TEST_MAIN(ZoneIconAvatarTest)
#include "ZoneIconAvatarTest.moc"
