// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Zenthari Trader: answer --help and --version, say so when there is no desktop, decide
// where the game's files live, seed the game's random source from the clock and open the
// main window, with the saved game given on the command line in play.
#include "ui/Main.h"
#include "app/command_line.h"
#include "core/catalogue.h"
#include "core/random.h"
#include "storage/file_io.h"
#include "storage/game_folders.h"
#include "ui/languages.h"
#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* environment(const char* name) {
    return std::getenv(name);
}

// While Qt starts: Qt aborts when the desktop it was told of cannot be reached, with words
// that send the player to reinstall the game. Its platform complaints are dropped and the
// abort becomes the game's one line and status 1.
void whileQtStarts(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(zt::unreachableDesktopText(environment).c_str(), stderr);
        ::_exit(1);
    }
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A termination signal (a logout, `kill`, Ctrl+C in a terminal) only writes a byte to this
// pair; the program reads it in its event loop and closes the window as the close box does.
// The game in progress is on disk already, so nothing is asked.
int signalPair[2] = {-1, -1};

void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &byte, 1);
    errno = saved;
}

void closeOnTerminationSignals(QWidget& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char byte;
        while (::read(signalPair[1], &byte, 1) > 0) {
        }
        notifier->setEnabled(false);
        window.close();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so they need no display.
    const zt::CommandLine line = zt::readCommandLine(argc, argv);
    switch (line.action) {
    case zt::CommandLine::Action::Help:
        std::fputs(zt::usageText().c_str(), stdout);
        return 0;
    case zt::CommandLine::Action::Version:
        std::fputs(zt::versionText().c_str(), stdout);
        return 0;
    case zt::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n%s", line.complaint.c_str(), zt::usageText().c_str());
        return 2;
    case zt::CommandLine::Action::Play:
        break;
    }

    if (zt::lacksDesktop(argc, argv, environment)) {
        std::fputs(zt::noDesktopText().c_str(), stderr);
        return 1;
    }

    zt::ignoreFileSizeLimitSignal();
    const QtMessageHandler usual = qInstallMessageHandler(whileQtStarts);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);
    QApplication::setApplicationName(QStringLiteral("zenthari-trader"));
    QApplication::setApplicationVersion(QStringLiteral(ZT_VERSION));
    // Docks, window lists and the sound mixer find the game's name and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZT_APP_ID));

    const zt::GameFolders folders = zt::decideGameFolders(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
        zt::kInstalledDataFromProgram, zt::UserEnvironment::ofThisProcess());
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English when the game does
    // not speak it. Money and numbers keep the game's own format in every language.
    zt::installTranslations(QDir(QFile::decodeName(folders.dataFolder.c_str()))
                                .filePath(QStringLiteral("translations")),
                            QLocale::system().uiLanguages());
    zt::ClockRandom rng;
    std::unique_ptr<zt::Main> window;
    try {
        window = std::make_unique<zt::Main>(folders, rng);
    } catch (const zt::CatalogueError& e) {
        std::fprintf(stderr, "Zenthari Trader cannot start: %s\n", e.what());
        QApplication::setWindowIcon(zt::gameIcon());
        QMessageBox::critical(nullptr, "Zenthari Trader",
                              QCoreApplication::translate("zt::Main", "The game cannot start:\n%1")
                                  .arg(QString::fromUtf8(e.what())));
        return 1;
    }
    closeOnTerminationSignals(*window);
    window->show();
    // The icon and the greeting (or the game named on the command line) come right after the
    // main window's first frame, which does not wait for them. Every window made later wears
    // the icon from the start.
    zt::afterFirstFrame(*window, [&window, gameFile = line.gameFile] {
        zt::wearGameIcon(*window);
        if (gameFile.empty())
            window->showStartupForm();
        else
            window->startWithGameFile(QFile::decodeName(gameFile.c_str()));
    });
    return app.exec();
}
