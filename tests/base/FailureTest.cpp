/*
 * Checks the text a failure gives through toString() and what(), and how failures compare. Two
 * sample classes cover two ways of building the base: from a type name, code and message, or from
 * a finished text. The table reads both texts through a base reference, as a catch block would.
 */
#include "base/Failure.h"
#include "support/TestMain.h"

namespace zt {

// A failure as the areas write them: a field of its own and a defaulted equality.
class SampleFailure : public Failure
{
public:
    // An absent server message leaves out the "[server: ...]" part, while an empty one still
    // prints it, so nullopt and QString() are not interchangeable.
    SampleFailure(int code, QString message, std::optional<QString> serverMessage = std::nullopt)
        : Failure("SampleFailure", QString::number(code), std::move(message), serverMessage),
          m_code(code)
    {
    }

    int code() const { return m_code; }

    // The defaulted comparison covers the base first and then m_code, so it needs Failure to be
    // comparable too.
    bool operator==(const SampleFailure&) const = default;

private:
    int m_code;
};

// One whose text form is its own and which has no message.
class BareFailure : public Failure
{
public:
    explicit BareFailure(const QString& key) : Failure(QString(), "BareFailure(" + key + u')') {}
};

} // namespace zt

using namespace zt;

class FailureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFormAndWhatAgree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<QString>("expected");
        // The failures passed in are temporaries; both texts are copied into the row before they
        // go.
        const auto add = [](const char* name, const Failure& failure, const QString& expected) {
            QTest::newRow(name) << failure.toString() << QByteArray(failure.what()) << expected;
        };
        add("a message", SampleFailure(14, "Нет связи"), "SampleFailure(14): Нет связи");
        add("the service's own message", SampleFailure(7, "m", QString("busy")),
            "SampleFailure(7): m [server: busy]");
        add("an empty message of the service's", SampleFailure(7, "m", QString()),
            "SampleFailure(7): m [server: ]");
        add("an empty message", SampleFailure(0, QString()), "SampleFailure(0): ");
        add("a text form of its own", BareFailure("port"), "BareFailure(port)");
    }
    void textFormAndWhatAgree()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, what);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
        // what() is decoded as UTF-8, which the row with a Cyrillic message depends on.
        QCOMPARE(QString::fromUtf8(what), expected);
    }

    void caughtAsTheBaseItKeepsItsMessage()
    {
        try {
            throw SampleFailure(3, "Ошибка", QString("x"));
        } catch (const Failure& failure) {
            QCOMPARE(failure.message(), QString("Ошибка"));
            QCOMPARE(failure.toString(), QString("SampleFailure(3): Ошибка [server: x]"));
        }
    }

    void equalityTakesInTheBase()
    {
        QVERIFY(SampleFailure(1, "m") == SampleFailure(1, "m"));
        // The codes are equal here and below, so only the base's part can tell the two failures
        // apart.
        QVERIFY(SampleFailure(1, "m") != SampleFailure(1, "n"));
        QVERIFY(SampleFailure(1, "m") != SampleFailure(1, "m", QString()));
    }
};

ZT_TEST_MAIN(FailureTest)
#include "FailureTest.moc"
