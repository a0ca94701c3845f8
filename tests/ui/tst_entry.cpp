#include "testsupport.h"

// Being written.
class tst_entry : public QObject
{
    Q_OBJECT
};

VELMORA_TEST_MAIN(tst_entry)
#include "tst_entry.moc"
