/*
 * Checks the protocol registry, the codecs it creates and the frame settings they are created
 * from. A protocol is found by its id and makes a new codec for each call, given the settings and
 * a clock. The settings are copied from a receiver's configuration, and settings that cannot be
 * framed are refused when the codec is created, before any event is encoded.
 */
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/protocols/FrameSettingsException.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SurgardCodec.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class ForwardingProtocolsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registryInOfferingOrder()
    {
        QStringList offered;
        // Joining id and label lets one list comparison cover both, along with the order in which
        // the protocols are offered.
        for (const ForwardingProtocol* protocol : registeredProtocols())
            offered.append(protocol->id() + u'=' + protocol->label());
        QCOMPARE(offered, (QStringList{"sia-dc09=SIA DC-09 (ADM-CID)", "surgard=Surgard"}));
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("label");
        QTest::newRow("sia-dc09") << "sia-dc09" << true << "SIA DC-09 (ADM-CID)";
        QTest::newRow("surgard") << "surgard" << true << "Surgard";
        // Ids must match exactly, so "Surgard" finds no protocol. The label then falls back to the
        // id in capitals, which is why it is SURGARD and not the registered label.
        QTest::newRow("ids are case-sensitive") << "Surgard" << false << "SURGARD";
        QTest::newRow("unknown") << "ademco-685" << false << "ADEMCO-685";
    }
    void lookUp()
    {
        QFETCH(QString, id);
        QFETCH(bool, registered);
        QFETCH(QString, label);
        QCOMPARE(protocolFor(id) != nullptr, registered);
        QCOMPARE(protocolLabelFor(id), label);
    }

    void eachProtocolMakesAFreshCodec()
    {
        const FakeTime clock;
        const FrameSettings settings;
        auto sia = protocolFor("sia-dc09")->createCodec(settings, clock);
        // The factory returns a general codec type, so the cast is what shows which concrete codec
        // was made.
        QVERIFY(dynamic_cast<SiaDc09Codec*>(sia.get()));
        CmsEvent e;
        e.id = QStringLiteral("a");
        // Encoding uses the first codec, so that a codec shared between calls could bring its
        // state into the next one.
        sia->encode(e);
        auto again = protocolFor("sia-dc09")->createCodec(settings, clock);
        // The new codec must await no sequence, whatever the first one has encoded. The unchecked
        // cast relies on the type verified above for the same id.
        QCOMPARE(static_cast<SiaDc09Codec*>(again.get())->awaitedSequence(), std::nullopt);
        QVERIFY(dynamic_cast<SurgardCodec*>(
            protocolFor("surgard")->createCodec(settings, clock).get()));
    }

    void settingsComeFromTheReceiver()
    {
        ReceiverConfig r;
        r.receiverNumber = QStringLiteral("12");
        r.lineNumber = QStringLiteral("3");
        r.objectNumberLength = 6;
        r.surgardSpaceBeforeType = false;
        r.surgardTerminator = SurgardTerminator::cr;
        // The hex text has one full pair and a lone digit. The pair becomes the byte 0x06 and the
        // lone digit is dropped, as the expected bytes below show.
        r.keepaliveHex = QStringLiteral("06 1");
        r.testObjectNumber = QStringLiteral("77");
        FrameSettings expected;
        expected.receiverNumber = QStringLiteral("12");
        expected.lineNumber = QStringLiteral("3");
        expected.objectNumberLength = 6;
        expected.surgardSpaceBeforeType = false;
        expected.surgardTerminator = SurgardTerminator::cr;
        expected.keepaliveBytes = QByteArray("\x06");
        expected.testObjectNumber = QStringLiteral("77");
        QCOMPARE(FrameSettings::fromReceiver(r), expected);
        // The defaults of the two types have to agree, so an untouched receiver gives the same
        // settings as a default FrameSettings.
        QCOMPARE(FrameSettings::fromReceiver(ReceiverConfig()), FrameSettings());
    }

    void bothProtocolsRefuseUnframableSettings()
    {
        const FakeTime clock;
        FrameSettings settings;
        // The Roman numeral is a single character outside ASCII, so it cannot go into a frame
        // unaltered.
        settings.lineNumber = QStringLiteral("Ⅳ");
        // Going through the registry puts a newly registered protocol under the same rule without
        // a change here.
        for (const ForwardingProtocol* protocol : registeredProtocols()) {
            try {
                protocol->createCodec(settings, clock);
                QFAIL(qPrintable(protocol->id() + " made a codec that alters its frames"));
            } catch (const FrameSettingsException& refused) {
                // The issue has to name the setting at fault and carry the rejected text, so the
                // user can be told what to correct.
                QCOMPARE(refused.issue(),
                         (ReceiverIssue{ReceiverProblem::lineNumberNotFramable, "Ⅳ"}));
                // Just the beginning is compared, which leaves the explanation after the colon
                // free to change.
                QVERIFY(refused.toString().startsWith(
                    "FrameSettingsException(ReceiverProblem.lineNumberNotFramable): "));
            }
        }
    }
};

ZT_TEST_MAIN(ForwardingProtocolsTest)
#include "ForwardingProtocolsTest.moc"
