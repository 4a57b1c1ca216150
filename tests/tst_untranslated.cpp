// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// No English left in the toolkit's dialogs: each dialog the program can show
// (and each page, sub-dialog, warning and menu the printer dialog and the
// name box open) is walked for every visible and accessible text, and any
// text equal to a source text the toolkit asked to have translated fails,
// unless it is one of the few that Indonesian writes the same (kept below,
// each with its reason).

#include "app/commandline.h"
#include "runtime/platform.h"
#include "runtime/translation.h"
#include "support/modal.h"
#include "support/skips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Texts Indonesian writes as English does: not left untranslated.
struct Same
{
    const char *pattern;  // the whole text, as a regular expression
    const char *reason;
};
const Same sameInIndonesian[] = {
    {"OK", "the usual caption of the button on Indonesian desktops"},
    {"Printer", "the Indonesian word for a printer"},
    {"Folder", "the Indonesian word for a folder"},
    {"Alias", "the Indonesian word for an alias"},
    {"(mm|pt|in|CC|DD|P̸)", "unit symbols"},
    {"[0-9]+ \\([0-9]+x[0-9]+\\)", "pages per sheet, as columns x rows"},
    {"[0-9.]+ x [0-9.]+ (in|mm)", "paper sizes, as numbers and unit symbols"},
    {"(Didot|Cicero) \\((DD|CC)\\)", "names of typographic units"},
    {"(JIS |ANSI |PRC |Super )?[A-E][0-9]*( (Plus|Extra|Big))?|PRC (16|32)K( Big)?|(Letter|Tabloid|Ledger) / ANSI [AB]"
     "|(Letter|Legal|Tabloid)( Extra| Plus)?|Quarto|Statement|Note|(Executive|Folio) \\([0-9.]+ x [0-9.]+ in\\)",
     "names of paper sizes, used as they are"},
};

bool sameInBoth(const QString &text)
{
    for (const Same &same : sameInIndonesian) {
        if (QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(same.pattern))).match(text).hasMatch())
            return true;
    }
    return false;
}

// A caption as read: without its access-key marks and the shortcut a menu
// shows after a tab.
QString plain(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    // Keeps only what stands before the first tab, so "&Copy\tCtrl+C" becomes "&Copy" and then
    // "Copy"; the replacement also turns "&&" into a single "&".
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text.trimmed();
}

// Hears every text the toolkit asks to have translated, and translates none
// itself; installed after the catalogue, it is asked first.
class Listener : public QTranslator
{
public:
    // Records each source text in plain form and returns a null string, which sends the lookup on
    // to the catalogue, so the program still gets its translations while every request is heard.
    // The context is ignored, so a source asked for in two contexts is kept once.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        Q_UNUSED(context);
        const QString text = plain(QString::fromUtf8(source));
        if (text.contains(QRegularExpression(QStringLiteral("%[0-9]")))) {
            // Escaped, a placeholder reads "\\%1".
            QString pattern = QRegularExpression::escape(text);
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%[0-9]")), QStringLiteral(".*"));
            patterns.insert(pattern);
        } else {
            sources.insert(text);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    // The texts heard that stand anywhere in a longer text.
    QStringList foundIn(const QString &text) const
    {
        // Used on printed command-line output, where many texts run together: plain sources match
        // as substrings and patterns unanchored, so a source is listed when any part of the text
        // holds it, once however often it occurs.
        QStringList found;
        for (const QString &source : sources) {
            if (text.contains(source))
                found << source;
        }
        for (const QString &pattern : patterns) {
            if (QRegularExpression(pattern).match(text).hasMatch())
                found << pattern;
        }
        return found;
    }

    // Unlike foundIn, the whole text must equal a source or match a pattern from start to end;
    // DotMatchesEverythingOption lets a placeholder's ".*" span line breaks in a filled-in value.
    bool isSource(const QString &text) const
    {
        if (sources.contains(text))
            return true;
        for (const QString &pattern : patterns) {
            if (QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::DotMatchesEverythingOption)
                    .match(text)
                    .hasMatch())
                return true;
        }
        return false;
    }

private:
    // Mutable because translate is const; both sets only grow while the listener stays installed
    // and are never cleared.
    mutable QSet<QString> sources;
    mutable QSet<QString> patterns;
};

