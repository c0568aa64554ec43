// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and sounds through the guarded reader: a pipe or a device is refused at once, a
// picture is decoded no larger than it is drawn and refused past a sane pixel count. On a
// screen scaled up the picture drawn at twice the size is shown when it can be, sharp.
#include "ui/media_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace zt;

class MediaFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void picturesAreDecodedNoLargerThanDrawnAndHostileFilesAreRefusedAtOnce();
    void screensScaledUpShowThePictureAtTwiceTheSizeOrTheUsualOneSilently();
};

namespace {

// What the game writes on standard error while `work` runs.
template <typename Work> QByteArray standardErrorOf(Work work) {
    QTemporaryFile file;
    if (!file.open()) return "no file to catch standard error";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    work();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    QFile written(file.fileName()); // read from its start, not where the writes left off
    return written.open(QIODevice::ReadOnly) ? written.readAll() : "standard error not read";
}

} // namespace

void MediaFilesTest::picturesAreDecodedNoLargerThanDrawnAndHostileFilesAreRefusedAtOnce() {
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    QImage wide(2000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    QVERIFY(wide.save(path("wide.png")));
    // One pixel past the limit; a bit per pixel keeps the test's own memory small.
    QImage huge(4097, 4096, QImage::Format_Mono);
    huge.fill(0);
    QVERIFY(huge.save(path("huge.png")));
    QVERIFY(::mkfifo(path("pipe.jpg").toLocal8Bit().constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero.jpg")));

    // The file, the size it is drawn at most, and the size it is decoded at (none: refused).
    const std::tuple<const char*, QSize, QSize> rows[] = {
        {"wide.png", kLargestPictureDrawn, QSize(640, 320)},
        {"wide.png", QSize(64, 64), QSize(64, 32)},
        {"wide.png", QSize(4000, 4000), QSize(2000, 1000)},
        {"huge.png", kLargestPictureDrawn, QSize()},
        {"pipe.jpg", kLargestPictureDrawn, QSize()},
        {"zero.jpg", kLargestPictureDrawn, QSize()},
        {"missing.jpg", kLargestPictureDrawn, QSize()},
    };
    for (const auto& [name, drawn, decoded] : rows) {
        QElapsedTimer clock;
        clock.start();
        const QPixmap picture = loadPicture(path(name), drawn);
        QVERIFY2(clock.elapsed() < 1000, name);
        QVERIFY2(picture.isNull() ? !decoded.isValid() : picture.size() == decoded, name);
    }
    QVERIFY(!soundFileUsable(path("pipe.jpg")));
    QVERIFY(!soundFileUsable(path("zero.jpg")));
    QVERIFY(soundFileUsable(path("wide.png")));
}

void MediaFilesTest::screensScaledUpShowThePictureAtTwiceTheSizeOrTheUsualOneSilently() {
    QTemporaryDir dir;
    const auto path = [&dir](const QString& name) { return dir.filePath(name); };
    // The usual pictures are blue, those at twice the size red.
    const auto save = [&path](const QString& name, QSize size, Qt::GlobalColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path(name));
    };
    for (const char* name : {"both", "alone", "piped", "folder", "broken"})
        QVERIFY(save(QLatin1String(name) + QLatin1String(".png"), QSize(100, 50), Qt::blue));
    QVERIFY(save(QStringLiteral("both@2x.png"), QSize(200, 100), Qt::red));
    QVERIFY(::mkfifo(path(QStringLiteral("piped@2x.png")).toLocal8Bit().constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder@2x.png")));
    QFile broken(path(QStringLiteral("broken@2x.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();

    // The file, the screen's pixel ratio, the size it is drawn at most, and the picture
    // shown: its pixels and their ratio to the window's, above 1 for the sharp one only.
    const struct {
        const char* name;
        qreal screen;
        QSize drawn;
        QSize pixels;
        qreal ratio;
    } rows[] = {
        {"both", 1, kLargestPictureDrawn, QSize(100, 50), 1},
        {"both", 2, kLargestPictureDrawn, QSize(200, 100), 2},
        {"both", 1.5, kLargestPictureDrawn, QSize(150, 75), 1.5},
        {"both", 3, kLargestPictureDrawn, QSize(200, 100), 2},
        {"both", 2, QSize(64, 64), QSize(128, 64), 2},
        {"alone", 2, kLargestPictureDrawn, QSize(100, 50), 1},
        {"piped", 2, kLargestPictureDrawn, QSize(100, 50), 1},
        {"folder", 2, kLargestPictureDrawn, QSize(100, 50), 1},
        {"broken", 2, kLargestPictureDrawn, QSize(100, 50), 1},
    };
    for (const auto& r : rows) {
        const QString row = QStringLiteral("%1 at %2").arg(QLatin1String(r.name)).arg(r.screen);
        QPixmap picture;
        QElapsedTimer clock;
        clock.start();
        const QByteArray said = standardErrorOf([&] {
            picture =
                loadPicture(path(QLatin1String(r.name) + QLatin1String(".png")), r.drawn, r.screen);
        });
        QVERIFY2(clock.elapsed() < 1000, qPrintable(row));
        QVERIFY2(said.isEmpty(),
                 qPrintable(row + QLatin1String(": ") + QString::fromLocal8Bit(said)));
        QVERIFY2(picture.size() == r.pixels && picture.devicePixelRatio() == r.ratio,
                 qPrintable(row));
        QVERIFY2(picture.toImage().pixelColor(0, 0) == QColor(r.ratio > 1 ? Qt::red : Qt::blue),
                 qPrintable(row));
    }
    // The screens the game really runs on: 2 when started with QT_SCALE_FACTOR=2.
    const qreal screen = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2") ? 2 : 1;
    QCOMPARE(screenPixelRatio(), screen);
    QCOMPARE(loadPicture(path(QStringLiteral("both.png"))).size(), QSize(100, 50) * screen);
}

QTEST_MAIN(MediaFilesTest)
#include "test_media_files.moc"
