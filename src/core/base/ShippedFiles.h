#pragma once
// The files shipped with the programs — the language files, the settings
// defaults (SysInfo.Ini), the manuals and the channel plans (in plans/) — sit together in one folder, found
// from the program file's own path:
//
//   beside the program    build/bin/orvel, build/bin/English.Ini, ...
//                         (the build tree, or a program copied into a folder)
//   installed             /usr/bin/orvel, /usr/share/orvel/English.Ini, ...
//                         (<prefix>/bin and <prefix>/share/orvel)
//
// Every reader of a shipped file takes its folder from here (through
// TALL::AppFolder). The layout also says where the settings are kept: an
// installed program never writes into its own folders.

#include <QString>

enum class TLayout {
    BesideProgram,
    Installed,
};

struct TShippedFiles {
    QString folder; // ends with "/"; empty for the current folder
    TLayout layout = TLayout::BesideProgram;
};

// The folder of the program file, ending with "/": "/opt/orvel/bin/orvel"
// gives "/opt/orvel/bin/". Native separators are accepted. Empty for a bare
// file name (the current folder).
QString AppFolderOf(const QString &applicationFilePath);

// The folder of the shipped files of the program at applicationFilePath:
// beside it when the settings defaults are there, else <program folder>/../
// share/orvel/ when they are there (installed), else beside it all the same
// (the programs then start on their built-in defaults). Native separators
// are accepted; the installed folder is given without "..".
TShippedFiles ShippedFilesOf(const QString &applicationFilePath);
