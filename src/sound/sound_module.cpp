// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player's module: the one part of the game that links the audio system.
#include "ui/sound_device.h"

#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

namespace {

class WaveDevice : public zt::SoundDevice {
  public:
    void play(const QString& path) override {
        const QUrl source = QUrl::fromLocalFile(path);
        if (effect_.source() != source) effect_.setSource(source);
        effect_.play();
    }
    void stop() override { effect_.stop(); }
    bool playing() const override { return effect_.isPlaying(); }

  private:
    QSoundEffect effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT zt::SoundDevice* zt_open_sound_device() {
    return new WaveDevice;
}
static_assert(std::is_same_v<decltype(&zt_open_sound_device), zt::OpenSoundDevice>);
