// The MDF-e as data sets, filled from the console's TX2 text: the batch and each modal are schema-driven data sets of
// the engine's mapping, and the batch's XML comes back with the modal that was filled inside its infModal. The same
// reader turns the TX2 of a payment event into the event's detail.
#pragma once

#include "componentes/mdfe/MDFeXsd.h"
#include "platform/core/DateTime.h"

namespace mdfe {

class TKitMDFeDatasetX : public TComponent {
public:
    explicit TKitMDFeDatasetX(TComponent* owner = nullptr);
    ~TKitMDFeDatasetX() override;

    /// "XMLENVIO" until it is set.
    QString ConfigSection();
    void SetConfigSection(const QString& valor) { configSection = valor; }
    /// "1.00" until it is set.
    QString Versao();
    void SetVersao(const QString& valor) { versao = valor; }
    QString IdLote;
    QString MappingFileName;
    QString DiretorioLogErro;
    /// Handed on; nothing here checks the business rules.
    bool ValidaRegrasNegocio = false;

    /// The batch's data sets, and those of each modal that the mapping names.
    void CreateDatasets();
    void Include();
    void Edit();
    void Save();
    void Cancel();
    /// A data set's name, or a modal's name, "." and a data set's name.
    void IncludePart(const QString& aNomeParte);
    void EditPart(const QString& aNomeParte);
    void SavePart(const QString& aNomeParte);
    QString GetFieldAsString(const QString& aNomeCampo);
    bool FieldExists(const QString& aNomeCampo) const;
    /// The document's XML: the batch with its modal, or an event's detail.
    QString LoteMdfe();
    /// A file's name or the text itself; returns LoteMdfe.
    QString LoadFromTx2(const QString& aTx2);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof();
    int Count();
    void EmptyDatasets();
    qint64 GetFieldAsInteger(const QString& aNomeCampo);
    double GetFieldAsFloat(const QString& aNomeCampo);
    bool GetFieldAsBoolean(const QString& aNomeCampo);
    TDateTime GetFieldAsDatetime(const QString& aNomeCampo);
    void SetFieldAsString(const QString& aNomeCampo, const QString& aValor);
    void SetFieldAsInteger(const QString& aNomeCampo, qint64 aValor);
    void SetFieldAsFloat(const QString& aNomeCampo, double aValor);
    void SetFieldAsBoolean(const QString& aNomeCampo, bool aValor);
    void SetFieldAsDatetime(const QString& aNomeCampo, TDateTime aValor);

private:
    struct Comando {
        TKitXSDMDFeDataset* documento;
        QString dataSet;
        bool incluir;
    };

    TKitXSDMDFeDataset& Documento() const;
    TKitXSDMDFeClientDataSet& Principal() const;
    TKitXSDMDFeClientDataSet& Parte(const QString& nome) const;
    /// The field, with its data set open for writing.
    TField& Campo(const QString& nome);
    void LerComandos();
    void Executar(const Comando& comando);
    void CalcularChave();

    QString configSection;
    QString versao;
    std::unique_ptr<TKitXSDMDFeDataset> documento;
    /// The modals' data sets, in the order of the mapping's sections.
    std::vector<std::unique_ptr<TKitXSDMDFeDataset>> modais;
    QMap<QString, Comando> comandos; ///< by the TX2 word, in lower case
    QSet<QString> foraDoLeiaute;     ///< fields whose lines are passed over, in lower case
    bool emEdicao = false;
};

/// Raises a failure of the conversion as the data-set class that its message names.
[[noreturn]] void LancarFalhaDoDataSet(const QString& mensagem);

} // namespace mdfe
