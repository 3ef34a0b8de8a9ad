// The whole desktop application for a widget test: every window created as at
// start-up, in a scratch program folder, with message boxes answered by a
// recording fake and dialogs run by the test instead of a modal loop.
#pragma once

#include "support/FakePorts.h"
#include "ui/AnalysisRunner.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/Form1.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace tessel::testing {

class AppFixture {
public:
    explicit AppFixture(const QStringList& arguments = {}) { restart(arguments); }

    /// Ends the application, if one runs, and starts it again in the same folder, as the next start would.
    void restart(const QStringList& arguments = {})
    {
        app.reset();
        app = std::make_unique<ui::Application>(dir.filePath(QStringLiteral("tessel")), arguments, &messages);
        form().RunModal = [this](QDialog& dialog) {
            ranDialogs.push_back(dialog.objectName());
            if (!onModal)
                return static_cast<int>(QDialog::Rejected);
            return onModal(dialog);
        };
    }

    ui::TForm1& form() { return app->Form1(); }
    TTesselGrid& grid() { return form().MapGrid(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    /// Waits until the analysis running in the background has been reported; true when none runs any more.
    bool analysisDone(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([this] { return !form().Analysis().Running(); }, timeoutMs);
    }
    /// Go, and wait for the analysis that it starts to be reported.
    bool analyse()
    {
        form().BitBtn3Click();
        return analysisDone();
    }

    QTemporaryDir dir;
    FakeMessages messages;
    std::unique_ptr<ui::Application> app;
    /// Plays the user's part in the next modal dialog; returns the dialog's result.
    std::function<int(QDialog&)> onModal;
    /// Object names of the dialogs run, in order.
    QStringList ranDialogs;
};

/// The child of \a parent called \a name; the test ends at once when there is none.
template <typename T> T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

/// The user chooses \a path of type \a type in a file dialog and confirms.
inline std::function<int(QDialog&)> chooseFile(const QString& path, int type = 1)
{
    return [path, type](QDialog& dialog) {
        auto& files = static_cast<ui::FileDialog&>(dialog);
        files.SetFilterIndex(type);
        files.selectFile(path);
        static_cast<QDialog&>(files).accept(); // as the dialog's own button does
        return files.result();
    };
}

/// Triggers the window's action \a action and waits for an analysis that it starts to be reported.
inline void trigger(AppFixture& f, const char* action)
{
    child<QAction>(f.form(), action)->trigger();
    QVERIFY(f.analysisDone());
}

inline QListWidget* resultList(AppFixture& f)
{
    return child<QListWidget>(f.form(), "ListBox1");
}

/// The result lines as the list shows them.
inline QStringList lines(AppFixture& f)
{
    QStringList texts;
    for (int i = 0; i < resultList(f)->count(); ++i)
        texts << resultList(f)->item(i)->text();
    return texts;
}

/// The map of \a variables variables with \a ones holding "1" and every other cell "0", analysed with F5's command.
inline void analysed(AppFixture& f, int variables, const std::vector<int>& ones)
{
    child<QLineEdit>(f.form(), "Edit1")->setText(QString::number(variables));
    for (int m = 0; m < (1 << variables); ++m)
        f.grid().SetCellOfSet(m, "0");
    for (int m : ones)
        f.grid().SetCellOfSet(m, "1");
    f.grid().Repaint();
    trigger(f, "N25");
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tessel::testing
