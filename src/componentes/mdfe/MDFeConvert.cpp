/*
 * Copies database rows into the schema data sets and chooses the converter for a kind of source.
 * GetActionFactory gives the row copier for ftDatabase, whose work is done by LoadFromDataset, and
 * leaves the other kinds to the kit's factory.
 */
#include "componentes/mdfe/MDFeConvert.h"

namespace mdfe {

TKitMDFeConvertDatasetToXSDDataSet::TKitMDFeConvertDatasetToXSDDataSet(TKitMDFeCustomXsdDataset& document)
    : TKitConvertFactory(document)
{}

TKitMDFeConvertDatasetToXSDDataSet::~TKitMDFeConvertDatasetToXSDDataSet() = default;

void TKitMDFeConvertDatasetToXSDDataSet::PopulaDataSet()
{
    Raise("Os registros de um banco de dados são carregados por LoadFromDataset.");
}

void TKitMDFeConvertDatasetToXSDDataSet::LoadFromDataset(TDataSet& aDataset)
{
    TKitXSDMDFeClientDataSet* target = document.GetDataSetByName(aDataset.Name);
    if (!target)
        return;
    for (aDataset.First(); !aDataset.Eof(); aDataset.Next()) {
        for (const TField* field : aDataset.Fields()) {
            TField* destino = target->FindField(field->FieldName());
            if (field->IsNull() || !destino)
                continue;
            // The record is begun at the first value that has a field to go to, so a row without
            // one appends nothing.
            if (!target->Editing())
                target->Append();
            *destino = field->Value();
        }
        target->Post();
    }
}

std::unique_ptr<TKitConvertFactory> GetActionFactory(TKitMDFeFileType aType, TKitMDFeCustomXsdDataset& document)
{
    if (aType == ftDatabase)
        return std::make_unique<TKitMDFeConvertDatasetToXSDDataSet>(document);
    // The cast keeps the number, so both enumerations must agree on these kinds.
    return TKitConvertFactory::GetActionFactory(static_cast<TKitFileType>(aType), document);
}

} // namespace mdfe
