/*
 * Checks the incident header in its queue and work forms: the commands button, the waiting times
 * and the facts about the object. Each test writes its incident as JSON, parses it and hands it to
 * a ShownIncidentHeader, which builds a frame, puts the header in its window and waits until that
 * is exposed. Results are then read from the header's child widgets, while the effect of a press
 * is seen as dialogs under the window or toasts in the frame. With no service behind the frame,
 * everything compared comes from the incident, the form and the provider overrides.
 */
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/widgets/IncidentCommandsPanel.h"
#include "areas/monitoring/widgets/IncidentObjectInfo.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "kit/components/ToolbarIconButton.h"
#include "kit/widgets/ElapsedTimeText.h"
#include "support/JsonTesting.h"
#include "support/ShownAsWritten.h"
#include "support/TestMain.h"

#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

// Going through Incident::fromJson means that a missing key, an empty string and an empty object
// are told apart or treated alike by the real parser, which several of the tests below depend on.
Incident headerIncident(QByteArrayView json)
{
    return Incident::fromJson(jsonObject(json));
}

// A header of the form in a window of its own, against an address where nothing answers.
struct ShownIncidentHeader
{
    // The overrides in "more" go to the frame as it is constructed, so they are in force before
    // the header first reads a provider.
    explicit ShownIncidentHeader(IncidentHeader::Form form, const Incident& incident,
                                 QList<ProviderOverride> more = {})
        : f(MonitoringFrame::Service::none, std::move(more))
    {
        header = f.show(new IncidentHeader(*f.scope, form, incident));
        // QVERIFY would only return from this constructor and let the test go on with a header
        // that is not shown, so a failure here ends the whole run.
        if (!QTest::qWaitForWindowExposed(&f.window))
            qFatal("the header did not show");
    }

    // The list is read from the window's children at each call, so a dialog opened since the last
    // call is included.
    QList<IncidentCommandsPanel*> dialogs() const
    {
        return childrenOf<IncidentCommandsPanel>(&f.window);
    }

    // The frame is initialised before the constructor's body runs, and the header built there
    // needs its scope and window.
    MonitoringFrame f;
    IncidentHeader* header = nullptr;
};

} // namespace

class IncidentHeaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a hub and a noda take commands: the button of any other object is dimmed and does
    // nothing, not even say that there is no device.
    void theCommandsButtonIsInertForAnObjectThatTakesNone_data()
    {
        // The virtual object carries a nodaDeviceId and is still expected to be disabled: the kind
        // of object decides, not whether some device id can be found in it.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("hub") << QByteArray(R"({"hub": {"hubId": "h-1"}})") << true;
        QTest::newRow("noda") << QByteArray(R"({"noda": {"deviceId": "n-1"}})") << true;
        QTest::newRow("virtual object")
            << QByteArray(R"({"virtualObject": {"nodaDeviceId": "n-1"}})") << false;
        QTest::newRow("unknown") << QByteArray("{}") << false;
    }
    void theCommandsButtonIsInertForAnObjectThatTakesNone()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, enabled);
        ShownIncidentHeader s(IncidentHeader::Form::queue, headerIncident(json));
        ToolbarIconButton* button = s.header->commandsButton();
        QVERIFY(button);
        QCOMPARE(button->isPressable(), enabled);
        // The dimming is an opacity of 0.6 on the icon's colour. It is compared within 0.01
        // because a colour stores its channels as integers, so 0.6 does not come back exactly.
        QVERIFY(qAbs(button->iconColour().alphaF() - (enabled ? 1.0 : 0.6)) < 0.01);
        QCOMPARE(button->toolTip(), QString("Object commands"));
        // The rows that take commands stop here; a press on their button has its own tests below.
        if (enabled)
            return;
        // Mouse and keyboard reach the button as separate events, so each has to be ignored. The
        // short wait after them gives anything opened with a delay time to appear before its
        // absence is checked.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QTest::qWait(20);
        QVERIFY(s.dialogs().isEmpty());
        QVERIFY(s.f.toasts().isEmpty());
    }

    void anIncidentWithoutADeviceOpensNoDialog_data()
    {
        // All three objects are a hub or a noda, so their button can be pressed, but none yields a
        // device id. The first row shows that the hub's own id does not stand in for that of its
        // device, and the last that an empty id counts as none.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("hub whose first device has no id")
            << QByteArray(R"({"hub": {"hubId": "h-1", "devices": [{"name": "Door"}]}})");
        QTest::newRow("hub without any id") << QByteArray(R"({"hub": {"hubNumber": "1"}})");
        QTest::newRow("noda with an empty id") << QByteArray(R"({"noda": {"deviceId": ""}})");
    }
    void anIncidentWithoutADeviceOpensNoDialog()
    {
        QFETCH(QByteArray, json);
        ShownIncidentHeader s(IncidentHeader::Form::queue, headerIncident(json));
        QTest::mouseClick(s.header->commandsButton(), Qt::LeftButton);
        // The whole list is compared, so a second toast for the same click would fail too.
        QCOMPARE(s.f.toasts(), QStringList{"There is no device to control."});
        QVERIFY(s.dialogs().isEmpty());
    }

    void theButtonOpensTheCommandsOfTheDevice()
    {
        ShownIncidentHeader s(
            IncidentHeader::Form::queue,
            headerIncident(R"({"noda": {"deviceId": "n-1", "address": "Abay 10"}})"));
        // Here the button is worked from the keyboard with Return, and the press must open exactly
        // one dialog. The count is checked before first() is used on the list.
        s.header->commandsButton()->setFocus();
        QTest::keyClick(s.header->commandsButton(), Qt::Key_Return);
        QCOMPARE(s.dialogs().size(), 1);
        QCOMPARE(s.dialogs().first()->addressText(), QString("Abay 10"));
        QVERIFY(s.f.toasts().isEmpty());
    }

    // The queue counts the wait from the take when the incident has one, else from its creation.
    void theQueueCountsTheWaitFromTheTake_data()
    {
        // The empty string has its own row because the key is then present: a check for presence
        // alone would take "" as the start and not fall back to createDate.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("start");
        QTest::newRow("taken") << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z",
                               "takenIntoWorkAt": "2026-12-01T08:05:00Z"})")
                               << "2026-12-01T08:05:00Z";
        QTest::newRow("an empty take")
            << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z", "takenIntoWorkAt": ""})")
            << "2026-12-01T08:00:00Z";
        QTest::newRow("not taken")
            << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z"})") << "2026-12-01T08:00:00Z";
    }
    void theQueueCountsTheWaitFromTheTake()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, start);
        ShownIncidentHeader s(IncidentHeader::Form::queue, headerIncident(json));
        // The start time is compared, not the running text, which depends on the moment the test
        // runs. The queue form has no label for a fixed wait, so that accessor gives null.
        QCOMPARE(s.header->elapsedTime()->startTime(), start);
        QVERIFY(!s.header->waitedLabel());
    }

    void theWorkFormShowsTheFixedWaitAndTheTimeInProgress_data()
    {
        // The wait is given in seconds: 59 becomes 00:00:59, and 360000 / 3600 = 100 whole hours
        // become 100:00:00. Hours neither roll over into days at 24 nor stop at two digits.
        // Without the field a dash is shown, not zero.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("waited");
        QTest::newRow("not known")
            << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z"})") << "—";
        QTest::newRow("59 s") << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z",
                                                "timeToWorkSeconds": 59})")
                              << "00:00:59";
        QTest::newRow("a hundred hours")
            << QByteArray(R"({"createDate": "2026-12-01T08:00:00Z", "timeToWorkSeconds": 360000})")
            << "100:00:00";
    }
    void theWorkFormShowsTheFixedWaitAndTheTimeInProgress()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, waited);
        ShownIncidentHeader s(IncidentHeader::Form::work, headerIncident(json));
        QCOMPARE(s.header->waitedLabel()->text(), waited);
        // None of these incidents has a take time, so the running time starts from createDate, and
        // a known timeToWorkSeconds does not move that start.
        QCOMPARE(s.header->elapsedTime()->startTime(), QString("2026-12-01T08:00:00Z"));
    }

    void anOperatorWhoOnlyWatchesHasNoCommandsAtWork_data()
    {
        // Only the work form together with a read-only operator loses the button; the other two
        // rows change one of the two conditions each, to show that neither is enough by itself.
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("readonly");
        QTest::addColumn<bool>("button");
        QTest::newRow("work, read-only") << int(IncidentHeader::Form::work) << true << false;
        QTest::newRow("work") << int(IncidentHeader::Form::work) << false << true;
        QTest::newRow("queue, read-only") << int(IncidentHeader::Form::queue) << true << true;
    }
    void anOperatorWhoOnlyWatchesHasNoCommandsAtWork()
    {
        QFETCH(int, form);
        QFETCH(bool, readonly);
        QFETCH(bool, button);
        ShownIncidentHeader s(
            IncidentHeader::Form(form), headerIncident(R"({"noda": {"deviceId": "n"}})"),
            {isReadonlyOperatorProvider.overrideWithValue(std::make_shared<bool>(readonly))});
        // The button must be absent, not merely dimmed as it is for an object that takes no
        // commands.
        QCOMPARE(s.header->commandsButton() != nullptr, button);
    }

    // A new incident, or the same one changed, changes the texts in the widgets as they are; the
    // button is made again only when the kind of object changes whether it takes commands.
    void anotherIncidentKeepsTheWidgets()
    {
        // The noda and the hub both take commands, so the step between them must keep the very
        // same button and info widgets. The virtual object takes none, so the button is asked for
        // anew there: the old pointer may no longer be valid after that change.
        ShownIncidentHeader s(
            IncidentHeader::Form::queue,
            headerIncident(R"({"noda": {"deviceId": "n-1", "nodaNumber": "1"}})"));
        IncidentObjectInfo* info = s.header->objectInfo();
        ToolbarIconButton* button = s.header->commandsButton();
        s.header->setIncident(headerIncident(R"({"hub": {"hubId": "h-2", "hubNumber": "2"}})"));
        QCOMPARE(s.header->objectInfo(), info);
        QCOMPARE(s.header->commandsButton(), button);
        QCOMPARE(info->numberValue()->text(), QString("2"));
        s.header->setIncident(headerIncident(R"({"virtualObject": {"objectNumber": "3"}})"));
        QVERIFY(!s.header->commandsButton()->isPressable());
        QCOMPARE(info->numberValue()->text(), QString("3"));
    }

    void theFactsShowADashOrTheirStandIn()
    {
        // The noda is present but empty, so each fact lacks its value separately. Five of them
        // show the dash and the schedule has words of its own.
        ShownIncidentHeader s(IncidentHeader::Form::queue, headerIncident(R"({"noda": {}})"));
        IncidentObjectInfo* info = s.header->objectInfo();
        for (QLabel* value : {info->numberValue(), info->nameValue(), info->addressValue(),
                              info->phoneValue(), info->descriptionValue()})
            QCOMPARE(value->text(), QString("—"));
        QCOMPARE(info->scheduleValue()->text(), QString("No schedule"));
        QVERIFY(!info->alarmOriginCard());
    }

    // A label guesses rich text by default: the service's "<b>x</b>" would come out bold, and an
    // image tag would load from anywhere.
    void theServicesTextsAreShownAsWritten_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("bold") << "<b>x</b>";
        for (const QString& markup : hostileMarkup())
            QTest::newRow(qPrintable(markup)) << markup;
    }
    void theServicesTextsAreShownAsWritten()
    {
        QFETCH(QString, markup);
        // One markup goes into each text the header shows, so no label can be missed; only the
        // device id stays plain.
        QJsonObject noda{{"deviceId", "n-1"}, {"nodaNumber", markup},  {"displayName", markup},
                         {"address", markup}, {"phoneNumber", markup}, {"workSchedule", markup}};
        ShownIncidentHeader s(IncidentHeader::Form::queue,
                              Incident::fromJson({{"description", markup}, {"noda", noda}}));
        IncidentObjectInfo* info = s.header->objectInfo();
        for (QLabel* value :
             {info->numberValue(), info->nameValue(), info->addressValue(), info->phoneValue(),
              info->scheduleValue(), info->descriptionValue()}) {
            // text() returns the markup unchanged even from a label that renders it, so it proves
            // nothing alone. The format is checked for that reason, and the grabbed picture shows
            // what was really painted.
            QCOMPARE(value->textFormat(), Qt::PlainText);
            QCOMPARE(value->text(), markup);
            QVERIFY(!showsGreen(value->grab().toImage()));
        }
    }
};

ZT_TEST_MAIN(IncidentHeaderTest)
#include "IncidentHeaderTest.moc"
