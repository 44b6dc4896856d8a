// The CT-e as data sets: TX2 lines fill the schema-driven data sets of the document and of each modal of carriage,
// and the batch writer joins their XML into the CT-e that is signed and sent. An XML CT-e loads back the same way.
#pragma once

#include "componentes/cte/CTeXsd.h"
#include "platform/data/MemoryTable.h"

namespace cte {

enum TKitCteDataSetState { cteBrowse, cteAppend, cteEdit };

class TKitCTeDataSet : public TComponent {
public:
    explicit TKitCTeDataSet(TComponent* owner = nullptr);
    /// The mapping file is taken as it is given, and the data sets are built.
    TKitCTeDataSet(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection);
    TKitCTeDataSet(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection,
                   const QString& aVersao);
    ~TKitCTeDataSet() override;

    virtual QString ConfigSection() const { return configSection; }
    /// The simplified CT-e's mapping while CteSimplificado is on.
    virtual QString MappingFileName() const;
    virtual void SetConfigSection(const QString& value) { configSection = value; }
    /// A file that is not there is looked for by its name in "Esquemas\<Versao>\" beside the program.
    virtual void SetMappingFileName(const QString& value);
    virtual QString IdLote() const { return idLote; }
    virtual QString Versao() const { return versao; }
    virtual void SetIdLote(const QString& value) { idLote = value; }
    virtual void SetVersao(const QString& value) { versao = value; }
    QString DiretorioLogErro() const { return diretorioLogErro; }
    /// An empty folder is ignored; another is made absolute and created.
    void SetDiretorioLogErro(const QString& value);
    bool CteSimplificado() const { return cteSimplificado; }
    /// Turned on with data sets of the other mapping, they are built again without the rail, pipeline and multimodal.
    void SetCteSimplificado(bool value);

    virtual void ChecarDataSets() const;
    virtual void ProcessarTx2(const QString& aTx2Content);
    /// "CTeSimp" or "CTe" under a batch wrapper, else the principal data set.
    virtual TKitXSDClientDataSetCTe& DataSetCTe() const;
    virtual TKitXSDClientDataSetCTe& DataSetEmiDocAnt() const;
    virtual TKitXSDClientDataSetCTe& DataSetOcc() const;
    virtual TKitXSDClientDataSetCTe& DataSetVeic() const;
    virtual TKitXSDClientDataSetCTe& DataSetFerroEnv() const;
    virtual void AntesCriarDataSet(TKitXSDClientDataSetCTe& dataSet);
    virtual void AntesCriarDataSetModal(TKitXSDClientDataSetCTe& dataSet);
    virtual void AposIncluirCTe();
    virtual void AposRolarCTe();
    /// Over every data set of every schema data set, in order; null when none has that name.
    virtual TKitXSDClientDataSetCTe* LocalizarDataSet(const QString& nome) const;
    /// The modal's schema data set by the modal's name, or the document's for "enviCTe".
    virtual TKitXSDDatasetCTe& XsdDataSetPorNome(const QString& nome) const;
    virtual void CreateDataSets();
    virtual void Incluir();
    virtual void Editar();
    virtual void Salvar();
    virtual void Cancelar();
    virtual void IncluirParte(const QString& aNomeParte);
    virtual void EditarParte(const QString& aNomeParte);
    virtual void SalvarParte(const QString& aNomeParte);
    /// A data set's name, or a modal's name, "." and a data set's name.
    virtual TKitCTeXsdClientDatasetHandler& Parte(const QString& aNomeParte);
    virtual TField& Campo(const QString& aNome);
    virtual bool CampoExiste(const QString& aNome) const;
    /// The batch for the manuals before 4.00, the CT-e itself from 4.00 on, with its key and its modal.
    virtual void LoteCTe(QString& aXML);
    /// A file's name, or the text itself when it holds the command that starts a CT-e.
    virtual void LoadFromTX2(const QString& aTX2FilePath);
    virtual void LoadFromTX2Content(const QString& aTx2Content);
    virtual void First();
    virtual void Last();
    virtual void Next();
    virtual void Prior();
    virtual bool Eof() const;
    virtual int Count() const;
    virtual void EmptyDataSets();
    /// A file's name, or the XML itself.
    void LoadFromXML(const QString& aXML);

    TKitCteDataSetState State() const { return state; }
    /// Every schema data set, in creation order: the document's first, then the modals'.
    const std::vector<TKitXSDDatasetCTe*>& XsdDsList() const { return xsdDsList; }
    TKitXSDDatasetCTe* XsdDataSet() const { return xsdDataSet.get(); }
    /// The command table: "Comando", "XsdDsName", "DatasetName", "Operacao".
    TMemoryTable& ComandosTx2() { return comandosTx2; }

private:
    struct Modal;
    /// The name of the document's data set: "CTeSimp" or "CTe".
    QString NomeCTe() const { return cteSimplificado ? "CTeSimp" : "CTe"; }
    QString NomeHandleCTe() const { return "HANDLE_" + NomeCTe(); }
    /// The modals of this variant, in their order.
    std::span<const Modal> Modais() const;
    std::unique_ptr<TKitXSDDatasetCTe>& ModalPorNome(const QString& nome);
    bool AntesDe400() const;
    [[noreturn]] void Erro(const QString& mensagem) const;
    void RegistrarPartes(TKitXSDDatasetCTe& xsd);
    void AdicionarComando(const QString& comando, const QString& xsdDsName, const QString& dataSetName, int operacao);
    void LerComandosDoMapeamento();
    void ExecutarComando(const QString& comando, int linha);
    void PreencherLote(const QString& versaoTexto);
    void CalcularChaves();
    void PreencherVazios(bool simplificado);
    QString CampoVersao() const { return cteSimplificado ? " Cte Simplificado" : QString(); }

    QString configSection = "XMLENVIO";
    QString mappingFileName;
    QString versao = "3.00";
    QString idLote;
    TKitCteDataSetState state = cteBrowse;
    std::unique_ptr<TKitXSDDatasetCTe> xsdDataSet;
    std::unique_ptr<TKitXSDDatasetCTe> xsdDsRodo, xsdDsAereo, xsdDsAquav, xsdDsFerrov, xsdDsDuto, xsdDsMultimodal;
    /// Those dropped when the CT-e became a simplified one live on until the component dies.
    std::vector<std::unique_ptr<TKitXSDDatasetCTe>> descartados;
    std::vector<TKitXSDDatasetCTe*> xsdDsList;
    TMemoryTable comandosTx2;
    QString diretorioLogErro;
    bool cteSimplificado = false;
};

} // namespace cte
