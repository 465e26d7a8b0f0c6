#include "features/integration/CidKind.h"
#include "support/TestMain.h"

using namespace zt;

class CidKindTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Private to its panel, it still prints under its underscored name.
    void declarationOrder()
    {
        QStringList actual;
        for (CidKind value : enumValues<CidKind>())
            actual.append(enumText(value) + u'=' + QString::number(enumIndex(value)));
        QCOMPARE(actual,
                 (QStringList{"_CidKind.all=0", "_CidKind.device=1", "_CidKind.category=2"}));
    }
};

ZT_TEST_MAIN(CidKindTest)
#include "CidKindTest.moc"
