// No accelerator of a control on the pages gets through the cover: Alt with
// its letter in the password field, and its letter alone on Enter.
#include "CoverFixture.h"

class TestCoverAccelerators : public QObject {
    Q_OBJECT

private slots:
    void coveredPagesTakeNoAccelerators_data() { AddAcceleratorAttempts(); }
    void coveredPagesTakeNoAccelerators() { TryUnderTheCover(); }
};

CORKWISE_TEST_MAIN(TestCoverAccelerators)
#include "tst_coveraccelerators.moc"
