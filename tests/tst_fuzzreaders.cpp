// Random and mutated bytes for every form of data file, fed to the readers
// that run at start-up, and a few whole starts of the board on such files.
// A fixed number of seeded cases runs with the suite; more on demand:
//
//   CORKWISE_FUZZ_CASES=1000000 CORKWISE_FUZZ_STARTS=2000 CORKWISE_FUZZ_SEED=7 tests/tst_fuzzreaders
//
// Every case checks what must hold for any input, not only that nothing
// crashes: nothing before the first NUL is lost or invented, what is read is
// written back the same way, the password file comes back byte for byte.
// A failing case names its seed and index, which replay it alone.
#include "WindowFixture.h"
#include "platform/core/Errors.h"

#include <random>

namespace {

using Bytes = QByteArray;

qint64 EnvNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && v >= 0 ? v : fallback;
}

// Seeds of each form, as the board and its user leave them.
const Bytes kListSeed = "PAY THE GAS BILL\r\n\r\nKEYS IN THE DRAWER\r\nFUSE WIRE\rSHED\nx";
const Bytes kTextSeed = "JAN/05/2024  3:07:09 PM  X\r\ntyped by hand\rmore\n\nend";
const Bytes kSettingsSeed = SettingsBytes({"REMINDER"}, 2) + "line fifteen\r\n";
const Bytes kPasswordSeed = [] {
    Bytes b = "Secret\r\nold\rrest";
    for (char& c : b)
        c = char(c ^ (CORKWISE_PASSWORD_MASK));
    return b;
}();

class Generator {
public:
    explicit Generator(quint64 seed) : rng_(seed) {}

    Bytes random() {
        Bytes b(int(pick(0, pick(0, 1) ? 64 : 2048)), Qt::Uninitialized);
        for (char& c : b)
            c = char(pick(0, 255));
        return b;
    }

    // A seed changed by a few edits of the kinds that break files.
    Bytes mutate(Bytes b) {
        const int edits = int(pick(1, 8));
        for (int i = 0; i < edits; ++i) {
            const qsizetype at = b.isEmpty() ? 0 : qsizetype(pick(0, quint64(b.size())));
            switch (pick(0, 6)) {
            case 0:
                if (at < b.size())
                    b[at] = char(b[at] ^ (1 << pick(0, 7)));
                break;
            case 1: b.insert(at, char(pick(0, 255))); break;
            case 2: b.insert(at, "\r\n\0"[pick(0, 2)]); break;
            case 3: b.remove(at, qsizetype(pick(0, 16))); break;
            case 4: b.insert(at, b.mid(qsizetype(pick(0, quint64(b.size()))), qsizetype(pick(0, 32)))); break;
            case 5: b.truncate(at); break;
            default: b.insert(at, Bytes(int(pick(1, 300)), char(pick(0, 255)))); break;
            }
        }
        return b;
    }

    Bytes next(const Bytes& seed) { return pick(0, 3) == 0 ? random() : mutate(seed); }

private:
    quint64 pick(quint64 lo, quint64 hi) { return std::uniform_int_distribution<quint64>(lo, hi)(rng_); }
    std::mt19937_64 rng_;
};

Bytes BeforeNul(const Bytes& b) {
    const qsizetype nul = b.indexOf('\0');
    return nul < 0 ? b : b.left(nul);
}

Bytes WithoutLineEnds(Bytes b) {
    b.replace('\r', Bytes()).replace('\n', Bytes());
    return b;
}

// Every CR is followed by LF and every LF follows a CR.
bool OnlyCrLf(const Bytes& b) {
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))
            return false;
        if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r'))
            return false;
    }
    return true;
}

// Empty when the property holds, else what went wrong.
QString CheckList(const Bytes& bytes) {
    const QStringList lines = data::ParseListBytes(bytes);
    Bytes joined;
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) || line.contains(QChar(0)))
            return "a line holds a line end or NUL";
        joined += data::EncodeCp1252(line);
    }
    if (joined != WithoutLineEnds(BeforeNul(bytes)))
        return "text lost or invented";
    const Bytes written = data::ListToBytes(lines);
    if (!OnlyCrLf(written) || data::ParseListBytes(written) != lines)
        return "written list does not read back";
    return {};
}

QString CheckText(const Bytes& bytes) {
    const QString text = data::ParseTextBytes(bytes);
    const Bytes written = data::TextToBytes(text);
    if (!OnlyCrLf(written))
        return "a lone line end survived";
    if (WithoutLineEnds(written) != WithoutLineEnds(BeforeNul(bytes)))
        return "text lost or invented";
    if (data::ParseTextBytes(written) != text)
        return "written text does not read back";
    return {};
}

