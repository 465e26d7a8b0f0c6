/*
 * Checks how the API's value types print and compare. The text tables set the exact toString
 * output beside the expected one, with credentials replaced by the mask, and a separate table
 * searches the printed text for the credentials themselves. The equality table then shows that
 * comparison looks at the fields and not at the text, since two values may print alike and still
 * differ. Absent, empty and zero are kept apart throughout, both in print and in comparison.
 */
#include "api/ApiException.h"
#include "api/AuthSession.h"
#include "api/CompanyOption.h"
#include "api/LoginRequest.h"
#include "api/LoginResponse.h"
#include "api/RegisterRequest.h"
#include "base/TextForm.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Replaces every %1 by the credential mask, whatever text the mask has.
QString masked(const char* text)
{
    // The expected texts are read as UTF-8 because some hold Cyrillic. QString::replace changes
    // each occurrence, so one %1 serves for both tokens of a session.
    return QString::fromUtf8(text).replace(QStringLiteral("%1"), kSecretMask.toString());
}

// Builds a new session on each call, so the tests can change one field of a copy without touching
// the others. In order, the values are the access token, refresh token, roles, privileges, user
// id, company id and personal flag; the company id is left absent so that its null form is
// printed.
AuthSession session()
{
    return AuthSession{QStringLiteral("eyJ.access-77"),
                       QStringLiteral("eyJ.refresh-91"),
                       {QStringLiteral("ROLE_ADMIN"), QStringLiteral("OPERATOR")},
                       {QStringLiteral("ARM_OBJECT")},
                       QStringLiteral("u-17"),
                       std::nullopt,
                       false};
}

} // namespace

class ApiValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForm_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("AuthSession masks both tokens")
            << session().toString()
            << masked("AuthSession(accessToken: %1, refreshToken: %1, roles: [ROLE_ADMIN, "
                      "OPERATOR], privileges: [ARM_OBJECT], userId: u-17, companyId: null, "
                      "personal: false)");
        // Empty lists print as [], while an absent optional prints as null. The ids are the other
        // way round from session(): here the user id is absent and the company id is set.
        QTest::newRow("AuthSession without claims")
            << AuthSession{QStringLiteral("a"), QStringLiteral("r"),   {},  {},
                           std::nullopt,        QStringLiteral("c-5"), true}
                   .toString()
            << masked("AuthSession(accessToken: %1, refreshToken: %1, roles: [], privileges: [], "
                      "userId: null, companyId: c-5, personal: true)");
        QTest::newRow("LoginRequest masks the password")
            << LoginRequest{QStringLiteral("operator1"), QStringLiteral("pa55")}.toString()
            << masked("LoginRequest(username: operator1, password: %1)");
        QTest::newRow("LoginResponse masks both tokens")
            << LoginResponse{QStringLiteral("a"), QStringLiteral("r")}.toString()
            << masked("LoginResponse(accessToken: %1, refreshToken: %1)");
        // An empty text prints as nothing, so the label is followed directly by the comma: "iin: ,
        // email". It must not turn into null, which is kept for absent optionals.
        QTest::newRow("RegisterRequest with an empty iin")
            << RegisterRequest{QStringLiteral("Айгерим"),
                               QStringLiteral("Садыкова"),
                               QString(),
                               QStringLiteral("a@zt.kz"),
                               QStringLiteral("+77010000000"),
                               QStringLiteral("pa55")}
                   .toString()
            << masked("RegisterRequest(firstName: Айгерим, lastName: Садыкова, iin: , email: "
                      "a@zt.kz, phoneNumber: +77010000000, password: %1)");
        QTest::newRow("CompanyOption without a logo")
            << CompanyOption{QStringLiteral("c-5"), QStringLiteral("Qorgan"), std::nullopt, true,
                             false}
                   .toString()
            << "CompanyOption(companyId: c-5, companyName: Qorgan, companyLogoUrl: null, "
               "current: true, personal: false)";
        // Empty id and name print as nothing, while the logo address, an optional that is set
        // here, prints without quotes or other marks.
        QTest::newRow("CompanyOption, personal entry")
            << CompanyOption{QString(), QString(), QStringLiteral("https://cdn/l.png"), false, true}
                   .toString()
            << "CompanyOption(companyId: , companyName: , companyLogoUrl: https://cdn/l.png, "
               "current: false, personal: true)";

        // The shared message is Cyrillic, so these rows also show that it passes through toString
        // and what() intact.
        const QString m = QStringLiteral("Ошибка авторизации");
        // The brackets hold the status and then the code, with a dash where there is no code: 404
        // without a code gives "404/-".
        QTest::newRow("ApiException without code or server message")
            << ApiException(404, m).toString() << "ApiException(404/-): Ошибка авторизации";
        QTest::newRow("ApiException with code and server message")
            << ApiException(404, m, 7, QStringLiteral("not found")).toString()
            << "ApiException(404/7): Ошибка авторизации [server: not found]";
        QTest::newRow("ApiException with a server message but no code")
            << ApiException(401, m, std::nullopt, QStringLiteral("bad token")).toString()
            << "ApiException(401/-): Ошибка авторизации [server: bad token]";
        // An empty server message is still a message, so the bracketed part stays with nothing
        // after the colon. Likewise code 0 is a code and prints as 0, not as the dash of an absent
        // one.
        QTest::newRow("ApiException with an empty server message")
            << ApiException(500, m, 0, QString()).toString()
            << "ApiException(500/0): Ошибка авторизации [server: ]";
        // Status 0 marks a call that got no answer. It prints like any other status, and the next
        // row shows that it may still carry a code.
        QTest::newRow("ApiException without an answer")
            << ApiException(0, m).toString() << "ApiException(0/-): Ошибка авторизации";
        QTest::newRow("ApiException without an answer, with a code")
            << ApiException(0, m, 3).toString() << "ApiException(0/3): Ошибка авторизации";
        // what() has to give the same text as toString, in UTF-8. The temporary exception lives
        // until the end of the full expression, so fromUtf8 copies the bytes while they still
        // exist.
        QTest::newRow("ApiException caught as std::exception")
            << QString::fromUtf8(ApiException(409, m, 5).what())
            << "ApiException(409/5): Ошибка авторизации";
    }
    void textForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The secrets are long and unusual on purpose. The search is a plain substring test, so a
    // token such as "a" would be found in the label accessToken and fail a correctly masked text.
    void credentialsNeverPrinted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("secrets");
        QTest::newRow("LoginRequest")
            << LoginRequest{QStringLiteral("operator1"), QStringLiteral("Zx!9-hunter")}.toString()
            << QStringList{"Zx!9-hunter"};
        QTest::newRow("RegisterRequest")
            << RegisterRequest{QStringLiteral("A"), QStringLiteral("B"),
                               QStringLiteral("1"), QStringLiteral("e"),
                               QStringLiteral("p"), QStringLiteral("Zx!9-hunter")}
                   .toString()
            << QStringList{"Zx!9-hunter"};
        QTest::newRow("LoginResponse")
            << LoginResponse{QStringLiteral("eyJ.access-77"), QStringLiteral("eyJ.refresh-91")}
                   .toString()
            << QStringList{"eyJ.access-77", "eyJ.refresh-91"};
        QTest::newRow("AuthSession")
            << session().toString() << QStringList{"eyJ.access-77", "eyJ.refresh-91"};
    }
    void credentialsNeverPrinted()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, secrets);
        for (const QString& secret : secrets)
            QVERIFY2(!text.contains(secret), qPrintable(text));
        // The mask must be there as well, or a toString that merely left the credential out would
        // pass.
        QVERIFY(text.contains(kSecretMask));
    }

    void equality_data()
    {
        // The columns have to exist before the first addPair adds a row to them.
        pairColumns();

        addPair("AuthSession, separately built", session(), session(), true);
        // Roles are compared as an ordered list: the same two names the other way round make a
        // different session.
        AuthSession reordered = session();
        reordered.roles = {QStringLiteral("OPERATOR"), QStringLiteral("ROLE_ADMIN")};
        addPair("AuthSession, roles in another order", session(), reordered, false);
        // An empty user id and an absent one are different values. userId = QString() leaves the
        // optional set with an empty text, while reset() leaves it without a value.
        AuthSession emptyUser = session();
        emptyUser.userId = QString();
        AuthSession noUser = session();
        noUser.userId.reset();
        addPair("AuthSession, empty user id against none", emptyUser, noUser, false);
        AuthSession personal = session();
        personal.personal = true;
        addPair("AuthSession, personal claim", session(), personal, false);

        // Both requests print the same masked text, so an equality built on toString would wrongly
        // call them equal.
        addPair("LoginRequest, the unprinted password still counts",
                LoginRequest{QStringLiteral("op"), QStringLiteral("one")},
                LoginRequest{QStringLiteral("op"), QStringLiteral("two")}, false);
        addPair("LoginResponse, same tokens",
                LoginResponse{QStringLiteral("a"), QStringLiteral("r")},
                LoginResponse{QStringLiteral("a"), QStringLiteral("r")}, true);
        addPair("RegisterRequest, same fields", RegisterRequest{"A", "B", "", "e", "p", "x"},
                RegisterRequest{"A", "B", "", "e", "p", "x"}, true);
        addPair("CompanyOption, current differs",
                CompanyOption{"c", "n", std::nullopt, true, false},
                CompanyOption{"c", "n", std::nullopt, false, false}, false);

        addPair("ApiException, same fields", ApiException(404, "m", 7, QStringLiteral("s")),
                ApiException(404, "m", 7, QStringLiteral("s")), true);
        addPair("ApiException, code 0 against none", ApiException(404, "m", 0),
                ApiException(404, "m"), false);
        addPair("ApiException, server message differs",
                ApiException(404, "m", 7, QStringLiteral("s")), ApiException(404, "m", 7), false);
    }
    // Compares the pair of the current row, which equality_data prepared, with the outcome that
    // row expects.
    void equality() { checkPair(); }
};

ZT_TEST_MAIN(ApiValuesTest)
#include "ApiValuesTest.moc"