// Every text a user or a screen reader meets in a window.
class Walk
{
public:
    // Reports a seen text only when its plain form has at least one letter, is not in
    // sameInIndonesian and equals something heard, so texts of digits or signs alone never count.
    // The raw text is kept in the report, access-key marks included, so "&Copy" is listed as
    // "&Copy".
    QStringList english(const Listener &listener) const
    {
        QStringList found;
        for (const auto &[where, text] : seen) {
            const QString p = plain(text);
            if (p.contains(QRegularExpression(QStringLiteral("\\p{L}"))) && !sameInBoth(p) && listener.isSource(p))
                found << QStringLiteral("%1: \"%2\"").arg(where, text);
        }
        // The same widget is often walked more than once, as walkPages walks the whole dialog
        // again for each tab, so repeats are dropped.
        found.removeDuplicates();
        return found;
    }

    // Collects from root and each descendant that is visible at the time of the call, so a hidden
    // tab page or closed submenu is only seen if it is made visible before a later call; each text
    // is labelled with the widget's class and object name.
    void widgets(QWidget *root)
    {
        QList<QWidget *> all = root->findChildren<QWidget *>();
        all.prepend(root);
        for (QWidget *w : all) {
            if (!w->isVisible())
                continue;
            const QString where = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
            // Only windows have their title collected, as a child widget's title is not shown.
            if (w->isWindow())
                add(where + " title", w->windowTitle());
            add(where + " tool tip", w->toolTip());
            add(where + " status tip", w->statusTip());
            add(where + " what's this", w->whatsThis());
            add(where + " accessible name", w->accessibleName());
            add(where + " accessible description", w->accessibleDescription());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                add(where, b->text());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(where, l->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                add(where, g->title());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                add(where + " placeholder", e->placeholderText());
            if (auto *s = qobject_cast<QSpinBox *>(w)) {
                add(where, s->prefix());
                add(where, s->suffix());
                add(where, s->specialValueText());
            }
            if (auto *c = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < c->count(); ++i)
                    add(where + " item", c->itemText(i));
            }
            if (auto *t = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < t->count(); ++i) {
                    add(where + " tab", t->tabText(i));
                    add(where + " tab tool tip", t->tabToolTip(i));
                }
            }
            // Item views give their column headers and column 0 of at most the first 50 rows under
            // the root index, which keeps a long folder listing cheap.
            if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
                const auto *m = v->model();
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    add(where + " header", m->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 50); ++r) {
                    const QModelIndex i = m->index(r, 0, v->rootIndex());
                    add(where + " row", i.data().toString());
                    add(where + " row tool tip", i.data(Qt::ToolTipRole).toString());
                }
            }
            // A menu found among the children is walked through its actions, submenus included,
            // whether or not they are open.
            if (auto *menu = qobject_cast<QMenu *>(w))
                actions(where, menu);
        }
        // The accessibility tree is walked once per call, after the widgets, to pick up texts a
        // screen reader gets that no widget property holds.
        accessible(QAccessible::queryAccessibleInterface(root), root->objectName(), 0);
    }

private:
    void add(const QString &where, const QString &text)
    {
        // Blank or whitespace-only texts are dropped, so unset properties never reach english().
        if (!text.trimmed().isEmpty())
            seen.append({where, text});
    }

    void actions(const QString &where, QMenu *menu)
    {
        for (QAction *a : menu->actions()) {
            add(where + " item", a->text());
            // An action with no tool tip of its own reports its text, without access-key marks, as
            // one; that copy is left out so it is not listed a second time.
            add(where + " item tool tip", a->toolTip() == plain(a->text()) ? QString() : a->toolTip());
            if (a->menu())
                actions(where + " > " + plain(a->text()), a->menu());
        }
    }

    void accessible(QAccessibleInterface *iface, const QString &where, int depth)
    {
        // Stops at a null interface, at an invisible item and below depth 16, and visits at most
        // 200 children per node, which bounds the walk on large views.
        if (!iface || depth > 16 || iface->state().invisible)
            return;
        // Each level appends its role number in hex, so a location traces the path down the tree
        // without relying on names.
        const QString here = where + "/" + QString::number(int(iface->role()), 16);
        add(here + " accessible name", iface->text(QAccessible::Name));
        add(here + " accessible description", iface->text(QAccessible::Description));
        add(here + " accessible help", iface->text(QAccessible::Help));
        if (auto *action = iface->actionInterface()) {
            for (const QString &name : action->actionNames()) {
                add(here + " action", action->localizedActionName(name));
                add(here + " action description", action->localizedActionDescription(name));
            }
        }
        for (int i = 0; i < std::min(iface->childCount(), 200); ++i)
            accessible(iface->child(i), here, depth + 1);
    }

    QList<std::pair<QString, QString>> seen;
};