QString CheckPassword(const Bytes& bytes) {
    const data::PasswordFile file = data::ParsePasswordBytes(bytes);
    if (file.password.contains(QLatin1Char('\r')) || file.password.contains(QLatin1Char('\n')))
        return "the password holds a line break";
    if (!file.tail.isEmpty() && file.tail[0] != QLatin1Char('\r') && file.tail[0] != QLatin1Char('\n'))
        return "the tail does not start at a line break";
    if (data::PasswordToBytes(file) != bytes)
        return "the file does not come back byte for byte";
    return {};
}

QString CheckSettings(const Bytes& bytes) {
    const QStringList keep = data::ParseListBytes(bytes);
    for (int index = 0; index < data::SettingsLineCount + 2; ++index) {
        try {
            const QString& line = data::SettingsLineAt(keep, index);
            const int value = data::SettingsInt(line);
            if (data::SettingsInt(data::IntToStr(value)) != value)
                return "an integer does not come back";
        } catch (const platform::EPlatformError&) {
            // not an integer, or no such line: reported to the user, fine
        }
    }
    // Shut-down sets lines 0 to 13 in turn; the lines after them stay.
    QStringList written = keep;
    for (int index = 0; index < data::SettingsLineCount; ++index)
        data::SetSettingsLine(written, index, keep.value(index));
    if (written.size() < data::SettingsLineCount || written.mid(0, keep.size()) != keep)
        return "settings lines lost";
    return {};
}

struct Form {
    const char* name;
    const Bytes* seed;
    QString (*check)(const Bytes&);
};
const Form kForms[] = {
    {"list", &kListSeed, CheckList},
    {"text", &kTextSeed, CheckText},
    {"settings", &kSettingsSeed, CheckSettings},
    {"password", &kPasswordSeed, CheckPassword},
};

} // namespace

class TestFuzzReaders : public QObject {
    Q_OBJECT

    const quint64 seed_ = quint64(EnvNumber("CORKWISE_FUZZ_SEED", 20261229));

private slots:
    void readers_data() {
        QTest::addColumn<int>("form");
        for (int i = 0; i < int(std::size(kForms)); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void readers() {
        QFETCH(int, form);
        const qint64 cases = EnvNumber("CORKWISE_FUZZ_CASES", 20000);
        const Form& f = kForms[form];
        for (qint64 i = 0; i < cases; ++i) {
            Generator gen(seed_ * 1000003u + quint64(form) * 7919u + quint64(i));
            const Bytes bytes = gen.next(*f.seed);
            const QString fault = f.check(bytes);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1, seed %2, case %3: %4 (bytes %5)")
                                                     .arg(f.name)
                                                     .arg(seed_)
                                                     .arg(i)
                                                     .arg(fault)
                                                     .arg(QString::fromLatin1(bytes.toHex()))));
        }
        qInfo("%s: %lld cases, seed %llu", f.name, cases, seed_);
    }

    // Whole starts on mutated files: the board comes up covered, and every
    // list, the log and the password are written back as they were read.
    void startsOnMutatedFiles() {
        const qint64 starts = EnvNumber("CORKWISE_FUZZ_STARTS", 30);
        for (qint64 i = 0; i < starts; ++i) {
            Generator gen(seed_ * 2000003u + quint64(i));
            ScopedWorkFolder folder;
            QMap<QString, Bytes> given;
            for (const auto& name : data::ListFileNames)
                given[QString(name)] = gen.next(QString(name) == data::LogFileName ? kTextSeed : kListSeed);
            given[data::SettingsFileName] = gen.next(kSettingsSeed);
            given[data::MarkListFileName] = gen.next(kListSeed);
            given[data::PasswordFileName] = gen.next(kPasswordSeed);
            for (auto it = given.cbegin(); it != given.cend(); ++it)
                WriteBytes(folder.file(it.key()), it.value());

            const QString where = QStringLiteral("seed %1, start %2").arg(seed_).arg(i);
            WindowUnderTest t;
            TMWform* w = t.start();
            QVERIFY2(w->Covered() && !w->MWpanel->isEnabled(), qPrintable(where));
            t.destroy();
            for (int k = 0; k < 9; ++k) {
                const QString name = data::ListFileNames[k];
                const Bytes expected = name == data::LogFileName ? data::TextToBytes(data::ParseTextBytes(given[name]))
                                                                 : data::ListToBytes(data::ParseListBytes(given[name]));
                QVERIFY2(ReadBytes(folder.file(name)) == expected, qPrintable(where + ": " + name));
            }
            QVERIFY2(ReadBytes(folder.file(data::PasswordFileName)) == given[data::PasswordFileName],
                     qPrintable(where + ": password file"));
        }
        qInfo("%lld whole starts, seed %llu", starts, seed_);
    }
};

CORKWISE_TEST_MAIN(TestFuzzReaders)
#include "tst_fuzzreaders.moc"
