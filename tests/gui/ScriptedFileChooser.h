#pragma once
// A file chooser for tests: answers from a script and counts the questions,
// so that no test ever waits on a file dialog.

#include "desktop/image/FileChooser.h"

#include <QStringList>

class ScriptedFileChooser : public TFileChooser {
public:
    QStringList openAnswers; // in order; empty once used up means Cancel
    QStringList saveAnswers;
    QStringList reportAnswers;
    QStringList importAnswers;
    QStringList exportAnswers;
    QList<int> exportLayouts; // the kind chosen with each export answer, 0 (ours) when none is left
    QStringList traceAnswers;
    QStringList layoutsOffered; // by the last import or export dialog
    int openAsked = 0;
    int saveAsked = 0;
    int reportAsked = 0;
    int traceAsked = 0;

    QString ChooseOpenFile() override
    {
        ++openAsked;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString ChooseSaveFile() override
    {
        ++saveAsked;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString ChooseReportFile() override
    {
        ++reportAsked;
        return reportAnswers.isEmpty() ? QString() : reportAnswers.takeFirst();
    }
    QString ChooseImportFile(const QStringList &layouts) override
    {
        layoutsOffered = layouts;
        return importAnswers.isEmpty() ? QString() : importAnswers.takeFirst();
    }
    QString ChooseExportFile(const QStringList &layouts, int &layout) override
    {
        layoutsOffered = layouts;
        layout = exportLayouts.isEmpty() ? 0 : exportLayouts.takeFirst();
        return exportAnswers.isEmpty() ? QString() : exportAnswers.takeFirst();
    }
    QString ChooseTraceFile(const QString &) override
    {
        ++traceAsked;
        return traceAnswers.isEmpty() ? QString() : traceAnswers.takeFirst();
    }
};
