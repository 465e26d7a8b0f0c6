#include "update/UpdateStage.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class UpdateStageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Private to the update banner, it still prints under its underscored name.
    void declarationOrder()
    {
        QCOMPARE(declared<UpdateStage>(),
                 qualified("_Stage", {"idle", "downloading", "ready", "error"}));
    }
};

ZT_TEST_MAIN(UpdateStageTest)
#include "UpdateStageTest.moc"
