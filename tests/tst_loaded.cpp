// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program loads: its pictures come in without an image decoder, on
// a plain display and (run again with QT_SCALE_FACTOR=2) on one scaled to
// 200 %, where the copies at twice the size are drawn; the clock ticks
// without a regular-expression engine; and the print support comes in only
// when the user prints. Every screen is built and painted, and every
// picture on a button or a window asked for at both pixel ratios. Read from
// the memory map Linux shows in /proc, or on Windows from the process's
// modules and its memory's protection; skipped where there is neither.

#include "runtime/record.h"
#include "support/scripted.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

#if defined(Q_OS_WIN)
#include <windows.h>
#include <psapi.h>
#endif

namespace {

#if defined(Q_OS_WIN)
constexpr bool canSeeMemory = true;

// The files of the modules loaded, one a line.
QString mapped()
{
    HMODULE modules[1024];
    DWORD bytes = 0;
    if (!K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes))
        return {};
    QStringList files;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < std::size(modules); ++i) {
        wchar_t file[MAX_PATH];
        if (const DWORD length = GetModuleFileNameW(modules[i], file, MAX_PATH))
            files << QDir::fromNativeSeparators(QString::fromWCharArray(file, int(length)));
    }
    return files.join(QLatin1Char('\n'));
}

// The regions of memory both writable and executable.
QStringList writableAndExecutable()
{
    QStringList regions;
    MEMORY_BASIC_INFORMATION region;
    for (auto *at = static_cast<char *>(nullptr); VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<char *>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && (region.Protect & PAGE_EXECUTE_READWRITE))
            regions << QStringLiteral("%1 bytes at %2").arg(region.RegionSize).arg(quintptr(region.BaseAddress), 0, 16);
    }
    return regions;
}
#else
const bool canSeeMemory = QFile::exists(QStringLiteral("/proc/self/maps"));

QString mapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

QStringList writableAndExecutable()
{
    QStringList lines = mapped().split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) {
        return !line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty).startsWith(QLatin1String("rwx"));
    });
    return lines;
}
#endif

} // namespace

class TestLoaded : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ignoreOffscreenRaise();
        if (!canSeeMemory)
            QSKIP("no memory map to read here");
#if defined(Q_OS_WIN)
        // On Windows the toolkit compiles an expression of its own while the
        // application object is made, before the program is there.
        toolkits = writableAndExecutable();
#endif
    }

    void noImageDecoder()
    {
        Fixture f;
        f.forms().record().setNamas(QStringLiteral("Rina"));
        f.forms().record().setStatus(QStringLiteral("ya5"));
        QStringList screens = {QStringLiteral("Utama"), QStringLiteral("kes2"), QStringLiteral("bant")};
        for (int node = 0; node < 13; ++node)
            screens << QStringLiteral("tanya%1").arg(node);
        for (const QString &screen : screens) {
            f.forms().screen(screen).show();
            QWidget *window = f.window(screen);
            QVERIFY(window);
            for (qreal ratio : {1.0, 2.0}) {
                for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                    if (!button->icon().isNull())
                        QVERIFY(!button->icon().pixmap(button->iconSize(), ratio).isNull());
                }
                for (int size : {16, 32, 48, 256}) {
                    if (!window->windowIcon().isNull())
                        QVERIFY(!window->windowIcon().pixmap(QSize(size, size), ratio).isNull());
                }
            }
            QVERIFY(!window->grab().isNull());
        }

        const QString libraries = mapped();
        for (const char *decoder : {"/imageformats/", "libjpeg", "libgif", "libtiff", "libwebp"})
            QVERIFY2(!libraries.contains(QLatin1String(decoder)), decoder);
        QVERIFY(!libraries.contains(QLatin1String("PrintSupport")));
    }

        // The clock's text is plain string work: no expression is compiled for
    // it, which would leave the code PCRE2's JIT writes for it, in memory
    // that is both writable and executable.
    void clockTicksWithoutAnExpression()
    {
        Fixture f;
        f.program.start();
        auto *timer = f.window(QStringLiteral("Utama"))->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        for (int second = 0; second < 3; ++second) {
            f.platform.now = QTime(10, 0, second);
            QMetaObject::invokeMethod(timer, "timeout");
        }
        QVERIFY(!f.control<QLabel>(QStringLiteral("Utama"), QStringLiteral("jam"))->text().isEmpty());
        QStringList regions = writableAndExecutable();
        regions.removeIf([this](const QString &region) { return toolkits.contains(region); });
        QVERIFY2(regions.isEmpty(), qPrintable(regions.join(QLatin1Char('\n'))));
    }

    // "&Cetak " brings in the print support, and its printer dialog asks.
    void printSupportWhenPrinting()
    {
        Fixture f;
        f.forms().record().setStatus(QStringLiteral("ya5"));
        f.forms().screen(QStringLiteral("kes2")).show();
        QVERIFY(!mapped().contains(QLatin1String("PrintSupport")));
        QVERIFY(f.click(QStringLiteral("kes2"), QStringLiteral("Command2")));
        QCOMPARE(f.platform.printDialogs, 1);
        QVERIFY(mapped().contains(QLatin1String("PrintSupport")));
    }

private:
    QStringList toolkits;  // on Windows, writable and executable before any screen
};

QTEST_MAIN(TestLoaded)
#include "tst_loaded.moc"
