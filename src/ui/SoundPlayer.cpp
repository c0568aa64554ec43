// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SoundPlayer.h"

#include "storage/game_folders.h"
#include "ui/media_files.h"
#include "ui/sound_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace zt {

namespace {

QtMessageHandler handlerBefore = nullptr;

// The audio system's complaints (no device, no sound server, a file it cannot decode) are
// of no use to the player; everything else goes where it went before.
void quietAudio(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    // Qt's PulseAudio backend hands its complaints to qWarning() as quoted strings.
    QStringView text(message);
    if (text.startsWith(u'"')) text = text.mid(1);
    const bool fromAudio = category.startsWith(QLatin1String("qt.multimedia")) ||
                           text.startsWith(QLatin1String("PulseAudioService")) ||
                           message.startsWith(QLatin1String("No audio device")) ||
                           message.contains(QLatin1String("QSoundEffect"));
    if (fromAudio && type != QtFatalMsg) return;
    if (handlerBefore) {
        handlerBefore(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// A device from the first of `modules` that is a file and loads, or none. The module stays
// loaded for the rest of the run: the device's code is in it.
SoundDevice* openDevice(const QStringList& modules) {
    for (const QString& path : modules) {
        // Only a regular file: loading a pipe planted there would wait for ever.
        if (!QFileInfo(path).isFile()) continue;
        QLibrary module(path);
        const auto open = reinterpret_cast<OpenSoundDevice>(module.resolve(kOpenSoundDevice));
        if (!open) continue;
        if (SoundDevice* device = open()) return device;
    }
    return nullptr;
}

} // namespace

SoundPlayer::SoundPlayer(const QString& soundsFolder, QObject* parent, const QStringList& modules)
    : QObject(parent), folder_(soundsFolder), modules_(modules) {
    setObjectName(QStringLiteral("soundControl"));
}

SoundPlayer::~SoundPlayer() = default;

QStringList SoundPlayer::defaultModules() {
    QStringList paths;
    for (const std::string& path :
         soundModulePaths(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                          kInstalledModulesFromProgram))
        paths << QFile::decodeName(path.c_str());
    return paths;
}

void SoundPlayer::close() {
    if (device_) device_->stop();
}

bool SoundPlayer::playing() const {
    return device_ && device_->playing();
}

void SoundPlayer::play(const QString& fileName) {
    const QString path = QDir(folder_).filePath(fileName);
    // Checked by the guarded reader first: the audio system would read a pipe or a device
    // planted in the game's folder as readily as a file.
    if (!soundFileUsable(path)) return;
    if (!moduleTried_) {
        moduleTried_ = true;
        static const bool quiet = [] {
            handlerBefore = qInstallMessageHandler(quietAudio);
            return true;
        }();
        Q_UNUSED(quiet);
        device_.reset(openDevice(modules_));
    }
    if (device_) device_->play(path);
}

} // namespace zt
