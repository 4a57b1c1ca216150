// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The executable as a process, as the desktop starts it: how it ends, what
// it sets up before its event loop, and what it says without a display. The
// user's clicks come from a generic plugin loaded into it (process/clicker.cpp).

#include "support/pdf.h"
#include "support/skips.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ended
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out, err;
};

// The test's environment with the clicker taking the given steps, offscreen.
QProcessEnvironment clicking(const QString &steps)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_PLUGIN_PATH", KTHT_CLICKER_PLUGINS);
    env.insert("QT_QPA_GENERIC_PLUGINS", "ktht-clicker:" + steps);
    return env;
}

// The same in a locale of the user's: LANG alone says it.
QProcessEnvironment inLocale(QProcessEnvironment env, const QString &lang)
{
    for (const char *name : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"})
        env.remove(name);
    env.insert("LANG", lang);
    return env;
}

// The environment given (the test's own unless named) with no display of
// any kind.
QProcessEnvironment withoutDisplay(QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    return env;
}

// Runs the program until it ends, or until KTHT_END_WITHIN_MS after the
// clicker's last step.
Ended run(const QProcessEnvironment &env, const QStringList &arguments = {},
          const QString &program = KTHT_EXECUTABLE, int startMs = 30000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    Ended e;
    if (!p.waitForStarted(startMs))
        return e;
    QElapsedTimer sinceLast;
    QElapsedTimer overall;
    overall.start();
    while (p.state() != QProcess::NotRunning && overall.elapsed() < startMs) {
        p.waitForReadyRead(20);
        e.out += QString::fromUtf8(p.readAllStandardOutput());
        if (!sinceLast.isValid() && e.out.contains("last step"))
            sinceLast.start();
        if (sinceLast.isValid() && sinceLast.elapsed() > KTHT_END_WITHIN_MS)
            break;
    }
    e.finished = p.state() == QProcess::NotRunning;
    if (!e.finished) {
        p.kill();
        p.waitForFinished();
    }
    e.out += QString::fromUtf8(p.readAllStandardOutput());
    e.err = QString::fromUtf8(p.readAllStandardError());
    // Lines as printed, whatever the platform ends them with.
    e.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    e.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    e.status = p.exitStatus();
    e.code = p.exitCode();
    return e;
}

Ended runWith(const QString &steps)
{
    return run(clicking(steps));
}

// Ended as it should: after the last step, at once, cleanly, and with every
// step found.
void verifyEnded(const Ended &e)
{
    QVERIFY2(e.out.contains("last step"), qPrintable("the program ended early:\n" + e.out + e.err));
    QVERIFY2(e.finished, qPrintable(QStringLiteral("still running %1 ms after the last step:\n").arg(KTHT_END_WITHIN_MS)
                                        + e.out + e.err));
    QCOMPARE(e.status, QProcess::NormalExit);
    QCOMPARE(e.code, 0);
    QVERIFY2(!e.out.contains(QRegularExpression("^no ", QRegularExpression::MultilineOption)), qPrintable(e.out));
}

// What the clicker read from a label, in the order read.
QStringList reads(const Ended &e, const QString &label)
{
    QStringList texts;
    for (const QString &line : e.out.split('\n')) {
        if (line.startsWith(label + '='))
            texts << line.mid(label.size() + 1);
    }
    return texts;
}

// Registers a name, answers the way to "Laringosil Ventrikularis", presses
// "Cetak", takes the steps given in the printer dialog, and ends.
QString printing(const QStringList &inDialog)
{
    QStringList steps = {"Utama.Command1", "box:Ya", "fill:=Budi", "box:OK"};
    for (const auto &[node, answer] : {std::pair{0, "ya"}, {1, "ya"}, {2, "ya"}, {3, "tidak"}, {4, "ya"}, {5, "ya"}})
        steps << QStringLiteral("tanya%1.%2").arg(node).arg(answer) << QStringLiteral("tanya%1.Command1").arg(node);
    steps << "kes2.Command2" << inDialog << "kes2.Command1" << "Utama.Command2";
    return steps.join('+');
}

// The same, printed on the printer dialog's PDF printer to the file given.
QString printedTo(const QString &pdf)
{
    return printing({"pick:printers=Cetak ke Berkas (PDF)", "fill:filename=" + pdf, "box:Cetak"});
}

// Seconds from one time of day to another, across midnight.
int secondsFrom(QTime from, QTime to)
{
    return (from.secsTo(to) + 86400) % 86400;
}

} // namespace

