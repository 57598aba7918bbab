// The floor the launch benchmark measures the board against: a bare Qt
// window of the board's size with eleven tabbed lists, built with the same
// compiler, flags and Qt. It reads nothing and writes nothing.
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("bare board"));
    for (int page = 0; page < 11; ++page)
        window.addTab(new QListWidget, QStringLiteral("PAGE %1").arg(page + 1));
    window.setFixedSize(1071, 707);
    window.show();
    return app.exec();
}
