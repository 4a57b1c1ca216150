// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// With the installed stand-ins for the designed faces, every caption fits
// its fixed-size control: one-line captions on one line, wrapped texts
// within their label's height.

#include "knowledge/conclusions.h"
#include "runtime/look.h"
#include "runtime/record.h"
#include "support/scripted.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace {

// Removes each "&" that is not followed by another "&", so a caption reads as the control draws
// it. For example, "&Diagnosa" becomes "Diagnosa", and "A&&B" becomes "A&B": the first "&" is kept
// because another follows it, and the second is removed.
QString shownText(const QString &caption)
{
    // The caption arrives as a const reference and QString::remove works in place, so the text is
    // copied first.
    QString text = caption;
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What the style leaves for the caption inside a button or option.
int roomFor(const QAbstractButton *button)
{
    // A radio button gives up its indicator and the gap after it. Any other button, tool buttons
    // included, gives up one button margin on each side.
    const QStyle *style = button->style();
    if (qobject_cast<const QRadioButton *>(button))
        return button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
               - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
}

// Makes three passes over every child of the window: buttons, then group box titles, then labels.
// Each caption that does not fit fails the test with the window, control, text and both sizes in
// pixels.
void checkCaptions(QWidget *window)
{
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QFontMetrics metrics(button->font());
        const QString text = shownText(button->text());
        QVERIFY2(metrics.horizontalAdvance(text) <= roomFor(button),
                 qPrintable(QStringLiteral("%1 / %2: \"%3\" needs %4 px, has %5").arg(window->objectName(),
                     button->objectName(), text).arg(metrics.horizontalAdvance(text)).arg(roomFor(button))));
        if (auto *tool = qobject_cast<const QToolButton *>(button)) {
            // A tool button stacks its picture over one line of caption. For example, a 32 px icon
            // with a 16 px line needs 48 px, so the button must be at least 50 px high.
            const int needed = tool->iconSize().height() + metrics.height();
            QVERIFY2(needed <= tool->height() - 2,
                     qPrintable(QStringLiteral("%1 / %2: picture and caption need %3 px, have %4")
                                    .arg(window->objectName(), tool->objectName()).arg(needed).arg(tool->height())));
        }
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        const int width = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        // A frame keeps 16 px of its width for the space around its title.
        QVERIFY2(width <= frame->width() - 16,
                 qPrintable(QStringLiteral("%1 / %2: title \"%3\" needs %4 px, has %5").arg(window->objectName(),
                     frame->objectName(), frame->title()).arg(width).arg(frame->width() - 16)));
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Hidden labels are skipped, so a label that only some states show is checked only where
        // the test shows it.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        // A wrapped label is laid out at its own width in a rectangle 10000 px high, so the result
        // gives the height the wrapped lines need. An unwrapped label is measured as one line.
        const QRect needed = label->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | label->alignment(), label->text())
            : metrics.boundingRect(label->text());
        // The text in the message is cut to 40 characters, so long wrapped labels keep the failure
        // readable.
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 / %2: \"%3\" needs %4 x %5 px, has %6 x %7").arg(window->objectName(),
                     label->objectName(), label->text().left(40)).arg(needed.width()).arg(needed.height())
                     .arg(room.width()).arg(room.height())));
    }
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a face the screens were designed with and the family the font system must
    // resolve it to.
    void standInsAreInstalled_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Lucida Sans") << "Lucida Sans" << "Liberation Sans";
        QTest::newRow("Lucida Sans Unicode") << "Lucida Sans Unicode" << "Liberation Sans";
        QTest::newRow("Bookman Old Style") << "Bookman Old Style" << "URW Bookman";
        QTest::newRow("Monotype Corsiva") << "Monotype Corsiva" << "Z003";
    }
    void standInsAreInstalled()
    {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        Fixture f;  // installs the stand-ins
        const QString family = QFontInfo(QFont(designed, 12)).family();
        // Fontconfig can name a family with its foundry in brackets after it, so the expected name
        // followed by " [" passes as well.
        QVERIFY2(family == installed || family.startsWith(installed + " ["), qPrintable(family));
    }

    // On Windows a designed face is used where the system has it, and
    // otherwise the first of its stand-ins that the system has.
    void standInChoice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("the face itself") << QStringList{"MS Sans Serif", "Microsoft Sans Serif"} << "";
        QTest::newRow("the first stand-in") << QStringList{"Liberation Sans", "Microsoft Sans Serif"}
                                            << "Microsoft Sans Serif";
        QTest::newRow("a later stand-in") << QStringList{"Arial", "Liberation Sans"} << "Liberation Sans";
        QTest::newRow("none") << QStringList{"Arial"} << "";
    }
    void standInChoice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, standIn);
        const auto has = [&](const QString &face) { return installed.contains(face); };
        QCOMPARE(rt::standInFor("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"}, has), standIn);
    }

    void welcome()
    {
        Fixture f;
        f.program.start();
        checkCaptions(f.window("Utama"));
    }

    void questions_data()
    {
        QTest::addColumn<int>("node");
        // The question screens run from tanya0 to tanya12.
        for (int node = 0; node < 13; ++node)
            QTest::newRow(qPrintable(QStringLiteral("tanya%1").arg(node))) << node;
    }
    void questions()
    {
        QFETCH(int, node);
        Fixture f;
        const QString name = QStringLiteral("tanya%1").arg(node);
        // Each question screen is shown directly, without answering the screens before it, so
        // every one is checked on its own.
        f.forms().screen(name).show();
        checkCaptions(f.window(name));
    }

    void results_data()
    {
        QTest::addColumn<QString>("code");
        for (const auto &row : knowledge::conclusions)
            QTest::newRow(row.code.data()) << QString::fromLatin1(row.code.data(), qsizetype(row.code.size()));
    }
    void results()
    {
        QFETCH(QString, code);
        Fixture f;
        // The name and status are set before kes2 is shown, so the screen is built with this
        // record's long name and this conclusion's texts.
        f.forms().record().setNamas(QStringLiteral("Nama Pasien Panjang"));
        f.forms().record().setStatus(code);
        f.forms().screen("kes2").show();
        checkCaptions(f.window("kes2"));
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