class TestProcess : public QObject
{
    Q_OBJECT
private slots:
    // Each way of ending ends the process, cleanly, at once; the hand-overs
    // on the way (the welcome screen closing as a tool window opens) do not.
    void ends_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("Keluar") << "Utama.Command2";
        QTest::newRow("close box of the welcome screen") << "Utama.close";
        QTest::newRow("to help and back, then Keluar") << "Utama.Command3+bant.Command3+Utama.Command2";
        QTest::newRow("close box of help, the last window") << "Utama.Command3+bant.close";
    }
    void ends()
    {
        QFETCH(QString, steps);
        verifyEnded(runWith(steps));
    }

    // What the program sets up before its event loop.
    void setUp()
    {
        const Ended e = runWith("report+Utama.Command2");
        QCOMPARE(e.code, 0);
        const QStringList lines = e.out.split('\n');
        QVERIFY2(lines.contains("desktopFileName=id.konsultasi_tht.KonsultasiTHT"), qPrintable(e.out));
        QVERIFY2(lines.contains("applicationName=konsultasi-tht"), qPrintable(e.out));
        // The record is a screen without a window: the program, not the
        // toolkit, decides when the last window has gone.
        QVERIFY2(lines.contains("quitOnLastWindowClosed=false"), qPrintable(e.out));
    }

    // Without a display the program says so itself, in Indonesian, and ends
    // with status 2, not with the toolkit's abort, core dump and advice to
    // reinstall. What it could not open is named as it was given.
    void noDisplay_data()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("the message for no display is Linux's: Windows always has a display");
