// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The result screen: what it shows for each conclusion code, its design,
// the way back and the printed report.

#include "runtime/record.h"
#include "support/expected.h"
#include "support/scripted.h"
#include "support/skips.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPageSize>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Fills the record's name and conclusion code first and only then shows the result screen, so the
// screen has both when it opens; no question screens are involved.
void open(Fixture &f, const QString &name, const QString &code)
{
    f.forms().record().setNamas(name);
    f.forms().record().setStatus(code);
    f.forms().screen("kes2").show();
}

// Holds the three texts the result screen displays: the name label, the title of the disease group
// box and the advice label.
struct Shown
{
    QString name, disease, advice;
};

Shown shown(Fixture &f)
{
    return {f.control<QLabel>("kes2", "names")->text(), f.control<QGroupBox>("kes2", "diag")->title(),
            f.control<QLabel>("kes2", "ket")->text()};
}

// The text of a PDF, with runs of white space made single blanks.
QString pdfText(const QString &path)
{
    // simplified() turns line breaks and repeated blanks into single blanks, so a phrase that the
    // page layout wraps over two lines can still be found as one string.
    return pdfToText(path).simplified();
}

// What pdfinfo says of a PDF, field by field.
QString pdfInfo(const QString &path, const QString &field)
{
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output, so a line like "Pages:
    // 1" yields "1" for the field "Pages".
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    // An unmatched field yields captured(1) as an empty string, so a missing field makes the
    // caller's comparison fail rather than throw.
    return line.match(pdfTool(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

// How far down its page (0 top, 1 bottom) a word first stands, by pdftotext.
double heightOnPage(const QString &path, const QString &word)
{
    // With -bbox, pdftotext writes every word with its bounding box, and "-" sends that to
    // standard output.
    const QString out = pdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Only the first page's height is read, which is enough for the single-page reports checked
    // here.
    const auto page = QRegularExpression(QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\">")).match(out);
    // The word is put into the pattern unescaped, and match() finds its first occurrence; yMin is
    // the top edge of that word's box.
    const auto at = QRegularExpression(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word))
                        .match(out);
    // Returns -1 when the page or the word is not found, so a check such as "> 0.8" fails instead
    // of passing.
    if (!page.hasMatch() || !at.hasMatch())
        return -1;
    // The ratio is measured from the top of the page; for example, yMin 760 on a page 842 high
    // gives about 0.90.
    return at.captured(1).toDouble() / page.captured(1).toDouble();
}

// This is the notice as pdfText returns it, with single blanks, because printedPage compares it
// against the end of that text.
const QString notice = QStringLiteral("Sistem Pakar ini hanya prototipe, sehingga bila ada keluhan lebih lanjut "
                                      "tentang penyakit Anda, harap konsultasi ke Dokter THT terdekat");

} // namespace

