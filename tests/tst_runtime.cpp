// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The form engine: screen instances, show and close, the hand-over, the end
// of the program, the message-box styles and the clock text.

#include "runtime/forms.h"
#include "runtime/look.h"
#include "runtime/messagebox.h"
#include "runtime/platform.h"
#include "runtime/screen.h"
#include "runtime/text.h"
#include "support/scripted.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A screen with one piece of state (a check box) and buttons that close it or
// hand over from inside their own handler.
class Probe final : public rt::Screen
{
public:
    // target_ names the screen that the "go" button hands over to.
    Probe(rt::Forms &forms, const QString &name, const QString &target)
        : rt::Screen(forms, name), target_(target) {}
    // builds counts calls to build() and loads counts calls to load(); the tests use them to tell
    // a window that was made again from one that was reused.
    int builds = 0;
    int loads = 0;

protected:
    // Each widget gets an object name because Engine finds the check box and the buttons by those
    // names with findChild.
    void build(QWidget &window) override
    {
        ++builds;
        auto *layout = new QVBoxLayout(&window);
        auto *state = new QCheckBox(QStringLiteral("state"), &window);
        state->setObjectName(QStringLiteral("state"));
        auto *closeButton = new QPushButton(QStringLiteral("close"), &window);
        closeButton->setObjectName(QStringLiteral("close"));
        auto *handOverButton = new QPushButton(QStringLiteral("go"), &window);
        handOverButton->setObjectName(QStringLiteral("go"));
        layout->addWidget(state);
        layout->addWidget(closeButton);
        layout->addWidget(handOverButton);
        // showBuildsOnceWhileOpen expects the shown window to measure 200 by 100, so that test
        // checks the size given here.
        rt::applyWindowKind(window, rt::WindowKind::Tool, rt::pxSize(3000, 1500));
        // close() is called inside the button's own clicked handler, so the engine must not delete
        // the window at once; the widgets stay alive until deferred deletes are sent.
        connect(closeButton, &QPushButton::clicked, this, [this] {
            close();
            // The window's widgets are still alive while their handler runs.
            QVERIFY(!isOpen());
        });
        // handOver runs inside the clicked handler, like close(); handOverFromOwnHandler checks
        // that this leaves exactly one screen open.
        connect(handOverButton, &QPushButton::clicked, this, [this] { handOver(target_); });
    }
    void load() override { ++loads; }

private:
    QString target_;
};

