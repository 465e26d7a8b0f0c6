#include "update/UpdateStage.h"
#include "support/TestMain.h"

using namespace zt;

class UpdateStageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Private to the update banner, it still prints under its underscored name.
    void declarationOrder()
    {
        QStringList actual;
        for (UpdateStage value : enumValues<UpdateStage>())
            actual.append(enumText(value) + u'=' + QString::number(enumIndex(value)));
        QCOMPARE(actual, (QStringList{"_Stage.idle=0", "_Stage.downloading=1", "_Stage.ready=2",
                                      "_Stage.error=3"}));
    }
};

ZT_TEST_MAIN(UpdateStageTest)
#include "UpdateStageTest.moc"
