#include "testsupport.h"

// Being written.
class tst_results : public QObject
{
    Q_OBJECT
};

VELMORA_TEST_MAIN(tst_results)
#include "tst_results.moc"