template <typename T>
T *find(QWidget *dialog, const QString &caption)
{
    // Compares the caption as it stands, access-key marks included, and only among widgets whose
    // window is the dialog itself, so a button in a sub-dialog parented to it is not returned;
    // null when none matches.
    for (auto *w : dialog->findChildren<T *>()) {
        if (w->text() == caption && w->window() == dialog)
            return w;
    }
    return nullptr;
}

// Opens the context menu of a widget as a right click does, walks it with
// its submenus shown, and closes it.
void walkContextMenu(Walk &walk, QWidget *target)
{
    bool walked = false;
    // Registered before the event is sent, since a widget that runs its menu modally does not
    // return from sendEvent until the menu has closed.
    whenShown([&walk, &walked](QWidget *menu) {
        for (QAction *a : menu->actions()) {
            if (a->menu()) {
                // Each submenu is popped up beside its parent because widgets() skips invisible
                // widgets; it is closed again before the next one opens.
                a->menu()->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
                walk.widgets(a->menu());
                a->menu()->close();
            }
        }
        walk.widgets(menu);
        menu->close();
        walked = true;
    });
    // A mouse-reason event at 5, 5 inside the target, with the matching global position, acts as a
    // right click there.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    // Some widgets pop their menu up and return at once.
    QVERIFY2(QTest::qWaitFor([&walked] { return walked; }, 5000), "no context menu");
}

// Walks each page of every tab widget in a dialog.
void walkPages(Walk &walk, QWidget *dialog)
{
    // The dialog as first shown, then once per page: only the current page of a QTabWidget is
    // visible and widgets() skips the rest. Tab widgets that are hidden at the time are left
    // alone.
    walk.widgets(dialog);
    for (auto *tabs : dialog->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            walk.widgets(dialog);
        }
    }
}

// The printer dialog and a warning it gives for a file name.
void walkFileWarning(Walk &walk, QWidget *dialog, const QString &file)
{
    // The name goes into the child named "filename" if there is one; otherwise the print button
    // runs with whatever name the dialog already holds.
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
        edit->setText(file);
    // Registered for the dialog before the print button is clicked, since the warning can appear
    // while click() is still running; the box is walked and then dismissed with Escape.
    whenShown(
        [&walk](QWidget *box) {
            walk.widgets(box);
            QTest::keyClick(box, Qt::Key_Escape);
        },
        dialog);
    // The caption is looked up in Indonesian because the catalogue is loaded; when no button bears
    // it, nothing is clicked and no warning is walked.
    if (auto *print = find<QAbstractButton>(dialog, "&Cetak"))
        print->click();
}

// What the command line prints for the arguments given, with any text the
// toolkit was asked for on the way that stands in it untranslated.
QStringList commandLineEnglish(const QStringList &arguments, QString *printed = nullptr)
{
    // A listener of its own, installed only while the command line is built, so only the texts
    // asked for then are compared with what it prints.
    Listener heard;
    QCoreApplication::installTranslator(&heard);
    const app::CommandLine commandLine(QStringList{QStringLiteral("konsultasi-tht")} + arguments);
    const QString text = commandLine.text();
    QCoreApplication::removeTranslator(&heard);
    if (printed)
        *printed = text;
    // Substring matching, because help or an error message is printed as one text made of many
    // translated texts joined together.
    return heard.foundIn(text);
}

} // namespace

