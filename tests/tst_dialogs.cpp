// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes and the printer dialog as the desktop shows them, for real: each
// run through rt::DesktopPlatform, closed from the test by a key or a click,
// and checked for what the user sees, in the Indonesian the program installs.

#include "runtime/messagebox.h"
#include "runtime/platform.h"
#include "runtime/translation.h"
#include "support/modal.h"
#include "support/scripted.h"
#include "support/skips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMultiHash>
#include <QTabBar>
#include <QTabWidget>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// The visible buttons of a dialog, left to right, as their captions.
QStringList buttonTexts(QWidget *dialog)
{
    // Only buttons with a caption that are visible and belong to this window count. Buttons of a
    // window opened from this dialog are left out.
    QList<QAbstractButton *> buttons;
    for (auto *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->window() == dialog && !b->text().isEmpty())
            buttons << b;
    }
    // The buttons are ordered by their left edge in the dialog's own coordinates, which is the
    // order the user reads them in one row.
    std::sort(buttons.begin(), buttons.end(), [dialog](QWidget *a, QWidget *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    QStringList texts;
    for (auto *b : buttons)
        texts << b->text();
    return texts;
}

// The caption must match exactly, access-key "&" included, and the button must belong to this
// dialog's own window.
QAbstractButton *button(QWidget *dialog, const QString &text)
{
    for (auto *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->text() == text && b->window() == dialog)
            return b;
    }
    return nullptr;
}

// What the user does to a dialog: "close" is the title bar's close box,
// "click:CAPTION" a mouse click on that button, anything else a key.
void act(QWidget *dialog, const QString &how)
{
    if (how == QLatin1String("close")) {
        // Closing the window handle does what the title bar's close box does, so the dialog sees a
        // close request rather than a button press.
        dialog->windowHandle()->close();
    } else if (how.startsWith(QLatin1String("click:"))) {
        // The six characters of "click:" are dropped. When no button has that caption nothing
        // happens, and the dialog stays open.
        if (auto *b = button(dialog, how.mid(6)))
            QTest::mouseClick(b, Qt::LeftButton);
    } else {
        // Only the first key combination of the sequence is used. For example, "Alt+Y" becomes the
        // key Y with the Alt modifier.
        const QKeyCombination key = QKeySequence::fromString(how)[0];
        QWidget *focus = QApplication::focusWidget();
        // The key goes to the focused widget when it lies in this dialog, as the user's key would.
        // Otherwise it goes to the dialog itself.
        QWidget *target = focus && focus->window() == dialog ? focus : dialog;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// What a message box showed.
struct Shown
{
    QString title;
    QString text;
    // The box's own text format and that of the label that draws the text are kept apart, because
    // the test requires both to be plain.
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The icon is recorded both as the kind set and as whether a picture was actually produced for
    // it.
    bool iconDrawn = false;
    QStringList buttons;
    // The default button and the focused button are kept apart, so the test can require that they
    // are the same.
    QString preselected;
    QString focus;
};

// Title, buttons and focus are read from any dialog. The fields that belong to a message box stay
// at their defaults for other dialogs.
Shown seen(QWidget *w)
{
    Shown s;
    s.title = w->windowTitle();
    s.buttons = buttonTexts(w);
    if (auto *focus = qobject_cast<QAbstractButton *>(QApplication::focusWidget()))
        s.focus = focus->text();
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        s.text = box->text();
        s.format = box->textFormat();
        s.icon = box->icon();
        s.iconDrawn = !box->iconPixmap().isNull();
        if (box->defaultButton())
            s.preselected = box->defaultButton()->text();
        // The text is drawn by QMessageBox's internal label, which Qt names qt_msgbox_label.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            s.labelText = label->text();
            s.labelFormat = label->textFormat();
        }
    }
    return s;
}

// The caption the installed catalogue gives the print-to-PDF entry in the printer list.
const QString printerPdf = QStringLiteral("Cetak ke Berkas (PDF)");

// Points the printer dialog at a PDF file (set, not typed: typing a path
// opens the completer's list).
void choosePdfFile(QWidget *dialog, const QString &path)
{
    // findText returns -1 when the entry is absent, and setting index -1 leaves no printer chosen.
    if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers")))
        printers->setCurrentIndex(printers->findText(printerPdf));
    if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
        file->setText(path);
}

