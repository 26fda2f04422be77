/*
 * Builds the list of channel plans from a shipped folder and a per-user folder, reading each .csv
 * file with ReadChannelFile and judging its rows with ListRows. ListChannelPlans walks the shipped
 * folder and then the own folder, each in name order, and hands every path to ReadPlan, which
 * either fills a plan or records a broken entry. Shipped plans take their texts from the index
 * file in the shipped folder. ModelForPlan, PlanFrequencies and ReadPlan judge rows through AllOf,
 * which sets a model up at its default band.
 */
#include "core/interchange/ChannelPlans.h"

#include "core/base/AppState.h"
#include "core/base/IniFile.h"
#include "core/base/MacType.h"
#include "core/base/UserData.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// What a row of a plan may say and still be a good row: a frequency some
// other model or band holds, or a name or comment the table has no column
// for. Anything else is a fault of the file.
bool FaultOfFile(const TImportFinding &finding)
{
    // Only these three kinds leave a row good; every other kind, NotChannelList among them, counts
    // as a fault of the file.
    switch (finding.kind) {
    case TImportFindingKind::OutsideModel:
    case TImportFindingKind::OutsideBand:
    case TImportFindingKind::NoSuchColumn:
        return false;
    default:
        return true;
    }
}

TALL AllOf(const TMacType &model)
{
    TALL all;
    SelectModel(all, model);
    SelectBand(all, model.DefaultBand);
    return all;
}

// The index's text of a key in language, else its plain text.
QString IndexText(const TIniFile &index, const QString &id, const QString &key, const QString &language)
{
    const QString plain = index.ReadString(id, key, QString());
    // With language "Chinese", key "Name" reads "Name.Chinese" and falls back to the plain "Name"
    // value; an empty language reads only the plain key.
    return language.isEmpty() ? plain : index.ReadString(id, key + u'.' + language, plain);
}

// Reads and checks the plan at path; false with the fault in broken.
bool ReadPlan(const QString &path, const TMacList &models, TChannelPlan &plan, TBrokenPlan &broken)
{
    // Path and id are set before reading, so a broken entry still names its file.
    broken.path = path;
    plan.path = path;
    plan.id = QFileInfo(path).completeBaseName();
    plan.file = ReadChannelFile(path);
    if (!plan.file.ok()) {
        broken.finding = *plan.file.error;
        return false;
    }
    if (plan.file.layout != TChannelLayout::Interchange) {
        const int line = plan.file.records.isEmpty() ? 0 : plan.file.records.first().line;
        broken.finding = {line, TImportFindingKind::NotChannelList, {}};
        return false;
    }
    // The first record is the header, so a header and 4 rows give 4 channels.
    plan.channels = int(plan.file.records.size() - 1);
    const TMacType *model = ModelForPlan(plan.file, models);
    // When no model holds any row, the first model of the catalogue judges, and then any finding
    // at all makes the plan broken.
    const TMacType *judge = model ? model : models.Item(0);
    // An empty catalogue leaves the rows unchecked and accepts the plan.
    if (!judge)
        return true;
    for (const TListRow &row : ListRows(plan.file.records, AllOf(*judge))) {
        for (const TImportFinding &finding : row.findings) {
            // The first finding in file order that fails the check is the one reported.
            if (!model || FaultOfFile(finding)) {
                broken.finding = finding;
                return false;
            }
        }
    }
    return true;
}

