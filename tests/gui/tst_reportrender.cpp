// The painted report: what a PDF of a full report says on its pages in
// both languages, that a failed export never damages what was there, and
// the preview window with its export action.

#include "DialogPictures.h"
#include "MainFrame.h"
#include "ScriptedFileChooser.h"
#include "core/base/MessageTable.h"
#include "core/report/ReportData.h"
#include "desktop/mainwindow/ReportPreview.h"
#include "report/ReportRenderer.h"
#include "support/ScriptedMsgBox.h"
#include "support/PdfText.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <unistd.h>

namespace {

// An afternoon time, so that a 12-hour clock would show.
const QDateTime PrintedAt(QDate(2026, 3, 14), QTime(21, 26, 53));

// The texts a report shows in one language, as the windows would hand them.
struct TReportTexts {
    // The header texts go into the one row of myMain, and pdfPages then looks for the same strings
    // on page 1, so each field is both input and expected output.
    QString title, modelCaption, modelName, bandCaption, bandText;
    // Every settings row carries this as its TypeName; pdfPages expects it on page 1 and not on
    // page 2.
    QString settingsGroup;
    QStringList settingCaptions; // fifteen, in report order
    QString on, off;
    QString channelsGroup;
    QStringList channelTitles; // the ten column titles
    // The values that fill every channel's rows, the same for all sixteen channels.
    QString none, high, wide, yes, no;
};

// Aggregate initialisation fills the fields in declaration order, so the order of these values
// must follow TReportTexts field by field.
TReportTexts EnglishTexts()
{
    return {"Orvel", "Model Type: ", "Orvel(UHF)", "Frequency: ", "400-470MHz", "Function Setting",
            {"Battery Save", "Clew Voice", "High Vol Inhibit Tx", "Low Vol Inhibit Tx", "Squelch level", "Side Key",
             "TX Time Out", "Scan", "Voice", "Voice Annunciation", "Incept Alarm", "FM", "VOX Function",
             "VOX Gain Level", "VOX Inhibit OnReceive"},
            "On", "Off", "Channel Information",
            {"Channel No.", "RX Frequency", "TX Frequency", "QT/DQT Dec", "QT/DQT Enc", "TX Power", "W/N",
             "Scan Add", "Beat Shift", "Busy Lockout"},
            "None", "High", "Wide", "Yes", "No"};
}

// Same shape as EnglishTexts. The title and model name stay the same, so PdfInfo's Title check and
// the page-2 model check compare the same strings in both languages.
TReportTexts ChineseTexts()
{
    return {"Orvel", "机型：", "Orvel(UHF)", "频段：", "400-470MHz", "功能设置",
            {"省电模式", "按键提示音", "高电压禁止发射", "低电压禁止发射", "静噪等级", "侧键功能", "发射限时(秒)",
             "扫描", "语音提示", "语音播报语言", "接收告警", "FM收音机", "声控功能", "声控灵敏度", "接收时禁止声控"},
            "开启", "关闭", "信道信息",
            {"信道", "接收频率", "发射频率", "接收亚音", "发射亚音", "发射功率", "宽窄带", "扫描添加", "拍频偏移",
             "繁忙锁定"},
            "无", "高", "宽带", "是", "否"};
}

// Any name other than "Chinese" falls back to English; pdfPages_data only supplies these two.
TReportTexts TextsOf(const QString &language)
{
    return language == QLatin1String("Chinese") ? ChineseTexts() : EnglishTexts();
}

// Channel 1 gives "401.12500" and channel 2 gives "402.12500", so a page check can tell which
// channel a frequency belongs to.
QString RxOf(int channel)
{
    return QStringLiteral("%1.12500").arg(400 + channel);
}
// Channel 1 gives "401.62500"; this differs from RxOf in the decimals, so RX and TX values are
// never confused in the page text.
QString TxOf(int channel)
{
    return QStringLiteral("%1.62500").arg(400 + channel);
}

// A full report of sixteen channels: the header row, the fifteen settings
// and the channel group, filled straight into the datasets.
void FillReport(TReportData &data, const TReportTexts &t)
{
    using namespace ReportField;
    // BField and BValue are left empty, so the header shows only the model and band pairs.
    data.myMain.Append({{Title, t.title},
                        {AField, t.modelCaption},
                        {AValue, t.modelName},
                        {BField, QString()},
                        {BValue, QString()},
                        {CField, t.bandCaption},
                        {CValue, t.bandText}});
    // Setting i gets "On" when i is odd and "Off" when it is even, so setting 0 is Off and setting
    // 1 is On; pdfPages rebuilds the same alternation when it checks page 1.
    for (int i = 0; i < t.settingCaptions.size(); ++i)
        data.myAdo.Append({{TypeId, SettingsTypeId},
                           {TypeName, t.settingsGroup},
                           {AField, t.settingCaptions[i]},
                           {AValue, i % 2 ? t.on : t.off}});
    // Captures data by reference, so every call appends one row of the channel group to the same
    // myAdo.
    const auto channelRow = [&](const QString &a, const QString &av, const QString &b, const QString &bv) {
        data.myAdo.Append({{TypeId, ChannelsTypeId},
                           {TypeName, t.channelsGroup},
                           {AField, a},
                           {AValue, av},
                           {BField, b},
                           {BValue, bv}});
    };
    const QStringList &c = t.channelTitles;
    // The leading empty row of the channel group; with 16 channels of 6 rows each it gives 1 + 96
    // = 97 channel rows, the count the page tests rely on.
    channelRow({}, {}, {}, {});
    // Each pass appends six rows; the number of appends here must match RowsPerChannel for the
    // layout's channel-keeping to line up with these rows.
    for (int ch = 1; ch <= 16; ++ch) {
        // The channel title and number are concatenated with no space, e.g. "Channel No." + "1";
        // pdfPages searches for exactly that concatenation.
        channelRow(c[0] + QString::number(ch), {}, {}, {});
        channelRow(c[1], RxOf(ch), c[2], TxOf(ch));
        channelRow(c[3], t.none, c[4], QStringLiteral("67.0"));
        channelRow(c[5], t.high, c[6], t.wide);
        channelRow(c[7], t.yes, c[8], t.no);
        channelRow(c[9], t.no, {}, {});
    }
}

// Hidden entries are included, so a dot-file left behind by a failed write would change the
// listing that failedWrite and exportAction compare.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// Every slot writes its PDFs into m_dir or into its own QTemporaryDir, so nothing outside
// temporary folders is touched.
class TestReportRender : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object, removed when the object is destroyed; the file names
    // written into it differ per test row, so rows never overwrite each other.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A platform theme's native file dialog could not be answered from here.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // One row per language, with the language name also used to pick the texts and to name the PDF
    // file.
    void pdfPages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void pdfPages()
    {
        QFETCH(QString, language);
        const TReportTexts t = TextsOf(language);
        TReportData data;
        FillReport(data, t);
        // The language is part of the file name, so the English and Chinese rows leave separate
        // files in m_dir.
        const QString pdf = path(QStringLiteral("report-%1.pdf").arg(language));

        QString error;
        // QVERIFY2 prints the error text WriteReportPdf filled in, so a failed write shows its
        // reason.
        QVERIFY2(WriteReportPdf(data, pdf, PrintedAt, &error), qPrintable(error));
        // Checked before the tool-dependent part, so even without pdftotext the test proves a PDF
        // file was produced.
        QVERIFY(ReadBytes(pdf).startsWith("%PDF"));
        // QFile::copy does not overwrite an existing file, hence the remove first when pictures
        // are being collected.
        if (!PictureFolder().isEmpty())
        {
            const QString copy = QDir(PictureFolder()).filePath(QFileInfo(pdf).fileName());
            QFile::remove(copy);
            QFile::copy(pdf, copy);
        }
        // The skip comes after the write, so machines without the PDF tools still run the write
        // and header checks above.
        if (!HavePdfTools())
            QSKIP("pdftotext and pdfinfo are not installed");

        // 15 settings rows on page 1, 97 channel rows on pages 2 to 5.
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("5"));
        // The document's Title metadata must equal the report title in both languages.
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), t.title);

        const QString page1 = PdfPageText(pdf, 1);
        // PrintedAt is 21:26:53, so this expects a 24-hour time; a 12-hour clock would not print
        // "21".
        QStringList header = {t.title, QStringLiteral("2026/03/14"), QStringLiteral("21:26:53"), t.modelCaption,
                              t.modelName, t.bandCaption, t.bandText, t.settingsGroup};
        // Each call is compared with an empty string, which the test expects whenever all the
        // listed texts are found in this order on the page.
        QCOMPARE(MissingInOrder(page1, header), QString());
        QStringList settings;
        for (int i = 0; i < t.settingCaptions.size(); ++i)
            settings << t.settingCaptions[i] << (i % 2 ? t.on : t.off);
        QCOMPARE(MissingInOrder(page1, settings), QString());
        // The page number is expected as the last text line of each page.
        QCOMPARE(LastLine(page1), QStringLiteral("1"));

        // Page 2 must open with the repeated page header, then the channel group header, channel 1
        // in full, and the start of channel 2.
        const QString page2 = PdfPageText(pdf, 2);
        QCOMPARE(MissingInOrder(page2, {t.title, t.modelName, t.channelsGroup, t.channelTitles[0] + u'1',
                                        t.channelTitles[1], RxOf(1), t.channelTitles[2], TxOf(1), t.channelTitles[3],
                                        t.none, t.channelTitles[4], QStringLiteral("67.0"), t.channelTitles[9],
                                        t.channelTitles[0] + u'2', RxOf(2)}),
                 QString());
        // The settings group ends on page 1, and its header must not repeat on page 2.
        QVERIFY(!page2.contains(t.settingsGroup));
        QCOMPARE(LastLine(page2), QStringLiteral("2"));
        // The group goes on without a new header.
        const QString page5 = PdfPageText(pdf, 5);
        // Page 5 carries only the last channel, continuing the group without its header.
        QVERIFY(!page5.contains(t.channelsGroup));
        // The last channel's final two rows: Scan Add with Yes, then Busy Lockout with No.
        QCOMPARE(MissingInOrder(page5, {t.channelTitles[7], t.yes, t.channelTitles[9], t.no}), QString());
        QCOMPARE(LastLine(page5), QStringLiteral("5"));
    }

    // Texts too long for their box are cut there, never drawn into the next.
    void longTextsStayInTheirBoxes()
    {
        TReportData data;
        FillReport(data, EnglishTexts());
        // "Label" repeated 20 times is 100 characters, far wider than one field box.
        const QString longLabel = QStringLiteral("Label").repeated(20);
        // Appended after the 97 channel rows, so it lands as one more row on page 5, the page read
        // below.
        data.myAdo.Append({{ReportField::TypeId, ChannelsTypeId},
                           {ReportField::AField, longLabel},
                           {ReportField::AValue, QStringLiteral("VALUE")}});
        const QString pdf = path(QStringLiteral("long.pdf"));
        QString error;
        QVERIFY2(WriteReportPdf(data, pdf, PrintedAt, &error), qPrintable(error));
        if (!HavePdfTools())
            QSKIP("pdftotext is not installed");
        const QString page = PdfPageText(pdf, 5);
        // The full label must not appear, yet a prefix must: the text is cut rather than dropped.
        QVERIFY(!page.contains(longLabel));
        QVERIFY(page.contains(QStringLiteral("LabelLabel")));
        // The value beside the cut label is still drawn, so the cut text did not spill over it.
        QVERIFY(page.contains(QStringLiteral("VALUE")));
    }

    // A page narrower than the template shrinks the report rather than
    // losing its right-hand side; a device that cannot be painted on fails.
    void narrowPage()
    {
        TReportData data;
        FillReport(data, EnglishTexts());
        const QString pdf = path(QStringLiteral("a6.pdf"));
        {
            // The writer lives in its own block so it is destroyed, and the PDF finished on disk,
            // before pdftotext reads it.
            QPdfWriter writer(pdf);
            // A6 with 5 mm margins is narrower than Letter, the page the template is laid out for.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                             QPageLayout::Millimeter));
            QVERIFY(RenderReport(data, writer, PrintedAt));
        }
        // The folder "missing" is never created, so RenderReport is expected to fail on this
        // writer rather than paint.
        QPdfWriter nowhere(path(QStringLiteral("missing/a6.pdf")));
        QVERIFY(!RenderReport(data, nowhere, PrintedAt));
        if (!HavePdfTools())
            QSKIP("pdftotext is not installed");
        // Texts the test takes as lying at the template's right-hand side; finding them proves the
        // narrow page kept that side.
        const QStringList rightEdge = {QStringLiteral("21:26:53"), QStringLiteral("VOX Inhibit OnReceive")};
        QCOMPARE(MissingInOrder(PdfPageText(pdf, 1), rightEdge), QString());
        // The TX title and channel 1's TX value are in the right half of a channel row on page 2.
        QCOMPARE(MissingInOrder(PdfPageText(pdf, 2), {EnglishTexts().channelTitles[2], TxOf(1)}), QString());
    }

    // The page range of a print dialog: only those pages, numbered as in
    // the whole report.
    void pageRange()
    {
        TReportData data;
        FillReport(data, EnglishTexts());
        const QString pdf = path(QStringLiteral("range.pdf"));
        {
            QPdfWriter writer(pdf);
            // Sets the writer to the report's own page, so the page split is the same five pages
            // as in pdfPages.
            UseReportPage(writer);
            QPageRanges ranges;
            // The QPageRanges page numbers used here are 1-based, matching the report's page
            // numbers.
            ranges.addPage(2);
            ranges.addPage(4);
            writer.setPageRanges(ranges);
            QVERIFY(RenderReport(data, writer, PrintedAt));
        }
        if (!HavePdfTools())
            QSKIP("pdftotext and pdfinfo are not installed");
        // Only the two selected pages are written.
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        // The first written page is report page 2, the one that opens the channel group.
        QVERIFY(PdfPageText(pdf, 1).contains(EnglishTexts().channelsGroup));
        // Footers keep the whole report's numbers, 2 and 4, not the 1 and 2 of the output file.
        QCOMPARE(LastLine(PdfPageText(pdf, 1)), QStringLiteral("2"));
        QCOMPARE(LastLine(PdfPageText(pdf, 2)), QStringLiteral("4"));
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("target");
        // Three ways a path can fail: a missing parent folder, a target that is itself a folder,
        // and a parent that is a file.
        QTest::newRow("folder does not exist") << "missing/report.pdf";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("parent is a file") << "plain.txt/report.pdf";
    }
    void failedWrite()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        // Makes the "folder" row's target an existing directory.
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        // A file inside that directory whose bytes must survive the failed write.
        WriteBytes(dir.filePath(QStringLiteral("folder/kept.pdf")), "kept");
        // A plain file, so that "plain.txt/report.pdf" has a file where a folder should be.
        WriteBytes(dir.filePath(QStringLiteral("plain.txt")), "plain");
        // Snapshot of the folder, hidden files included, to compare after the write.
        const QStringList before = Entries(dir.path());
        TReportData data;
        FillReport(data, EnglishTexts());

        const QString pdf = dir.filePath(target);
        QString error;
        QVERIFY(!WriteReportPdf(data, pdf, PrintedAt, &error));
        // The message must start with "cannot write", the native path and a colon.
        QVERIFY2(error.startsWith(QStringLiteral("cannot write %1: ").arg(QDir::toNativeSeparators(pdf))),
                 qPrintable(error));
        // toNativeSeparators keeps the length, so this requires a reason after "cannot write
        // <path>: ", not only the prefix.
        QVERIFY(error.size() > QStringLiteral("cannot write %1: ").arg(pdf).size());
        // No file was added or removed, such as a partly written PDF or a temporary file.
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("folder/kept.pdf"))), QByteArray("kept"));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    }

    // Needs a user that read-only folders stop; root is not stopped.
    void existingFileKeptWhenFolderIsReadOnly()
    {
        // The superuser ignores the folder's missing write permission, so the write would succeed
        // and the check below would mean nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        WriteBytes(pdf, "previous report");
        // Owner read and execute only, so no new file can be created in the folder while
        // report.pdf already exists there.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        TReportData data;
        FillReport(data, EnglishTexts());
        QString error;
        const bool written = WriteReportPdf(data, pdf, PrintedAt, &error);
        // Write permission is restored before any check, because a failing QVERIFY returns at once
        // and QTemporaryDir could not remove the folder without it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        // The earlier report's bytes are untouched after the refused write.
        QCOMPARE(ReadBytes(pdf), QByteArray("previous report"));
    }

    void previewWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        // The window is named for what it does, whatever the report's title.
        QTest::newRow("report title") << "Orvel" << "Print Preview";
        // An empty report title still gives the same caption.
        QTest::newRow("no title") << "" << "Print Preview";
    }
    void previewWindow()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        // Only the title changes; the rest of the report stays the usual English one.
        TReportTexts t = EnglishTexts();
        t.title = title;
        TReportData data;
        FillReport(data, t);
        ScriptedFileChooser chooser;
        ScriptedMsgBox box;

        // The scripted chooser and message box stand in for the real file dialog and boxes, so
        // nothing waits for a user.
        TfReportPreview preview(data, PrintedAt, chooser, box);
        QCOMPARE(preview.objectName(), QStringLiteral("fReportPreview"));
        QCOMPARE(preview.windowTitle(), caption);
        // Checked for null before it is dereferenced on the next line.
        QVERIFY(preview.ExportAction());
        QCOMPARE(preview.ExportAction()->objectName(), QStringLiteral("acExportPdf"));
        auto *toolBar = preview.findChild<QToolBar *>();
        QVERIFY(toolBar && toolBar->actions().contains(preview.ExportAction()));

        preview.show();
        // The preview lays out its pages after it is shown, so the page count is read only after
        // exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *pages = preview.findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        // QTRY_COMPARE polls until the preview reports five pages or the timeout runs out.
        QTRY_COMPARE(pages->pageCount(), 5);
        // Only the titled row saves a picture, so the single file name is written once.
        if (!PictureFolder().isEmpty() && !title.isEmpty()) {
            preview.resize(900, 700);
            // A short wait lets the resize lay the window out before it is grabbed.
            QTest::qWait(50);
            preview.grab().save(QDir(PictureFolder()).filePath(QStringLiteral("fReportPreview-English.png")));
        }
        preview.close();
    }

    // The save dialog behind the export: PDF files, ".pdf" added to a bare
    // name, and the next dialog opening where the last one ended.
    void reportFileDialog_data()
    {
        // An empty typed name makes the handler reject the dialog, standing for Cancel.
        QTest::addColumn<QString>("typed"); // empty = cancel
        QTest::addColumn<QString>("chosen");
        QTest::newRow("bare name") << "report" << "report.pdf";
        QTest::newRow("name with extension") << "report.pdf" << "report.pdf";
        QTest::newRow("cancelled") << "" << "";
    }
    void reportFileDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        // The chooser keeps its last folder in this TRecentFolders, which the second dialog below
        // relies on.
        TRecentFolders folders;
        TLanguage texts;
        // Built-in messages give the chooser its dialog texts without loading a language.
        SetBuiltInMessages(texts);
        TDialogFileChooser chooser(folders, texts);
        QString shownFilter, shownName;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        // The handler receives each dialog as it shows; anything that is not a QFileDialog is
        // closed so the test never blocks.
        WhenDialogShows([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog) {
                widget->close();
                return;
            }
            // Name, filters and mode are recorded before any answer, so the cancelled row checks
            // them as well.
            shownName = dialog->objectName();
            shownFilter = dialog->nameFilters().join(u';');
            mode = dialog->acceptMode();
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user does: selectFile() leaves
            // the field alone once it has the focus, and the dialog then takes
            // the folder for the answer, opens it and stays up.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The dialog is rejected first so it closes; QFAIL inside this lambda returns only
            // from the handler.
            if (!name) {
                dialog->reject();
                QFAIL("the file dialog has no name field");
            }
            // The answer lands in the fresh temporary folder, so the expected path is dir plus the
            // chosen name.
            dialog->setDirectory(dir.path());
            name->setText(typed);
            static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog
        });
        const QString path = chooser.ChooseReportFile();
        QCOMPARE(shownName, QStringLiteral("sdReport"));
        QCOMPARE(shownFilter, QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        // Cancelling gives an empty path; "report" comes back as dir/report.pdf, showing the
        // extension was added.
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        if (chosen.isEmpty())
            return;

        // A second call checks where the next dialog opens after the accepted answer.
        QString nextFolder;
        WhenDialogShows([&](QWidget *widget) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget))
                nextFolder = dialog->directory().absolutePath();
            // Closing the dialog makes this second choice return an empty path.
            widget->close();
        });
        QVERIFY(chooser.ChooseReportFile().isEmpty());
        // The next dialog opens in the folder of the last accepted file.
        QCOMPARE(QDir(nextFolder), QDir(dir.path()));
    }

    void exportAction_data()
    {
        // A path inside a fresh folder; an empty answer queues nothing, which is the cancelled
        // row.
        QTest::addColumn<QString>("answer"); // relative to a fresh folder; empty = cancel
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("boxes");
        QTest::newRow("written") << "out.pdf" << true << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        // The parent folder "missing" does not exist, so the write fails and one message box is
        // expected.
        QTest::newRow("failing path") << "missing/out.pdf" << false << 1;
    }
    void exportAction()
    {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        QFETCH(int, boxes);
        QTemporaryDir dir;
        TReportData data;
        FillReport(data, EnglishTexts());
        ScriptedFileChooser chooser;
        // Only rows with an answer queue a path for the chooser.
        if (!answer.isEmpty())
            chooser.reportAnswers << dir.filePath(answer);
        ScriptedMsgBox box;

        TfReportPreview preview(data, PrintedAt, chooser, box);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.ExportAction()->trigger();

        // Each trigger asks for a file exactly once, whether it is then written, cancelled or
        // failed.
        QCOMPARE(chooser.reportAsked, 1);
        QCOMPARE(ReadBytes(dir.filePath(answer)).startsWith("%PDF"), written);
        // The folder holds the PDF and nothing else when written, and nothing at all otherwise, so
        // a failed export creates no folder or file.
        QCOMPARE(Entries(dir.path()).size(), written ? 1 : 0);
        QCOMPARE(box.shown.size(), boxes);
        if (boxes) {
            // The failure box takes the preview's window title as its caption, with the same
            // "cannot write" text WriteReportPdf gives.
            QCOMPARE(box.shown[0].caption, preview.windowTitle());
            QVERIFY(box.shown[0].text.startsWith(QStringLiteral("cannot write ")));
            // The failure is shown as an information box.
            QCOMPARE(box.shown[0].kind, int(MsgInformation));
        }
        preview.close();
    }

    // The export takes the page set up in the preview.
    void exportTakesThePreviewPage()
    {
        QTemporaryDir dir;
        TReportData data;
        FillReport(data, EnglishTexts());
        ScriptedFileChooser chooser;
        const QString pdf = dir.filePath(QStringLiteral("a4.pdf"));
        // One queued answer, so the export goes straight to this file.
        chooser.reportAnswers << pdf;
        ScriptedMsgBox box;
        TfReportPreview preview(data, PrintedAt, chooser, box);
        // A4 landscape with 10 mm margins is set on the preview's printer before exporting,
        // without the window being shown.
        preview.printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        preview.ExportAction()->trigger();
        // No box means the export succeeded.
        QVERIFY(box.shown.isEmpty());
        if (!HavePdfTools())
            QSKIP("pdfinfo is not installed");
        // A4 is 297 x 210 mm; 297 / 25.4 x 72 = 842 and 210 / 25.4 x 72 = 595 points, so landscape
        // reads 842 x 595.
        QVERIFY2(PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts (A4)")),
                 qPrintable(PdfInfo(pdf, QStringLiteral("Page size"))));
    }

    // A print from the preview that cannot be written says so, under the
    // caption the main window gives; the preview's own pages never fail.
    void previewPrintFailureShown()
    {
        QTemporaryDir dir;
        TReportData data;
        FillReport(data, EnglishTexts());
        ScriptedFileChooser chooser;
        ScriptedMsgBox box;
        TfReportPreview preview(data, PrintedAt, chooser, box);
        // The caption given to the preview is the one its failure boxes must carry.
        preview.SetMessageCaption(QStringLiteral("Confirmation"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // Painting its own pages on show raised no box.
        QVERIFY(box.shown.isEmpty());

        // A high-resolution PDF printer aimed at a file in a folder that does not exist, so
        // painting to it fails.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString target = dir.filePath(QStringLiteral("missing/print.pdf"));
        printer.setOutputFileName(target);
        emit preview.paintRequested(&printer); // what its print button does after the print dialog
        QCOMPARE(box.shown.size(), 1);
        QCOMPARE(box.shown[0].caption, QStringLiteral("Confirmation"));
        // This text differs from the export's "cannot write" message; it names the native path of
        // the target.
        QCOMPARE(box.shown[0].text, QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(target));
        preview.close();
    }
};

// QTEST_MAIN creates a full application because the preview and file dialogs are widgets, unlike
// the layout test's QTEST_APPLESS_MAIN.
QTEST_MAIN(TestReportRender)
#include "tst_reportrender.moc"
