// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media_files.h"

#include "storage/small_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>

#include <cstdio>

namespace zt {

namespace {

// The guarded reader's verdict on `path`, or an empty text when it may be used.
QString problemOf(const SmallFile& file, std::uintmax_t limit) {
    if (file.status == SmallFile::Status::read) return {};
    return QString::fromStdString(smallFileProblem(file, limit));
}

} // namespace

QPixmap loadPicture(const QString& path, QSize drawnAtMost) {
    const SmallFile file =
        readSmallFile(QFile::encodeName(path).toStdString(), kLargestPictureFile);
    if (const QString problem = problemOf(file, kLargestPictureFile); !problem.isEmpty()) {
        reportUnusableFile(path, problem);
        return {};
    }
    QByteArray bytes = QByteArray::fromStdString(file.content);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the picture's header, before anything is decoded.
    const QSize size = reader.size();
    if (!size.isValid()) {
        reportUnusableFile(path, QCoreApplication::translate("zt::MediaFiles",
                                                             "is not a picture the game can read"));
        return {};
    }
    if (qint64(size.width()) * size.height() > kMostPicturePixels) {
        reportUnusableFile(
            path, QCoreApplication::translate("zt::MediaFiles",
                                              "is a picture of %1 x %2 pixels, far more than "
                                              "the game draws")
                      .arg(size.width())
                      .arg(size.height()));
        return {};
    }
    if (size.width() > drawnAtMost.width() || size.height() > drawnAtMost.height())
        reader.setScaledSize(size.scaled(drawnAtMost, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        reportUnusableFile(path, QCoreApplication::translate("zt::MediaFiles",
                                                             "is not a picture the game can read"));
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