QStringList PlanFilesOf(const QString &folder)
{
    const QDir dir(folder);
    QStringList paths;
    // Only readable files ending in the suffix are taken, sorted by name; a missing folder gives
    // no paths.
    for (const QString &name :
         dir.entryList({u'*' + PlanFiles::Suffix.toString()}, QDir::Files | QDir::Readable, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

QString ShippedPlansFolder(const QString &appFolder)
{
    // appFolder must end with a separator, since the folder is appended directly: "/opt/app/"
    // gives "/opt/app/plans/".
    return appFolder + PlanFiles::Folder.toString() + u'/';
}

QString OwnPlansFolder()
{
    return UserDataFolder(PlanFiles::Folder);
}

TPlanList ListChannelPlans(const QString &shippedFolder, const QString &ownFolder, const QString &language,
                           const TMacList &models)
{
    TPlanList list;
    // Own plans never consult the index; it is read only from the shipped folder.
    TIniFile index(QDir(shippedFolder).filePath(PlanFiles::Index.toString()));
    index.Load();
    // Shipped plans come first, so FindPlan's first match on an id shared by both is the shipped
    // one.
    for (const bool own : {false, true}) {
        for (const QString &path : PlanFilesOf(own ? ownFolder : shippedFolder)) {
            TChannelPlan plan;
            TBrokenPlan broken;
            if (!ReadPlan(path, models, plan, broken)) {
                list.broken.append(broken);
                continue;
            }
            plan.own = own;
            plan.name = own ? plan.id : IndexText(index, plan.id, QStringLiteral("Name"), language);
            // A shipped plan the index does not name takes its id as its name.
            if (plan.name.isEmpty())
                plan.name = plan.id;
            if (!own) {
                plan.region = IndexText(index, plan.id, QStringLiteral("Region"), language);
                plan.service = IndexText(index, plan.id, QStringLiteral("Service"), language);
                plan.rule = IndexText(index, plan.id, QStringLiteral("Rule"), language);
                plan.caution = IndexText(index, plan.id, QStringLiteral("Caution"), language);
            }
            list.plans.append(plan);
        }
    }
    return list;
}

const TChannelPlan *FindPlan(const TPlanList &list, const QString &id)
{
    for (const TChannelPlan &plan : list.plans)
        if (plan.id.compare(id, Qt::CaseInsensitive) == 0)
            return &plan;
    return nullptr;
}

const TMacType *ModelForPlan(const TChannelFile &plan, const TMacList &models)
{
    const TMacType *best = nullptr;
    qsizetype bestCount = 0;
    for (int i = 0; i < models.Count(); ++i) {
        const TMacType *model = models.Item(i);
        const QList<TListRow> rows = ListRows(plan.records, AllOf(*model));
        const qsizetype held = std::count_if(rows.begin(), rows.end(), [](const TListRow &r) { return r.canHold; });
        // Strict greater-than keeps the earlier model on a tie and leaves null when no model holds
        // a row, since bestCount starts at 0.
        if (held > bestCount) {
            best = model;
            bestCount = held;
        }
    }
    return best;
}

QList<double> PlanFrequencies(const TChannelFile &plan, const TMacType &model)
{
    QList<double> frequencies;
    for (const TListRow &row : ListRows(plan.records, AllOf(model))) {
        if (!row.canHold)
            continue;
        frequencies.append(row.rx);
        // A tx of -1 means the row has no TX, so only its rx is added.
        if (row.tx >= 0)
            frequencies.append(row.tx);
    }
    return frequencies;
}

QString BandHolding(const TMacType &model, const QString &preferred, const QList<double> &frequencies)
{
    const auto holds = [&frequencies](const QString &band) {
        double lower = 0, upper = 0;
        if (!ParseBandText(band, lower, upper))
            return false;
        // Limits count as inside, as the range check has them.
        return std::all_of(frequencies.begin(), frequencies.end(),
                           [&](double mhz) { return mhz >= lower && mhz <= upper; });
    };
    // A preferred band the model lacks is skipped; with no frequencies every band that parses
    // holds.
    if (model.Bands.contains(preferred) && holds(preferred))
        return preferred;
    if (holds(model.DefaultBand))
        return model.DefaultBand;
    QString narrowest;
    double width = std::numeric_limits<double>::max();
    for (const QString &band : model.Bands) {
        double lower = 0, upper = 0;
        // Bands of 400-470 and 446-447 that both hold 446.00625 have widths 70 and 1, so the
        // second wins; equal widths keep the first.
        if (holds(band) && ParseBandText(band, lower, upper) && upper - lower < width) {
            narrowest = band;
            width = upper - lower;
        }
    }
    return narrowest;
}
