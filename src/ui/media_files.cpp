// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media_files.h"

#include "storage/small_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace zt {

namespace {

// The guarded reader's verdict on `path`, or an empty text when it may be used.
QString problemOf(const SmallFile& file, std::uintmax_t limit) {
    if (file.status == SmallFile::Status::read) return {};
    return QString::fromStdString(smallFileProblem(file, limit));
}

// The picture drawn at twice the size of the one at `path`: "Graphics/1@2x.jpg" for
// "Graphics/1.jpg".
QString twiceTheSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

// The picture in `path`, which holds it at `fileRatio` pixels a window pixel, decoded for a
// screen of `pixelRatio` at most at `drawnAtMost` window pixels; a null image and what is
// wrong in `problem` when it cannot be used.
QImage readPicture(const QString& path, QSize drawnAtMost, qreal fileRatio, qreal pixelRatio,
                   QString& problem) {
    const SmallFile file =
        readSmallFile(QFile::encodeName(path).toStdString(), kLargestPictureFile);
    problem = problemOf(file, kLargestPictureFile);
    if (!problem.isEmpty()) return {};
    QByteArray bytes = QByteArray::fromStdString(file.content);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the picture's header, before anything is decoded.
    const QSize size = reader.size();
    const QString unreadable =
        QCoreApplication::translate("zt::MediaFiles", "is not a picture the game can read");
    if (!size.isValid()) {
        problem = unreadable;
        return {};
    }
    if (qint64(size.width()) * size.height() > kMostPicturePixels) {
        problem = QCoreApplication::translate("zt::MediaFiles",
                                              "is a picture of %1 x %2 pixels, far more than "
                                              "the game draws")
                      .arg(size.width())
                      .arg(size.height());
        return {};
    }
    // Never decoded larger than the file holds it, nor than the screen shows it.
    const qreal ratio = std::min(fileRatio, std::max(pixelRatio, 1.0));
    QSize decoded = ratio < fileRatio ? (QSizeF(size) * (ratio / fileRatio)).toSize() : size;
    const QSize most = (QSizeF(drawnAtMost) * ratio).toSize();
    if (decoded.width() > most.width() || decoded.height() > most.height())
        decoded = decoded.scaled(most, Qt::KeepAspectRatio);
    decoded = decoded.expandedTo(QSize(1, 1));
    if (decoded != size) reader.setScaledSize(decoded);
    QImage image = reader.read();
    if (image.isNull()) {
        problem = unreadable;
        return {};
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

qreal screenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap loadPicture(const QString& path, QSize drawnAtMost, qreal pixelRatio) {
    QString problem;
    // The picture at twice the size only adds sharpness: when it is missing or unusable the
    // usual one is shown enlarged, and nothing is said.
    if (pixelRatio > 1) {
        const QImage sharp =
            readPicture(twiceTheSizePath(path), drawnAtMost, 2, pixelRatio, problem);
        if (!sharp.isNull()) return QPixmap::fromImage(sharp);
    }
    const QImage image = readPicture(path, drawnAtMost, 1, pixelRatio, problem);
    if (image.isNull()) {
        reportUnusableFile(path, problem);
        return {};
    }
    return QPixmap::fromImage(image);
}

bool soundFileUsable(const QString& path) {
    const SmallFile file = checkSmallFile(QFile::encodeName(path).toStdString(), kLargestSoundFile);
    const QString problem = problemOf(file, kLargestSoundFile);
    if (!problem.isEmpty()) reportUnusableFile(path, problem);
    return problem.isEmpty();
}

void reportUnusableFile(const QString& path, const QString& problem) {
    static QSet<QString> reported;
    if (reported.contains(path)) return;
    reported.insert(path);
    reportFileProblem(QCoreApplication::translate("zt::MediaFiles", "%1 %2; playing on without it")
                          .arg(QDir::toNativeSeparators(path), problem));
}

void reportFileProblem(const QString& problem) {
    std::fprintf(stderr, "Zenthari Trader: %s\n", qPrintable(problem));
    std::fflush(stderr);
}

} // namespace zt
