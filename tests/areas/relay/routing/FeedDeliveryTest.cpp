/*
 * Checks what can be read from a feed entry after routing: how many receivers were handed an
 * event, whether they share one code, and the status text for a single routing. The helpers build
 * routings by hand, so neither translation nor a queue is involved. Status words come from the
 * texts current at the time of the call, which is why init, cleanup and the locale test set them.
 */
#include "areas/relay/routing/FeedDelivery.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace feed_delivery_test {

// Hour, minute and second are all single digits, so the expected 09:05:07 also proves the zero
// padding.
const QDateTime kDelivered = QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7));

// The id depends on the code alone: 130 gives ev-130 with or without restore. An alarm and its
// restore therefore differ here in the flag only.
CmsEvent handed(int code, bool restore = false)
{
    CmsEvent event;
    event.id = QStringLiteral("ev-%1").arg(code);
    event.objectNumber = QStringLiteral("1234");
    event.code = code;
    event.restore = restore;
    return event;
}

// Uses one text as both the receiver's id and its name. An empty event means nothing was handed
// over.
ReceiverRouting routing(const QString& receiver, std::optional<CmsEvent> event,
                        std::optional<QString> note = std::nullopt,
                        std::optional<QDateTime> deliveredAt = std::nullopt)
{
    return ReceiverRouting{receiver, receiver, std::move(event), std::move(note), deliveredAt};
}

// Carries a whole list in one data column. In the rows the outer braces build this struct and the
// inner ones its list.
struct Routings
{
    QList<ReceiverRouting> list;
};

} // namespace feed_delivery_test

Q_DECLARE_METATYPE(feed_delivery_test::Routings)

using namespace feed_delivery_test;

class FeedDeliveryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void countsAndNamesTheCodeSent_data()
    {
        QTest::addColumn<Routings>("routings");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("common");
        QTest::newRow("no receivers") << Routings{} << 0 << "";
        // A routing without an event is not counted as sent, whatever its note says.
        QTest::newRow("refused by the only receiver")
            << Routings{{routing("a", std::nullopt, "Code 999 is not forwarded")}} << 0 << "";
        // The refusing receiver is left out of the comparison, so E130 is still the common code.
        QTest::newRow("one sent, one refused")
            << Routings{{routing("a", handed(130)), routing("b", std::nullopt, "refused")}} << 1
            << "E130";
        QTest::newRow("same code at both")
            << Routings{{routing("a", handed(130)), routing("b", handed(130))}} << 2 << "E130";
        QTest::newRow("different codes")
            << Routings{{routing("a", handed(130)), routing("b", handed(110))}} << 2 << "";
        // The restore flag belongs to the code: E130 and R130 do not agree, so two events are sent
        // with no common code.
        QTest::newRow("same code, one a restore")
            << Routings{{routing("a", handed(130)), routing("b", handed(130, true))}} << 2 << "";
        QTest::newRow("a restore padded")
            << Routings{{routing("a", handed(9, true))}} << 1 << "R009";
    }

    void countsAndNamesTheCodeSent()
    {
        QFETCH(Routings, routings);
        QFETCH(int, sent);
        QFETCH(QString, common);
        const RelayFeedEntry entry{kDelivered, "Пожар", "ALARM_FIRE", routings.list};
        QCOMPARE(sentCount(entry), sent);
        // An unset common code is turned into an empty text, so "" in the rows means that there is
        // none.
        QCOMPARE(commonCode(entry).value_or(QString()), common);
    }

    // The first that applies: the routing's note, nothing handed over, not yet delivered.
    void saysWhatBecameOfTheEvent_data()
    {
        QTest::addColumn<Routings>("routings");
        QTest::addColumn<QString>("status");
        QTest::newRow("refused with its reason")
            << Routings{{routing("a", std::nullopt, "The object is not registered")}}
            << "The object is not registered";
        // The event was handed over and even has a delivery time, yet the note still decides the
        // text.
        QTest::newRow("a note over a handed event")
            << Routings{{routing("a", handed(130), "Duplicate — already queued", kDelivered)}}
            << "Duplicate — already queued";
        // With neither note nor event there is no reason to show, so the generic "not sent"
        // appears.
        QTest::newRow("nothing handed over")
            << Routings{{routing("a", std::nullopt)}} << "not sent";
        QTest::newRow("queued") << Routings{{routing("a", handed(130))}} << "queued";
        QTest::newRow("delivered")
            << Routings{{routing("a", handed(130), std::nullopt, kDelivered)}}
            << "delivered 09:05:07";
    }

    void saysWhatBecameOfTheEvent()
    {
        // The status belongs to one routing, so each row holds exactly one and the check takes the
        // first.
        QFETCH(Routings, routings);
        QFETCH(QString, status);
        QCOMPARE(deliveryStatusText(routings.list.first()), status);
    }

    void wordsTheStatusInTheLanguageOfTheMoment_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<Routings>("routings");
        QTest::addColumn<QString>("status");
        const Routings delivered{{routing("a", handed(130), std::nullopt, kDelivered)}};
        QTest::newRow("ru delivered") << AppLocale::ru << delivered << "доставлено 09:05:07";
        QTest::newRow("ru queued")
            << AppLocale::ru << Routings{{routing("a", handed(130))}} << "в очереди";
        QTest::newRow("kk delivered") << AppLocale::kk << delivered << "жеткізілді 09:05:07";
        QTest::newRow("kk not sent")
            << AppLocale::kk << Routings{{routing("a", std::nullopt)}} << "жіберілмеді";
    }

    void wordsTheStatusInTheLanguageOfTheMoment()
    {
        QFETCH(AppLocale, locale);
        QFETCH(Routings, routings);
        QFETCH(QString, status);
        // Overrides the English set by init. These routings carry no notes, so all the wording has
        // to come from this locale.
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(deliveryStatusText(routings.list.first()), status);
    }
};

ZT_TEST_MAIN(FeedDeliveryTest)
#include "FeedDeliveryTest.moc"
