// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"

#include "app/commandline.h"
#include "app/program.h"
#include "runtime/platform.h"
#include "runtime/translation.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace app {
namespace {

constexpr int noDisplayStatus = 2;

void sayNoDisplay(const char *why)
{
    std::fprintf(stderr,
                 "konsultasi-tht: %s\n"
                 "Jalankan program ini dari sesi desktop, atau tanpa sesi desktop di tampilan virtual:\n"
                 "  xvfb-run -a konsultasi-tht\n",
                 why);
    std::fflush(stderr);
}

bool unset(const char *name)
{
    const char *value = std::getenv(name);
    return !value || !*value;
}

// Without a display the toolkit would abort with a message about platform
// plugins; say plainly what is missing instead. A platform or a display named
// on the command line is tried as it is.
bool displayMissing(const CommandLine *commandLine)
{
#if defined(Q_OS_LINUX)
    if (commandLine && (!commandLine->platform().isEmpty() || !commandLine->display().isEmpty()))
        return false;
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    Q_UNUSED(commandLine);
    return false;
#endif
}

// What the toolkit is told to open, for the message should that fail: what
// the command line names before what the environment does. Kept here, since
// a message handler takes no state.
std::string &displayAsked()
{
    static std::string asked;
    return asked;
}

std::string describeDisplay(const CommandLine *commandLine)
{
    const auto named = [](const char *option, const QString &value) {
        return std::string(option) + " " + value.toStdString();
    };
    if (commandLine && !commandLine->platform().isEmpty())
        return named("-platform", commandLine->platform());
    if (commandLine && !commandLine->display().isEmpty())
        return named("-display", commandLine->display());
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!unset(variable))
            return std::string(variable) + "=" + std::getenv(variable);
    }
    return "DISPLAY=";
}

// Installed while the application object connects to the display. A display
// named but not reachable makes the toolkit give up with a fatal message that
// advises reinstalling, and abort with a core dump: the program says what is
// wrong and ends with its own status instead. Its platform plugin's report of
// why (say, the display it could not connect to) still comes through.
void whileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const std::string why = "tampilan tidak dapat dibuka (" + displayAsked() + ").";
        sayNoDisplay(why.c_str());
        // Nothing is left to tidy: the application object is half made.
        std::_Exit(noDisplayStatus);
    }
    if (context.category && std::string_view(context.category) == "qt.qpa.plugin")
        return;  // the plugin loader's part of the advice to reinstall
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Help, the version or a mistake: printed in Indonesian, with no display and
// no window. The catalogue needs an application object to be installed on;
// one without a display serves.
int answer(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const rt::Translation indonesian;
    const CommandLine commandLine(QCoreApplication::arguments());
    const bool mistake = commandLine.request() == CommandLine::Request::Mistake;
    std::fputs(commandLine.text().toLocal8Bit().constData(), mistake ? stderr : stdout);
    return commandLine.status();
}

} // namespace

int run(int argc, char *argv[])
{
    // Nothing to read when started from the desktop, as it usually is.
    std::optional<CommandLine> commandLine;
    if (argc > 1) {
        commandLine.emplace(argumentsOf(argc, argv));
        if (commandLine->request() != CommandLine::Request::Run)
            return answer(argc, argv);
    }
    const CommandLine *given = commandLine ? &*commandLine : nullptr;
    if (displayMissing(given)) {
        sayNoDisplay("tidak ada tampilan (baik DISPLAY maupun WAYLAND_DISPLAY tidak diatur).");
        return noDisplayStatus;
    }

    displayAsked() = describeDisplay(given);
    std::optional<QApplication> application;
    const QtMessageHandler previous = qInstallMessageHandler(whileConnecting);
    application.emplace(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setApplicationName(QStringLiteral("konsultasi-tht"));
    // Docks and Wayland compositors find the icon through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(KTHT_APP_ID));
    // The program ends when its screens say so (rt::Forms::ended), not when
    // the toolkit sees no window: the record is a screen without one.
    QApplication::setQuitOnLastWindowClosed(false);

    rt::DesktopPlatform platform;
    Program program(platform);
    QObject::connect(&program.forms(), &rt::Forms::ended, &*application, &QCoreApplication::quit);
    program.start();
    return QApplication::exec();
}

} // namespace app
