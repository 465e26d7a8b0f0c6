/*
 * Checks the rules of the sign-up form, the request built from its fields and the text shown when
 * the call fails. Most rows start from a set of fields that passes every rule and change what they
 * are about, so the answer can be traced to that change. validateRegistration is asked first, and
 * registerRequestFrom only for fields that passed. The expected texts are in English, which init()
 * sets before each test, as the texts in use are global.
 */
#include "areas/auth/RegistrationRules.h"
#include "api/ApiException.h"
#include "api/http/HttpFailure.h"
#include "areas/auth/RegistrationErrors.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// Every rule holds for these; a row changes what it is about.
RegistrationFields valid()
{
    // The IIN may stay empty, since it is optional; the phone is without the "+7" that the request
    // adds.
    return RegistrationFields{.firstName = "Даурен",
                              .lastName = "Сагатов",
                              .email = "engineer@company.kz",
                              .phone = "7011234567",
                              .iin = "",
                              .password = "Secret1!",
                              .repeatPassword = "Secret1!"};
}

// The texts are spelled out instead of being read from the text table, so a changed wording fails
// here. They match only while English is the current language.
const QString kFirstName = QStringLiteral("Enter your first name");
const QString kLastName = QStringLiteral("Enter your last name");
const QString kEmail = QStringLiteral("Enter a valid email");
const QString kPhone = QStringLiteral("The phone must contain 10 digits after +7");
const QString kIin = QStringLiteral("The IIN must contain exactly 12 digits");
const QString kPassword = QStringLiteral(
    "The password must be at least 6 characters and include an uppercase letter, a lowercase "
    "letter, a digit and a special character");
const QString kRepeat = QStringLiteral("The passwords do not match");
const QString kTaken = QStringLiteral("A user with this email, phone or IIN is already registered");
const QString kTryAgain = QStringLiteral("Could not sign up. Please try again.");

// An empty string stands for "no problem", so that a test can compare one value in both cases.
QString problemOf(const RegistrationFields& fields)
{
    const auto problem = validateRegistration(fields);
    return problem ? problem->message : QString();
}

// Failures travel as exception_ptr, the form registrationErrorText takes, so nothing has to be
// thrown. Without the last argument the refusal carries no text of the service's own.
std::exception_ptr refusal(int status, const QString& message,
                           std::optional<QString> server = std::nullopt)
{
    return std::make_exception_ptr(ApiException(status, message, 1, server));
}

// Status 0 means that no answer arrived, and the failure then carries no response. With any other
// status the answer has a body whose message is "busy"; the expected texts show that this message
// does not reach the user.
std::exception_ptr requestFailure(HttpFailureKind kind, int status)
{
    const HttpRequest request = HttpRequest::post("account-management/engineer-register");
    std::optional<HttpResponse> answer;
    if (status != 0)
        answer = HttpResponse{status, {}, R"({"code":9,"message":"busy"})", request};
    return std::make_exception_ptr(HttpFailure(kind, "failed", request, answer));
}

} // namespace

// Both types are used as columns of test data, which needs them known to Qt's meta-type system.
Q_DECLARE_METATYPE(RegistrationFields)
Q_DECLARE_METATYPE(std::exception_ptr)

class RegistrationRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The first rule that fails is the answer, in the order of the form; the field it names is
    // the one the form marks.
    void theFirstFailingRuleAnswers_data()
    {
        QTest::addColumn<RegistrationFields>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field");
        using F = RegistrationField;
        // Each call starts from a fresh valid() and hands it to the change by reference, so rows
        // cannot affect one another.
        auto with = [](auto change) {
            RegistrationFields fields = valid();
            change(fields);
            return fields;
        };
        // The -1 is never compared: the test returns early when there is no problem to look at.
        QTest::newRow("all hold") << valid() << QString() << -1;
        // Blanks and tabs alone count as an empty name. The e-mail is wrong too, but its rule
        // comes later and stays silent.
        QTest::newRow("blank first name and bad e-mail: only the name") << with([](auto& f) {
            f.firstName = " \t ";
            f.email = "nope";
        }) << kFirstName << int(F::firstName);
        QTest::newRow("everything empty")
            << RegistrationFields{} << kFirstName << int(F::firstName);
        QTest::newRow("blank last name")
            << with([](auto& f) { f.lastName = "  "; }) << kLastName << int(F::lastName);
        // Names have no minimum beyond not being blank, and no rule about which characters they
        // hold.
        QTest::newRow("names of one emoji each") << with([](auto& f) {
            f.firstName = "🙂";
            f.lastName = "🙂";
        }) << QString() << -1;
        QTest::newRow("names of 10,000 characters") << with([](auto& f) {
            f.firstName = QString(10000, 'a');
            f.lastName = f.firstName;
        }) << QString() << -1;
        QTest::newRow("e-mail without a dot after @")
            << with([](auto& f) { f.email = "a@company"; }) << kEmail << int(F::email);
        // Blanks around the address, the line break included, are dropped before the rule looks at
        // it; a blank inside, as in the next row, still fails.
        QTest::newRow("e-mail with blanks around")
            << with([](auto& f) { f.email = "  a.b+c@my-co.kz \n"; }) << QString() << -1;
        QTest::newRow("e-mail with a blank inside")
            << with([](auto& f) { f.email = "a b@co.kz"; }) << kEmail << int(F::email);
        QTest::newRow("Cyrillic e-mail")
            << with([](auto& f) { f.email = "инженер@почта.kz"; }) << kEmail << int(F::email);
        QTest::newRow("emoji in the e-mail")
            << with([](auto& f) { f.email = "a🙂@co.kz"; }) << kEmail << int(F::email);
        QTest::newRow("e-mail of 10,000 characters")
            << with([](auto& f) { f.email = QString(9990, 'a') + "@co.kz"; }) << QString() << -1;
        // Unlike the IIN, the phone is required, so an empty one fails.
        QTest::newRow("phone after a valid e-mail")
            << with([](auto& f) { f.phone = ""; }) << kPhone << int(F::phone);
        QTest::newRow("bad IIN") << with([](auto& f) { f.iin = "12345678901"; }) << kIin
                                 << int(F::iin);
        // Both fields get the same text, so the rule about the repeat holds and only the strength
        // can fail: "secret" is long enough but has no upper case letter, digit or special
        // character.
        QTest::newRow("weak password")
            << with([](auto& f) { f.password = f.repeatPassword = "secret"; }) << kPassword
            << int(F::password);
        QTest::newRow("repeat differs") << with([](auto& f) { f.repeatPassword = "Secret1?"; })
                                        << kRepeat << int(F::repeatPassword);
        // The two passwords are compared as typed; trimming either one would let this row pass.
        QTest::newRow("repeat differs by a trailing blank")
            << with([](auto& f) { f.repeatPassword = "Secret1! "; }) << kRepeat
            << int(F::repeatPassword);
        // Only the password changes, so the repeat, still "Secret1!", differs as well. The
        // strength comes first in the order and is the one reported.
        QTest::newRow("weak password and differing repeat: the password")
            << with([](auto& f) { f.password = "abc"; }) << kPassword << int(F::password);
    }
    void theFirstFailingRuleAnswers()
    {
        QFETCH(RegistrationFields, fields);
        QFETCH(QString, message);
        QFETCH(int, field);
        const auto problem = validateRegistration(fields);
        // An empty expected message stands for fields that hold, so this line checks the outcome
        // in both directions.
        QCOMPARE(problem.has_value(), !message.isEmpty());
        if (!problem)
            return;
        QCOMPARE(problem->message, message);
        QCOMPARE(int(problem->field), field);
    }

    void theRulesSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("ru") << int(AppLocale::ru) << "Введите корректный email";
        QTest::newRow("kk") << int(AppLocale::kk) << "Дұрыс email енгізіңіз";
        QTest::newRow("en") << int(AppLocale::en) << "Enter a valid email";
    }
    void theRulesSpeakTheUsersLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QString, message);
        // The locale passes through the table as an int and is turned back here; cleanup()
        // restores Russian after each row.
        setCurrentTexts(appTextsFor(static_cast<AppLocale>(locale)));
        RegistrationFields fields = valid();
        fields.email = "a@b";
        QCOMPARE(problemOf(fields), message);
    }

    // The user types the ten digits after "+7"; nothing else is cleaned away.
    void thePhoneIsTheTenDigitsAfterPlusSeven_data()
    {
        QTest::addColumn<QString>("phone");
        // An empty value marks a phone that has to be refused.
        QTest::addColumn<QString>("sent");
        QTest::newRow("the hint's digits") << "7011234567"
                                           << "+77011234567";
        // Blanks at the ends are dropped, both for the rule and in what is sent; the rows below
        // show that blanks between digits are not.
        QTest::newRow("blanks around") << " \t7011234567  "
                                       << "+77011234567";
        QTest::newRow("with +7") << "+77011234567" << QString();
        // A leading 8 or 7 makes eleven digits, and neither is taken for a country prefix and cut
        // off.
        QTest::newRow("with 8") << "87011234567" << QString();
        QTest::newRow("with 7") << "77011234567" << QString();
        QTest::newRow("groups by blanks") << "701 123 45 67" << QString();
        QTest::newRow("groups by dashes") << "701-123-45-67" << QString();
        QTest::newRow("brackets") << "(701)1234567" << QString();
        QTest::newRow("+7 with brackets and dashes") << "+7 (701) 123-45-67" << QString();
        QTest::newRow("nine digits") << "701123456" << QString();
        QTest::newRow("eleven digits") << "70112345678" << QString();
        // QChar::isDigit accepts these and the full-width digits below, so the rule has to ask for
        // ASCII '0' to '9'.
        QTest::newRow("Arabic-Indic digits") << "٧٠١١٢٣٤٥٦٧" << QString();
        QTest::newRow("full-width digits") << "７０１１２３４５６７" << QString();
        QTest::newRow("a line break inside") << "70112\n34567" << QString();
        QTest::newRow("an emoji") << "701123456🙂" << QString();
        QTest::newRow("10,000 digits") << QString(10000, '7') << QString();
    }
    void thePhoneIsTheTenDigitsAfterPlusSeven()
    {
        QFETCH(QString, phone);
        QFETCH(QString, sent);
        RegistrationFields fields = valid();
        fields.phone = phone;
        // One column drives both checks: an empty value expects the phone's message, any other
        // expects no problem and then that exact number in the request.
        QCOMPARE(problemOf(fields), sent.isEmpty() ? kPhone : QString());
        if (!sent.isEmpty())
            QCOMPARE(registerRequestFrom(fields).phoneNumber, sent);
    }

    void theIinIsOptionalOrTwelveDigits_data()
    {
        QTest::addColumn<QString>("iin");
        QTest::addColumn<bool>("holds");
        // Read only in rows that hold; the empty value in the others is a filler.
        QTest::addColumn<QString>("sent");
        QTest::newRow("none") << "" << true << "";
        // The IIN is trimmed before the rule asks whether there is one, so blanks alone count as
        // none and an empty IIN is sent.
        QTest::newRow("blanks only") << "   " << true << "";
        QTest::newRow("twelve digits") << "900101300123" << true << "900101300123";
        QTest::newRow("twelve digits with blanks around")
            << "  900101300123\t" << true << "900101300123";
        QTest::newRow("eleven digits") << "90010130012" << false << "";
        QTest::newRow("thirteen digits") << "9001013001234" << false << "";
        QTest::newRow("a blank inside") << "900101 300123" << false << "";
        QTest::newRow("a letter") << "90010130012a" << false << "";
        QTest::newRow("Arabic-Indic digits") << "٩٠٠١٠١٣٠٠١٢٣" << false << "";
        QTest::newRow("10,000 digits") << QString(10000, '1') << false << "";
    }
    void theIinIsOptionalOrTwelveDigits()
    {
        QFETCH(QString, iin);
        QFETCH(bool, holds);
        QFETCH(QString, sent);
        RegistrationFields fields = valid();
        fields.iin = iin;
        QCOMPARE(problemOf(fields), holds ? QString() : kIin);
        if (holds) {
            const RegisterRequest request = registerRequestFrom(fields);
            QCOMPARE(request.iin, sent);
            // QCOMPARE takes a null and an empty string as equal; a null IIN is accepted only
            // where none was to be sent.
            QVERIFY(!request.iin.isNull() || sent.isEmpty());
        }
    }

    void aStrongPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("strong");
        // This row and the next both hold all four kinds of character, so the length alone decides
        // between them: six pass, five do not.
        QTest::newRow("six with all four") << "Aa1!bc" << true;
        QTest::newRow("five with all four") << "Aa1!b" << false;
        QTest::newRow("no upper case") << "aa1!bc" << false;
        QTest::newRow("no lower case") << "AA1!BC" << false;
        QTest::newRow("no digit") << "Aab!bc" << false;
        QTest::newRow("no special") << "Aa1bcd" << false;
        // Six characters with upper case, lower case and a digit; the space adds to the length but
        // does not stand in for the special character.
        QTest::newRow("the space is no special") << "Aa1 bc" << false;
        // Even with the space counted, "Aa1! " is only five characters long.
        QTest::newRow("a trailing space counts as a character") << "Aa1! " << false;
        QTest::newRow("a trailing space after six") << "Aa1!bc " << true;
        // This row and the next four try characters that are easily lost from a written-out set of
        // specials, through escaping or quoting. The backslash in the literal belongs to C++; the
        // password holds just the quote.
        QTest::newRow("the double quote") << "Aa1\"bc" << true;
        QTest::newRow("the backslash") << "Aa1\\bc" << true;
        QTest::newRow("the backtick") << "Aa1`bc" << true;
        QTest::newRow("the apostrophe") << "Aa1'bc" << true;
        QTest::newRow("the tilde") << "Aa1~bc" << true;
        // Eight characters with a digit and a special one, yet no letter counts: only ASCII
        // letters satisfy the rules for upper and lower case.
        QTest::newRow("Cyrillic letters, digits and specials") << "Пароль1!" << false;
        // The "П" is upper case in Unicode, but an ASCII capital is asked for, so the password
        // fails on that alone.
        QTest::newRow("Cyrillic upper case with ASCII lower case") << "Пa1!bc" << false;
        QTest::newRow("an emoji is no special") << "Aa1bc🙂" << false;
        // Five characters, six UTF-16 units.
        QTest::newRow("four and an emoji") << "Aa1!🙂" << false;
        // The emoji counts as one character towards the six; the special character here is the
        // "!".
        QTest::newRow("five and an emoji") << "Aa1!b🙂" << true;
        QTest::newRow("a non-breaking space is no special") << "Aa1bc\u00A0" << false;
        // Four characters carry all the kinds and 9,996 more bring the length to 10,000: there is
        // no upper limit up to there.
        QTest::newRow("10,000 characters") << "Aa1!" + QString(9996, 'x') << true;
    }
    void aStrongPassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, strong);
        // Asks the strength rule directly, so neither the other fields nor the repeat can affect
        // the answer.
        QCOMPARE(isStrongPassword(password), strong);
    }

    // The texts are sent trimmed, the password as typed.
    void whatIsSent()
    {
        // Both passwords carry the same blanks, so they match as typed. Blanks inside a name stay:
        // only the ends of "  Даурен 🙂 " are cut.
        RegistrationFields fields{.firstName = "  Даурен 🙂 ",
                                  .lastName = "\tСагатов\n",
                                  .email = " engineer@company.kz ",
                                  .phone = " 7011234567 ",
                                  .iin = " 900101300123 ",
                                  .password = " Secret1! ",
                                  .repeatPassword = " Secret1! "};
        QCOMPARE(problemOf(fields), QString());
        // The request's members stand in another order than the form's: the IIN comes third,
        // before the e-mail and the phone.
        QCOMPARE(registerRequestFrom(fields),
                 (RegisterRequest{"Даурен 🙂", "Сагатов", "900101300123",
                                  "engineer@company.kz", "+77011234567", " Secret1! "}));
        // The text form of the fields can end up in a log or a test's output, so the password must
        // not be in it.
        QVERIFY(!fields.toString().contains("Secret1!"));
    }

    void aFailedCallSaysWhy_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("text");
        // The status decides before any text does: neither the refusal's message nor the service's
        // own words are shown for a 409.
        QTest::newRow("409 refusal, whatever the service said")
            << refusal(409, "Could not sign up", QStringLiteral("duplicate key")) << kTaken;
        QTest::newRow("409 refusal without a message") << refusal(409, "") << kTaken;
        // The same status gives the same text when it arrives as a failed request instead of a
        // refusal.
        QTest::newRow("409 request failure")
            << requestFailure(HttpFailureKind::badResponse, 409) << kTaken;
        QTest::newRow("another refusal says its message")
            << refusal(400, "Could not sign up") << "Could not sign up";
        // With no message to show, the general text is used, even though the status is 200.
        QTest::newRow("another refusal without a message") << refusal(200, "") << kTryAgain;
        QTest::newRow("no connection")
            << requestFailure(HttpFailureKind::connectionError, 0)
            << "No connection to the server. Check your internet connection.";
        // An answer did arrive, with "busy" in its body, but only the general text is shown.
        QTest::newRow("a bad answer of no known kind")
            << requestFailure(HttpFailureKind::badResponse, 418) << kTryAgain;
        // An exception that is neither a refusal nor a request failure must still give a text and
        // not escape; its own "boom" is not shown.
        QTest::newRow("something else")
            << std::make_exception_ptr(std::runtime_error("boom")) << kTryAgain;
    }
    void aFailedCallSaysWhy()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, text);
        QCOMPARE(registrationErrorText(failure), text);
    }
};

ZT_TEST_MAIN(RegistrationRulesTest)
#include "RegistrationRulesTest.moc"
