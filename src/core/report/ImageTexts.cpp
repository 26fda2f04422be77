/*
 * Gathers one language's channel texts, its function settings section and the given message table.
 */
#include "core/report/ImageTexts.h"

#include "core/image/FunctionSettings.h"

TImageTexts::TImageTexts(const QString &languageFile, const TLanguage &messages)
    : channels(ChannelLanguage(languageFile)),
      settings(languageFile, QString::fromLatin1(FunctionSettingsWindow::Name)),
      messages(messages)
{
}
