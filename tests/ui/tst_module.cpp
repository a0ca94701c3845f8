#include "testsupport.h"

// Being written.
class tst_module : public QObject
{
    Q_OBJECT
};

VELMORA_TEST_MAIN(tst_module)
#include "tst_module.moc"
