// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome screen: its design, the clock, registration and the way out.

#include "runtime/record.h"
#include "runtime/look.h"
#include "support/scripted.h"

#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

void tick(Fixture &f)
{
    // Emits the welcome window's timeout signal by name straight away, so a tick needs no wait for
    // the 500 ms interval; a missing timer records a failure.
    auto *timer = f.window("Utama")->findChild<QTimer *>("Timer1");
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class TestUtama : public QObject
{
    Q_OBJECT
private slots:
    void startShowsOnlyTheWelcomeScreen()
    {
        Fixture f;
        f.program.start();
        // After start only the welcome screen is open, with no record and no question window made
        // yet.
        QCOMPARE(f.forms().openScreens(), QStringList{"Utama"});
        QVERIFY(!f.forms().hasRecord());
        QVERIFY(!f.forms().existing("tanya0"));
        QWidget *w = f.window("Utama");
        QCOMPARE(w->windowTitle(), QStringLiteral("Selamat Datang"));
        QCOMPARE(w->size(), QSize(631, 435));
        // Equal minimum and maximum sizes keep the 631 by 435 window from being resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // Masking the flags leaves the bare window type, not a dialog or tool window.
        QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(w->focusWidget(), f.control("Utama", "Command1"));
    }

    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        // Points, weight and italic are compared exactly, e.g. 14.25 points and weight 600 for the
        // heading.
        QTest::newRow("Label1") << "Label1" << QRect(16, 48, 609, 30)
                                << "VUVEDO DUVAD IZUDUDAZIRE RIDEVERE VOVOVIDUDED" << "Bookman Old Style" << 14.25 << 600 << true;
        QTest::newRow("jam") << "jam" << QRect(520, 336, 105, 25) << "" << "Monotype Corsiva" << 12.0 << 700 << true;
        QTest::newRow("Command1") << "Command1" << QRect(424, 384, 81, 41) << "Mulai" << "Lucida Sans" << 12.0 << 700 << true;
        QTest::newRow("Command2") << "Command2" << QRect(528, 384, 81, 41) << "Keluar" << "Lucida Sans" << 12.0 << 700 << true;
        QTest::newRow("Command3") << "Command3" << QRect(8, 384, 81, 41) << "Bantuan" << "Lucida Sans" << 12.0 << 700 << true;
    }
    void controlsFollowTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        Fixture f;
        f.program.start();
        QWidget *c = f.control("Utama", name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), geometry);
        QCOMPARE(rt::designFamily(*c), family);
        // The family actually used is the design family after QFont::substitute, which gives the
        // family itself when no substitute is set.
        QCOMPARE(c->font().family(), QFont::substitute(family));
        QCOMPARE(c->font().pointSizeF(), points);
        QCOMPARE(c->font().weight(), QFont::Weight(weight));
        QCOMPARE(c->font().italic(), italic);
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        } else {
            // Each row that is not a label is a tool button, with its text under an icon on a
            // white button colour.
            auto *button = qobject_cast<QToolButton *>(c);
            QCOMPARE(button->text(), text);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->palette().color(QPalette::Button), QColor(Qt::white));
        }
    }

    void focusOrder()
    {
        Fixture f;
        f.program.start();
        QWidget *mulai = f.control("Utama", "Command1");
        // Tab moves from Mulai to Keluar and on to Bantuan, Command1 to Command2 to Command3.
        QCOMPARE(mulai->nextInFocusChain(), f.control("Utama", "Command2"));
        QCOMPARE(f.control("Utama", "Command2")->nextInFocusChain(), f.control("Utama", "Command3"));
    }

    void clockWritesOnlyOnChange()
    {
        // The clock shows the locale's long time format. The C locale's is
        // the one typed here; Linux runs the tests in it, Windows has none
        // to run in.
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        // The guard restores the previous default locale even when a comparison fails and the test
        // returns early.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        Fixture f;
        f.program.start();
        auto *jam = f.control<QLabel>("Utama", "jam");
        auto *timer = f.window("Utama")->findChild<QTimer *>("Timer1");
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->isActive());
        QCOMPARE(jam->text(), QString());

        // clockReads counts reads of the time: a new second costs two, a compare then a write, and
        // an unchanged one costs one, giving 2, then 3, then 5.
        f.platform.now = QTime(9, 41, 7);
        tick(f);
        QCOMPARE(jam->text(), QStringLiteral("09:41:07"));
        QCOMPARE(f.platform.clockReads, 2);  // compared, then written

        tick(f);  // the same second: compared, not written
        QCOMPARE(f.platform.clockReads, 3);

        f.platform.now = QTime(9, 41, 8);
        tick(f);
        QCOMPARE(jam->text(), QStringLiteral("09:41:08"));
        QCOMPARE(f.platform.clockReads, 5);
    }

    void registration_data()
    {
        // One answer is queued per click of Mulai; the rows call 6 Yes and 7 No, and a name is
        // queued only with a Yes.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("namas");
        QTest::newRow("No") << QList<int>{7} << QStringList{} << false << "";
        QTest::newRow("No twice") << QList<int>{7, 7} << QStringList{} << false << "";
        QTest::newRow("Yes, a name") << QList<int>{6} << QStringList{"Budi Santoso"} << true << "Budi Santoso";
        // The empty name of the Cancel row still leads to a record, with an empty name.
        QTest::newRow("Yes, Cancel") << QList<int>{6} << QStringList{""} << true << "";
        // Blanks around a name are kept as typed, not trimmed.
        QTest::newRow("Yes, blanks kept") << QList<int>{6} << QStringList{"  Ani  "} << true << "  Ani  ";
        QTest::newRow("No, then Yes") << QList<int>{7, 6} << QStringList{"Sari"} << true << "Sari";
    }
    void registration()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, names);
        QFETCH(bool, registered);
        QFETCH(QString, namas);
        Fixture f;
        f.program.start();
        QWidget *welcome = f.window("Utama");
        for (int answer : answers) {
            // Each answer and name is queued before its click, so the box that Mulai shows can
            // take it.
            f.platform.answers.enqueue(answer);
            if (answer == 6 && !names.isEmpty())
                f.platform.names.enqueue(names.takeFirst());
            QVERIFY(f.click("Utama", "Command1"));
        }
        for (const auto &box : std::as_const(f.platform.boxes)) {
            QCOMPARE(box.prompt, QStringLiteral("Masukan Nama Anda untuk Registrasi...?"));
            QCOMPARE(box.style, 292);
            QCOMPARE(box.title, QStringLiteral("Isi Nama"));
        }
        // One question box per click, whatever the answer.
        QCOMPARE(f.platform.boxes.size(), answers.size());
        QCOMPARE(f.forms().hasRecord(), registered);
        // The name box comes only once, on the Yes that registers; a No before it asks for no
        // name.
        QCOMPARE(f.platform.inputs.size(), registered ? 1 : 0);
        if (registered) {
            QCOMPARE(f.platform.inputs.first().prompt, QStringLiteral("Tulis Nama Anda :"));
            QCOMPARE(f.platform.inputs.first().title, QStringLiteral("Isi Nama"));
            QCOMPARE(f.forms().record().namas(), namas);
            QCOMPARE(f.forms().openScreens(), QStringList{"tanya0"});
        } else {
            QCOMPARE(f.forms().openScreens(), QStringList{"Utama"});
            // After only No answers the same welcome window stays; no new one is built.
            QCOMPARE(f.window("Utama"), welcome);
        }
    }

    void secondRegistrationReplacesName()
    {
        Fixture f;
        f.program.start();
        f.registerName("Pertama");
        // Command3 on tanya0 leads back to the welcome screen, where the second registration
        // overwrites namas.
        QVERIFY(f.click("tanya0", "Command3"));
        f.registerName("Kedua");
        QCOMPARE(f.forms().record().namas(), QStringLiteral("Kedua"));
    }

    void returnBuildsAFreshWindowWithEmptyClock()
    {
        Fixture f;
        f.program.start();
        // A tick first, so the clock has a time that the return must not keep.
        tick(f);
        QVERIFY(!f.control<QLabel>("Utama", "jam")->text().isEmpty());
        f.registerName("x");
        // Registering closes the welcome window; returning shows a new one whose clock starts
        // empty and whose focus is back on Mulai.
        QVERIFY(!f.forms().existing("Utama")->isOpen());
        QVERIFY(f.click("tanya0", "Command3"));
        QCOMPARE(f.forms().openScreens(), QStringList{"Utama"});
        QCOMPARE(f.control<QLabel>("Utama", "jam")->text(), QString());
        QCOMPARE(f.window("Utama")->focusWidget(), f.control("Utama", "Command1"));
    }

    void bantuanHandsOverToHelp()
    {
        Fixture f;
        f.program.start();
        tick(f);
        QVERIFY(f.click("Utama", "Command3"));
        // Bantuan opens the help screen in place of the welcome one, without registering.
        QCOMPARE(f.forms().openScreens(), QStringList{"bant"});
        QVERIFY(!f.forms().hasRecord());
        QVERIFY(f.click("bant", "Command3"));
        QCOMPARE(f.forms().openScreens(), QStringList{"Utama"});
        // Coming back from help also gives a welcome window with an empty clock, even though a
        // tick ran before.
        QCOMPARE(f.control<QLabel>("Utama", "jam")->text(), QString());
    }

    void keluarEndsAtOnce()
    {
        Fixture f;
        QSignalSpy ended(&f.forms(), &rt::Forms::ended);
        f.program.start();
        QVERIFY(f.click("Utama", "Command2"));
        // Keluar ends the program at once: one ended signal, no screens left and no question box
        // asked.
        QCOMPARE(ended.count(), 1);
        QVERIFY(f.forms().openScreens().isEmpty());
        QVERIFY(f.platform.boxes.isEmpty());
    }

    void closeBoxOpensNothingAndEnds()
    {
        Fixture f;
        QSignalSpy ended(&f.forms(), &rt::Forms::ended);
        f.program.start();
        // close() returns true only when the close is accepted; it must still open nothing and end
        // the program once.
        QVERIFY(f.window("Utama")->close());
        QVERIFY(f.forms().openScreens().isEmpty());
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(TestUtama)
#include "tst_utama.moc"
