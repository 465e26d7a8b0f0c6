/*
 * Checks the conversion between personal space access and the code sent for it. One test takes
 * each access to its code and back, the other reads codes as they might arrive. Letter case does
 * not matter, and a code that is not recognised reads as invited, so an unclear answer does not
 * make someone an owner.
 */
#include "areas/objects/PersonalSpaceAccess.h"
#include "support/TestMain.h"

using namespace zt;

class ObjectEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the console sends for an access is what it reads back as that access.
    void accessCodesReadBack()
    {
        // Walks the enum's values, so an access left out of the reader would come back as another
        // one and fail here.
        for (PersonalSpaceAccess access : enumValues<PersonalSpaceAccess>())
            QCOMPARE(personalSpaceAccessFromCode(personalSpaceAccessCode(access)), access);
    }

    void accessFromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<PersonalSpaceAccess>("access");
        QTest::newRow("OWNER") << "OWNER" << PersonalSpaceAccess::owner;
        QTest::newRow("lower case") << "owner" << PersonalSpaceAccess::owner;
        QTest::newRow("mixed case") << "OwNeR" << PersonalSpaceAccess::owner;
        // Codes are not trimmed: a single blank on either side is enough to turn an owner into
        // invited.
        QTest::newRow("blank before") << " owner" << PersonalSpaceAccess::invited;
        QTest::newRow("blank after") << "OWNER " << PersonalSpaceAccess::invited;
        QTest::newRow("INVITED") << "INVITED" << PersonalSpaceAccess::invited;
        QTest::newRow("another word") << "ADMIN" << PersonalSpaceAccess::invited;
        QTest::newRow("empty") << "" << PersonalSpaceAccess::invited;
        // A null string, unlike the empty one above.
        QTest::newRow("missing") << QString() << PersonalSpaceAccess::invited;
    }
    void accessFromCode()
    {
        QFETCH(QString, code);
        QFETCH(PersonalSpaceAccess, access);
        QCOMPARE(personalSpaceAccessFromCode(code), access);
    }
};

ZT_TEST_MAIN(ObjectEnumerationsTest)
#include "ObjectEnumerationsTest.moc"
