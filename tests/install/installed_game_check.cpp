// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game, driven through its windows over the data of an install: it reads the
// high scores that came with it, saves a game and writes a new high score; its sound module
// opens the audio device from the game's private library folder. check_install.sh
// runs it with the installed program's folder in ZT_INSTALLED_PROGRAM_FOLDER and a made-up
// XDG_DATA_HOME, then finds both files in the player's data folder and the install as it was.
#include "storage/file_io.h"
#include "ui/SoundPlayer.h"
#include "ui/support/command_windows.h"
#include "ui/support/game_files.h"

#include <QDir>
#include <QTest>

using namespace zt;
using namespace zt::test;

class InstalledGameCheck : public QObject {
    Q_OBJECT
  private slots:
    void aSaveAndAHighScoreGoToThePlayersDataFolder();
};

void InstalledGameCheck::aSaveAndAHighScoreGoToThePlayersDataFolder() {
    const QString program = qEnvironmentVariable("ZT_INSTALLED_PROGRAM_FOLDER");
    const GameFolders folders = decideGameFolders(program.toStdString(), kInstalledDataFromProgram,
                                                  UserEnvironment::ofThisProcess());
    QVERIFY(folders.installed);
    const std::string module =
        soundModulePaths(program.toStdString(), kInstalledModulesFromProgram).back();
    SoundPlayer sound(QString::fromStdString(folders.dataFolder) + "/Sounds", nullptr,
                      {QFile::decodeName(module.c_str())});
    sound.play("jet.wav");
    QVERIFY2(sound.deviceOpened(), module.c_str());

    TestRandom rng(1);
    MessageRecorder recorder;
    Main m(folders, rng);
    m.show();
    QCOMPARE(m.session().highScores(), readHighScores(folders.shippedHighScores).scores);
    startKnownGame(m);

    ChosenFiles chosen;
    chosen.queue(QString::fromStdString(folders.savesFolder) + "/voyage");
    trigger(&m, "saveGameMenu");

    // The time has run out: the next GO ends the game with the best short score.
    changeState(m, [](GameState& s) {
        s.cash = 1000000;
        s.earthTime = *EarthTime::fromText("2401");
    });
    click(&m, "mapImage_8");
    whenModalShown([](QWidget* end) {
        typeInto(end, "nameBox", "Installed");
        click(end, "exitButton");
    });
    click(&m, "goButton");
    QCOMPARE(recorder.messages, QStringList());
}

QTEST_MAIN(InstalledGameCheck)
#include "installed_game_check.moc"
