// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zt {

// The game's pictures and sounds are read from its folder when a window first needs them,
// through the guarded reader (regular files of a sane size only). A file that is missing or
// cannot be used leaves the game playable without it, and is named once on standard error
// with what is wrong, so that a player or a packager can see it.

// No window draws a picture larger than this, in window pixels (the start-up picture, twice
// over); a larger one is decoded at this size, keeping its proportions, or at as many more
// pixels as a screen scaled up shows.
inline constexpr QSize kLargestPictureDrawn(640, 480);
// A picture of more pixels than this is refused before it is decoded: decoding it would
// cost hundreds of megabytes for a picture drawn a few hundred pixels wide.
inline constexpr qint64 kMostPicturePixels = 4096 * 4096;

// The ratio of screen pixels to window pixels of the game's screens (the highest of them):
// 1 usually, 2 on a screen scaled up to 200 %.
qreal screenPixelRatio();

// The picture at `path`, drawn at most at `drawnAtMost` window pixels; an empty picture
// when it cannot be used. On a screen scaled up (`pixelRatio` above 1) the same picture
// drawn at twice the size is taken from beside it when it is there and usable (NAME@2x.jpg
// for NAME.jpg), decoded at the screen's pixels and marked with their ratio, so that it
// shows at the same size, sharp; at a ratio of 1 it is not looked for.
QPixmap loadPicture(const QString& path, QSize drawnAtMost = kLargestPictureDrawn,
                    qreal pixelRatio = screenPixelRatio());

// Whether the sound at `path` may be handed to the audio system: a regular file of a sane
// size. Named on standard error when not.
bool soundFileUsable(const QString& path);

// Names `path` and what is wrong with it on standard error, the first time only.
void reportUnusableFile(const QString& path, const QString& problem);

// One line on standard error about a file the game could not use, whose message box says
// less (a damaged saved game): `problem` names the file and what is wrong.
void reportFileProblem(const QString& problem);

} // namespace zt
