// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A printed page is read with poppler's PDF tools, which Linux has and
// Windows does not. There a test checks all else and skips for the page;
// scripts/windows prints a page under Wine and reads it on Linux instead.
#if defined(Q_OS_WIN)
constexpr bool canReadPrintedPage = false;
#else
constexpr bool canReadPrintedPage = true;
#endif
#define KTHT_SKIP_UNLESS_PAGE_READ()                                                                  \
    do {                                                                                           \
        if (!canReadPrintedPage)                                                                   \
            QSKIP("the printed page is not read: poppler's pdftotext and pdfinfo are Linux tools"); \
    } while (false)

// What one of the PDF tools (poppler-utils) prints for the arguments given.
inline QString pdfTool(const QString &name, const QStringList &arguments)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return name + QStringLiteral(" is not installed");
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a printed PDF as pdftotext reads it, pages parted by form feeds.
inline QString pdfToText(const QString &path)
{
    return pdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}