// The access keys a dialog offers, with what carries each: the letter after
// a single "&" in its buttons, tabs, group boxes and labels of fields.
QMultiHash<QChar, QString> accessKeys(QWidget *dialog)
{
    QMultiHash<QChar, QString> keys;
    const auto add = [&keys](const QString &caption) {
        // Replacing "&&" with "__" keeps the length unchanged, so the index found also points into
        // the original caption. For example, in "A&&B &Cetak" the "&" found is at index 5, and the
        // key is "c".
        const qsizetype at = QString(caption).replace(QLatin1String("&&"), QLatin1String("__")).indexOf('&');
        // A "&" at the very end marks no key. Keys are stored lowercase, so Alt+C and Alt+c count
        // as one key.
        if (at >= 0 && at + 1 < caption.size())
            keys.insert(caption.at(at + 1).toLower(), caption);
    };
    for (auto *w : dialog->findChildren<QWidget *>()) {
        // Hidden widgets are skipped, and a tab widget hides every page but the current one, so
        // each page has to be made current to be checked.
        if (!w->isVisible() || w->window() != dialog)
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(b->text());
        // A label counts only when it has a buddy, because only then does its key move focus to a
        // field.
        if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            add(l->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add(g->title());
        if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        }
    }
    // A menu's keys sit on its actions rather than on child widgets.
    if (auto *menu = qobject_cast<QMenu *>(dialog)) {
        for (QAction *a : menu->actions())
            add(a->text());
    }
    return keys;
}

// The captions that share an access key, one line per key.
QStringList clashes(const QMultiHash<QChar, QString> &keys)
{
    QStringList found;
    for (QChar key : keys.uniqueKeys()) {
        // For example, the captions "&Tidak" and "&Tutup" together give the line "Alt+T: &Tidak,
        // &Tutup". The captions follow the hash's order.
        if (keys.count(key) > 1)
            found << QStringLiteral("Alt+%1: %2").arg(key.toUpper(), QStringList(keys.values(key)).join(", "));
    }
    return found;
}

} // namespace

