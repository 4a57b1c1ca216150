// SPDX-FileCopyrightText: the Konsultasi THT authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the user of the real program, loaded into its process by
// the toolkit as a generic plugin (QT_QPA_GENERIC_PLUGINS=ktht-clicker:STEPS),
// so the executable is tested as it is shipped.
//
// STEPS, parted by '+', each taken once the window it acts on is shown:
// - "report" prints what the program set up before its event loop;
// - "SCREEN.BUTTON" clicks that button, "SCREEN.close" closes the window as
//   its close box does;
// - "read:SCREEN.LABEL" prints "SCREEN.LABEL=" and the label's text, once
//   it has one;
// - "wait:MS" lets that many milliseconds pass;
// - in the modal dialog in front (a message box, the name box, the printer
//   dialog): "box:CAPTION" clicks the button of that caption (access-key
//   marks left out), "fill:NAME=TEXT" types TEXT into the line edit of that
//   object name (the first one when NAME is empty), "pick:NAME=TEXT" chooses
//   the item TEXT of that combo box.
// Before its last step it prints "last step", so a test can time the end
// from there. Clicks are delivered from the event loop, so a click that
// opens a modal dialog leaves the clicker free to go on in it; closing opens
// none.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <optional>

namespace {

class Clicker final : public QObject
{
public:
    explicit Clicker(const QString &steps) : steps_(steps.split(QLatin1Char('+'), Qt::SkipEmptyParts))
    {
        // Polls, since the plugin comes in before the program has a window.
        connect(&timer_, &QTimer::timeout, this, &Clicker::next);
        timer_.start(50);
    }

private:
    static bool ready(QWidget *window)
    {
        return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
    }

    static QWidget *shown(const QString &name)
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->objectName() == name && ready(window))
                return window;
        }
        return nullptr;
    }

    static void say(const QString &line)
    {
        std::fprintf(stdout, "%s\n", qPrintable(line));
        std::fflush(stdout);
    }

    static void click(QAbstractButton *button)
    {
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }

    // Acts on the modal dialog in front; false while there is none.
    static bool inDialog(const QString &what, const QString &argument)
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!ready(dialog))
            return false;
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const QString text = argument.section(QLatin1Char('='), 1);
        if (what == QLatin1String("box")) {
            for (auto *button : dialog->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && QString(button->text()).remove(QLatin1Char('&')) == argument) {
                    click(button);
                    return true;
                }
            }
        } else if (what == QLatin1String("fill")) {
            const auto edits = dialog->findChildren<QLineEdit *>(name.isEmpty() ? QString() : name);
            if (!edits.isEmpty()) {
                edits.first()->setText(text);
                return true;
            }
        } else if (what == QLatin1String("pick")) {
            if (auto *combo = dialog->findChild<QComboBox *>(name); combo && combo->findText(text) >= 0) {
                combo->setCurrentIndex(combo->findText(text));
                return true;
            }
        }
        say(QStringLiteral("no %1 %2 in %3").arg(what, argument, dialog->windowTitle()));
        return true;
    }

    // Takes the first step if it can be taken now.
    bool take(const QString &step)
    {
        if (step == QLatin1String("report")) {
            say(QStringLiteral("desktopFileName=%1").arg(QGuiApplication::desktopFileName()));
            say(QStringLiteral("applicationName=%1").arg(QCoreApplication::applicationName()));
            say(QStringLiteral("quitOnLastWindowClosed=%1")
                    .arg(QGuiApplication::quitOnLastWindowClosed() ? "true" : "false"));
            say(QStringLiteral("layoutDirection=%1")
                    .arg(QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rightToLeft" : "leftToRight"));
            say(QStringLiteral("style=%1").arg(QApplication::style()->name()));
            return true;
        }
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("wait")) {
            if (!waiting_.has_value())
                waiting_ = QDeadlineTimer(argument.toInt());
            if (!waiting_->hasExpired())
                return false;
            waiting_.reset();
            return true;
        }
        if (what == QLatin1String("box") || what == QLatin1String("fill") || what == QLatin1String("pick"))
            return inDialog(what, argument);
        const QString target = what == QLatin1String("read") ? argument : step;
        const QString screen = target.section(QLatin1Char('.'), 0, 0);
        const QString control = target.section(QLatin1Char('.'), 1);
        QWidget *window = shown(screen);
        if (!window)
            return false;
        if (what == QLatin1String("read")) {
            const auto *label = window->findChild<QLabel *>(control);
            if (!label) {
                say(QStringLiteral("no label %1 on %2").arg(control, screen));
                return true;
            }
            if (label->text().isEmpty())
                return false;
            say(QStringLiteral("%1=%2").arg(target, label->text()));
        } else if (control == QLatin1String("close")) {
            window->windowHandle()->close();
        } else if (auto *button = window->findChild<QAbstractButton *>(control)) {
            click(button);
        } else {
            say(QStringLiteral("no button %1 on %2").arg(control, screen));
        }
        return true;
    }

    void next()
    {
        if (steps_.isEmpty()) {
            timer_.stop();
            return;
        }
        if (!take(steps_.first()))
            return;  // not yet
        steps_.removeFirst();
        // Said before a click of the last step is delivered.
        if (steps_.isEmpty())
            say(QStringLiteral("last step"));
    }

    QStringList steps_;
    QTimer timer_;
    std::optional<QDeadlineTimer> waiting_;
};

} // namespace

class ClickerPlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "clicker.json")
public:
    QObject *create(const QString &key, const QString &steps) override
    {
        return key.compare(QLatin1String("ktht-clicker"), Qt::CaseInsensitive) == 0 ? new Clicker(steps)
                                                                                    : nullptr;
    }
};

#include "clicker.moc"
