/*
 * Holds the connection check's texts, one per CheckText id, starting from a built-in table and
 * letting a language file replace any of them. kKeys pairs each id with its file key and its
 * built-in text. The default constructor copies every built-in text into m_texts, indexed by the
 * id's integer value. The file constructor runs the default one first and then reads each key over
 * it, so a text stays built-in wherever the file says nothing. operator() only indexes the filled
 * array.
 */
#include "core/localisation/CheckTexts.h"

#include "core/base/IniFile.h"

namespace {

// The built-in texts are Chinese, as the message table's; the English ones
// are in share/English.Ini.
const TCheckTextKey kKeys[] = {
    {CheckText::VerdictOk, "VerdictOk", u"正常"},
    {CheckText::VerdictProblem, "VerdictProblem", u"问题"},
    {CheckText::VerdictUnknown, "VerdictUnknown", u"?"},
    {CheckText::StepPort, "StepPort", u"端口"},
    {CheckText::StepPermission, "StepPermission", u"权限"},
    {CheckText::StepHolders, "StepHolders", u"其他程序"},
    {CheckText::StepAdapter, "StepAdapter", u"适配器"},
    {CheckText::StepLine, "StepLine", u"线路"},
    {CheckText::StepRadio, "StepRadio", u"电台"},
    {CheckText::PortBadName, "PortBadName", u"%1 不是串口名称。"},
    {CheckText::PortBadNameFix, "PortBadNameFix", u"请输入 COM 名称（COM33 即 /dev/ttyUSB0）、设备路径（如 /dev/ttyUSB0）或 /dev/serial/by-id 下的固定名称。"},
    {CheckText::PortPresent, "PortPresent", u"%1 存在：%2。"},
    {CheckText::PortUsb, "PortUsb", u"USB %1:%2，%3，驱动 %4"},
    {CheckText::PortNotUsb, "PortNotUsb", u"%1，不是 USB 适配器"},
    {CheckText::PortStable, "PortStable", u"固定名称 %1"},
    {CheckText::PortAbsent, "PortAbsent", u"%1 不存在。"},
    {CheckText::PortAbsentOthers, "PortAbsentOthers", u"当前已插入的串口设备：%1。插到另一个 USB 插口的数据线会以另一个名称出现：请选择该端口，或使用适配器的固定名称（换插口也不变）。"},
    {CheckText::PortAbsentNone, "PortAbsentNone", u"没有插入任何串口适配器。请把数据线插到电脑上，等几秒钟后再检查。"},
    {CheckText::PortTakenByBrltty, "PortTakenByBrltty", u"已插入 WCH CH340 适配器（%1），但没有串口设备：盲文显示服务 brltty 占用了它。"},
    {CheckText::PortTakenByBrlttyFix, "PortTakenByBrlttyFix", u"请卸载 brltty（sudo apt remove brltty）或停用其针对 %1 的 udev 规则，然后拔下数据线再重新插入。"},
    {CheckText::PortNoDevice, "PortNoDevice", u"已插入 %1 适配器（%2），但没有串口设备：没有驱动程序接管它。"},
    {CheckText::PortNoDeviceFix, "PortNoDeviceFix", u"请拔下数据线再重新插入；如果仍然不行，说明系统缺少该适配器的驱动程序。"},
    {CheckText::PermOk, "PermOk", u"%1 属于 %2:%3，权限 %4；当前用户可以读写。"},
    {CheckText::PermNoGroup, "PermNoGroup", u"%1 属于 %2:%3，权限 %4；用户 %5 不在 %3 组中。"},
    {CheckText::PermNoGroupFix, "PermNoGroupFix", u"请加入该组：sudo usermod -aG %1 %2，然后注销并重新登录。"},
    {CheckText::PermNotLoggedIn, "PermNotLoggedIn", u"%1 属于 %2:%3，权限 %4；用户 %5 已加入 %3 组，但当前会话是在此之前开始的，还没有该组权限。"},
    {CheckText::PermNotLoggedInFix, "PermNotLoggedInFix", u"请注销并重新登录（或重启电脑）：会话在登录时才获得组权限。"},
    {CheckText::PermOwnerOnly, "PermOwnerOnly", u"%1 属于 %2:%3，权限 %4：只有所有者可以打开，而用户 %5 不是所有者。"},
    {CheckText::PermOwnerOnlyFix, "PermOwnerOnlyFix", u"该设备必须分配给用户可以加入的组：为该适配器添加含 GROUP=\"dialout\", MODE=\"0660\" 的 udev 规则（请联系管理员），然后加入该组。"},
    {CheckText::PermUnknown, "PermUnknown", u"无法读取 %1 的所有者和权限。"},
    {CheckText::HoldersNone, "HoldersNone", u"没有其他程序打开该端口。"},
    {CheckText::HoldersSeen, "HoldersSeen", u"已被以下程序打开：%1。"},
    {CheckText::HoldersFix, "HoldersFix", u"请在该程序中关闭端口，或结束该程序（kill %1），然后再检查。"},
    {CheckText::HoldersModemManagerFix, "HoldersModemManagerFix", u"ModemManager 会在新串口设备插入后约 20 秒内探测它：请稍候再检查。彻底解决：为该适配器添加含 ENV{ID_MM_DEVICE_IGNORE}=\"1\" 的 udev 规则，或执行 sudo systemctl disable --now ModemManager。"},
    {CheckText::HoldersBrlttyFix, "HoldersBrlttyFix", u"盲文显示服务 brltty 会占用 USB 串口适配器：请执行 sudo systemctl stop brltty，或卸载它（sudo apt remove brltty）。"},
    {CheckText::HoldersOrvelFix, "HoldersOrvelFix", u"另一个 Orvel 正在使用该端口：请等它的传输结束，或在那里关闭端口。"},
    {CheckText::HoldersUnseen, "HoldersUnseen", u"当前用户的程序都没有打开该端口；无法查看其他用户的 %1 个进程打开的文件。"},
    {CheckText::HoldersUnseenFix, "HoldersUnseenFix", u"如需全部查看：sudo fuser -v %1"},
    {CheckText::AdapterChip, "AdapterChip", u"%1（USB %2:%3），驱动 %4。"},
    {CheckText::AdapterUnknownChip, "AdapterUnknownChip", u"USB %1:%2（%3），本程序不认识的芯片；驱动 %4。"},
    {CheckText::AdapterNone, "AdapterNone", u"不是 USB 适配器：无需检查。"},
    {CheckText::AdapterLatency, "AdapterLatency", u"FTDI 延迟定时器：%1 毫秒；每次应答最多要多等这么久。"},
    {CheckText::AdapterLatencyFix, "AdapterLatencyFix", u"设为 1 毫秒可缩短每次应答：echo 1 | sudo tee %1（或用 udev 规则设置）。"},
    {CheckText::AdapterLatencyFast, "AdapterLatencyFast", u"FTDI 延迟定时器：%1 毫秒。"},
    {CheckText::LineOpened, "LineOpened", u"以 %1 波特、%2 位数据位、%3 位停止位打开。"},
    {CheckText::LineEcho, "LineEcho", u"数据线会回送发出的字节：有些数据线就是这样，这不是故障。"},
    {CheckText::LineNoEcho, "LineNoEcho", u"数据线不回送发出的字节。"},
    {CheckText::LineFailed, "LineFailed", u"端口无法打开：%1。"},
    {CheckText::LineBusyFix, "LineBusyFix", u"其他程序占用了该端口：请在该程序中关闭端口，然后再检查。"},
    {CheckText::LinePermissionFix, "LinePermissionFix", u"当前用户无权打开该端口：请加入其所属组（见“权限”），然后注销并重新登录。"},
    {CheckText::LineOtherFix, "LineOtherFix", u"请拔下数据线再重新插入，然后再检查。"},
    {CheckText::RadioAnswered, "RadioAnswered", u"%1 %2 应答了 %4 次识别请求中的 %3 次，用时 %5 毫秒。"},
    {CheckText::RadioLate, "RadioLate", u"应答较慢（%1 毫秒）。本程序最多等待 %2 毫秒，所以仍可使用，但 USB 集线器、虚拟机的 USB 或适配器的延迟定时器会拖慢每次应答。"},
    {CheckText::RadioUnknownModel, "RadioUnknownModel", u"电台报告的机型为 %1，本程序不认识：这是其他厂家或其他机型的电台。"},
    {CheckText::RadioUnknownModelFix, "RadioUnknownModelFix", u"请使用该电台专用的写频软件。"},
    {CheckText::RadioOtherModel, "RadioOtherModel", u"电台是 %1，%2；数据用于 %3，%4。"},
    {CheckText::RadioOtherModelFix, "RadioOtherModelFix", u"请选择电台的机型（设置 > 机型信息），或连接与数据机型相同的电台。"},
    {CheckText::RadioGarbage, "RadioGarbage", u"有应答，但不是本系列电台的应答：%1。"},
    {CheckText::RadioGarbageFix, "RadioGarbageFix", u"可能是其他厂家电台的数据线、其他系列的电台或数据线损坏：请使用该电台专用的数据线，并把插头插到底。"},
    {CheckText::RadioSilent, "RadioSilent", u"唤醒后 %1 毫秒内没有应答。"},
    {CheckText::RadioSilentFix, "RadioSilentFix", u"请打开电台电源并把音量旋钮转过关机位置；把两针插头用力插到底；使用该电台专用的数据线。"},
    {CheckText::RadioUneven, "RadioUneven", u"电台只应答了 %2 次识别请求中的 %1 次。"},
    {CheckText::RadioLost, "RadioLost", u"检查过程中端口消失了：%1。"},
    {CheckText::RadioLostFix, "RadioLostFix", u"请把数据线插紧，然后再检查。"},
    {CheckText::Ready, "Ready", u"就绪：%1 %2，端口 %3（%4），应答用时 %5 毫秒"},
    {CheckText::NotReady, "NotReady", u"未就绪：%1（%2）"},
    {CheckText::Bound, "Bound", u"唤醒后 %1 毫秒内没有应答的电台判定为无应答。"},
};

// Ties the table's length to Count, so adding an id without a row, or a row without an id, stops
// the build. It counts rows only: the constructors index by each row's id field, not by its
// position.
static_assert(std::size(kKeys) == std::size_t(CheckText::Count));

} // namespace

