// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio side of the wave player, built as a module of its own (zenthari-trader-sound.so)
// that the program loads at the first sound: the audio system and the sound server's
// libraries then cost nothing until a sound plays. The program and the module are built
// together from this header.
#include <QString>

namespace zt {

// One wave at a time, played without waiting for it to end.
class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    // Plays the wave file at `path` (a file the game has checked), once.
    virtual void play(const QString& path) = 0;
    // Stops whatever is playing.
    virtual void stop() = 0;
    // Whether a sound is playing now.
    virtual bool playing() const = 0;
};

// The one function the module exports: a new device, or none when the audio system cannot
// give one. The program owns what it returns.
using OpenSoundDevice = SoundDevice* (*)();
inline constexpr const char* kOpenSoundDevice = "zt_open_sound_device";

} // namespace zt
