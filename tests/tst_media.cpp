/*
 * Checks the sounds, pictures, icon and text files built into the program, both as raw bytes and
 * through the platform code that plays, decodes, paints or parses them. The helpers above the test
 * class supply a second opinion: a small wave reader, a plain painting widget and a parser for
 * time entries, whose results are compared with what the platform code gives. Two things are
 * shared by the whole process, the current sound player and file descriptor 2, so a test that
 * changes either puts it back before its checks can return early. The test of the default player
 * has to stay first, because it needs a process in which no sound has been played yet.
 */
#include "TestMain.h"
#include "platform/core/CreditsCodes.h"
#include "platform/services/Fonts.h"
#include "platform/services/JpegImage.h"
#include "platform/services/Sound.h"
#include "platform/standard/TImage.h"

#include <QDir>
#include <QFile>

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QtEndian>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers that depend
// on the content check for emptiness first. Ordinary paths work too: the decoder test reads
// /proc/self/maps through it.
QByteArray Resource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture painted as a plain widget paints it, each time anew.
struct PlainPicture : QWidget {
    // A null picture draws nothing, which leaves the parent's background to be seen. That is the
    // expected result for resources that do not decode.
    QImage picture;
    bool stretch = true;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (stretch) {
            // Smooth scaling is part of the comparison: with the default fast scaling the pixels
            // would differ from a smoothly stretched picture.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), picture);
        } else {
            p.drawImage(QPoint(0, 0), picture);
        }
    }
};

// A window of a colour of its own holding one control at the cover's place.
struct Frame : QWidget {
    // The tested control and the reference go into two frames built alike, so whole grabs can be
    // compared. The background colour makes any spot the control leaves unpainted visible.
    explicit Frame(QWidget* control) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 128));
        setPalette(pal);
        setAutoFillBackground(true);
        resize(240, 260);
        // The frame becomes the owner and deletes the control with itself, so the control must be
        // created with new.
        control->setParent(this);
        control->setGeometry(6, 6, 213, 237);
    }
};

// Takes off one final newline only, so "a\r\nb\n" gives two lines, while a further empty line at
// the end would still count. An empty or missing file gives one empty line, not none.
QStringList ResourceLines(const QString& path) {
    QString text = QString::fromUtf8(Resource(path));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The parts of a RIFF wave file a player relies on.
struct WaveInfo {
    QString error; // empty when the file reads as a wave file
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    // Stays -1 until a data chunk is met, which keeps a missing chunk apart from one of zero
    // length.
    qint64 dataSize = -1;
};

// Walks the chunks from byte 12 and collects the format and the data size. Callers look at error
// first; the other fields may be only partly filled when it is set.
WaveInfo ReadWave(const QByteArray& b) {
    WaveInfo w;
    // Neither reader checks bounds, so the code before each call must have made sure that the
    // bytes exist. Going through qFromLittleEndian also allows odd offsets.
    auto u16 = [&](qsizetype at) { return int(qFromLittleEndian<quint16>(b.constData() + at)); };
    auto u32 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint32>(b.constData() + at)); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("no RIFF WAVE header");
        return w;
    }
    // The size field counts what follows its own first 8 bytes. One less is accepted too, for a
    // file whose last pad byte was not counted: a file of 108 bytes may say 100 or 99. A mismatch
    // is noted, but the walk goes on.
    if (u32(4) != b.size() - 8 && u32(4) != b.size() - 9)
        w.error = QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(u32(4)).arg(b.size());
    bool haveFmt = false;
    qsizetype pos = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so the walk ends there without an error.
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const qint64 n = u32(pos + 4);
        // The length was widened from 32 bits to 64, so this sum cannot wrap even for the largest
        // length a file can claim.
        if (pos + 8 + n > b.size()) {
            w.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return w;
        }
        // The fields read below end at offset 24 from the chunk's start, that is 8 header bytes
        // and 16 of content. A shorter chunk is passed over as if it were not there.
        if (id == "fmt " && n >= 16) {
            haveFmt = true;
            w.format = u16(pos + 8);
            w.channels = u16(pos + 10);
            w.rate = int(u32(pos + 12));
            w.byteRate = int(u32(pos + 16));
            w.blockAlign = u16(pos + 20);
            w.bits = u16(pos + 22);
        } else if (id == "data") {
            if (!haveFmt)
                w.error = QStringLiteral("data before fmt");
            w.dataSize = n;
        }
        // Chunks start at even offsets, so an odd length is followed by a pad byte: 7507 bytes of
        // data move the position by 8 + 7507 + 1 = 7516.
        pos += 8 + n + (n & 1);
    }
    // An error found earlier says more than the missing chunk, so it is kept.
    if (w.dataSize < 0 && w.error.isEmpty())
        w.error = QStringLiteral("no data chunk");
    return w;
}

