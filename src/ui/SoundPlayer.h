// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace zt {

class SoundDevice;

// The game's wave player (`soundControl`). The audio device is opened at the first sound,
// not when the game starts, through the sound module (see sound_device.h); a missing or
// unplayable file, a missing module or a machine without sound stays silent (a missing
// file, or one that is not a regular file of a sane size, is named once on standard error).
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    // Plays files from `soundsFolder` (the Sounds folder beside the program) through the
    // first of `modules` that loads; by default the module beside the program, then the
    // installed one.
    SoundPlayer(const QString& soundsFolder, QObject* parent,
                const QStringList& modules = defaultModules());
    ~SoundPlayer() override;

    // Where the running program looks for its sound module, in order.
    static QStringList defaultModules();

    // Stops whatever is playing.
    void close();

    // Plays `fileName` from the sounds folder, once, without waiting for it to end.
    void play(const QString& fileName);

    // Whether a sound is playing now.
    bool playing() const;

    // Whether the audio device has been opened yet (by a first sound).
    bool deviceOpened() const { return device_ != nullptr; }

  private:
    QString folder_;
    QStringList modules_;
    bool moduleTried_ = false;
    std::unique_ptr<SoundDevice> device_;
};

} // namespace zt
