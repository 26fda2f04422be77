/*
 * Stores the modified flag so that its listener hears only real changes, and fills the model and
 * band groups of the application state.
 */
#include "core/base/AppState.h"

#include "core/base/MacType.h"

TModifiedFlag &TModifiedFlag::operator=(bool value)
{
    // Assigning the value already held calls no listener.
    if (value == m_value)
        return *this;
    m_value = value;
    if (m_listener)
        m_listener(value);
    return *this;
}

void SelectModel(TALL &all, const TMacType &model)
{
    all.CurrentModel = &model;
    all.ModelCode = model.Code;
    all.ModelName = model.Name;
    all.ModelUpperLimit = model.UpperLimit;
    all.ModelLowerLimit = model.LowerLimit;
    all.ChannelCount = model.ChannelCount;
}

void SelectBand(TALL &all, const QString &bandText)
{
    all.BandText = bandText;
    ParseBandText(bandText, all.BandLowerLimit, all.BandUpperLimit);
}
