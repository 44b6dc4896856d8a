// The report data of a DANFE: one "Dados" row for each note of an XML, with its items and other groups as detail
// rows. One filler serves every layout version; the version switches the steps that differ.
#pragma once

#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeTypes.h"

#include <array>
#include <memory>
#include <unordered_map>

/// The settings that steer the filling.
struct TKitNFeDanfeAjustes {
    QString Xml; ///< one note or a batch, with or without protocols; the run rewrites it
    QString FraseContingencia;
    QString FraseHomologacao;
    QString ProtocoloDPEC;
    QString DataHoraDPEC;
    QString ProtocoloEPEC;
    QString DataHoraEPEC;
    QString LineDelimiter;
    QString ConfigTextoRodapeEsq;
    QString ConfigTextoRodapeDir;
    QString EmailEmitente;
    QString DiretorioLogErro;
    int InfCplMaxCol = 68;
    int InfCplMaxRow = 7;
    TImprimirFrenteVersoKind ImprimirFrenteVerso = fvDesabilitado;
    bool ValidarRegrasNegocio = true;
    bool InfCplQuebrarLinhaAut = false;
    bool ImprimirTarjaCancelada = false;
    bool ImprimirTarjaDenegada = false;
    bool ImprimirVolume = false;
    bool ImprimirDuplicata = false;
    bool ImprimirUnidadeTributada = false;
    bool ImprimirObsCont = false;
    bool ImprimirLocalRetiradaEntrega = false;
    bool ImprimirVlrTotalDanfeSimplificado = false;
    bool MensagemPartilhaAutomatica = false;
    bool MensagemFCP = false;
    bool MensagemIcmsDesonerado = false;
    bool MensagemIcmsMonofasico = false;
    bool ExibirAcrescimoEDesconto = false;
};

class TKitNFeDanfeDados : public TKitNFeDanfeAjustes {
public:
    explicit TKitNFeDanfeDados(TVersaoManual versao = vm60);
    ~TKitNFeDanfeDados();

    TKitNFeDanfeDados(const TKitNFeDanfeDados&) = delete;
    TKitNFeDanfeDados& operator=(const TKitNFeDanfeDados&) = delete;

    TVersaoManual ObterVersaoManual() const { return versao; }

    /// Back to the settings of a new object, with every set empty: a new object of the same version without building
    /// its sets again.
    void Recomecar();

    /// Empties every set and fills them from Xml.
    void PopulaDataSet();
    /// The second bar code of a note on security paper, by a run of the filling.
    QString CalcularCodigoBarrasContingencia();
    void LimparDataSets();

    /// The sets that the renderer reads, in the order in which it gets them.
    QList<TKitReportDataSet*> DataSources();
    /// A set of this version by name, or null.
    TKitReportDataSet* DataSet(const QString& nome);

    TKitReportDataSet Dados{"Dados"};
    TKitReportDataSet DadosItens{"DadosItens"};
    TKitReportDataSet Volumes{"vol"};
    TKitReportDataSet DadosCobranca{"DadosCobranca"};
    TKitReportDataSet DadosFatura{"DadosFatura"};
    TKitReportDataSet DadosVeiculosNovos{"DadosVeiculosNovos"};
    TKitReportDataSet DadosNFeReferenciada{"DadosNFeReferenciada"};
    TKitReportDataSet DadosNF1AReferenciada{"DadosNF1AReferenciada"};
    TKitReportDataSet DadosNFProdutorRuralReferenciada{"DadosNFProdutorRuralReferenciada"};
    TKitReportDataSet DadosCupomFiscalReferenciado{"DadosCupomFiscalReferenciado"};
    TKitReportDataSet DadosCTeReferenciado{"DadosCTeReferenciado"};
    TKitReportDataSet DadosLocalRetirada{"DadosLocalRetirada"};
    TKitReportDataSet DadosLocalEntrega{"DadosLocalEntrega"};
    TKitReportDataSet DadosObsCont{"DadosObsCont"};
    /// Before 6.0 the batches are those of medicines; from 6.0 on those of traceability, with payments and imports.
    std::unique_ptr<TKitReportDataSet> DadosLotesMedicamento;
    std::unique_ptr<TKitReportDataSet> DadosLotesRastreabilidade;
    std::unique_ptr<TKitReportDataSet> DadosPagamento;
    std::unique_ptr<TKitReportDataSet> DadosDeclaracoesImportacao;

