#pragma once
// Channel plans: channel lists in the interchange layout (ChannelList.h)
// that a dealer programs again and again, such as PMR446 or FRS. The
// shipped ones sit in the folder "plans" beside the other shipped files,
// with an index (plans.Ini) that names each file's plan, region, service,
// rule and caution, per language. A dealer's own lists, any file of the
// interchange layout named *.csv, sit in "plans" of the per-user data folder
// and are listed after the shipped ones under their file names.
//
// A plan is known by its id, the file name without ".csv" ("eu-pmr446").
// Listing reads every file: one that cannot be read, is no channel list or
// holds a row no model would take as given (a Location or a value that
// means nothing, as opposed to a frequency another model or band holds) is
// listed apart with the line at fault, and the others are listed all the
// same.

#include "core/interchange/ChannelFile.h"

#include <QList>
#include <QString>

class TMacList;
class TMacType;

namespace PlanFiles {
inline constexpr QStringView Folder = u"plans"; // shipped and per user alike
inline constexpr QStringView Index = u"plans.Ini";
inline constexpr QStringView Suffix = u".csv";
} // namespace PlanFiles

struct TChannelPlan {
    QString id;      // the file name without ".csv"
    QString name;    // the index's, in the language asked for; the id for an own plan
    QString region;  // empty for an own plan, as are service, rule and caution
    QString service;
    QString rule;
    QString caution;
    QString path;
    bool own = false;
    int channels = 0;  // rows of the list
    TChannelFile file; // read and checked
};

struct TBrokenPlan {
    QString path;
    TImportFinding finding; // its line, 0 for the file as a whole
};

struct TPlanList {
    QList<TChannelPlan> plans; // shipped ones by id, then own ones by id
    QList<TBrokenPlan> broken;
};

// <shipped files folder>plans/ and <per-user data folder>/plans.
QString ShippedPlansFolder(const QString &appFolder);
QString OwnPlansFolder();

// The plans of both folders, texts of the index in language (a language
// file's name, "Chinese"; the plain keys where it has none). A folder that
// does not exist holds no plan. models judges the rows.
TPlanList ListChannelPlans(const QString &shippedFolder, const QString &ownFolder, const QString &language,
                           const TMacList &models);

// The plan of an id, any case; a shipped one before an own one of the same
// id. None when there is none.
const TChannelPlan *FindPlan(const TPlanList &list, const QString &id);

// The model of the catalogue that can hold the most rows of a plan (the
// first of them on a tie); none when no model holds any.
const TMacType *ModelForPlan(const TChannelFile &plan, const TMacList &models);

// The RX and TX frequencies of the rows of a plan that model holds.
QList<double> PlanFrequencies(const TChannelFile &plan, const TMacType &model);

// The band of model for frequencies: preferred when it holds them all (the
// band in use, say), else the model's default band when it does, else the
// narrowest band that does; empty when no band of the model holds them all.
QString BandHolding(const TMacType &model, const QString &preferred, const QList<double> &frequencies);
