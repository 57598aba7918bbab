#pragma once
// The main of every test: offscreen unless told otherwise, the platform's
// application object, and a temporary folder of its own as the current
// directory and the program's folder, so that nothing a test does touches
// the user's files or the build tree.
#include "platform/services/Application.h"
#include "platform/services/Startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A fresh folder made current and used as the program's folder for as long
// as the object lives.
class ScopedWorkFolder {
public:
    ScopedWorkFolder() : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        platform::SetProgramFolderOverride(dir_.path());
    }
    ~ScopedWorkFolder() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Counts the paint events of the widgets it is installed on.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

#define CORKWISE_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv) {                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QTemporaryDir runtimeDir;                                                                                      \
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);              \
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());                                                   \
        platform::TApplication app(argc, argv);                                                                        \
        platform::InitializeBoardApplication();                                                                        \
        ScopedWorkFolder work;                                                                                         \
        TestClass tc;                                                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