// Holds a scripted platform and the form engine built on it. platform is declared before forms, so
// it is constructed first and is still alive when forms takes a reference to it.
struct Engine
{
    ScriptedPlatform platform;
    rt::Forms forms{platform};
    Engine()
    {
        // The two definitions point at each other, so pressing "go" on "a" opens "b" and pressing
        // it on "b" opens "a" again.
        forms.define(QStringLiteral("a"), [](rt::Forms &f) { return std::make_unique<Probe>(f, "a", "b"); });
        forms.define(QStringLiteral("b"), [](rt::Forms &f) { return std::make_unique<Probe>(f, "b", "a"); });
    }
    // The static_cast holds only because every defined screen is made as a Probe.
    Probe &probe(const QString &name) { return static_cast<Probe &>(forms.screen(name)); }
    // window() must already exist, so the screen has to have been shown first.
    QCheckBox *state(const QString &name) { return probe(name).window()->findChild<QCheckBox *>("state"); }
    void press(const QString &name, const char *button)
    {
        probe(name).window()->findChild<QPushButton *>(button)->click();
        // Sending the deferred deletes finishes what close() or a hand-over started, so a window
        // closed by the press is gone by the time the test checks it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

class TestRuntime : public QObject
{
    Q_OBJECT
private slots:
    // screen() makes an instance on its first call and returns that same one afterwards.
    // existing() returns null until then and never creates one. Creating a screen does not open
    // it.
    void oneInstancePerScreen()
    {
        Engine e;
        QVERIFY(!e.forms.existing("a"));
        rt::Screen &first = e.forms.screen("a");
        QCOMPARE(&e.forms.screen("a"), &first);
        QCOMPARE(e.forms.existing("a"), &first);
        QVERIFY(!first.isOpen());
        QVERIFY(!e.forms.existing("b"));
    }

    // A second show() on an open screen keeps the same window and its state. It runs neither
    // build() nor load() again.
    void showBuildsOnceWhileOpen()
    {
        Engine e;
        e.probe("a").show();
        e.state("a")->setChecked(true);
        QWidget *window = e.probe("a").window();
        e.probe("a").show();
        QCOMPARE(e.probe("a").window(), window);
        QVERIFY(e.state("a")->isChecked());
        QCOMPARE(e.probe("a").builds, 1);
        QCOMPARE(e.probe("a").loads, 1);
        QCOMPARE(window->size(), QSize(200, 100));
    }

    // "b" stays open, so closing "a" is not the close of the last window, which would end the
    // program. Once "a" is closed, its window is destroyed and showing it again builds a fresh
    // one, so the check box starts unchecked.
    void reopenedScreenStartsFromDesign()
    {
        Engine e;
        e.probe("a").show();
        e.probe("b").show();
        e.state("a")->setChecked(true);
        QPointer<QWidget> old = e.probe("a").window();
        e.press("a", "close");
        QVERIFY(!e.probe("a").isOpen());
        QVERIFY(old.isNull());
        e.probe("a").show();
        QVERIFY(!e.state("a")->isChecked());
        QCOMPARE(e.probe("a").builds, 2);
        QCOMPARE(e.probe("a").loads, 2);
    }

    // Handing over closes the screen that gave control and opens the target. Even though a screen
    // closes at each step, the program does not end.
    void handOverFromOwnHandler()
    {
        Engine e;
        e.probe("a").show();
        e.press("a", "go");
        QCOMPARE(e.forms.openScreens(), QStringList{"b"});
        e.press("b", "go");
        QCOMPARE(e.forms.openScreens(), QStringList{"a"});
        QVERIFY(!e.forms.hasEnded());
    }

    // Closing with the window's own close() is accepted, and the screen counts as closed at once,
    // with no deferred deletes sent.
    void closeBoxClosesAtOnce()
    {
        Engine e;
        e.probe("a").show();
        e.probe("b").show();
        QVERIFY(e.probe("b").window()->close());
        QVERIFY(!e.probe("b").isOpen());
        QCOMPARE(e.forms.openScreens(), QStringList{"a"});
        QVERIFY(!e.forms.hasEnded());
    }

    // A closed window waits for deletion until control leaves its handlers,
    // after the next screen has painted; by then its pixels are gone, by a
    // hand-over and by the close box alike.
    void closedWindowHoldsNoPixels_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("hand-over") << false;
        QTest::newRow("close box") << true;
    }
    void closedWindowHoldsNoPixels()
    {
        QFETCH(bool, byCloseBox);
        Engine e;
        e.probe("a").show();
        e.probe("b").show();
        QPointer<QWidget> old = e.probe("a").window();
        // The width of the pixels the window is painted into, if any.
        const auto pixelWidth = [&old] {
            QBackingStore *store = old->backingStore();
            QPaintDevice *pixels = store && store->size().isValid() ? store->paintDevice() : nullptr;
            return pixels ? pixels->width() : 0;
        };
        // The test waits until the window is exposed and has real pixels, so that a width of 0
        // afterwards shows the pixels were freed and not that they were never painted.
        QVERIFY(QTest::qWaitForWindowExposed(old));
        QTRY_VERIFY(pixelWidth() > 0);
        if (byCloseBox)
            QVERIFY(old->close());
        else
            old->findChild<QPushButton *>("go")->click();
        QVERIFY(!e.probe("a").isOpen());
        // The window object is still alive here, because deletion is deferred, but its pixels must
        // already be gone.
        QVERIFY(old);
        QCOMPARE(pixelWidth(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
    }

    void lastWindowClosedEndsProgram()
    {
        Engine e;
        QSignalSpy ended(&e.forms, &rt::Forms::ended);
        e.probe("a").show();
        // The record is made before the last window closes, and ended is expected exactly once.
        e.forms.record();
        QVERIFY(e.probe("a").window()->close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(e.forms.hasEnded());
    }

    // end() closes every open screen and emits ended once. A second call changes nothing and emits
    // nothing.
    void endClosesEverything()
    {
        Engine e;
        QSignalSpy ended(&e.forms, &rt::Forms::ended);
        e.probe("a").show();
        e.probe("b").show();
        e.forms.end();
        QCOMPARE(ended.count(), 1);
        QVERIFY(e.forms.openScreens().isEmpty());
        e.forms.end();
        QCOMPARE(ended.count(), 1);
    }

    // The record is created only when first asked for, with "Label1" and "Label2" as its starting
    // values. It is the same record after a hand-over, so values set on it carry over.
    void recordCreatedAtFirstAccess()
    {
        Engine e;
        QVERIFY(!e.forms.hasRecord());
        QCOMPARE(e.forms.record().namas(), QStringLiteral("Label1"));
        QCOMPARE(e.forms.record().status(), QStringLiteral("Label2"));
        QVERIFY(e.forms.hasRecord());
        e.forms.record().setNamas("x");
        e.probe("a").show();
        e.press("a", "go");
        QCOMPARE(e.forms.record().namas(), QStringLiteral("x"));
    }

    // The style adds together: 4 gives yes/no buttons, while 32, 48 and 64 pick the icon. 292 is
    // 256 + 32 + 4, and the added 256 moves the preselected answer from 6 to 7. In 304 and 320
    // there is only one button, so adding 256 leaves the preselection at 1.
    void messageBoxStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("preselected");
        const QList<int> ok{rt::AnswerOk}, yesNo{rt::AnswerYes, rt::AnswerNo};
        QTest::newRow("0 plain OK") << 0 << ok << int(rt::BoxIcon::None) << 1;
        QTest::newRow("4 yes/no") << 4 << yesNo << int(rt::BoxIcon::None) << 6;
        QTest::newRow("32 question") << 32 << ok << int(rt::BoxIcon::Question) << 1;
        QTest::newRow("48 exclamation") << 48 << ok << int(rt::BoxIcon::Warning) << 1;
        QTest::newRow("64 information") << 64 << ok << int(rt::BoxIcon::Information) << 1;
        QTest::newRow("292 registration") << 292 << yesNo << int(rt::BoxIcon::Question) << 7;
        QTest::newRow("304 no answer") << 304 << ok << int(rt::BoxIcon::Warning) << 1;
        QTest::newRow("320 dead end") << 320 << ok << int(rt::BoxIcon::Information) << 1;
        QTest::newRow("36 yes/no question") << 36 << yesNo << int(rt::BoxIcon::Question) << 6;
    }
    void messageBoxStyles()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, buttons);
        QFETCH(int, icon);
        QFETCH(int, preselected);
        const rt::BoxLook look = rt::boxLook(style);
        QCOMPARE(look.buttons, buttons);
        QCOMPARE(int(look.icon), icon);
        QCOMPARE(look.defaultAnswer, preselected);
        // Escape gives No when there are two buttons and OK when there is only OK.
        QCOMPARE(look.escapeAnswer, buttons.size() > 1 ? int(rt::AnswerNo) : int(rt::AnswerOk));
    }

    void timeTextHasSecondsAndNoZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "C" << "13:05:09";
        QTest::newRow("en_US") << "en_US" << "1:05:09 PM";
        QTest::newRow("id_ID") << "id_ID" << "13.05.09";
        // The zone first, in round and square brackets, after a comma; and
        // quoted words, one with its full stop, which stay.
        QTest::newRow("zh_CN") << "zh_CN" << "13:05:09";
        QTest::newRow("ca_ES") << "ca_ES" << "13:05:09";
        QTest::newRow("zh_HK") << "zh_HK" << QStringLiteral("\u4e0b\u53481:05:09");
        QTest::newRow("be_BY") << "be_BY" << "13:05:09";
        QTest::newRow("bg_BG") << "bg_BG" << QStringLiteral("13:05:09 \u0447.");
        QTest::newRow("fr_CH") << "fr_CH" << "13.05:09 h";
    }
    void timeTextHasSecondsAndNoZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // The same time, 13:05:09, is formatted in each locale, so every row differs only in the
        // locale's own pattern.
        QCOMPARE(rt::timeText(QTime(13, 5, 9), QLocale(locale)), expected);
    }

    // The printed date is Indonesian whatever the user's locale: the day and
    // month names, the day unpadded, the time with full stops.
    void dateTimeTextIsIndonesian_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");
        // at builds a local date and time from plain numbers, so each row reads as a calendar
        // entry.
        const auto at = [](int y, int m, int d, int h, int min, int sec) { return QDateTime(QDate(y, m, d), QTime(h, min, sec)); };
        QTest::newRow("Jumat") << at(2026, 12, 11, 12, 3, 3) << "Jumat, 11 Desember 2026, pukul 12.03.03";
        QTest::newRow("Sabtu") << at(2024, 8, 17, 10, 0, 0) << "Sabtu, 17 Agustus 2024, pukul 10.00.00";
        QTest::newRow("Minggu") << at(2023, 10, 29, 23, 59, 59) << "Minggu, 29 Oktober 2023, pukul 23.59.59";
        QTest::newRow("Senin") << at(2024, 6, 3, 7, 5, 9) << "Senin, 3 Juni 2024, pukul 07.05.09";
        QTest::newRow("Selasa") << at(2024, 3, 5, 9, 7, 30) << "Selasa, 5 Maret 2024, pukul 09.07.30";
        QTest::newRow("Rabu, midnight") << at(2025, 1, 1, 0, 0, 0) << "Rabu, 1 Januari 2025, pukul 00.00.00";
        QTest::newRow("Kamis, leap day") << at(2024, 2, 29, 13, 5, 9) << "Kamis, 29 Februari 2024, pukul 13.05.09";
    }
    void dateTimeTextIsIndonesian()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        const QLocale before;
        // The same text is expected under several default locales, which shows that the user's
        // locale plays no part.
        for (const char *locale : {"en_US", "C", "id_ID", "de_DE"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            const QString text = rt::dateTimeText(when);
            // The default locale is restored before the check, so a failing QVERIFY2, which
            // returns at once, cannot leave a changed default behind for the tests that follow.
            QLocale::setDefault(before);
            QVERIFY2(text == expected, qPrintable(QString::fromLatin1(locale) + ": " + text));
        }
    }

    // Explanations are broken at blanks into lines of a readable length;
    // nothing else of them changes.
    void wrapped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("lines");
        // In the second row, "aa bb" is 5 characters and adding " cc" would make 8, more than 6,
        // so the line breaks at that blank.
        QTest::newRow("fits") << "Ya: Batuk." << 10 << "Ya: Batuk.";
        QTest::newRow("at the last blank that fits") << "aa bb cc dd" << 6 << "aa bb\ncc dd";
        QTest::newRow("own line breaks kept") << "aa\nbb cc dd" << 5 << "aa\nbb cc\ndd";
        QTest::newRow("double blanks kept") << "Apakah  Suara Anda ?  Ya" << 14 << "Apakah  Suara\nAnda ?  Ya";
        // A word longer than the width is not split. It stays whole on a line of its own.
        QTest::newRow("a word longer than the width") << "Laringosil Ventrikularis" << 5 << "Laringosil\nVentrikularis";
        QTest::newRow("empty") << "" << 5 << "";
    }
    void wrapped()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, lines);
        QCOMPARE(rt::wrapped(text, width), lines);
    }

    // Each number stands for one palette role of the running application, so these colours follow
    // the current palette and are not fixed values.
    void systemColoursFollowPalette()
    {
        QCOMPARE(rt::systemColour(14), QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(rt::systemColour(15), QApplication::palette().color(QPalette::Button));
        QCOMPARE(rt::systemColour(24), QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(rt::systemColour(7), QApplication::palette().color(QPalette::WindowText));
    }
};

// QTEST_MAIN creates the application object that the widget tests need and runs every private slot
// as a test.
QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
