// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// What a test cannot do on Windows, where the suite runs under Wine: each
// such test checks all else it can and skips there with the reason below.
// scripts/windows prints a page with the real program under Wine, through
// the system's printer dialog, and reads it on Linux instead.
#if defined(Q_OS_WIN)
// Poppler's PDF tools, which read a printed page, are Linux programs.
constexpr bool canReadPrintedPage = false;
// Windows shows its own printer dialog, not the toolkit's.
constexpr bool toolkitPrinterDialog = false;
// The user's locale is a setting of the Windows account, not LANG.
constexpr bool localeFromEnvironment = false;
#else
constexpr bool canReadPrintedPage = true;
constexpr bool toolkitPrinterDialog = true;
constexpr bool localeFromEnvironment = true;
#endif

#define KTHT_SKIP_UNLESS(condition, why) \
    do {                                 \
        if (!(condition))                \
            QSKIP(why);                  \
    } while (false)
#define KTHT_SKIP_UNLESS_PAGE_READ() \
    KTHT_SKIP_UNLESS(canReadPrintedPage, "the printed page is not read: poppler's pdftotext and pdfinfo are Linux tools")
#define KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG() \
    KTHT_SKIP_UNLESS(toolkitPrinterDialog, "the printer dialog is the system's own on Windows, not the toolkit's this test drives")
#define KTHT_SKIP_UNLESS_LOCALE_FROM_ENVIRONMENT() \
    KTHT_SKIP_UNLESS(localeFromEnvironment, "the user's locale is a setting of the Windows account, not LANG in a process's environment")
