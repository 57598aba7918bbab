#pragma once
// What the kernel counts for a process: "self" or a process id.
#include <QDir>
#include <QFile>
#include <QString>

namespace bench {

// Run time of every thread of the process so far, in nanoseconds.
inline double CpuNs(const QString& process) {
    double sum = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            sum += f.readAll().split(' ').value(0).toDouble();
    }
    return sum;
}

// Resident memory of the process, in MB.
inline double ResidentMb(const QString& process) {
    QFile f(QStringLiteral("/proc/%1/status").arg(process));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace bench
