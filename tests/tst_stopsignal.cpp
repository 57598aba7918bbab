// A stop signal while a box is up: the box closes as if answered, the run
// ends and every file is written. The boxes here are real ones, put up as
// the program puts them up; the signal, raised once a box is up, is what
// closes them.
#include "WindowFixture.h"
#include "window/Start.h"

#include <QMessageBox>
#include <QTimer>
#include <csignal>

namespace {
// Raises the signal as soon as a box is up; a box still up a while after
// that is closed by hand and counted, so a lost stop fails the test instead
// of waiting for a person.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(int signal) : signal_(signal) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(20);
    }
    int boxesSeen = 0;
    int boxesLeftUp = 0;

private:
    void tick() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            waited_ = 0;
            return;
        }
        if (waited_ == 0) {
            ++boxesSeen;
            ::raise(signal_);
        } else if (waited_ > 100) { // two seconds after the signal
            ++boxesLeftUp;
            box->reject();
        }
        ++waited_;
    }
    QTimer timer_;
    int signal_;
    int waited_ = 0;
};
} // namespace

class TestStopSignal : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { platform::ClearStopRequest(); }

    void duringAStartUpBox_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void duringAStartUpBox() {
        QFETCH(int, signal);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("FIRST.KLD"), "KEPT\r\n");
        // Two files missing: two boxes would come; the stop closes the first
        // and the second is never shown.
        QFile::remove(folder.file("VIPS.TXT"));
        QFile::remove(folder.file("SEVENTH.KLD"));
        BoxWatcher watcher(signal);
        QCOMPARE(RunBoard(), 0); // the run ends without its message loop
        QCOMPARE(watcher.boxesSeen, 1);
        QCOMPARE(watcher.boxesLeftUp, 0);
        QCOMPARE(ReadBytes(folder.file("FIRST.KLD")), QByteArray("KEPT\r\n"));
        QCOMPARE(ReadBytes(folder.file("VIPS.TXT")), QByteArray());
        QCOMPARE(ReadBytes(folder.file("SEVENTH.KLD")), QByteArray());
    }

    void duringAShutDownBox() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QFile::setPermissions(folder.file("FIRST.KLD"), QFile::ReadOwner);
        QFile::setPermissions(folder.file("SECOND.KLD"), QFile::ReadOwner);
        auto w = std::make_unique<TMWform>();
        w->BuildPages();
        w->LB5->Add("TYPED BEFORE THE END");
        BoxWatcher watcher(SIGTERM);
        w->Destroy(); // two boxes would come: the stop closes the first
        QCOMPARE(watcher.boxesSeen, 1);
        QCOMPARE(watcher.boxesLeftUp, 0);
        QCOMPARE(ReadBytes(folder.file("SEVENTH.KLD")), QByteArray("TYPED BEFORE THE END\r\n"));
    }

    void aQuestionClosedByAStopIsCancelled() {
        // Nothing is deleted on the way out.
        BoxWatcher watcher(SIGTERM);
        QCOMPARE(platform::AskYesCancel(QStringLiteral("DELETE ALL ITEMS-ARE YOU SURE ?")), platform::mrCancel);
        QCOMPARE(watcher.boxesSeen, 1);
        QCOMPARE(watcher.boxesLeftUp, 0);
    }
};

CORKWISE_TEST_MAIN(TestStopSignal)
#include "tst_stopsignal.moc"