#endif
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("none named") << "" << QStringList()
                                    << "konsultasi-tht: tidak ada tampilan (baik DISPLAY maupun WAYLAND_DISPLAY tidak diatur).";
        QTest::newRow("one that cannot be reached")
            << ":97" << QStringList() << "konsultasi-tht: tampilan tidak dapat dibuka (DISPLAY=:97).";
        QTest::newRow("named on the command line")
            << "" << QStringList{"-display", ":97"} << "konsultasi-tht: tampilan tidak dapat dibuka (-display :97).";
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QVERIFY2(!QFile::exists("/tmp/.X11-unix/X97"), "a display :97 is running here");
        QProcessEnvironment env = withoutDisplay();
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        const Ended e = run(env, arguments);
        QCOMPARE(e.status, QProcess::NormalExit);
        QCOMPARE(e.code, 2);
        const QStringList lines = e.err.split('\n');
        QVERIFY2(lines.contains(says), qPrintable(e.err));
        QVERIFY2(lines.contains("Jalankan program ini dari sesi desktop, atau tanpa sesi desktop di tampilan virtual:"),
                 qPrintable(e.err));
        QVERIFY2(lines.contains("  xvfb-run -a konsultasi-tht"), qPrintable(e.err));
        QVERIFY2(!e.err.contains("Reinstalling", Qt::CaseInsensitive), qPrintable(e.err));
        QVERIFY2(!e.err.contains("platform plugin"), qPrintable(e.err));
    }

    // Help and the version, in Indonesian, need no display and open no
    // window; a mistake is said in one line, with the hint to ask for help.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("outLines");  // among the lines printed
        QTest::addColumn<QString>("err");           // all of it
        const QString hint = " Gunakan --help untuk melihat opsi yang tersedia.\n";
        // The program names itself as it was started, in the system's own
        // path separators.
        const QStringList help = {"Penggunaan: " + QDir::toNativeSeparators(KTHT_EXECUTABLE) + " [opsi]", "Opsi:",
                                  "  -h, --help     Menampilkan bantuan tentang opsi baris perintah.",
                                  "  -v, --version  Menampilkan informasi versi."};
        const QStringList version = {"konsultasi-tht " KTHT_VERSION};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "";
        QTest::newRow("-h after a toolkit option") << QStringList{"-style", "fusion", "-h"} << 0 << help << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QStringList()
                                        << "konsultasi-tht: Opsi 'bogus' tidak dikenal." + hint;
        QTest::newRow("unknown with --help") << QStringList{"--help", "-x"} << 1 << QStringList()
                                             << "konsultasi-tht: Opsi 'x' tidak dikenal." + hint;
        QTest::newRow("two unknown") << QStringList{"-a", "--bogus"} << 1 << QStringList()
                                     << "konsultasi-tht: Opsi tidak dikenal: a, bogus." + hint;
        QTest::newRow("--help-all, not offered") << QStringList{"--help-all"} << 1 << QStringList()
                                                 << "konsultasi-tht: Opsi 'help-all' tidak dikenal." + hint;
        QTest::newRow("toolkit option without its value") << QStringList{"-platform"} << 1 << QStringList()
                                                          << "konsultasi-tht: Nilai setelah '-platform' tidak ada." + hint;
        QTest::newRow("an argument") << QStringList{"hasil.pdf"} << 1 << QStringList()
                                     << "konsultasi-tht: Argumen 'hasil.pdf' tidak dikenal." + hint;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, outLines);
        QFETCH(QString, err);
        const Ended e = run(withoutDisplay(), arguments);
        QCOMPARE(e.status, QProcess::NormalExit);
        QCOMPARE(e.code, status);
        QCOMPARE(e.err, err);
        const QStringList lines = e.out.split('\n');
        for (const QString &line : outLines)
            QVERIFY2(lines.contains(line), qPrintable(line + "\nnot in:\n" + e.out));
        if (outLines.isEmpty())
            QCOMPARE(e.out, QString());
    }

    // The toolkit's own options keep working; a platform named there needs
    // no display in the environment.
    void toolkitOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("-reverse") << QStringList{"-reverse"} << "layoutDirection=rightToLeft";
        QTest::newRow("--reverse") << QStringList{"--reverse"} << "layoutDirection=rightToLeft";
        QTest::newRow("-style NAME") << QStringList{"-style", "windows"} << "style=windows";
        QTest::newRow("-style=NAME") << QStringList{"-style=windows"} << "style=windows";
        QTest::newRow("-platform, no display") << QStringList{"-platform", "offscreen"} << "layoutDirection=leftToRight";
    }
    void toolkitOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const QProcessEnvironment env = clicking("report+Utama.Command2");
        const Ended e = run(arguments.contains("-platform") ? withoutDisplay(env) : env, arguments);
        verifyEnded(e);
        QVERIFY2(e.out.split('\n').contains(line), qPrintable(e.out + e.err));
    }

    // The real clock runs on the welcome screen, shows the time of day, and
    // keeps the user's own time format.
    void clock_data()
    {
        KTHT_SKIP_UNLESS_LOCALE_FROM_ENVIRONMENT();
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("format");
        QTest::newRow("C") << "C" << "HH:mm:ss";
        QTest::newRow("English") << "en_US.UTF-8" << "h:mm:ss AP";
        QTest::newRow("Indonesian") << "id_ID.UTF-8" << "HH.mm.ss";
    }
    void clock()
    {
        QFETCH(QString, lang);
        QFETCH(QString, format);
        const QTime before = QTime::currentTime();
        const Ended e = run(inLocale(clicking("read:Utama.jam+wait:1600+read:Utama.jam+Utama.Command2"), lang));
        const QTime after = QTime::currentTime();
        verifyEnded(e);
        const QStringList shown = reads(e, "Utama.jam");
        QCOMPARE(shown.size(), 2);
        const QTime first = QTime::fromString(shown[0], format);
        const QTime second = QTime::fromString(shown[1], format);
        QVERIFY2(first.isValid() && second.isValid(), qPrintable(shown.join(", ")));
        // Read while the program ran (the time is shown to the second).
        QVERIFY2(secondsFrom(before, first) <= secondsFrom(before, after) + 1, qPrintable(shown[0]));
        // And moved on in between.
        QVERIFY2(secondsFrom(first, second) >= 1 && secondsFrom(first, second) <= secondsFrom(before, after) + 1,
                 qPrintable(shown.join(", ")));
    }

    // The page the real program prints is dated, when it was printed, in
    // Indonesian whatever the user's locale.
    void printedDate_data()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        KTHT_SKIP_UNLESS_PAGE_READ();
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << "en_US.UTF-8";
        QTest::newRow("C") << "C";
        QTest::newRow("Indonesian") << "id_ID.UTF-8";
    }
    void printedDate()
    {
        QFETCH(QString, lang);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hasil.pdf");
        const QDateTime before = QDateTime::currentDateTime();
        const Ended e = run(inLocale(clicking(printedTo(pdf)), lang));
        const QDateTime after = QDateTime::currentDateTime();
        verifyEnded(e);
        QVERIFY2(QFile::exists(pdf), qPrintable(e.out + e.err));
        const QString page = pdfToText(pdf);
        QVERIFY2(page.contains("Laringosil Ventrikularis"), qPrintable(page));

        const char *const days[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
        const char *const months[] = {"Januari", "Februari", "Maret", "April", "Mei", "Juni",
                                      "Juli", "Agustus", "September", "Oktober", "November", "Desember"};
        const auto dated = [&](QDate d) {
            return QStringLiteral("Dicetak: %1, %2 %3 %4, pukul ")
                .arg(days[d.dayOfWeek() - 1])
                .arg(d.day())
                .arg(months[d.month() - 1])
                .arg(d.year());
        };
        const QRegularExpressionMatch line = QRegularExpression("^Dicetak: .*$", QRegularExpression::MultilineOption).match(page);
        QVERIFY2(line.hasMatch(), qPrintable(page.left(300)));
        const QString printed = line.captured();
        const QDate day = printed.startsWith(dated(before.date())) ? before.date() : after.date();
        QVERIFY2(printed.startsWith(dated(day)), qPrintable(printed + "\nwanted: " + dated(before.date())));
        const QTime time = QTime::fromString(printed.mid(dated(day).size()), "HH.mm.ss");
        QVERIFY2(time.isValid(), qPrintable(printed));
        const QDateTime when(day, time);
        QVERIFY2(when >= before.addSecs(-1) && when <= after, qPrintable(printed));
    }

    // Without its print support the program says so, in Indonesian, shows
    // no printer dialog, and goes on.
    void printSupportMissing()
    {
        QTemporaryDir dir;
        const QString alone = dir.filePath("konsultasi-tht");
        QVERIFY(QFile::copy(KTHT_EXECUTABLE, alone));
        const Ended e = run(clicking(printing({})), {}, alone);
        verifyEnded(e);
        QVERIFY2(e.err.contains("konsultasi-tht: pencetakan tidak tersedia: konsultasi-cetak tidak ada di samping "
                                "program, di "),
                 qPrintable(e.err));
        QVERIFY2(e.err.contains(", maupun di jalur plugin"), qPrintable(e.err));
    }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