// QFETCH can only read column types known to the meta-type system, and QMessageBox::Icon is such a
// column type.
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialogs : public QObject
{
    Q_OBJECT
    std::optional<rt::Translation> translation;
    // The real desktop platform, so the boxes and dialogs below are the ones the user gets.
    rt::DesktopPlatform platform;

private slots:
    // Building the program installs the catalogue, whatever the locale (the
    // tests run in C); it goes with the program.
    void programInstallsCatalogue()
    {
        // The other tests install it for themselves, whatever happens here.
        const auto install = qScopeGuard([this] { translation.emplace(); });
        // "&Yes" is looked up in the context the toolkit's own buttons use, so the result shows
        // whether the program's catalogue is installed.
        const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        QCOMPARE(yes(), "&Yes");
        {
            // The program lives only inside this block. The check after the brace shows that
            // destroying it takes its catalogue away again.
            ScriptedPlatform scripted;
            app::Program program(scripted);
            QCOMPARE(yes(), "&Ya");
            program.start();
            QVERIFY(program.forms().existing("Utama"));
        }
        QCOMPARE(yes(), "&Yes");
    }

    // Without its catalogue the program says so, in Indonesian, and goes on
    // in English.
    void missingCatalogueIsSaid()
    {
        // The installed catalogue is removed and its resource unregistered, so the file cannot be
        // found. The guard registers the resource again before installing it anew, because
        // installing needs the file.
        translation.reset();
        Q_CLEANUP_RESOURCE(translations);
        const auto restore = qScopeGuard([this] {
            Q_INIT_RESOURCE(translations);
            translation.emplace();
        });
        // The expected warning must be declared before the construction that prints it.
        QTest::ignoreMessage(QtWarningMsg, "konsultasi-tht: katalog bahasa Indonesia :/translations/konsultasi_id.qm "
                                           "tidak ada; kotak dialog akan tampil dalam bahasa Inggris.");
        const rt::Translation missing;
        QVERIFY(!missing.isLoaded());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    }

    // Each style the screens use (registration 292, no answer 48 | 256, dead
    // end 64 | 256), closed each way the user can close it.
    void messageBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");

        const QString registration = "Masukan Nama Anda untuk Registrasi...?";
        const QStringList yesNo{"&Ya", "&Tidak"};
        // Every registration row expects the buttons "&Ya" and "&Tidak" with "&Tidak" preselected.
        // Enter, keypad Enter, Escape and the close box therefore all give 7, the same as clicking
        // "&Tidak". Only Alt+Y and a click on "&Ya" give 6.
        const auto ask = [&](const char *row, const QString &how, int answer) {
            QTest::newRow(row) << 292 << registration << "Isi Nama" << QMessageBox::Question << yesNo << "&Tidak"
                               << how << answer;
        };
        ask("registration, Enter", "Return", 7);
        ask("registration, keypad Enter", "Enter", 7);
        ask("registration, Escape", "Esc", 7);
        ask("registration, close box", "close", 7);
        ask("registration, Alt+Y", "Alt+Y", 6);
        ask("registration, Alt+T", "Alt+T", 7);
        ask("registration, click Ya", "click:&Ya", 6);
        ask("registration, click Tidak", "click:&Tidak", 7);
        // The prompt holds markup and an entity, and the box must show them as typed rather than
        // render them.
        QTest::newRow("registration, markup shown as typed")
            << 292 << "<b>Rina</b> &amp; Co" << "Isi Nama" << QMessageBox::Question << yesNo << "&Tidak" << "Alt+Y" << 6;

        const QString noAnswer = "Pilih Jawaban Yang Sesuai Dengan Gejala Penyakit Anda";
        const QString deadEnd = "Sistem Tidak Dapat Mendioagnosa !!! ";
        // For the one-button styles, every way of closing gives 1.
        for (const auto &[how, name] : {std::pair{"Return", "Enter"}, {"Esc", "Escape"}, {"close", "close box"},
                                        {"click:OK", "click OK"}}) {
            QTest::addRow("no answer, %s", name)
                << 304 << noAnswer << "Informasi" << QMessageBox::Warning << QStringList{"OK"} << "OK" << how << 1;
            QTest::addRow("dead end, %s", name)
                << 320 << deadEnd << "Informasi" << QMessageBox::Information << QStringList{"OK"} << "OK" << how << 1;
        }
    }
    void messageBox()
    {
        QFETCH(int, style);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, preselected);
        QFETCH(QString, how);
        QFETCH(int, answer);

        Shown s;
        // Everything checked after the call comes from what this handler recorded while the box
        // was up.
        whenShown([&](QWidget *w) {
            s = seen(w);
            act(w, how);
        });
        // The call blocks until the handler's action has closed the box, and then returns the
        // answer.
        const int returned = platform.messageBox(nullptr, prompt, style, title);

        QCOMPARE(s.title, title);
        QCOMPARE(s.text, prompt);
        QCOMPARE(s.format, Qt::PlainText);
        QCOMPARE(s.labelText, prompt);
        QCOMPARE(s.labelFormat, Qt::PlainText);
        QCOMPARE(s.icon, icon);
        QVERIFY(s.iconDrawn);
        QCOMPARE(s.buttons, buttons);
        QCOMPARE(s.preselected, preselected);
        // The preselected button must also hold the focus, so that Enter presses the button the
        // user sees marked.
        QCOMPARE(s.focus, preselected);
        QCOMPARE(returned, answer);
    }

    // The name box: starts empty; OK gives the text exactly as typed,
    // Cancel, Escape and the close box an empty one.
    void inputBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::newRow("Enter") << "Budi Santoso" << "Return" << "Budi Santoso";
        QTest::newRow("click OK, blanks and markup kept") << "  <b>Ani</b> & Co  " << "click:OK"
                                                          << "  <b>Ani</b> & Co  ";
        QTest::newRow("click OK, nothing typed") << "" << "click:OK" << "";
        QTest::newRow("click Batal") << "Budi" << "click:Batal" << "";
        QTest::newRow("Escape") << "Budi" << "Esc" << "";
        QTest::newRow("close box") << "Budi" << "close" << "";
    }
    void inputBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, name);

        QString title, prompt, start;
        QStringList buttons;
        bool plainPrompt = false;
        whenShown([&](QWidget *w) {
            title = w->windowTitle();
            buttons = buttonTexts(w);
            if (auto *label = w->findChild<QLabel *>()) {
                prompt = label->text();
                plainPrompt = label->textFormat() == Qt::PlainText;
            }
            if (auto *edit = w->findChild<QLineEdit *>()) {
                start = edit->text();
                // The text is typed only after the field's first content has been read, so the
                // check below sees what the box opened with.
                QTest::keyClicks(edit, typed);
            }
            act(w, how);
        });
        const QString returned = platform.inputBox(nullptr, "Tulis Nama Anda :", "Isi Nama");

        QCOMPARE(title, "Isi Nama");
        QCOMPARE(prompt, "Tulis Nama Anda :");
        QVERIFY(plainPrompt);
        QCOMPARE(start, "");
        // The cancel button reads "Batal", the catalogue's word for Cancel.
        QCOMPARE(buttons, (QStringList{"OK", "Batal"}));
        QCOMPARE(returned, name);
    }

    // The printer dialog: false when cancelled, true when confirmed, and
    // its captions in Indonesian.
    void printDialog_data()
    {
        // Skipping in the data function skips every row of the test.
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("click Batal") << "click:Batal" << false;
        QTest::newRow("Escape") << "Esc" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("click Cetak") << "click:&Cetak" << true;
        QTest::newRow("Alt+C") << "Alt+C" << true;
        QTest::newRow("Enter") << "Return" << true;
    }
    void printDialog()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        // The temporary folder and the PDF inside it are removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("hasil.pdf");

        QString title;
        QStringList buttons, printers;
        QHash<QString, QString> captions;
        whenShown([&](QWidget *w) {
            title = w->windowTitle();
            buttons = buttonTexts(w);
            if (auto *combo = w->findChild<QComboBox *>(QStringLiteral("printers"))) {
                for (int i = 0; i < combo->count(); ++i)
                    printers << combo->itemText(i);
            }
            // Each label is keyed by the object name of the field it names, so the captions can be
            // checked field by field.
            for (auto *label : w->findChildren<QLabel *>()) {
                if (label->buddy())
                    captions.insert(label->buddy()->objectName(), label->text());
            }
            // The PDF file is chosen before the dialog is closed, so confirming never reaches a
            // real printer.
            choosePdfFile(w, path);
            act(w, how);
        });
        QPrinter printer;
        const bool returned = platform.printDialog(nullptr, printer);

        QCOMPARE(title, "Cetak");
        for (const char *caption : {"P&roperti", "&Opsi >>", "&Cetak", "Batal"})
            QVERIFY2(buttons.contains(caption), qPrintable(buttons.join(", ")));
        QVERIFY2(printers.contains(printerPdf), qPrintable(printers.join(", ")));
        QCOMPARE(captions.value("printers"), "&Nama:");
        QCOMPARE(captions.value("filename"), "&Berkas keluaran:");
        QCOMPARE(returned, confirmed);
        // The printer settings are checked only when the dialog was confirmed.
        if (confirmed) {
            QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
            QCOMPARE(printer.outputFileName(), path);
        }
    }

    // A file the dialog cannot print to: the warning, in Indonesian, keeps
    // the dialog open; an existing file is overwritten only on Yes.
    void printDialogFileWarning_data()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        QTest::addColumn<QString>("file");  // "DIR" stands for a folder that exists
        QTest::addColumn<QString>("message");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("confirmed");
        const QStringList ok{"OK"};
        QTest::newRow("cannot be written") << "DIR/hilang/x.pdf"
                                           << "Berkas DIR/hilang/x.pdf tidak dapat ditulisi.\nSilakan pilih nama berkas lain."
                                           << QMessageBox::Warning << ok << "Return" << false;
        QTest::newRow("a folder") << "DIR" << "DIR adalah direktori.\nSilakan pilih nama berkas lain."
                                  << QMessageBox::Warning << ok << "Esc" << false;
        QTest::newRow("exists, Tidak") << "DIR/ada.pdf" << "DIR/ada.pdf sudah ada.\nApakah Anda ingin menimpanya?"
                                       << QMessageBox::Question << QStringList{"&Ya", "&Tidak"} << "Return" << false;
        QTest::newRow("exists, Ya") << "DIR/ada.pdf" << "DIR/ada.pdf sudah ada.\nApakah Anda ingin menimpanya?"
                                    << QMessageBox::Question << QStringList{"&Ya", "&Tidak"} << "Alt+Y" << true;
    }
    void printDialogFileWarning()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, answer);
        QFETCH(bool, confirmed);
        const WarningFolder folder;
        // The folder must be ready before any of its paths are used.
        QVERIFY(folder.ready);
        file = folder.place(file);
        message = folder.place(message);

        Shown warning;
        bool stayedOpen = false;
        whenShown([&](QWidget *w) {
            choosePdfFile(w, file);
            // A second handler, given the print dialog, answers the warning that pressing Cetak
            // raises from inside it.
            whenShown(
                [&](QWidget *box) {
                    warning = seen(box);
                    act(box, answer);
                },
                w);
            act(w, "click:&Cetak");
            // Whether the print dialog is still open is read after the warning has been answered.
            stayedOpen = w->isVisible();
            if (stayedOpen)
                act(w, "click:Batal");
        });
        QPrinter printer;
        QCOMPARE(platform.printDialog(nullptr, printer), confirmed);

        QCOMPARE(warning.title, "Cetak");
        QCOMPARE(warning.text, message);
        QCOMPARE(warning.icon, icon);
        QCOMPARE(warning.buttons, buttons);
        QCOMPARE(stayedOpen, !confirmed);
        if (confirmed)
            QCOMPARE(printer.outputFileName(), file);
    }

    // Every access key reaches one control only, in each dialog and on each
    // page of the printer dialog, and in the name box's menu.
    void accessKeysUnique()
    {
        QStringList found;
        // Clashes from every dialog are collected with where they occurred, so one failure lists
        // them all.
        const auto check = [&found](const QString &where, QWidget *w) {
            for (const QString &clash : clashes(accessKeys(w)))
                found << where + ": " + clash;
        };
        whenShown([&](QWidget *box) {
            check("registration", box);
            act(box, "Esc");
        });
        platform.messageBox(nullptr, "Masukan Nama Anda untuk Registrasi...?", 292, "Isi Nama");
        whenShown([&](QWidget *box) {
            check("name box", box);
            auto *edit = box->findChild<QLineEdit *>();
            QTest::keyClicks(edit, "Budi");
            bool walked = false;
            whenShown([&](QWidget *menu) {
                check("name box menu", menu);
                menu->close();
                walked = true;
            }, box);
            // A mouse context-menu event is sent to the field to open its menu. The wait below
            // gives the menu's handler up to five seconds to run.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &event);
            QVERIFY(QTest::qWaitFor([&walked] { return walked; }, 5000));
            act(box, "Esc");
        });
        platform.inputBox(nullptr, "Tulis Nama Anda :", "Isi Nama");
        // The boxes are checked before the skip, so their results still count where the printer
        // dialog cannot be driven.
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        whenShown([&](QWidget *dialog) {
            // "&Opsi >>" expands the dialog to show its pages, and only then are there tabs to
            // walk.
            if (auto *options = button(dialog, "&Opsi >>"))
                options->click();
            auto *tabs = dialog->findChild<QTabWidget *>();
            // Each page is made current in turn, because only the visible page's controls are
            // checked.
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                check("printer dialog, page " + tabs->tabText(i), dialog);
            }
            // The handler for the properties dialog is set before the button that opens it is
            // clicked.
            whenShown([&](QWidget *properties) {
                auto *pages = properties->findChild<QTabWidget *>();
                for (int i = 0; pages && i < pages->count(); ++i) {
                    pages->setCurrentIndex(i);
                    check("printer properties, page " + pages->tabText(i), properties);
                }
                act(properties, "Esc");
            }, dialog);
            if (auto *properties = button(dialog, "P&roperti"))
                properties->click();
            whenShown([&](QWidget *files) {
                check("file dialog", files);
                act(files, "Esc");
            }, dialog);
            // The button beside the file name opens the file dialog, which is checked and closed
            // by the handler above.
            if (auto *browse = dialog->findChild<QAbstractButton *>(QStringLiteral("fileBrowser")))
                browse->click();
            act(dialog, "Esc");
        });
        QPrinter printer;
        platform.printDialog(nullptr, printer);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