// Everything written to the process's standard error, by Qt or by any
// library below it, while the object lives.
class StderrCapture {
public:
    // Works on the descriptor rather than on a Qt message handler, so text that a C library writes
    // straight to descriptor 2 is caught as well.
    StderrCapture() {
        file_.open();
        // Text still waiting in the stdio buffer belongs to the time before the capture and must
        // go to the old target.
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    // Restores standard error and hands over the text. To be called once, as it closes the saved
    // descriptor; the tests call it before their checks, because a failing check returns from the
    // test at once.
    QByteArray finish() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        // The duplicated descriptor shares its file position with the temporary file, so after the
        // writes the position stands at the end and has to go back.
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// Plays nothing and keeps the requested indices in order, so a test can see which requests got
// through to a player.
class RecordingPlayer : public platform::ISoundPlayer {
public:
    void PlayAsync(int soundIndex) override { played << soundIndex; }
    QList<int> played;
};

// An empty result means that Qt could not write the picture, for example because its JPEG plugin
// is absent. Quality 100 keeps the colours near enough to the source for narrow limits in the
// checks.
QByteArray WriteJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

// Minutes after midnight of a quarter-hour entry ("0.15am", "NOON", "12.45pm",
// "MIDNIGHT"), or -1 when the entry is not written that way.
int EntryMinutes(const QString& entry) {
    if (entry == QLatin1String("NOON"))
        return 12 * 60;
    // Midnight counts as the end of the day, 1440, not 0, so that it sorts after "11.45pm", which
    // is 1425.
    if (entry == QLatin1String("MIDNIGHT"))
        return 24 * 60;
    // The pattern allows no leading zero, so "00.15am" fails here. Hours that do not suit their
    // half of the day pass it and are sorted out below.
    static const QRegularExpression re(QStringLiteral("^(0|[1-9]|1[0-2])\\.(00|15|30|45)(am|pm)$"));
    const auto m = re.match(entry);
    if (!m.hasMatch())
        return -1;
    const int hour = m.captured(1).toInt(), minutes = m.captured(2).toInt();
    // The hour after midnight is written with 0: "0.15am" gives 15, while "12.15am" is refused.
    if (m.captured(3) == QLatin1String("am"))
        return hour <= 11 ? hour * 60 + minutes : -1;
    // Twelve must not have 12 added again: "12.45pm" gives 765, and "1.00pm" gives 13 * 60 = 780.
    if (hour == 12)
        return minutes > 0 ? 12 * 60 + minutes : -1; // twelve o'clock itself is NOON
    return hour >= 1 ? (hour + 12) * 60 + minutes : -1;
}

} // namespace

class TestMedia : public QObject {
    Q_OBJECT
private slots:
    // Runs first: the first use of the default player brings up the audio
    // backend, which is where a system without sound would complain. The
    // audio libraries come into the process with that first sound, not
    // with the program's start.
    void defaultPlayerIsSilentAndReturns() {
        // The kernel lists the files mapped into the process here, so the library's name appears
        // once it has been loaded.
        auto audioLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
        };
        QVERIFY(!audioLoaded());
        platform::SetSoundPlayer(nullptr);
        // Covers messages that go through Qt's logging, whereas the capture covers what is written
        // directly to standard error.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        StderrCapture capture;
        TLMDWaveList waves;
        // The second round plays with a backend that is already up, a different path from the
        // first sound. Handling events inside the loop lets queued work, and any complaint from
        // it, happen while the capture still runs.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < waves.Count(); ++i) {
                waves.Play(i);
                QCoreApplication::processEvents();
            }
        platform::SoundPlayer().PlayAsync(7); // no such sound
        QCoreApplication::processEvents();
        // Ends the capture before the checks, so that standard error is back in place even when
        // one of them fails.
        const QByteArray printed = capture.finish();
        QVERIFY2(printed.isEmpty(), printed.constData());
        QVERIFY(audioLoaded());
    }

    void waveImages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("dataBytes");
        // The 7507 data bytes are an odd number, so this row also takes the wave reader over a pad
        // byte.
        QTest::newRow("0 camera") << 0 << ":/media/camera.wav" << 1 << 8 << 11025 << 7507;
        QTest::newRow("1 confirmation") << 1 << ":/media/confirm.wav" << 2 << 16 << 22050 << 24000;
        QTest::newRow("2 third") << 2 << ":/media/third.wav" << 1 << 8 << 11025 << 34688;
    }
    void waveImages() {
        QFETCH(int, index);
        QFETCH(QString, resource);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(int, dataBytes);

        TLMDWaveList waves;
        const QByteArray bytes = waves.Wave(index);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, Resource(resource));

        const WaveInfo w = ReadWave(bytes);
        QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(w.format, 1); // uncompressed PCM
        QCOMPARE(w.channels, channels);
        QCOMPARE(w.bits, bits);
        QCOMPARE(w.rate, rate);
        // These two fields follow from the others: for the second sound a frame is 2 * 16 / 8 = 4
        // bytes, and a second is 22050 * 4 = 88200 bytes.
        QCOMPARE(w.blockAlign, channels * bits / 8);
        QCOMPARE(w.byteRate, rate * channels * bits / 8);
        QCOMPARE(w.dataSize, qint64(dataBytes));
    }

    void waveListAndRequests() {
        TLMDWaveList waves;
        QCOMPARE(waves.Count(), 3);
        QCOMPARE(waves.Description(0), QStringLiteral("Camera"));
        QVERIFY(waves.Wave(3).isEmpty());
        QVERIFY(waves.Wave(-1).isEmpty());

        RecordingPlayer recorder;
        platform::SetSoundPlayer(&recorder);
        waves.Play(1);
        waves.Play(0);
        // Neither 3, one past the last index, nor -1 may reach the player, so the recorder ends up
        // with 1 and 0 only.
        waves.Play(3);
        waves.Play(-1);
        // The recorder is a local object and must be withdrawn before it goes out of scope. No
        // check stands between setting and withdrawing it, so nothing can return in between.
        platform::SetSoundPlayer(nullptr);
        QCOMPARE(recorder.played, QList<int>({1, 0}));
        QVERIFY(&platform::SoundPlayer() != &recorder);
    }

    void coverPicture() {
        const QByteArray bytes = Resource(QStringLiteral(":/media/cover.jpg"));
        QVERIFY2(bytes.size() >= 18 * 1024 && bytes.size() <= 34 * 1024, qPrintable(QString::number(bytes.size())));
        const QImage img = platform::DecodeJpeg(bytes);
        QCOMPARE(img.size(), QSize(346, 346));
        QCOMPARE(img.format(), QImage::Format_RGB888);
        // Every third pixel both ways gives 116 * 116 = 13456 samples. One counts as coloured when
        // its strongest and weakest channels lie more than 60 apart; in a grey picture the
        // channels are equal and none would count.
        int coloured = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) {
                const QColor c = img.pixelColor(x, y);
                if (qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue())) > 60)
                    ++coloured;
            }
        QVERIFY2(coloured > 1000, "a colour picture, not a grey one");
    }

    // Channel order and the grey path, on pictures made by Qt's own writer.
    void decodesColourAndGrey() {
        // Red and blue halves show swapped channels at once. The samples at x = 4 and x = 27 keep
        // well away from the edge at 16, where compression may mix the colours.
        QImage colour(32, 16, QImage::Format_RGB32);
        colour.fill(qRgb(220, 20, 20));
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x)
                colour.setPixel(x, y, qRgb(20, 20, 220));
        const QByteArray colourJpeg = WriteJpeg(colour);
        if (colourJpeg.isEmpty())
            QSKIP("Qt has no JPEG writer here");
        const QImage c = platform::DecodeJpeg(colourJpeg);
        QCOMPARE(c.size(), QSize(32, 16));
        const QColor left = c.pixelColor(4, 8), right = c.pixelColor(27, 8);
        QVERIFY2(left.red() > 180 && left.blue() < 70, "left half red");
        QVERIFY2(right.blue() > 180 && right.red() < 70, "right half blue");

        QImage grey(16, 16, QImage::Format_Grayscale8);
        grey.fill(100);
        const QImage g = platform::DecodeJpeg(WriteJpeg(grey));
        QCOMPARE(g.format(), QImage::Format_Grayscale8);
        // JPEG is lossy, so a level within 3 of the original 100 is accepted.
        QVERIFY(qAbs(qGray(g.pixel(8, 8)) - 100) <= 3);
    }

    void corruptJpegGivesNullImage_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray cover = Resource(QStringLiteral(":/media/cover.jpg"));
        // Finds the start-of-scan marker; the compressed picture data comes after its header.
        const qsizetype sos = cover.indexOf(QByteArray("\xFF\xDA", 2));
        QVERIFY(sos > 0);
        QByteArray huge = cover;
        const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        // The height lies 5 bytes after the start of the frame marker, behind the marker, a
        // two-byte length and the sample precision. 0xEA60 is 60000, so the header claims a
        // picture of about 10.8 GB at 3 bytes a pixel, with only the cover's data behind it.
        huge[sof + 5] = char(0xEA); // height 60000
        huge[sof + 6] = char(0x60);
        huge[sof + 7] = char(0xEA); // width 60000
        huge[sof + 8] = char(0x60);
        QByteArray noSof = cover;
        noSof[sof + 1] = char(0xCF); // an unknown frame type

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("this is not a picture");
        QTest::newRow("start marker then junk") << QByteArray("\xFF\xD8\x01\x02\x03\x04\x05"
                                                              "junk");
        QTest::newRow("headers only") << cover.left(sos + 4);
        QTest::newRow("cut in the middle") << cover.left(cover.size() / 2);
        // Most of the picture is still there in this row; a decode that stops short must give no
        // image rather than a partial one.
        QTest::newRow("cut before the end marker") << cover.left(cover.size() - 600);
        QTest::newRow("60000 by 60000 claimed") << huge;
        QTest::newRow("unknown frame type") << noSof;
    }
    void corruptJpegGivesNullImage() {
        QFETCH(QByteArray, bytes);
        StderrCapture capture;
        const QImage img = platform::DecodeJpeg(bytes);
        const QByteArray printed = capture.finish();
        QVERIFY(img.isNull());
        QVERIFY2(printed.isEmpty(), printed.constData());
    }

    // The decoder module is loaded for a decode and unloaded after it; where
    // it cannot be found every picture is one that does not decode.
    void decoderModule_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("decodes");
        // The folder is really created, so that a folder without the module and a folder that does
        // not exist are two separate cases.
        const QString empty = QDir::tempPath() + QStringLiteral("/corkwise-no-module");
        QDir().mkpath(empty);
        QTest::newRow("the program's folders") << platform::JpegModuleFolders() << true;
        QTest::newRow("found after a folder without it")
            << (QStringList{empty} + platform::JpegModuleFolders()) << true;
        QTest::newRow("a folder without it") << QStringList{empty} << false;
        QTest::newRow("a folder that is not there") << QStringList{empty + QStringLiteral("/gone")} << false;
        QTest::newRow("no folder") << QStringList() << false;
    }
    void decoderModule() {
        QFETCH(QStringList, folders);
        QFETCH(bool, decodes);
        const QImage img = platform::DecodeJpegWith(Resource(QStringLiteral(":/media/cover.jpg")), folders);
        QCOMPARE(img.isNull(), !decodes);
        if (decodes)
            QCOMPARE(img.size(), QSize(346, 346));
        const QByteArray maps = Resource(QStringLiteral("/proc/self/maps"));
        // Without this check an unreadable map would let the next one pass without having looked
        // at anything.
        QVERIFY(!maps.isEmpty());
        QVERIFY2(!maps.contains("corkwise_jpeg"), "the decoder module is still mapped");
    }

    void pictureControl() {
        TImage image;
        image.SetPictureResource(QStringLiteral(":/media/cover.jpg"));
        QCOMPARE(image.Picture().size(), QSize(346, 346));
        QVERIFY(image.Stretch());
        // A resource that cannot be shown must clear the former picture, not leave it standing.
        image.SetPictureResource(QStringLiteral(":/media/missing.jpg"));
        QVERIFY(image.Picture().isNull());
        image.SetPictureResource(QStringLiteral(":/media/help.txt")); // not a JPEG
        QVERIFY(image.Picture().isNull());

        // Four different corner colours reveal a picture that is mirrored, turned or has its
        // channels swapped.
        QImage quad(2, 2, QImage::Format_RGB32);
        quad.setPixel(0, 0, qRgb(255, 0, 0));
        quad.setPixel(1, 0, qRgb(0, 255, 0));
        quad.setPixel(0, 1, qRgb(0, 0, 255));
        quad.setPixel(1, 1, qRgb(255, 255, 255));
        image.SetPicture(quad);
        image.resize(40, 40);
        QPalette pal = image.palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        image.setPalette(pal);
        image.setAutoFillBackground(true);

        QImage shot = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Smooth scaling blends the colours towards the middle, so the samples are taken 3 pixels
        // from the edges, where they are still pure.
        QCOMPARE(shot.pixel(3, 3), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(36, 3), qRgb(0, 255, 0));
        QCOMPARE(shot.pixel(3, 36), qRgb(0, 0, 255));
        QCOMPARE(shot.pixel(36, 36), qRgb(255, 255, 255));

        image.SetStretch(false);
        shot = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Unstretched, the 2 by 2 picture fills only the top left corner: (1, 1) is its last
        // pixel, and (20, 20) already shows the grey background.
        QCOMPARE(shot.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(20, 20), qRgb(128, 128, 128));
    }

    // The cover's control paints the resource's picture stretched, pixel
    // for pixel as a stretched paint of the decoded file: painted before its
    // decode is done or after, resized, with Stretch off and on again, and
    // after its picture was read. A file that does not decode paints nothing.
    void picturePaintsAsStretched_data() {
        // The steps are words separated by a comma and a blank, carried out in order on the
        // control and, where they change how it looks, on the reference too.
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("steps");
        const QString cover = QStringLiteral(":/media/cover.jpg");
        QTest::newRow("painted at once") << cover << "";
        QTest::newRow("painted once decoded") << cover << "wait";
        QTest::newRow("painted, then resized") << cover << "paint, resize, paint, resize";
        QTest::newRow("stretch off and on") << cover << "paint, plain, paint, stretch";
        QTest::newRow("its picture read first") << cover << "read";
        QTest::newRow("its picture read after a paint") << cover << "paint, read, paint, resize";
        QTest::newRow("not a JPEG") << QStringLiteral(":/media/help.txt") << "paint, resize";
        QTest::newRow("missing") << QStringLiteral(":/media/missing.jpg") << "";
    }
    void picturePaintsAsStretched() {
        QFETCH(QString, resource);
        QFETCH(QString, steps);
        auto* image = new TImage;
        image->SetPictureResource(resource);
        Frame frame(image);
        auto* reference = new PlainPicture;
        // The reference gets its picture decoded before any painting, so it shows the final result
        // from the start.
        reference->picture = platform::DecodeJpeg(Resource(resource));
        Frame expected(reference);
        for (const QString& step : steps.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (step == "wait") {
                QTest::qWait(300); // the decode's thread has long finished
            } else if (step == "paint") {
                QCOMPARE(frame.grab().toImage(), expected.grab().toImage());
            } else if (step == "resize") {
                // Grows one side and shrinks the other, from 213 by 237 to 253 by 207 and then 293
                // by 177, so a scaled copy kept from the former size would not match.
                image->resize(image->width() + 40, image->height() - 30);
                reference->resize(image->size());
            } else if (step == "plain" || step == "stretch") {
                image->SetStretch(step == "stretch");
                reference->stretch = step == "stretch";
            } else if (step == "read") {
                QCOMPARE(image->Picture(), reference->picture);
            }
        }
        // Compares once more after the last step, so a list may end in a resize or a stretch; with
        // no steps at all this is the control's first paint.
        QCOMPARE(frame.grab().toImage(), expected.grab().toImage());
    }

    // The program carries the icon as a 24-bit BMP (decoded without libpng);
    // its pixels are those of the icon as drawn (make-media.sh's PNG).
    void icon() {
        const QByteArray bmp = Resource(QStringLiteral(":/media/corkwise-icon.bmp"));
        QVERIFY(bmp.startsWith("BM"));
        // Fixed offsets in the file: the info header starts at 14, with width at 18, height at 22,
        // bits a pixel at 28 and compression at 30.
        QCOMPARE(qFromLittleEndian<quint32>(bmp.constData() + 14), 40u); // the plain info header
        QCOMPARE(qFromLittleEndian<qint32>(bmp.constData() + 18), 32);
        QCOMPARE(qFromLittleEndian<qint32>(bmp.constData() + 22), 32);
        QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24)); // bits a pixel, no alpha
        QCOMPARE(qFromLittleEndian<quint32>(bmp.constData() + 30), 0u);          // not compressed

        const QImage img = QImage::fromData(bmp, "BMP");
        QCOMPARE(img.size(), QSize(32, 32));
        QVERIFY(!img.hasAlphaChannel());
        const QImage drawn(QStringLiteral(CORKWISE_SOURCE_MEDIA "/corkwise-icon.png"), "PNG");
        QCOMPARE(drawn.size(), QSize(32, 32));
        // Both sides are brought to one format, because images of different formats may not
        // compare equal even with the same colours.
        QCOMPARE(img.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }

    void helpTextFixedLines_data() {
        QTest::addColumn<int>("number"); // from 1
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << 1 << "&b&i&u&s28;CORKWISE";
        QTest::newRow("after the title") << 2 << "";
        QTest::newRow("after the version lines") << 10 << "";
        QTest::newRow("after the prose") << 65 << "";
        QTest::newRow("hope") << 66 << "&b&i&u&s32;Hope it Proves Useful";
        QTest::newRow("after hope") << 67 << "";
        QTest::newRow("enjoy") << 68 << "&b&i&u&s32;Enjoy!";
        QTest::newRow("before the closing line") << 69 << "";
    }
    void helpTextFixedLines() {
        QFETCH(int, number);
        QFETCH(QString, text);
        const QStringList lines = ResourceLines(QStringLiteral(":/media/help.txt"));
        // The line count is checked before the access, since at() needs a valid index.
        QCOMPARE(lines.size(), 70);
        QCOMPARE(lines.at(number - 1), text);
    }

    void helpTextBody() {
        const QByteArray raw = Resource(QStringLiteral(":/media/help.txt"));
        // Tabs and carriage returns fail here as well; the newline is the only control character
        // allowed.
        for (const char ch : raw)
            QVERIFY2(ch == '\n' || (ch >= 0x20 && ch < 0x7F), "plain ASCII");
        const QStringList lines = ResourceLines(QStringLiteral(":/media/help.txt"));
        QCOMPARE(lines.size(), 70);

        const QStringList about = lines.mid(2, 7);
        for (const QString& line : about)
            QVERIFY2(!line.isEmpty(), "seven lines of version and ownership");
        const QString joined = about.join(QLatin1Char('\n'));
        QVERIFY(joined.contains(QLatin1String("CORKWISE")));
        QVERIFY(joined.contains(QLatin1String("1.0")));
        QVERIFY(joined.contains(QLatin1String("MIT License")));

        const QStringList prose = lines.mid(10, 54);
        QVERIFY(!prose.first().isEmpty());
        QVERIFY(!prose.last().isEmpty());
        int paragraphs = 1;
        for (int i = 1; i < prose.size(); ++i) {
            QVERIFY2(!(prose[i].isEmpty() && prose[i - 1].isEmpty()), "one empty line between paragraphs");
            if (prose[i].isEmpty())
                ++paragraphs;
        }
        QCOMPARE(paragraphs, 13);
        QVERIFY(prose.join(QLatin1Char(' ')).contains(QLatin1String("<DONE>")));
        QVERIFY(!lines.last().isEmpty());

        // Plain text must not lose characters to the format codes.
        for (const QString& line : about + prose)
            QCOMPARE(platform::ParseCreditsLine(line).text, line);
    }

    // Each line, in its own font, fits the 749-pixel box of the HELP page
    // (Trebuchet MS 19 pixels bold, framed).
    void helpTextFitsItsBox() {
        platform::InstallFontSubstitutes();
        QFont base(platform::SubstituteFamily(QStringLiteral("Trebuchet MS")));
        base.setPixelSize(19);
        base.setBold(true);
        // Lines without format codes are drawn bold, so parsing has to start from bold. Each line
        // starts afresh from this format; nothing carries over from the line before.
        platform::CreditsFormat start;
        start.bold = true;
        for (const QString& line : ResourceLines(QStringLiteral(":/media/help.txt"))) {
            const auto run = platform::ParseCreditsLine(line, start);
            QFont f = base;
            f.setBold(run.format.bold);
            f.setItalic(run.format.italic);
            f.setUnderline(run.format.underline);
            // A point size given in the line replaces the 19 pixels of the base font; without one
            // the pixel size stays.
            if (run.format.sizePoints)
                f.setPointSize(*run.format.sizePoints);
            const int width = QFontMetrics(f).horizontalAdvance(run.text);
            QVERIFY2(width <= 749 - 2, qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(line)));
        }
    }

    void quarterHourTimes() {
        const QStringList times = ResourceLines(QStringLiteral(":/media/times.txt"));
        // From 0.15am to MIDNIGHT there are 96 quarter hours; four are left out, which gives 92.
        QCOMPARE(times.size(), 92);
        QCOMPARE(times.first(), QStringLiteral("0.15am"));
        QCOMPARE(times.last(), QStringLiteral("MIDNIGHT"));
        QVERIFY(times.contains(QStringLiteral("NOON")));
        QVERIFY(times.contains(QStringLiteral("0.45am")));
        QVERIFY(times.contains(QStringLiteral("12.15pm")));
        QVERIFY(times.contains(QStringLiteral("1.00pm")));
        // The first four are the gaps in the list; the others are spellings it must not use, such
        // as 12.00pm for NOON.
        for (const char* absent : {"7.30am", "8.00am", "8.30am", "11.30am", "12.00pm", "12.00am", "00.15am"})
            QVERIFY2(!times.contains(QLatin1String(absent)), absent);

        int previous = 0;
        QSet<int> present;
        for (const QString& entry : times) {
            const int minutes = EntryMinutes(entry);
            // One comparison catches three faults: a badly written entry gives -1, a repeated one
            // equals the previous value, and one out of order lies below it.
            QVERIFY2(minutes > previous, qPrintable(entry));
            previous = minutes;
            present.insert(minutes);
        }
        QSet<int> missing;
        for (int m = 15; m <= 24 * 60; m += 15)
            if (!present.contains(m))
                missing.insert(m);
        // The set has to match exactly, so a further gap fails just as a filled one does; in
        // minutes the four are 450, 480, 510 and 690.
        QCOMPARE(missing, QSet<int>({7 * 60 + 30, 8 * 60, 8 * 60 + 30, 11 * 60 + 30}));
    }
};

CORKWISE_TEST_MAIN(TestMedia)
#include "tst_media.moc"
