// Reading and writing the board's data files, measured on a heavy set
// (seven lists of 100,000 items, a log of 200,000 lines, 10,000 recently
// appended files), beside plain QFile reads and writes of the same bytes.
//
//   bench_datafiles              generate a set in a temporary folder and time it
//   bench_datafiles --make DIR   only write the heavy set into DIR
//   bench_datafiles --make DIR --typical
//                                only write bench_launch's typical set (seven
//                                lists of 300 items, a log of 3,000 lines)
//   bench_datafiles --rounds N   best of N rounds per figure (default 5)
#include "bench/HeavyData.h"
#include "window/data/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

QTextStream out(stdout);

// Returns the fastest round rather than the mean, because other work on the machine can only add
// time. Needs at least one round, or the result is the largest double. What f leaves behind is the
// outcome of its last round, and row() uses that.
double bestMs(int rounds, const std::function<void()>& f) {
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

QByteArray rawRead(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return f.readAll();
}

// The file is closed when f goes out of scope, so flushing and closing count in the time the
// caller measures.
void rawWrite(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

// Chooses the reader and writer pair for a file, and what row() counts in it.
enum class Form { List, Text, Password };

// Times one file four ways and prints one table line. The timed reads fill the variables that the
// timed writes then save, so reading has to come first. All writing goes to a copy beside the
// file, which itself stays untouched.
void row(const QString& folder, QLatin1StringView name, Form form, int rounds) {
    const QString path = QDir(folder).filePath(name);
    const QString copy = path + QStringLiteral(".copy");
    // Read before any timing: the reference for the comparison below and the data for the plain
    // write.
    const QByteArray bytes = rawRead(path);

    QStringList lines;
    QString text;
    data::PasswordFile password;
    // Each round assigns over the result of the one before, so later rounds also include releasing
    // the old data.
    const double readOurs = bestMs(rounds, [&] {
        switch (form) {
        case Form::List: lines = data::ReadListFile(path); break;
        case Form::Text: text = data::ReadTextFile(path); break;
        case Form::Password: password = data::ReadPasswordFile(path); break;
        }
    });
    const double readRaw = bestMs(rounds, [&] { (void)rawRead(path); });
    const double writeOurs = bestMs(rounds, [&] {
        switch (form) {
        case Form::List: data::WriteListFile(copy, lines); break;
        case Form::Text: data::WriteTextFile(copy, text); break;
        case Form::Password: data::WritePasswordFile(copy, password); break;
        }
    });
    // Has to stand between the two write timings: the plain write below puts the reference bytes
    // into the copy, after which this comparison would say nothing about the board's writer.
    if (rawRead(copy) != bytes)
        qFatal("%s did not come back byte for byte", qPrintable(QString(name)));
    const double writeRaw = bestMs(rounds, [&] { rawWrite(copy, bytes); });
    QFile::remove(copy);

    // Entries for a list, line feeds for the log (a line ending in CR LF counts once), and
    // characters for the password, all under the heading "lines".
    const qsizetype count = form == Form::List   ? lines.size()
                            : form == Form::Text ? text.count(QLatin1Char('\n'))
                                                 : password.password.size();
    // The widths match those of the heading printed in main; change both together. A negative
    // width aligns to the left, and MB means a million bytes.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QString::fromLatin1(name), -12)
               .arg(double(bytes.size()) / 1e6, 9, 'f', 2)
               .arg(count, 9)
               .arg(readOurs, 10, 'f', 2)
               .arg(readRaw, 9, 'f', 2)
               .arg(writeOurs, 10, 'f', 2)
               .arg(writeRaw, 9, 'f', 2);
    // Shows each line as soon as it is measured, and keeps it if a later file ends the program
    // through qFatal.
    out.flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int rounds = 5;
    // An index above 0 rules out both "not found" (-1) and the program's own name. A value that is
    // not a number reads as 0 and becomes one round; without a value the default of five stays.
    if (const qsizetype i = args.indexOf(QStringLiteral("--rounds")); i > 0 && i + 1 < args.size())
        rounds = std::max(1, args[i + 1].toInt());

    // Only writes a set and leaves before any timing. The exit code is 2 without a folder and 1
    // when writing raises an exception.
    if (const qsizetype i = args.indexOf(QStringLiteral("--make")); i > 0) {
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "usage: bench_datafiles --make FOLDER [--typical]\n");
            return 2;
        }
        const QString folder = args[i + 1];
        QDir().mkpath(folder);
        try {
            // The three sizes are list items, log lines and recent files, in the order of the
            // struct's fields.
            if (args.contains(QStringLiteral("--typical")))
                data::WriteHeavyDataSet(folder, data::HeavyDataSize{300, 3000, 30});
            else
                data::WriteHeavyDataSet(folder);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        out << "data set written to " << QFileInfo(folder).absoluteFilePath() << "\n";
        return 0;
    }

    // Removes the folder and the set in it when main returns.
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    data::WriteHeavyDataSet(dir.path());
    out << QStringLiteral("generating the heavy set: %1 ms\n\n").arg(t.elapsed());
    out << QStringLiteral("best of %1 rounds, milliseconds; \"ours\" = the board's reader/writer "
                          "(decoding, line splitting, atomic replace), \"raw\" = QFile of the same bytes\n")
               .arg(rounds);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("file"), -12)
               .arg(QStringLiteral("MB"), 9)
               .arg(QStringLiteral("lines"), 9)
               .arg(QStringLiteral("read ours"), 10)
               .arg(QStringLiteral("read raw"), 9)
               .arg(QStringLiteral("write ours"), 10)
               .arg(QStringLiteral("write raw"), 9);
    out.flush();

    const QString folder = dir.path();
    t.restart();
    for (int list = 0; list < 7; ++list)
        row(folder, data::ListFileNames[list], Form::List, rounds);
    row(folder, data::LogFileName, Form::Text, rounds);
    row(folder, data::RecentFilesFileName, Form::List, rounds);
    row(folder, data::SettingsFileName, Form::List, rounds);
    row(folder, data::MarkListFileName, Form::List, rounds);
    row(folder, data::PasswordFileName, Form::Password, rounds);

    // A whole start-up's reading and a whole shut-down's writing, once each.
    QStringList lists[9];
    QString log;
    data::PasswordFile password;
    QStringList settings, marks;
    const QDir d(folder);
    auto at = [&](QLatin1StringView n) { return d.filePath(n); };
    // One round only, and it has to run before the writing below, which saves what is read here.
    const double start = bestMs(1, [&] {
        password = data::ReadPasswordFile(at(data::PasswordFileName));
        marks = data::ReadListFile(at(data::MarkListFileName));
        settings = data::ReadListFile(at(data::SettingsFileName));
        // Names 0 to 6 are the item lists, 7 is the log, read as one text, and 8 the recent files.
        // lists[7] stays empty and is not written either. With the three files above that makes
        // twelve.
        for (int i = 0; i < 9; ++i) {
            if (i == 7)
                log = data::ReadTextFile(at(data::ListFileNames[i]));
            else
                lists[i] = data::ReadListFile(at(data::ListFileNames[i]));
        }
    });
    // Writes over the set itself, not over copies, so it comes after all the single-file rows,
    // which need the files as generated.
    const double stop = bestMs(1, [&] {
        for (int i = 0; i < 9; ++i) {
            if (i == 7)
                data::WriteTextFile(at(data::ListFileNames[i]), log);
            else
                data::WriteListFile(at(data::ListFileNames[i]), lists[i]);
        }
        data::WriteListFile(at(data::SettingsFileName), settings);
        data::WriteListFile(at(data::MarkListFileName), marks);
        data::WritePasswordFile(at(data::PasswordFileName), password);
    });
    out << QStringLiteral("\nall twelve files: read %1 ms, written %2 ms\n").arg(start, 0, 'f', 1).arg(stop, 0, 'f', 1);
    return 0;
}