// A view of the static table, which lives as long as the program, so the span never dangles.
std::span<const TCheckTextKey> CheckTextKeys()
{
    return kKeys;
}

TCheckTexts::TCheckTexts()
{
    // Every id is below Count, so int(k.id) is a valid index; each char16_t literal ends in a
    // null, which fromUtf16 reads up to.
    for (const TCheckTextKey &k : kKeys)
        m_texts[int(k.id)] = QString::fromUtf16(k.builtIn);
}

// Delegating first means every slot holds its built-in text before the file is read, whatever
// happens below.
TCheckTexts::TCheckTexts(const QString &languageFilePath) : TCheckTexts()
{
    // An empty path, or a file that fails to load, returns here with all texts built-in.
    if (languageFilePath.isEmpty())
        return;
    TIniFile ini(languageFilePath);
    if (!ini.Load())
        return;
    // The section name is a plain ASCII char array, so Latin-1 conversion keeps it as written.
    const QString section = QString::fromLatin1(CheckTextsFile::Section);
    // The current built-in text is passed as the default, so a key the file lacks keeps it: a file
    // with no "Bound" key leaves Bound as built in.
    for (const TCheckTextKey &k : kKeys)
        m_texts[int(k.id)] = ini.ReadString(section, QString::fromLatin1(k.key), m_texts[int(k.id)]);
}

QString TCheckTexts::operator()(CheckText id) const
{
    // Returns the stored text with its placeholders (%1, %2...) unfilled; callers supply them with
    // arg.
    return m_texts[int(id)];
}
