// The correction letter of a CT-e from its TX2 text. The data-set control holds the letter in two schema data sets
// of "MappingCCeCTe.txt", the event (section ConfigSection, "ENVIAR") and its detail `evCCeCTe` (section "CCe"),
// fills them from the TX2 and writes the unsigned `infEvento` with the detail inside its open `detEvento`. The
// adapter is what the events component drives: it makes the control on first use and hands it its settings before
// each operation.
#pragma once

#include "componentes/cte/CTeXsd.h"

#include <memory>

namespace cte {

class TKitCCeCTeDatasetControle {
public:
    QString MappingFileName;
    QString ConfigSection;
    QString IdLote;
    QString Versao;

    /// The event's and the detail's data sets, from the mapping file.
    void CreateDatasets();
    /// Work on the letter's record.
    void Incluir();
    void Editar();
    void Salvar();
    void Cancelar();
    /// Work on a record of that data set ("infCorrecao"), which becomes the current one.
    void IncluirParte(const QString& aPartName);
    void EditarParte(const QString& aPartName);
    void SalvarParte(const QString& aPartName);
    /// Of the current data set's record; a field that it lacks raises.
    QString GetFieldAsString(const QString& aName) const;
    bool FieldExists(const QString& aName) const;
    qint64 GetFieldAsInteger(const QString& aName) const;
    float GetFieldAsFloat(const QString& aName) const;
    bool GetFieldAsBoolean(const QString& aName) const;
    TDateTime GetFieldAsDatetime(const QString& aName) const;
    void SetFieldAsString(const QString& aName, const QString& aValue);
    void SetFieldAsInteger(const QString& aName, qint64 aValue);
    void SetFieldAsFloat(const QString& aName, float aValue);
    void SetFieldAsBoolean(const QString& aName, bool aValue);
    void SetFieldAsDatetime(const QString& aName, TDateTime aValue);
    /// A field line of the TX2 text: the value as written.
    void Campo(const QString& aName, const QString& aValue);
    /// The letter's unsigned `infEvento`, its Id, event code, detail version and the detail's fixed texts made where
    /// they were left empty.
    QString LoteCCe();
    /// A TX2 text, or a file of one; returns the letter's XML. A command or a field that it does not know raises.
    QString LoadFromTx2(const QString& aTx2);
    // Over the letters' records.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    int Count() const;
    void EmptyDatasets();

private:
    TKitXSDDatasetCTe& Evento() const;
    TKitXsdClientDataSet& Atual() const;
    TKitXsdClientDataSet& Parte(const QString& nome) const;
    TField& Campo(const QString& nome) const;

    std::unique_ptr<TKitXSDDatasetCTe> evento;
    std::unique_ptr<TKitXSDDatasetCTe> detalhe;
    TKitXsdClientDataSet* atual = nullptr;
};

class TKitCCeCTeDatasetX {
public:
    TKitCCeCTeDatasetX();
    ~TKitCCeCTeDatasetX();
    TKitCCeCTeDatasetX(const TKitCCeCTeDatasetX&) = delete;
    TKitCCeCTeDatasetX& operator=(const TKitCCeCTeDatasetX&) = delete;

    QString MappingFileName;
    QString ConfigSection;
    QString IdLote;
    QString Versao;

    /// Whether the control was made yet.
    bool TemControle() const { return controle != nullptr; }

    // Each prepares the control and hands the call on.
    void CreateDatasets() { Controle().CreateDatasets(); }
    void Incluir() { Controle().Incluir(); }
    void Editar() { Controle().Editar(); }
    void Salvar() { Controle().Salvar(); }
    void Cancelar() { Controle().Cancelar(); }
    void IncluirParte(const QString& aPartName) { Controle().IncluirParte(aPartName); }
    void EditarParte(const QString& aPartName) { Controle().EditarParte(aPartName); }
    void SalvarParte(const QString& aPartName) { Controle().SalvarParte(aPartName); }
    QString GetFieldAsString(const QString& aName) { return Controle().GetFieldAsString(aName); }
    bool FieldExists(const QString& aName) { return Controle().FieldExists(aName); }
    QString LoteCCe() { return Controle().LoteCCe(); }
    QString LoadFromTx2(const QString& aTx2) { return Controle().LoadFromTx2(aTx2); }
    void First() { Controle().First(); }
    void Last() { Controle().Last(); }
    void Next() { Controle().Next(); }
    void Prior() { Controle().Prior(); }
    bool Eof() { return Controle().Eof(); }
    int Count() { return Controle().Count(); }
    void EmptyDatasets() { Controle().EmptyDatasets(); }
    qint64 GetFieldAsInteger(const QString& aName) { return Controle().GetFieldAsInteger(aName); }
    float GetFieldAsFloat(const QString& aName) { return Controle().GetFieldAsFloat(aName); }
    bool GetFieldAsBoolean(const QString& aName) { return Controle().GetFieldAsBoolean(aName); }
    TDateTime GetFieldAsDatetime(const QString& aName) { return Controle().GetFieldAsDatetime(aName); }
    void SetFieldAsString(const QString& aName, const QString& aValue) { Controle().SetFieldAsString(aName, aValue); }
    void SetFieldAsInteger(const QString& aName, qint64 aValue) { Controle().SetFieldAsInteger(aName, aValue); }
    void SetFieldAsFloat(const QString& aName, float aValue) { Controle().SetFieldAsFloat(aName, aValue); }
    void SetFieldAsBoolean(const QString& aName, bool aValue) { Controle().SetFieldAsBoolean(aName, aValue); }
    void SetFieldAsDatetime(const QString& aName, TDateTime aValue) { Controle().SetFieldAsDatetime(aName, aValue); }
    void Campo(const QString& aName, const QString& aValue) { Controle().Campo(aName, aValue); }

private:
    /// Made on first use, under the lock that all adapters share, and given the four settings.
    TKitCCeCTeDatasetControle& Controle();

    std::unique_ptr<TKitCCeCTeDatasetControle> controle;
};

} // namespace cte
