// The routines of the probe library.
#pragma once

#include "frame/Library.h"
#include "frame/U_DataModule_Library.h"

inline void TellCompany(QString& answer)
{
    answer = DataModule_Library->Database1.Params.Value("DEFAULT COMPANY");
}

inline void CallByName(const QString& name, QString& answer)
{
    ChamaExportado(name, answer);
}
