#include "testsupport.h"

// Being written.
class tst_information : public QObject
{
    Q_OBJECT
};

VELMORA_TEST_MAIN(tst_information)
#include "tst_information.moc"
