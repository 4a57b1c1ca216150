// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace app {

// The command line as a Qt program reads it: -h/--help and -v/--version of
// its own, and the toolkit's options (-platform, -style, -reverse, ...),
// which are accepted here and left for the application object to take out
// itself. Anything else is a mistake. The program takes no arguments.
//
// Reading needs no application object. The toolkit's part of the texts
// (usage, options, the description of its options, its error) is in the
// language installed when the command line is read: Indonesian once the
// catalogue is (rt::Translation), English before.
class CommandLine
{
public:
    enum class Request { Run, Help, Version, Mistake };

    // The arguments as the program was given them, its name first.
    explicit CommandLine(const QStringList &arguments);

    Request request() const { return request_; }
    // What to print for a request other than Run, ending in a new line: the
    // help or the version for the standard output, the mistake (one line)
    // for the standard error.
    QString text() const;
    // The exit status that goes with it: 0, or 1 for a mistake.
    int status() const { return request_ == Request::Mistake ? 1 : 0; }

    // The platform and the display the toolkit's options name; empty when
    // not given.
    QString platform() const;
    QString display() const;

private:
    QCommandLineParser parser_;
    Request request_ = Request::Run;
};

} // namespace app