class TestKes2 : public QObject
{
    Q_OBJECT
private slots:
    // Adds one row for each expected conclusion, named by its code, and gives the disease and
    // advice that the screen must show word for word.
    void conclusionTable_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("disease");
        QTest::addColumn<QString>("advice");
        for (const expected::Conclusion &c : expected::conclusions) {
            QTest::newRow(c.code.data()) << expected::text(c.code) << expected::text(c.disease)
                                         << expected::text(c.advice);
        }
    }
    // The screen shows the row of its code, with the registered name, letter
    // for letter: "tidak11" and "tidak12" both end in the Influenza advice's
    // trailing blank.
    void conclusionTable()
    {
        QFETCH(QString, code);
        QFETCH(QString, disease);
        QFETCH(QString, advice);
        Fixture f;
        open(f, "Rina", code);
        const Shown s = shown(f);
        QCOMPARE(s.name, QStringLiteral("Rina"));
        QCOMPARE(s.disease, disease);
        QCOMPARE(s.advice, advice);
        QCOMPARE(f.control<QLabel>("kes2", "ket")->textFormat(), Qt::PlainText);
        QCOMPARE(f.forms().openScreens(), QStringList{"kes2"});
    }

    // Each code here matches no row exactly: it differs in letter case or in a blank, is unknown,
    // is empty, or is the record's first value. Together they show that the lookup is exact.
    void unknownCodesLeaveTheDesign_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("other case") << "Ya5";
        QTest::newRow("trailing blank") << "ya5 ";
        QTest::newRow("leading blank") << " ya5";
        QTest::newRow("unknown") << "tidak13";
        QTest::newRow("empty") << "";
        QTest::newRow("record's first value") << "Label2";
    }
    // When the code matches nothing, the screen keeps its design-time captions and sets no
    // explanation tooltips.
    void unknownCodesLeaveTheDesign()
    {
        QFETCH(QString, code);
        Fixture f;
        open(f, "Rina", code);
        const Shown s = shown(f);
        QCOMPARE(s.name, QStringLiteral("Label3"));
        QCOMPARE(s.disease, QStringLiteral("Frame1"));
        QCOMPARE(s.advice, QStringLiteral("Label1"));
        QVERIFY(f.control("kes2", "diag")->toolTip().isEmpty());
        QVERIFY(f.control("kes2", "ket")->toolTip().isEmpty());
    }

    // The disease and the advice tell the answers that led to them, one
    // question a line; the two ways to Influenza each tell their own.
    void explainsHowReached_data()
    {
        QTest::addColumn<QString>("code");
        for (const expected::Conclusion &c : expected::conclusions)
            QTest::newRow(c.code.data()) << expected::text(c.code);
    }
    // Builds the expected explanation from a heading line plus one line per node on the
    // conclusion's path. Each line is the trimmed question, two blanks, then Ya or Tidak, taken
    // from the answer at the same index.
    void explainsHowReached()
    {
        QFETCH(QString, code);
        const expected::Conclusion &c = *expected::conclusion(code);
        QStringList lines{QStringLiteral("Jawaban yang menuju diagnosa ini:")};
        const QList<int> nodes = expected::nodes(c);
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            lines << expected::question(nodes[i]).trimmed() + QStringLiteral("  ")
                         + (c.answers[std::size_t(i)] == 'Y' ? QStringLiteral("Ya") : QStringLiteral("Tidak"));
        }
        const QString how = lines.join('\n');

        Fixture f;
        open(f, "Rina", code);
        // Both the disease box and the advice label must carry the same explanation three ways: as
        // tooltip, as What's This text and as accessible description.
        for (const char *part : {"diag", "ket"}) {
            QWidget *w = f.control("kes2", part);
            QCOMPARE(tipText(w->toolTip()), how);
            QCOMPARE(tipText(w->whatsThis()), how);
            QCOMPARE(w->accessibleDescription(), how);
        }
        // The name beside them tells nothing of the kind.
        QVERIFY(f.control("kes2", "names")->toolTip().isEmpty());
    }

    void namesAreShownLiterally_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("markup") << "<b>x</b> & y";
        QTest::newRow("blanks") << "  Ani  ";
    }
    // Markup, an ampersand, surrounding blanks and an empty name all show unchanged. The PlainText
    // format keeps the label from rendering the tags.
    void namesAreShownLiterally()
    {
        QFETCH(QString, name);
        Fixture f;
        open(f, name, "ya8");
        auto *names = f.control<QLabel>("kes2", "names");
        QCOMPARE(names->text(), name);
        QCOMPARE(names->textFormat(), Qt::PlainText);
        QCOMPARE(shown(f).disease, QStringLiteral("Faringitis Akut"));
    }

    // Showing a screen that is already open reuses its window. The caption still reads Laringosil
    // Ventrikularis, the disease it showed for ya5 in cancelledPrintSendsNothing.
    void openScreenIsOnlyBroughtToFront()
    {
        Fixture f;
        open(f, "Rina", "ya5");
        QWidget *w = f.window("kes2");
        f.forms().record().setStatus("ya6");
        f.forms().screen("kes2").show();
        QCOMPARE(f.window("kes2"), w);
        QCOMPARE(shown(f).disease, QStringLiteral("Laringosil Ventrikularis"));
    }

    // The first run answers Yes to nodes 0 to 3, No to node 9 and Yes to node 12, which ends at
    // Abses Parafaring. After Kembali the record still holds ya12, so the second registration
    // starts while the old code is still stored.
    void kembaliThenANewConsultation()
    {
        Fixture f;
        f.program.start();
        f.registerName("Pertama");
        for (int node : {0, 1, 2, 3})
            f.answer(node, true);
        f.answer(9, false);
        f.answer(12, true);
        QCOMPARE(shown(f).disease, QStringLiteral("Abses Parafaring"));
        QVERIFY(f.click("kes2", "Command1"));
        QCOMPARE(f.forms().openScreens(), QStringList{"Utama"});
        QCOMPARE(f.forms().record().status(), QStringLiteral("ya12"));
        f.registerName("Kedua");
        for (int node : {0, 1, 2})
            f.answer(node, true);
        f.answer(3, false);
        f.answer(4, true);
        f.answer(5, true);
        QCOMPARE(shown(f).name, QStringLiteral("Kedua"));
        QCOMPARE(shown(f).disease, QStringLiteral("Laringosil Ventrikularis"));
    }

    // The window is a Tool window of fixed size, because its minimum and maximum sizes are equal.
    // Its controls sit at pixel positions. The advice label uses 9.75 pt and a box frame, while
    // the two name labels use 12 pt. Focus starts on Cetak, and Tab goes from there to Kembali.
    void design()
    {
        Fixture f;
        open(f, "Rina", "ya5");
        QWidget *w = f.window("kes2");
        QCOMPARE(w->windowTitle(), QStringLiteral("Hasil Diagnosa"));
        QCOMPARE(w->size(), QSize(409, 378));
        QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(f.control("kes2", "diag")->geometry(), QRect(8, 8, 393, 305));
        QCOMPARE(f.control("kes2", "diag")->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(f.control<QLabel>("kes2", "Label2")->text(), QStringLiteral("Nama Pasien     :"));
        QCOMPARE(f.control("kes2", "Label2")->geometry(), QRect(8, 32, 137, 25));
        QCOMPARE(f.control("kes2", "names")->geometry(), QRect(152, 32, 233, 25));
        QCOMPARE(f.control("kes2", "ket")->geometry(), QRect(8, 64, 377, 233));
        for (const char *label : {"Label2", "names", "ket"}) {
            auto *l = f.control<QLabel>("kes2", label);
            QCOMPARE(l->palette().color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
            QVERIFY(l->autoFillBackground());
            QVERIFY(l->wordWrap());
            QCOMPARE(l->font().pointSizeF(), label == QLatin1String("ket") ? 9.75 : 12.0);
            QCOMPARE(l->frameShape(), label == QLatin1String("ket") ? QFrame::Box : QFrame::NoFrame);
        }
        auto *cetak = f.control<QPushButton>("kes2", "Command2");
        auto *kembali = f.control<QPushButton>("kes2", "Command1");
        QCOMPARE(cetak->text(), QStringLiteral("&Cetak "));
        QCOMPARE(kembali->text(), QStringLiteral("&Kembali"));
        QCOMPARE(cetak->geometry(), QRect(256, 320, 137, 41));
        QCOMPARE(kembali->geometry(), QRect(128, 320, 121, 41));
        QVERIFY(!cetak->isDefault() && !cetak->autoDefault() && !kembali->autoDefault());
        QCOMPARE(w->focusWidget(), cetak);
        QCOMPARE(cetak->nextInFocusChain(), kembali);
    }

    // Nodes 0 to 3 Yes, 9 Yes, 10 No and 11 Yes lead to Angina Plaut Vincent. The name is given
    // markup so the page can show it is printed literally, not rendered.
    void printingWritesTheDiagnosis()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hasil.pdf");
        Fixture f;
        f.program.start();
        f.registerName("<b>Rina</b> & Co");
        for (int node : {0, 1, 2, 3})
            f.answer(node, true);
        f.answer(9, true);
        f.answer(10, false);
        f.answer(11, true);
        f.platform.printConfirmed = true;
        f.platform.onPrintDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        const Shown before = shown(f);
        QVERIFY(f.click("kes2", "Command2"));
        QCOMPARE(f.platform.printDialogs, 1);
        QVERIFY(QFile::exists(pdf));
        // Printing leaves the result screen open and its advice unchanged.
        QCOMPARE(f.forms().openScreens(), QStringList{"kes2"});
        QCOMPARE(shown(f).advice, before.advice);
        KTHT_SKIP_UNLESS_PAGE_READ();
        const QString page = pdfText(pdf);
        QVERIFY2(page.contains("Nama Pasien : <b>Rina</b> & Co"), qPrintable(page));
        QVERIFY(page.contains("Angina Plaut Vincent"));
        // The advice shows its items separated by " # ". Each item must appear on the page, with
        // its white space collapsed the way pdfText collapses it.
        for (const QString &item : before.advice.split(" # "))
            QVERIFY2(page.contains(item.simplified()), qPrintable(item));
        QVERIFY(page.contains("Jawaban"));
        QVERIFY(page.contains("Apakah Anda Berusia Antara 10 tahun sampai 50 tahun ? Ya"));
        QVERIFY(page.contains("Apakah Anda Mengalami Muntah-muntah ? Tidak"));
        QVERIFY(page.contains("Apakah Mulut Anda Terasa Nyeri ? Ya"));
        // This question lies off the path, so it must not be printed among the answers.
        QVERIFY(!page.contains("Apakah Disertai Dengan Batuk"));
        // The answers as the screen tells them, in the same order.
        qsizetype at = page.indexOf("Jawaban");
        // mid(1) skips the tooltip's heading line, so only the answer lines are looked for.
        for (const QString &line : tipText(f.control("kes2", "diag")->toolTip()).split('\n').mid(1)) {
            const qsizetype next = page.indexOf(line.simplified(), at);
            // The check next > at fails on a missing line (-1) and also on a line found before the
            // previous one, which enforces the order.
            QVERIFY2(next > at, qPrintable(line));
            at = next;
        }
    }

    // The page says when it was printed, in Indonesian whatever the user's
    // locale, ends with the prototype notice at its foot, and holds the
    // longest advice on one page of either paper size.
    void printedPage_data()
    {
        // The paper column gives a page size id, and the size column gives the page size exactly
        // as pdfinfo reports it.
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("locale");
        QTest::newRow("A4, English") << int(QPageSize::A4) << "595 x 842 pts (A4)" << "en_US";
        QTest::newRow("Letter, C") << int(QPageSize::Letter) << "612 x 792 pts (letter)" << "C";
        QTest::newRow("A4, Indonesian") << int(QPageSize::A4) << "595 x 842 pts (A4)" << "id_ID";
    }
    void printedPage()
    {
        QFETCH(int, paper);
        QFETCH(QString, size);
        QFETCH(QString, locale);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hasil.pdf");
        const QLocale before;
        // The default locale is changed only for the click and restored right after, so the
        // printed stamp is shown to come out in Indonesian whatever the locale.
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        // The platform's clock is fixed, so the "Dicetak:" stamp on the page is known text.
        f.platform.today = QDate(2024, 3, 5);
        f.platform.now = QTime(9, 7, 30);
        open(f, "Budi Santoso", "ya7");
        f.platform.printConfirmed = true;
        f.platform.onPrintDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        };
        QVERIFY(f.click("kes2", "Command2"));
        QLocale::setDefault(before);
        QVERIFY(QFile::exists(pdf));
        KTHT_SKIP_UNLESS_PAGE_READ();
        QCOMPARE(pdfInfo(pdf, "Page size"), size);
        // A single page confirms that the longest advice fits on both A4 and Letter paper.
        QCOMPARE(pdfInfo(pdf, "Pages"), QStringLiteral("1"));
        const QString page = pdfText(pdf);
        QVERIFY2(page.contains("Dicetak: Selasa, 5 Maret 2024, pukul 09.07.30"), qPrintable(page.left(200)));
        QVERIFY2(page.endsWith(notice), qPrintable(page.right(200)));
        QVERIFY(page.contains("misal betadine"));
        QVERIFY(page.contains("Apakah Suara Anda Menjadi Sengau ? Ya"));
        // "Sistem" is the first word of the notice; a ratio above 0.8 puts the notice in the
        // bottom fifth of the page.
        QVERIFY(heightOnPage(pdf, "Sistem") > 0.8);
    }

    void cancelledPrintSendsNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hasil.pdf");
        Fixture f;
        open(f, "Rina", "ya5");
        // With the dialog declined, the dialog is still counted once, but no PDF may be written
        // and the result screen stays as it was.
        f.platform.printConfirmed = false;
        f.platform.onPrintDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        QVERIFY(f.click("kes2", "Command2"));
        QCOMPARE(f.platform.printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(f.forms().openScreens(), QStringList{"kes2"});
        QCOMPARE(shown(f).disease, QStringLiteral("Laringosil Ventrikularis"));
    }

    void closeBoxShowsNoWelcome()
    {
        Fixture f;
        // Creates the welcome screen without opening it, so the test can show that closing the
        // result window does not open it.
        f.forms().screen("Utama");  // exists, but closed
        open(f, "Rina", "ya5");
        f.forms().record();
        // close() must return true, so the close is accepted, and after it no screen at all
        // remains open.
        QVERIFY(f.window("kes2")->close());
        QVERIFY(f.forms().openScreens().isEmpty());
        QVERIFY(!f.forms().screen("Utama").isOpen());
    }
};

QTEST_MAIN(TestKes2)
#include "tst_kes2.moc"
