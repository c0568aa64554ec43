// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and sounds through the guarded reader: a pipe or a device is refused at once, a
// picture is decoded no larger than it is drawn and refused past a sane pixel count.
#include "ui/media_files.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zt;

class MediaFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void picturesAreDecodedNoLargerThanDrawnAndHostileFilesAreRefusedAtOnce();
};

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

QTEST_MAIN(MediaFilesTest)
#include "test_media_files.moc"
