// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

namespace app {
namespace {

// The options the toolkit takes out of the command line itself (the
// application object, its platform plugins), with whether each takes a
// value. They work as -name and --name alike, as the toolkit reads them.
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"reverse", false},
    {"session", true}, {"testability", false}, {"style", true}, {"stylesheet", true},
    {"widgetcount", false}, {"qmljsdebugger", true}, {"qdebug", false}, {"qdevel", false},
    // X11 only
    {"display", true}, {"name", true}, {"nograb", false}, {"dograb", false}, {"visual", true},
    {"geometry", true}, {"icon", true}, {"title", true},
};

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    // The toolkit's options are words after one dash: "-style" is not -s -t -y ...
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(QStringLiteral(KTHT_DESCRIPTION "."));
    // Not addHelpOption(): it adds --help-all too, which lists the toolkit's
    // options with descriptions no catalogue can reach.
    parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                         QCommandLineParser::tr("Displays help on commandline options.")));
    parser_.addVersionOption();
    for (const ToolkitOption &option : toolkitOptions) {
        QCommandLineOption toolkit(QString::fromLatin1(option.name));
        if (option.takesValue)
            toolkit.setValueName(QStringLiteral("x"));
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(toolkit);
    }

    if (!parser_.parse(arguments) || !parser_.positionalArguments().isEmpty())
        request_ = Request::Mistake;
    else if (parser_.isSet(QStringLiteral("version")))
        request_ = Request::Version;
    else if (parser_.isSet(QStringLiteral("help")))
        request_ = Request::Help;
}

QString CommandLine::text() const
{
    switch (request_) {
    case Request::Run:
        break;
    case Request::Help:
        return parser_.helpText()
               + QStringLiteral("\n"
                                "Opsi standar Qt juga diterima, misalnya -platform, -style dan -reverse.\n"
                                "\n"
                                "Status keluar:\n"
                                "  0  berhasil\n"
                                "  1  opsi atau argumen yang tidak dikenal\n"
                                "  2  tidak ada tampilan, atau tampilan tidak dapat dibuka\n");
    case Request::Version:
        return QStringLiteral("konsultasi-tht " KTHT_VERSION "\n"
                              "Lisensi GPL-3.0-or-later: GNU GPL versi 3 atau yang lebih baru"
                              " <https://gnu.org/licenses/gpl.html>.\n"
                              "Ini perangkat lunak bebas: Anda bebas mengubah dan menyebarkannya.\n"
                              "Tidak ada jaminan apa pun, sejauh diizinkan oleh hukum.\n");
    case Request::Mistake: {
        const QStringList stray = parser_.positionalArguments();
        const QString what = parser_.errorText().isEmpty() && !stray.isEmpty()
                                 ? QStringLiteral("Argumen '%1' tidak dikenal.").arg(stray.first())
                                 : parser_.errorText();
        return QStringLiteral("konsultasi-tht: %1 Gunakan --help untuk melihat opsi yang tersedia.\n").arg(what);
    }
    }
    return QString();
}

QString CommandLine::platform() const
{
    return parser_.value(QStringLiteral("platform"));
}

QString CommandLine::display() const
{
    return parser_.value(QStringLiteral("display"));
}

} // namespace app
