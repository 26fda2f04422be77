#include "core/base/MessageTable.h"

namespace {

const TMessageKey kKeys[] = {
    {"Confirmation", &TLanguage::Confirmation, u"提示"},
    {"ExitProgram", &TLanguage::ExitProgram, u"确定要退出系统？"},
    {"SaveProgram", &TLanguage::SaveProgram, u"是否保存数据？"},
    {"Channel", &TLanguage::Channel, u"信道"},
    {"Info", &TLanguage::Info, u"信息"},
    {"OutRange", &TLanguage::OutRange, u"频率超出范围！"},
    {"Caution", &TLanguage::Caution, u"注意"},
    {"FChBigT", &TLanguage::FChBigT, u"起始频道应小于结束频道！"},
    {"Close", &TLanguage::Close, u"已关闭"},
    {"Open", &TLanguage::Open, u"已启动"},
    {"ComError", &TLanguage::ComError, u"检查所有连接及通信端口设置！"},
    {"ModError", &TLanguage::ModError, u"机型错误，是否强写？"},
    {"ClearData", &TLanguage::ClearData, u"是否清空数据？"},
    {"Modforce", &TLanguage::Modforce, u"是否强制改写？"},
    // "The radio is an %1, %2; this data is for an %3, %4."
    {"ModelDiffers", &TLanguage::ModelDiffers, u"电台是 %1，%2；此数据用于 %3，%4。"},
    // "The radio reports the model %1 (a model this program does not know); this data is for an %2, %3."
    {"RadioUnknownModel", &TLanguage::RadioUnknownModel, u"电台报告的机型为 %1，本程序不认识该机型；此数据用于 %2，%3。"},
    // "The radio cannot hold these values of the data:"
    {"RadioCannotHold", &TLanguage::RadioCannotHold, u"电台无法容纳数据中的以下数值："},
    // "%1 is above the highest frequency of the %2, %3 MHz: the band's upper limit %4 is put in"
    {"AboveModel", &TLanguage::AboveModel, u"%1 高于 %2 的最高频率 %3 MHz：已填入频段上限 %4"},
    // "%1 is below the lowest frequency of the %2, %3 MHz: the band's lower limit %4 is put in"
    {"BelowModel", &TLanguage::BelowModel, u"%1 低于 %2 的最低频率 %3 MHz：已填入频段下限 %4"},
    {"All", &TLanguage::All, u"全部"},
    {"ErrRange", &TLanguage::ErrRange, u"频率出错！"},
    {"ModelType", &TLanguage::ModelType, u"机型"},
    {"Frequency", &TLanguage::Frequency, u"频率"},
    {"ReadOk", &TLanguage::ReadOk, u"读取完成！"},
    {"WriteOk", &TLanguage::WriteOk, u"写入完成！"},
    {"LPortError", &TLanguage::LPortError, u"无法打开端口！"},
    // "The data file is damaged or incomplete!"
    {"BadFile", &TLanguage::BadFile, u"数据文件已损坏或不完整！"},
    {"VerifyError", &TLanguage::VerifyError, u"校验失败：地址 %1 的数据块与写入的不一致！"},
    // "The radio is now partly written: write it again before use."
    {"PartlyWritten", &TLanguage::PartlyWritten, u"电台现在只写入了一部分：使用前请重新写入。"},
    // "Writing to the radio is complete and verified!"
    {"WriteVerified", &TLanguage::WriteVerified, u"写入完成，校验无误！"},
    // "Every block was written to the radio, but the check by reading it back stopped at the block at
    // address %1. Read the radio to see what it holds."
    {"VerifyUnfinished", &TLanguage::VerifyUnfinished,
     u"所有数据块均已写入电台，但回读校验在地址 %1 的数据块处中断。请读取电台，查看其中的数据。"},
    // "The port is in use by another program: close it there, then try again."
    {"PortBusy", &TLanguage::PortBusy, u"该端口正被其他程序占用：请先在该程序中关闭端口，然后重试。"},
    // "The port is in use by %1 (process %2): close it there, then try again."
    {"PortHeldBy", &TLanguage::PortHeldBy, u"该端口正被 %1（进程 %2）占用：请先在该程序中关闭端口，然后重试。"},
    // "Check Connection..."
    {"CheckButton", &TLanguage::CheckButton, u"检查连接..."},
    // "This is not an Orvel data file!"
    {"NotDataFile", &TLanguage::NotDataFile, u"这不是 Orvel 数据文件！"},
    // "%1 is larger than %2 KiB, far larger than any data file, and was not read!"
    {"DataFileTooLarge", &TLanguage::DataFileTooLarge, u"%1 大于 %2 KiB，远大于任何数据文件，未读取！"},
    // "%1 bytes past the end of the data file %2 were left unread."
    {"DataFileExtra", &TLanguage::DataFileExtra, u"数据文件 %2 末尾之后的 %1 个字节未读取。"},
    // "The data file holds values the program does not know:"
    {"UnknownValues", &TLanguage::UnknownValues, u"数据文件中有本程序不认识的数值："},
    // "The radio holds values the program does not know; they are kept as read:"
    {"ReadUnknown", &TLanguage::ReadUnknown, u"电台中有本程序不认识的数值，已按读取的原样保留："},
    // "The data holds values the radio does not know. Write them to the radio anyway?"
    {"WriteUnknown", &TLanguage::WriteUnknown, u"数据中有电台不认识的数值，仍要写入电台吗？"},
    // "Channels of the data lie outside the radio's band, %1. Write them to the radio anyway?"
    {"WriteOutsideBand", &TLanguage::WriteOutsideBand, u"数据中有信道超出电台的频段 %1，仍要写入电台吗？"},
    // "%1, outside the band %2"
    {"OutsideBandValue", &TLanguage::OutsideBandValue, u"%1，超出频段 %2"},
    // "and %1 more"
    {"MoreValues", &TLanguage::MoreValues, u"另有 %1 项"},
    // "No browser is available to open the help. The manual is the file %1"
    {"NoHelp", &TLanguage::NoHelp, u"没有可用的浏览器来打开帮助。帮助手册是文件 %1"},
    // "This is no tone! Type a CTCSS tone such as 67.0, or a DCS code: D, one to three digits
    // from 0 to 7, then N or I, such as D023N. The tone stays as it was."
    {"ErrTone", &TLanguage::ErrTone,
     u"亚音无效！请输入 CTCSS 模拟亚音（如 67.0），或 DCS 数字亚音：D 加一至三位 0 到 7 的数字，再加 N 或 I（如 D023N）。亚音保持不变。"},
    // "There is no port %1. Choose a port from the list, or type the path of a serial device such
    // as /dev/ttyUSB0 or /dev/pts/3."
    {"NoSuchPort", &TLanguage::NoSuchPort,
     u"没有端口 %1。请从列表中选择端口，或输入串口设备的路径，例如 /dev/ttyUSB0 或 /dev/pts/3。"},
    // "No radio answered on the ports of the list. Check that the radio is switched on and its cable
    // plugged in."
    {"FindNoRadio", &TLanguage::FindNoRadio, u"列表中的端口都没有电台应答。请检查电台已开机、写频线已插好。"},
    // "Radios answered on several ports: %1. The first of them is chosen."
    {"FindSeveral", &TLanguage::FindSeveral, u"多个端口上有电台应答：%1。已选择其中第一个。"},
    // "A radio of the model %1 answered on %2: that port is chosen."
    {"FindFound", &TLanguage::FindFound, u"端口 %2 上有电台应答，机型为 %1：已选择该端口。"},
    // "%1 (a model this program does not know)"
    {"FindModelUnknown", &TLanguage::FindModelUnknown, u"%1（本程序不认识该机型）"},
    // "Cancelled"
    {"ManyCancelled", &TLanguage::ManyCancelled, u"已取消"},
    // "Tick the ports of the radios to write."
    {"ManyNoPorts", &TLanguage::ManyNoPorts, u"请勾选要写入的电台所在的端口。"},
    // "Choose the row of the master radio's port in the list, then press Read Master."
    {"ManyNoMaster", &TLanguage::ManyNoMaster, u"请先在列表中选择母机所在端口的那一行，然后按“读取母机”。"},
    // "The log could not be written: %1"
    {"ManyLogFailed", &TLanguage::ManyLogFailed, u"无法写入记录文件：%1"},
    // "&Undo %1"
    {"UndoStep", &TLanguage::UndoStep, u"撤销%1(&U)"},
    // "&Redo %1"
    {"RedoStep", &TLanguage::RedoStep, u"重做%1(&R)"},
    // "Cell Edit"
    {"StepCellEdit", &TLanguage::StepCellEdit, u"编辑单元格"},
    // "Channel Edit"
    {"StepChannelEdit", &TLanguage::StepChannelEdit, u"信道编辑"},
    // "Batch Channel Edit"
    {"StepBatchEdit", &TLanguage::StepBatchEdit, u"批量编辑信道"},
    // "Paste"
    {"StepPaste", &TLanguage::StepPaste, u"粘贴"},
    // "Cut"
    {"StepCut", &TLanguage::StepCut, u"剪切"},
    // "Fill Down"
    {"StepFillDown", &TLanguage::StepFillDown, u"向下填充"},
    // "Delete"
    {"StepClearCells", &TLanguage::StepClearCells, u"删除"},
    // "Insert Channel"
    {"StepInsertChannel", &TLanguage::StepInsertChannel, u"插入信道"},
    // "Delete Channel"
    {"StepDeleteChannel", &TLanguage::StepDeleteChannel, u"删除信道"},
    // "Move Channels"
    {"StepMoveChannels", &TLanguage::StepMoveChannels, u"移动信道"},
    // "Clear Channel"
    {"StepClearChannel", &TLanguage::StepClearChannel, u"清除信道"},
    // "Import"
    {"StepImport", &TLanguage::StepImport, u"导入"},
    // "Read From Radio"
    {"StepRead", &TLanguage::StepRead, u"从电台读取"},
    // "Model Change"
    {"StepModelChange", &TLanguage::StepModelChange, u"更改机型"},
    // "Function Setting"
    {"StepFunctionSetting", &TLanguage::StepFunctionSetting, u"功能设置"},
    // "Embedded Message"
    {"StepEmbeddedMessage", &TLanguage::StepEmbeddedMessage, u"内置信息"},
    {"StepTakeCompared", &TLanguage::StepTakeCompared, u"采用比较的数值"},
    // "Set TX from Offset"
    {"StepSetTx", &TLanguage::StepSetTx, u"按偏移设置发射频率"},
    // "%1 cannot be imported:"
    {"ImportFailed", &TLanguage::ImportFailed, u"无法导入 %1："},
    // "Not everything in %1 can be carried into the channel table:"
    {"ImportNotes", &TLanguage::ImportNotes, u"%1 中有些内容无法放入信道表："},
    // "Replace the channel table with what can be carried?"
    {"ImportApply", &TLanguage::ImportApply, u"是否用可以放入的内容替换信道表？"},
    // "%1 could not be saved: %2"
    {"CannotSave", &TLanguage::CannotSave, u"无法保存 %1：%2"},
    // "The file %1 no longer exists; it leaves the list of recent files."
    {"RecentMissing", &TLanguage::RecentMissing, u"文件 %1 已不存在，已从最近使用的文件列表中移除。"},
    // "The automatic backup could not be saved: %1"
    {"BackupFailed", &TLanguage::BackupFailed, u"无法保存自动备份：%1"},
    // "Read"
    {"BackupRead", &TLanguage::BackupRead, u"读取"},
    // "Write"
    {"BackupWrite", &TLanguage::BackupWrite, u"写入"},
    // "No serial trace is kept yet: every read and write keeps one."
    {"NoTrace", &TLanguage::NoTrace, u"尚无串口记录：每次读取和写入都会保存一份。"},
    // "Orvel channel table"
    {"OrvelCsv", &TLanguage::OrvelCsv, u"Orvel 信道表"},
    // "CSV of other programmers"
    {"OtherCsv", &TLanguage::OtherCsv, u"其他编程软件的 CSV"},
    // "Serial trace"
    {"TraceFile", &TLanguage::TraceFile, u"串口记录"},
    // "Data File"
    {"DataFile", &TLanguage::DataFile, u"数据文件"},
    // "Folder"
    {"FileFolder", &TLanguage::FileFolder, u"文件夹"},
    // "%1 File"
    {"FileOfKind", &TLanguage::FileOfKind, u"%1 文件"},
    // "Import"
    {"ImportTitle", &TLanguage::ImportTitle, u"导入"},
    // "Export"
    {"ExportTitle", &TLanguage::ExportTitle, u"导出"},
    // "These values were not taken as given:"
    {"PasteRefused", &TLanguage::PasteRefused, u"以下值未按原样接受："},
    // "not a frequency in MHz"
    {"PasteNotFrequency", &TLanguage::PasteNotFrequency, u"不是以 MHz 为单位的频率"},
    // "outside the range of this radio"
    {"PasteOutsideModel", &TLanguage::PasteOutsideModel, u"超出本机型的频率范围"},
    // "outside the band, kept"
    {"PasteOutsideBand", &TLanguage::PasteOutsideBand, u"超出频段，已保留"},
    // "not a CTCSS tone or a DCS code such as D023N"
    {"PasteNotTone", &TLanguage::PasteNotTone, u"不是 CTCSS 亚音或 DCS 数字亚音（例如 D023N）"},
    // "not one of the column's values"
    {"PasteNotOption", &TLanguage::PasteNotOption, u"不是该列的可选值"},
    // "the channel has no RX frequency"
    {"PasteNoChannel", &TLanguage::PasteNoChannel, u"该信道没有接收频率"},
    // "%1 values lay past the last channel or column and were not pasted"
    {"PasteCutOff", &TLanguage::PasteCutOff, u"有 %1 个值超出最后一个信道或最后一列，未粘贴"},
    // "Channel %1 was not pasted at all, for these of its values:"
    {"PasteRowNotPasted", &TLanguage::PasteRowNotPasted, u"信道 %1 整行未粘贴，原因是其中以下数值："},
    // "The last channel is in use, so no channel can be inserted. Delete or
    // clear the last channel first."
    {"InsertRefused", &TLanguage::InsertRefused,
     u"最后一个信道正在使用，无法插入信道。请先删除或清除最后一个信道。"},
    // "line %1: %2"
    {"ImportLine", &TLanguage::ImportLine, u"第 %1 行：%2"},
    // "larger than %1 MiB, which no channel table is"
    {"ImportTooLarge", &TLanguage::ImportTooLarge, u"文件大于 %1 MiB，不是信道表"},
    // "not UTF-8 text"
    {"ImportNotUtf8", &TLanguage::ImportNotUtf8, u"不是 UTF-8 文本"},
    // "a quoted field has no closing quote"
    {"ImportUnclosedQuote", &TLanguage::ImportUnclosedQuote, u"带引号的字段缺少结尾的引号"},
    // "no channel rows"
    {"ImportNoRows", &TLanguage::ImportNoRows, u"没有信道行"},
    // "no row can be carried into the channel table"
    {"ImportNoneCarried", &TLanguage::ImportNoneCarried, u"没有可以放入信道表的行"},
    // "unknown column "%1""
    {"ImportUnknownColumn", &TLanguage::ImportUnknownColumn, u"未知的列“%1”"},
    // "column "%1" appears twice"
    {"ImportColumnTwice", &TLanguage::ImportColumnTwice, u"列“%1”出现了两次"},
    // "there is no "%1" column"
    {"ImportNoColumn", &TLanguage::ImportNoColumn, u"没有“%1”列"},
    // "channel number "%1" is not between 1 and %2"
    {"ImportChannelNumber", &TLanguage::ImportChannelNumber, u"信道号“%1”不在 1 到 %2 之间"},
    // "more rows than the %1 channels of the %2"
    {"ImportTooManyRows", &TLanguage::ImportTooManyRows, u"行数超过 %2 的 %1 个信道"},
    // "channel %1 is already on line %2"
    {"ImportChannelTwice", &TLanguage::ImportChannelTwice, u"信道 %1 已在第 %2 行"},
    // "Location "%1" is not a number from 0"
    {"ImportLocation", &TLanguage::ImportLocation, u"Location“%1”不是从 0 起的数字"},
    // "Location %1 is already on line %2"
    {"ImportLocationTwice", &TLanguage::ImportLocationTwice, u"Location %1 已在第 %2 行"},
    // "Location %1 falls past the last of the %2 channels of the %3"
    {"ImportPastLast", &TLanguage::ImportPastLast, u"Location %1 超出 %3 的最后一个信道（共 %2 个信道）"},
    // "%1 "%2" is not a frequency in MHz"
    {"ImportNotFrequency", &TLanguage::ImportNotFrequency, u"%1“%2”不是以 MHz 为单位的频率"},
    // "%1 %2 lies outside what the %3 accepts (%4 - %5 MHz)"
    {"ImportOutsideModel", &TLanguage::ImportOutsideModel, u"%1 %2 超出 %3 的机型范围（%4 - %5 MHz）"},
    // "%1 %2 lies outside the band %3"
    {"ImportOutsideBand", &TLanguage::ImportOutsideBand, u"%1 %2 超出频段 %3"},
    // "%1 "%2" is not a CTCSS tone or a DCS code such as D023N"
    {"ImportNotTone", &TLanguage::ImportNotTone, u"%1“%2”不是 CTCSS 亚音或 DCS 数字亚音（例如 D023N）"},
    // "%1 "%2" is not one of %3, 0, 1"
    {"ImportNotOption", &TLanguage::ImportNotOption, u"%1“%2”不是 %3、0、1 之一"},
    // "Duplex "%1" is not empty, +, -, split or off"
    {"ImportDuplex", &TLanguage::ImportDuplex, u"Duplex“%1”不是空、+、-、split 或 off"},
    // "tone mode Cross with CrossMode "%1" is not known"
    {"ImportCrossMode", &TLanguage::ImportCrossMode, u"亚音模式 Cross 的 CrossMode“%1”无法识别"},
    // "tone mode "%1" is not known"
    {"ImportToneMode", &TLanguage::ImportToneMode, u"亚音模式“%1”无法识别"},
    // "DtcsPolarity "%1" is not two letters N or R"
    {"ImportPolarity", &TLanguage::ImportPolarity, u"DtcsPolarity“%1”不是两个字母 N 或 R"},
    // "%1 "%2" with DtcsPolarity "%3" is not a DCS code"
    {"ImportNotDcs", &TLanguage::ImportNotDcs, u"%1“%2”（DtcsPolarity“%3”）不是 DCS 数字亚音"},
    // "%1 "%2" is not a CTCSS tone"
    {"ImportNotCtcss", &TLanguage::ImportNotCtcss, u"%1“%2”不是 CTCSS 亚音"},
    // "Mode "%1" cannot be carried: only FM and NFM can"
    {"ImportMode", &TLanguage::ImportMode, u"Mode“%1”无法放入信道表：只能是 FM 或 NFM"},
    // "Skip "%1" is not empty, S or P"
    {"ImportSkip", &TLanguage::ImportSkip, u"Skip“%1”不是空、S 或 P"},
    // "Power "%1" is not High, Low or watts such as 5.0W"
    {"ImportPower", &TLanguage::ImportPower, u"Power“%1”不是 High、Low 或瓦数（例如 5.0W）"},
    // "%1 "%2" cannot be carried: the channel table has no such column"
    {"ImportNoSuchColumn", &TLanguage::ImportNoSuchColumn, u"%1“%2”无法放入信道表：信道表没有此列"},
    // "TX"
    {"ImportTx", &TLanguage::ImportTx, u"发射频率"},
    // "TX (split Offset)"
    {"ImportSplitTx", &TLanguage::ImportSplitTx, u"发射频率（split Offset）"},
    {"ImportNotChosen", &TLanguage::ImportNotChosen, u"Location %1 未被选择"},
    {"ImportSumPastLast", &TLanguage::ImportSumPastLast, u"超出第 %3 信道的行，未导入：%1（第 %2 行）"},
    {"ImportSumNotChosen", &TLanguage::ImportSumNotChosen, u"未选择的行：%1（第 %2 行）"},
    {"ImportSumNames", &TLanguage::ImportSumNames, u"名称和备注，未导入（电台没有名称）：%1（第 %2 行）"},
    {"ImportSumOutsideModel", &TLanguage::ImportSumOutsideModel, u"频率超出机型范围的行，未导入：%1（第 %2 行）"},
    {"ImportSumOutsideBand", &TLanguage::ImportSumOutsideBand, u"频段外的频率，已保留：%1（第 %2 行）"},
    {"ImportSumMode", &TLanguage::ImportSumMode, u"其他模式的行，未导入：%1（第 %2 行）"},
    {"ImportSumOther", &TLanguage::ImportSumOther, u"其他情况，见下文：%1（第 %2 行）"},
    {"ImportChosen", &TLanguage::ImportChosen, u"已选择 %2 行中的 %1 行；电台有 %3 个信道。"},
    {"SheetFile", &TLanguage::SheetFile, u"文件："},
    {"SheetDate", &TLanguage::SheetDate, u"日期："},
    {"CompareChannel", &TLanguage::CompareChannel, u"信道 %1"},
    {"CompareMessageA", &TLanguage::CompareMessageA, u"信息 A"},
    {"CompareMessageB", &TLanguage::CompareMessageB, u"信息 B"},
    {"CompareSame", &TLanguage::CompareSame, u"当前信道表与 %1 的内容相同。"},
    {"CompareOtherModel", &TLanguage::CompareOtherModel, u"%1 的机型或频段与当前信道表不同：其数值只能查看，不能采用。"},
    {"CompareRadio", &TLanguage::CompareRadio, u"电台"},
    {"CompareRadioTitle", &TLanguage::CompareRadioTitle, u"电台"},
    {"CompareThis", &TLanguage::CompareThis, u"当前信道表"},
    {"CompareTakeRadio", &TLanguage::CompareTakeRadio, u"采用电台的数值(&T)"},
    {"CompareTakeFile", &TLanguage::CompareTakeFile, u"采用文件的数值(&T)"},
    {"CompareTakeAll", &TLanguage::CompareTakeAll, u"全部采用(&A)"},
    // "&Close"
    {"CloseButton", &TLanguage::CloseButton, u"关闭(&C)"},
    // "no channel list: the header names no Location and Frequency"
    {"ImportNotList", &TLanguage::ImportNotList, u"不是信道列表：标题行没有 Location 和 Frequency"},
    // "%1: %2"
    {"PlanBroken", &TLanguage::PlanBroken, u"%1：%2"},
    // "The band %2 does not hold every frequency of %1: the band %3 does."
    {"PlanBandAdvice", &TLanguage::PlanBandAdvice, u"频段 %2 不能容纳 %1 的所有频率：频段 %3 可以。"},
    // "No band of this model holds every frequency of %1."
    {"PlanNoBand", &TLanguage::PlanNoBand, u"此机型没有能容纳 %1 所有频率的频段。"},
    // "Your own plans: any channel list (*.csv) put in %1"
    {"PlanOwnFolder", &TLanguage::PlanOwnFolder, u"自己的信道方案：放入 %1 的任何信道列表（*.csv）"},
    // "%1 channels from channel %2 on"
    {"PlanInsertRoom", &TLanguage::PlanInsertRoom, u"从信道 %2 起共 %1 个信道"},
};

} // namespace

std::span<const TMessageKey> MessageKeys()
{
    return kKeys;
}

void SetBuiltInMessages(TLanguage &table)
{
    for (const TMessageKey &k : kKeys)
        table.*k.field = QString::fromUtf16(k.builtIn);
}
