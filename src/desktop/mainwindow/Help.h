#pragma once
// The help command: the help file of the current language beside the
// program. A compiled help file (HelpPrefix_Language.chm) is preferred where
// one is installed, handed to the desktop; otherwise the HTML manual
// (HelpPrefix_Language.html), falling back to the English manual, which the
// program shows in its own window (HelpWindow.h).

#include <QString>
#include <QUrl>
#include <functional>

struct TALL;

// How a help file is handed to the desktop; QDesktopServices::openUrl in
// the program, a recorder in tests. Returns whether the desktop took it.
using TUrlLauncher = std::function<bool(const QUrl &)>;

// The help file to open for the current language: the first that exists of
// <AppFolder><prefix>_<language>.chm, .html, then <prefix>_English.html.
// Empty when there is none.
QString HelpFilePath(const TALL &all);

// Whether path is an HTML manual (shown by the program) rather than a
// compiled help file (handed to the desktop).
bool IsHtmlManual(const QString &path);

// What OpenHelp did: the help file it chose (empty when there is none) and
// whether the desktop took it.
struct THelpOpening {
    QString path;
    bool opened = false;
};

// Opens HelpFilePath with launch. A missing help file opens nothing and
// shows nothing (as a missing compiled help file never did); it is noted on
// the diagnostic output. A help file the desktop refuses (no browser, no
// launcher) comes back with its path and opened false, for the caller to
// name it to the user.
THelpOpening OpenHelp(const TALL &all, const TUrlLauncher &launch);
