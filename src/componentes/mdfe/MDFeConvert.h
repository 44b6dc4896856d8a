// The MDF-e engine's converters into its schema-driven data sets: the kit's TX2 and XML readers, and the rows of a
// database query, such as those that the engine's SQL statements read back.
#pragma once

#include "componentes/mdfe/MDFeSql.h"

namespace mdfe {

class TKitMDFeConvertDatasetToXSDDataSet : public TKitConvertFactory {
public:
    explicit TKitMDFeConvertDatasetToXSDDataSet(TKitMDFeCustomXsdDataset& document);
    ~TKitMDFeConvertDatasetToXSDDataSet() override;

    /// Its rows come through LoadFromDataset: this raises.
    void PopulaDataSet() override;
    /// Appends a record for each row to the generated data set of the same name, with the row's values that are not
    /// null in the fields of the same names; nothing when no data set has that name.
    void LoadFromDataset(TDataSet& aDataset);

private:
    TKitMDFeSQLFactory sql;
};

/// The converter that reads that kind of source; none for ftRec.
std::unique_ptr<TKitConvertFactory> GetActionFactory(TKitMDFeFileType aType, TKitMDFeCustomXsdDataset& document);

} // namespace mdfe
