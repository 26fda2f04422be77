#pragma once
// A main window for tests: its own program folder and settings file,
// scripted message boxes, file dialogs, port list and desktop, and a way to
// act on the modal dialog a command opens.

#include "DialogWatch.h"
#include "ScriptedFileChooser.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/Workspace.h"
#include "desktop/mainwindow/MainFrm.h"
#include "support/ScriptedMsgBox.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>

// A main window over its own program folder, with scripted boxes, file
// dialogs, port list and desktop.
struct Frame {
    QTemporaryDir dir;
    std::unique_ptr<TWorkspace> ws = std::make_unique<TWorkspace>();
    ScriptedMsgBox box;
    ScriptedFileChooser chooser;
    QStringList ports;
    QList<QUrl> launched;
    bool desktopOpens = true; // false: the desktop refuses every URL (no browser)
    TSettingsPaths settings;
    std::unique_ptr<TfMainFrm> window;

    explicit Frame(const QByteArray &settingsFile = {}, const QStringList &freePorts = {})
        : ports(freePorts)
    {
        const QString ini = dir.filePath(QStringLiteral("SysInfo.Ini"));
        if (!settingsFile.isEmpty())
            WriteBytes(ini, settingsFile);
        settings = {ini, ini};
        DataModuleCreate(*ws, dir.path(), settings);
        window = std::make_unique<TfMainFrm>(TMainServices{
            *ws, box, chooser, settings, [this] { return ports; },
            [this](const QUrl &url) { launched.append(url); return desktopOpens; }});
    }
    QString folder() const { return ws->All.AppFolder; }
    void show() { window->show(); }
    QAction *action(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The title as the platform shows it: the unsaved-changes mark in place
    // of "[*]". Empty before the first show.
    QString shownTitle() const
    {
        return window->windowHandle() ? window->windowHandle()->title() : QString();
    }
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
};

// Acts on the modal dialog that the next command opens, once it is shown,
// and again while it stays up; see TDialogWatch for the bounds.
inline void WhenDialogShows(std::function<void(QWidget *)> act)
{
    TDialogWatch::Start(std::move(act));
}

// The same for the first modal dialog of class Dialog, whatever comes up
// before it (a transfer dialog that leads to it).
template <class Dialog> void WhenDialogOfClassShows(std::function<void(Dialog *)> act)
{
    TDialogWatch::Start([act](QWidget *widget) { act(static_cast<Dialog *>(widget)); }, nullptr,
                        [](QWidget *widget) { return qobject_cast<Dialog *>(widget) != nullptr; });
}
