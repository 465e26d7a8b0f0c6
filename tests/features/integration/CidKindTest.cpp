#include "features/integration/CidKind.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class CidKindTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Private to its panel, it still prints under its underscored name.
    void declarationOrder()
    {
        QCOMPARE(declared<CidKind>(), qualified("_CidKind", {"all", "device", "category"}));
    }
};

ZT_TEST_MAIN(CidKindTest)
#include "CidKindTest.moc"