    // The additional-information box: the part that fits, and what goes on in the continuation.
    struct Partes {
        QString box;
        QString continuacao;
    };
    Partes QuebrarInfCpl(const QString& texto, int maxCol, int maxRow) const;
    static Partes QuebrarTextoAutomatico(int maxCol, int maxRow, const QString& texto);

    /// An XML amount as the DANFE shows it: "1234567.89" is "1.234.567,89", "" is "0,00".
    static QString FormatarValor(const QString& valor);

private:
    QList<TKitReportDataSet*> TodosOsDataSets();
    bool Desde(TVersaoManual v) const { return versao >= v; }
    bool V60() const { return versao > vm50a; }
    QString ExtrairGrupoTag(const QString& tag, const QString& texto, bool comDelimitador = false) const;
    /// The element of that content, as ExtrairGrupoTag gives it.
    QString Agrupar(const QString& tag, const QString& conteudo, bool comDelimitador = false) const;
    TKitReportDataSet& Lotes() { return V60() ? *DadosLotesRastreabilidade : *DadosLotesMedicamento; }

    void DefinirCampos();
    void ValidarNotas();
    int ObterTipoEmissao() const;
    QString ObterXmlNota(const QStringList& notasProc, const QStringList& notas, int indice);

    void CarregarEmitente();
    void CarregarDestinatario();
    void CarregarIdentificacao();
    void PreencherFrases(const QString& ide);
    void CarregarCodigoBarras();
    void CarregarVolumes();
    void CarregarResumoVolumes();
    void CarregarVeiculoTransporte();
    struct Placa {
        QString placa;
        QString uf;
    };
    std::optional<Placa> ExtrairPlacaInfCpl();
    void CarregarEnderecoEntrega();
    void CarregarTotais();
    void CarregarTransporte();
    void CarregarTotaisISSQN();
    void CarregarRetencoes();
    void CarregarTroco();
    void CarregarReferencias(const QString& nota);
    void CarregarDuplicatas();
    void CarregarFaturas();
    void CarregarPagamentos();
    void CarregarLocal(TKitReportDataSet& local, const QString& tag);

    // Items
    void CarregarItens(const QString& nota);
    void CarregarItem(const QString& det, const QString& item);
    // Each batch, medicine or import declaration of the product, whole.
    void CarregarMedicamentos(const QStringList& medicamentos);
    void CarregarLoteItem(const LeituraXml& det);
    void CarregarRastros(const QStringList& rastros);
    void CarregarDeclaracoesImportacao(const QStringList& declaracoes);
    void CarregarIcmsItem(const LeituraXml& det);
    /// Of a tax group: each field and the tag that fills it.
    using CamposImposto = std::array<std::pair<const char*, const char*>, 6>;
    void CarregarImpostoItem(const char* grupo, const LeituraXml& det, const CamposImposto& campos);
    void CarregarImpostoImportacaoItem(const LeituraXml& det);
    void CarregarVeiculoNovo(const LeituraXml& det);
    void MontarObsItem(const LeituraXml& det);
    void SomarTotaisItens();

    // Additional information
    void CarregarInformacoesAdicionais();
    QStringList CarregarPartilhaIcms();
    QString MontarTextoObsCont(const QString& informacoes);
    QString MontarTextoDuplicatas() const;
    QString MontarTextoVolumes() const;
    QString MontarTextoTotaisFCP() const;
    QString MontarTextoIcmsDesonerado() const;
    QString MontarTextoIcmsMonofasico() const;

    TVersaoManual versao;
    QString xmlNF; ///< of the note being filled
    /// Of each total of the items: the text last written to it, and its amount.
    std::unordered_map<const char*, std::pair<QString, qint64>> somas;
};
