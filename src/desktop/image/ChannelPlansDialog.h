#pragma once
// The channel plans to choose from (ChannelPlans.h): one row per plan,
// shipped ones and the user's own, with its region, channel count and
// caution; below them the plans that could not be listed, each with the
// line at fault, and where the user's own plans go. For a new table the
// model and band are chosen here too: choosing a plan picks the model that
// holds it and a band that holds every frequency of it; a band that does
// not (the one in use, or one chosen afterwards) is named with one that
// does. For an insert the model and band are the table's, and the advice
// names the band in use when it does not hold the plan. Either way one
// CTCSS tone or DCS code may be chosen for every channel.

#include "core/interchange/ChannelPlans.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TMacType;
struct TWorkspace;

class TfChannelPlans : public QDialog {
    Q_OBJECT
public:
    enum class Use { NewTable, Insert };

    // objectName "fChannelPlans". plans outlives the dialog.
    TfChannelPlans(const TWorkspace &ws, const TPlanList &plans, Use use, QWidget *parent = nullptr);

    // The plan of the current row; none without plans.
    const TChannelPlan *ChosenPlan() const;
    // Of ws's catalogue; the current model for an insert.
    const TMacType *ChosenModel() const;
    QString ChosenBand() const;
    // Empty for none.
    QString ChosenTone() const;
    // Makes the plan of id the current row.
    void ChoosePlan(const QString &id);

    QTableWidget *gPlans;
    QPlainTextEdit *mBroken;
    QLabel *lbOwn;
    QComboBox *cbModel;
    QComboBox *cbBand;
    QLabel *lbAdvice;
    QComboBox *cbTone;
    QPushButton *btnOk;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillBands();
    void planChosen(); // model and band for the plan (a new table)
    void advise();     // what the band chosen says of the plan

    const TWorkspace &m_ws;
    const TPlanList &m_plans;
    Use m_use;
};