class TestUntranslated : public QObject
{
    Q_OBJECT
    std::optional<rt::Translation> translation{std::in_place};
    // Installed in initTestCase after the catalogue, which the translation member loads in place
    // as the test object is built, so the listener hears every request while the catalogue still
    // answers it.
    Listener listener;
    rt::DesktopPlatform platform;

    // Fails with every English text found, one per line, each with the place it was seen.
    void check(const Walk &walk)
    {
        const QStringList english = walk.english(listener);
        QVERIFY2(english.isEmpty(), qPrintable("left in English:\n" + english.join('\n')));
    }
    // Walks the printer dialog with `more` done to it, then cancels it.
    Walk printDialog(const std::function<void(Walk &, QWidget *)> &more)
    {
        Walk walk;
        // The handler walks the dialog as first shown, runs more, and presses Escape only if more
        // left the dialog open; the walk is complete once printDialog returns.
        whenShown([&](QWidget *dialog) {
            walk.widgets(dialog);
            more(walk, dialog);
            if (dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QPrinter printer;
        platform.printDialog(nullptr, printer);
        return walk;
    }

private slots:
    void initTestCase()
    {
        // Fails at once if the catalogue did not load, since every walk would then find English.
        QVERIFY(translation->isLoaded());
        // Installed after the catalogue, so it is asked before it and hears each source the
        // toolkit looks up from here on.
        QCoreApplication::installTranslator(&listener);
    }

    void messageBoxes_data()
    {
        // Each row passes a style number to messageBox; the row name says which of the program's
        // boxes it gives.
        QTest::addColumn<int>("style");
        QTest::newRow("registration") << 292;
        QTest::newRow("no answer") << 304;
        QTest::newRow("dead end") << 320;
    }
    void messageBoxes()
    {
        QFETCH(int, style);
        Walk walk;
        whenShown([&](QWidget *box) {
            walk.widgets(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        platform.messageBox(nullptr, "Pertanyaan", style, "Judul");
        check(walk);
    }

    void nameBox()
    {
        Walk walk;
        whenShown([&](QWidget *box) {
            walk.widgets(box);
            // A name is typed and selected before the edit menu opens, so the menu is walked as it
            // appears over a filled-in field.
            if (auto *edit = box->findChild<QLineEdit *>()) {
                QTest::keyClicks(edit, "Budi");
                edit->selectAll();
                walkContextMenu(walk, edit);
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        platform.inputBox(nullptr, "Tulis Nama Anda :", "Isi Nama");
        check(walk);
    }

    void printDialogPages()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        check(printDialog([](Walk &walk, QWidget *dialog) {
            // The options button shows the further settings; without the click they stay hidden
            // and would not be walked.
            if (auto *options = find<QAbstractButton>(dialog, "&Opsi >>"))
                options->click();
            walkPages(walk, dialog);
            // The copies spin box has an edit menu of its own, walked like the name box's.
            if (auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies")))
                walkContextMenu(walk, copies);
        }));
    }

    void printerProperties()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        check(printDialog([](Walk &walk, QWidget *dialog) {
            // Registered for the print dialog before the properties button is clicked; the
            // properties dialog is walked page by page and then dismissed.
            whenShown(
                [&walk](QWidget *properties) {
                    walkPages(walk, properties);
                    QTest::keyClick(properties, Qt::Key_Escape);
                },
                dialog);
            if (auto *properties = find<QAbstractButton>(dialog, "P&roperti"))
                properties->click();
        }));
    }

    void fileDialog()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        check(printDialog([](Walk &walk, QWidget *dialog) {
            whenShown(
                [&walk](QWidget *files) {
                    walk.widgets(files);
                    // Detail mode shows column headers that list mode does not, so the files
                    // dialog is walked once in each mode.
                    if (auto *detail = files->findChild<QAbstractButton *>(QStringLiteral("detailModeButton"))) {
                        detail->click();
                        walk.widgets(files);
                    }
                    if (auto *list = files->findChild<QAbstractItemView *>(QStringLiteral("listView")))
                        walkContextMenu(walk, list->viewport());
                    QTest::keyClick(files, Qt::Key_Escape);
                },
                dialog);
            if (auto *browse = dialog->findChild<QAbstractButton *>(QStringLiteral("fileBrowser")))
                browse->click();
        }));
    }

    void fileWarnings_data()
    {
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        QTest::addColumn<QString>("file");  // DIR stands for a folder that exists
        QTest::newRow("cannot be written") << "DIR/hilang/x.pdf";
        QTest::newRow("a folder") << "DIR";
        QTest::newRow("exists") << "DIR/ada.pdf";
    }
    void fileWarnings()
    {
        QFETCH(QString, file);
        const WarningFolder folder;
        QVERIFY(folder.ready);
        // The row's path goes through folder.place before the dialog sees it, and folder.ready
        // must hold first.
        file = folder.place(file);
        check(printDialog([&](Walk &walk, QWidget *dialog) { walkFileWarning(walk, dialog, file); }));
    }

    // What the program prints for its command line: help, version, mistakes.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("unknown options") << QStringList{"--bogus", "-x"};
        QTest::newRow("missing value") << QStringList{"-style"};
        QTest::newRow("unexpected value") << QStringList{"--help=1"};
        QTest::newRow("an argument") << QStringList{"hasil.pdf"};
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QString printed;
        const QStringList english = commandLineEnglish(arguments, &printed);
        // An empty text would let the English check pass with nothing to compare, so each argument
        // list must print something.
        QVERIFY(!printed.isEmpty());
        // On failure both the English found and the whole printed text are shown.
        QVERIFY2(english.isEmpty(), qPrintable("left in English:\n" + english.join('\n') + "\nin:\n" + printed));
    }

    // The check itself: without the catalogue, the same walks find English.
    void englishIsCaughtWithoutTheCatalogue()
    {
        // Dropping the catalogue leaves each lookup without a translation, while the listener,
        // still installed, keeps hearing the same sources.
        translation.reset();
        Walk names;
        whenShown([&](QWidget *box) {
            names.widgets(box);
            if (auto *edit = box->findChild<QLineEdit *>())
                walkContextMenu(names, edit);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        platform.inputBox(nullptr, "Tulis Nama Anda :", "Isi Nama");
        // The printer dialog is walked only where toolkitPrinterDialog is set; otherwise an empty
        // walk is used.
        const Walk printing = toolkitPrinterDialog ? printDialog([](Walk &, QWidget *) {}) : Walk();
        const QString commandLine = (commandLineEnglish({"--help"}) + commandLineEnglish({"--bogus"})).join('\n');
        // The catalogue is loaded again so that later tests get translations.
        translation.emplace();
        // Removing and reinstalling the listener puts it back ahead of the newly loaded catalogue,
        // since the translator installed last is asked first.
        QCoreApplication::removeTranslator(&listener);
        QCoreApplication::installTranslator(&listener);

        // The walks are judged only now, against everything the listener has heard so far.
        const QString english = names.english(listener).join('\n') + '\n' + printing.english(listener).join('\n');
        // The leading quote ties each text to the start of a reported caption, as english() quotes
        // captions with their access-key marks kept.
        for (const char *text : {"\"Cancel\"", "\"&Copy", "\"Select All"})
            QVERIFY2(english.contains(text), qPrintable(text + ("\nnot in:\n" + english)));
        for (const char *text : {"Usage", "Options:", "Displays help on commandline options.", "Unknown"})
            QVERIFY2(commandLine.contains(text), qPrintable(text + ("\nnot in:\n" + commandLine)));
        // The name box and command line checks run before this, so they still count where the
        // printer checks are skipped.
        KTHT_SKIP_UNLESS_TOOLKIT_PRINTER_DIALOG();
        for (const char *text : {"title: \"Print\"", "\"&Name:\"", "\"Output &file:\"", "\"P&roperties\""})
            QVERIFY2(english.contains(text), qPrintable(text + ("\nnot in:\n" + english)));
    }
};

QTEST_MAIN(TestUntranslated)
#include "tst_untranslated.moc"
