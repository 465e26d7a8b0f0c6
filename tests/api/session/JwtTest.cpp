/*
 * Checks how the claims in an access token become the fields of an AuthSession. The tokens are put
 * together locally from a header, a payload and a constant last part, and then read by
 * sessionFromTokens(). A token that cannot be decoded is not a failure: it gives a session with
 * empty lists, no ids and personal set to false.
 */
#include "api/session/Jwt.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;

namespace {
// Encodes one token part as JWT does: the URL-safe alphabet, with the trailing equals signs left
// out.
QString part(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
// The last part is the same for whatever payload is passed, so these tests show how claims are
// read and not that a signature is checked.
QString token(const QByteArray& payload)
{
    return part(R"({"alg":"HS256"})") + u'.' + part(payload) + QStringLiteral(".c2ln");
}
} // namespace

class JwtTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void claimsBecomeTheSession_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("privileges");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<bool>("personal");
        const QByteArray full = R"({"roles":["ROLE_OPERATOR","OWNER"],"privileges":["ARM_OBJECT"],)"
                                R"("user_id":"u-1","company_id":"c-100","personal":false})";
        QTest::newRow("all claims") << token(full) << QStringList{"ROLE_OPERATOR", "OWNER"}
                                    << QStringList{"ARM_OBJECT"} << "u-1"
                                    << "c-100" << false;
        QTest::newRow("with Bearer in front")
            << QStringLiteral("Bearer ") + token(full) << QStringList{"ROLE_OPERATOR", "OWNER"}
            << QStringList{"ARM_OBJECT"} << "u-1"
            << "c-100" << false;
        // roles is a text here instead of a list, so it gives no roles, while the valid flag
        // beside it still counts.
        QTest::newRow("personal account")
            << token(R"({"personal":true,"roles":"OWNER"})") << QStringList{} << QStringList{}
            << QString() << QString() << true;
        QTest::newRow("personal as text is no flag")
            << token(R"({"personal":"true"})") << QStringList{} << QStringList{} << QString()
            << QString() << false;
        // Elements that are not texts are converted rather than dropped: 7 becomes "7" and true
        // becomes "true".
        QTest::newRow("list elements become texts")
            << token(R"({"roles":[7,true,"A"]})") << QStringList{"7", "true", "A"} << QStringList{}
            << QString() << QString() << false;
        QTest::newRow("one part only") << QStringLiteral("abc") << QStringList{} << QStringList{}
                                       << QString() << QString() << false;
        QTest::newRow("not base64") << QStringLiteral("a.*&^%.c") << QStringList{} << QStringList{}
                                    << QString() << QString() << false;
        // The payload decodes from base64 without trouble and fails at the JSON step, unlike the
        // row before it. This token also has just two parts.
        QTest::newRow("not json") << QStringLiteral("a.") + part("hello") << QStringList{}
                                  << QStringList{} << QString() << QString() << false;
        QTest::newRow("json but a list")
            << token("[1,2]") << QStringList{} << QStringList{} << QString() << QString() << false;
        // The bytes FF and FE cannot occur in UTF-8. The id must be missing, not filled with
        // replacement characters.
        QTest::newRow("not utf-8")
            << QStringLiteral("a.") + part("{\"user_id\":\"\xff\xfe\"}") << QStringList{}
            << QStringList{} << QString() << QString() << false;
    }
    void claimsBecomeTheSession()
    {
        QFETCH(QString, access);
        QFETCH(QStringList, roles);
        QFETCH(QStringList, privileges);
        QFETCH(QString, userId);
        QFETCH(QString, companyId);
        QFETCH(bool, personal);
        // The refresh token is passed with its prefix in all rows, so the checks below show that
        // the prefix is removed from both tokens.
        const AuthSession session = sessionFromTokens(access, QStringLiteral("Bearer r-1"));
        QVERIFY(!session.accessToken.startsWith("Bearer "));
        QCOMPARE(session.refreshToken, QString("r-1"));
        QCOMPARE(session.roles, roles);
        QCOMPARE(session.privileges, privileges);
        // value_or() makes a missing id and an empty one look alike, which lets the table write
        // "no id" as an empty string.
        QCOMPARE(session.userId.value_or(QString()), userId);
        QCOMPARE(session.companyId.value_or(QString()), companyId);
        QCOMPARE(session.personal, personal);
    }

    void paddingIsOptional()
    {
        // "{}" and "{ }" encode to lengths that need two and one fill characters.
        QVERIFY(decodeJwtPayload(QStringLiteral("h.") + part("{}")).has_value());
        QVERIFY(decodeJwtPayload(QStringLiteral("h.") + part("{ }")).has_value());
        // This payload keeps its equals sign, the form that part() strips, and must be accepted as
        // well.
        QVERIFY(decodeJwtPayload(QStringLiteral("h.e30=")).has_value());
    }
};

ZT_TEST_MAIN(JwtTest)
#include "JwtTest.moc"
