// The editor of one item of an incoming invoice. It has no data of its own: its MainTable is the detail editor's
// Q_Item_Entrada, whose checks read this form while an item is posted. Its state is the ItemSession; each concern is a
// source file of its own: the show (this one), the material and warehouse (_material), the values and the average cost
// (_valores), the recomputation of the taxes (_impostos) and the layout.
#pragma once

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/DistribuicaoItem.h"
#include "purchasing/notas/itens/ImportacaoItem.h"
#include "purchasing/notas/itens/ItemSession.h"
#include "purchasing/notas/itens/LotesItem.h"
#include "purchasing/notas/itens/PatrimonioItem.h"
#include "purchasing/notas/itens/PrevidenciaItem.h"

/// What a recomputation of the taxes may rewrite; every flag left false keeps its value as it stands.
struct Recalculo {
    bool pergunta = false;
    bool atualiza_base = false, atualiza_valor_imposto = false;
    bool atualiza_base_ipi = false, atualiza_valor_ipi = false;
    bool atualiza_base_pis_cofins = false, atualiza_base_iss = false;
    bool atualiza_valor_pis = false, atualiza_valor_cofins = false, atualiza_valor_iss = false;
    bool atualiza_valor_desoneracao = false;
};

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    static constexpr ControlOptions Codigo{.chars = 8};
    static constexpr ControlOptions Lupa{.hint = "Pesquisar (F3)"};
    static constexpr ControlOptions Valor{.chars = 12, .format = "###,###,##0.00"};
    static constexpr ControlOptions Aliquota{.chars = 8, .format = "###,###,##0.0000"};
    /// The rates of the observation, of the differential and of the states' shares: two decimals, no grouping.
    static constexpr ControlOptions Percentual{.chars = 8, .format = "#0.00"};
    static constexpr ControlOptions Mostrado{.bold = true, .chars = 12};
    static constexpr ControlOptions Quantidade{.chars = 12, .format = "###,###,##0.0000"};
    static constexpr ControlOptions QuantidadeMonofasica{.chars = 12, .format = ",0.00"};

public:
    /// The detail editor must exist.
    TF_Nota_Entrada_Detalhe_Item_Novo();

    TF_Nota_Entrada_Detalhe_Novo& Detalhe = *F_Nota_Entrada_Detalhe_Novo;
    /// The note header, the list's Q_Nota_Entrada.
    TQuery& Nota = Detalhe.Lista.MainTable;
    ItemSession Sessao{Detalhe.Q_Item_Entrada, [this] { Detalhe.BeforePostItemEntrada(); }};

    /// A closed note's item is only looked at: its code, values, stock costs and taxes stay locked whatever the
    /// opening switches on after.
    void TravaNotaFechada(bool trava);
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;

    /// Height and place on the screen: taller while a lower tab shows.
    void AjustaForm();
    /// Whether the item's material is kept by lot on a note that receives it: not a transfer, nor cancelled, returned
    /// or awaiting analysis.
    bool UsaLotes();
    /// Whether the note is taxed here: a company in Brazil, or one of the IVA. A note of any other company has no
    /// CFOP nor tax tabs, but keeps its lower tabs.
    bool Tributa();
    /// The lot tab became the current one.
    void PageControl1Change();

    // ---- Values (_valores): the operations that other screens call with MainTable on the item row

    /// The average unit cost through the chain of complementary notes.
    void Valor_Unitario();
    void Valor_Total_Item();
    void Valor_Total();
    void Valor_Unitario_Item();
    /// The database's rounding, halves away from zero.
    double Redonda(int casasDecimais, double VR);
    static double RedondaValores(int Casas, double Vr);
    /// The note's discount field is open only while no item carries a discount; "S" writes the items' sum.
    void configurarCampoDesconto(const Variant& sequencial_item_entrada, double desconto_item,
                                 const QString& gravar_valor);

    // ---- Taxes (_impostos)

    /// The one recomputation of the item's taxes.
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                           const QString& situacao_pis_cofins, const Recalculo& recalcula);
    /// The recomputation with the item's own situations.
    void RecalculaImpostos(const Recalculo& recalcula);
    /// Neither an import category nor a complement one: the computed base replaces a typed one.
    bool BuscaBaseICMS();
    /// The desoneration fields are open to a special regime, or to a return report's item with a reason or a benefit.
    void habilitaCamposDesoneracao();
    /// The desonerated ICMS by the installation's calculation method.
    void calculaDesoneracao();

    // ---- Material and warehouse (_material)

    void DBEdit1Exit();
    /// What a changed material brings to its item: description, units, classification, IVA, warehouse, fuel data, cost
    /// discount, lots and direct application.
    void DadosDoMaterial(const Variant& material);
    /// The CFOP: of an entry, with its PIS/COFINS credit configured, and of the state the partner is in.
    void DBEdit18Exit();
    /// The ICMS situation: its description and taxation type, and the recomputation.
    void DBEdit20Exit();
    void b_fornecedorClick();
    void DBEdit11Exit();
    /// The CFOP, "Rubro", "Inciso", "Casilla" and rate of the material's IVA, locked; an error when it has none.
    void AplicaParametrosIva(const Variant& material, const QString& nome);
    /// The storage remittances to the supplier that carried the material, to choose from.
    void btnNotaRemessaClick();
    /// The number typed must be one of those remittances; its key goes to the item.
    void edtNotaRemessaExit();
    /// The remittance panel shows where the category asks for the remittance that an item returns.
    void posicionaPaineisCodigo();
    void b_almoxarifadoClick();
    void Edit1Exit();
    void verificaAplicacaoDireta();
    /// Refused while lines are distributed; otherwise the direct-application rule, and the distribution tab after it.
    void cbTipoAplicacaoClick();
    /// The distribution tab by the category and the direct application; ending the direct application of a category
    /// without distribution also deletes the item's lines.
    void MostraDistribuicao();
    /// Shows the distribution tab where the category or the direct application asks for it; true for the category.
    bool MostraAbaDistribuicao();
    /// Whether the entry-tax rules are in force for the note; they then lock the fields they fill.
    void verificaImpostoEntradaAutomatico();
    /// The three rules of the item's material written into its tax fields; false, after saying so, when one is
    /// missing or could not be applied.
    bool aplicaRegrasImposto();
    void bloqueiaCamposRegraImposto();
    void limpaCamposRegraImposto();
    void btnVisualizaRegrasImpostosClick();

    TQuery Q_Categoria{this};
    TQuery Q_Unidade{this};
    TQuery Q_NF_Complementar{this};
    TQuery Q_NF_Origem{this};
    TQuery Q_NF_Item{this};
    /// The formats of retained ST, after an empty one.
    TQuery Q_FormatoICMSSTRetido{this};

    // The code panel
    TPanel pnlCodigo{this};
    TLabel lbCodigo{this, "Código Produto"};
    TDBEdit DBEdit1{this, "CODIGO_MATERIAL", Codigo};
    TSpeedButton b_fornecedor{this, Icon::Search, Lupa};
    TDBText txtMaterial{this, "NOME_MATERIAL", {.bold = true, .stretch = true}};
    /// The storage remittance that the item returns, where the category asks for it.
    TPanel pnlNotaRemessa{this};
    TLabel lbNotaRemessa{this, "Nota Remessa"};
    TDBEdit edtNotaRemessa{this, "NOTA_REMESSA", Codigo};
    TSpeedButton btnNotaRemessa{this, Icon::Search, Lupa};
    TPanel pnlCodigoFabricante{this};
    TEdit Edit1{this, {.chars = 14, .hint = "Código Fabricante"}};
    TPanel pnlAplicacaoDireta{this};
    TDBCheckBox cbTipoAplicacao{this, "APLICACAO_DIRETA", "Aplicação Direta"};
    TDBEdit DBEdit11{this, "CODIGO_ALMOXARIFADO", Codigo};
    TSpeedButton b_almoxarifado{this, Icon::Search, Lupa};
    TDBText txtAlmoxarifado{this, "NOME_ALMOXARIFADO", {.stretch = true}};
    TDBText txtCodigoNcm{this, "CODIGO_NCM", {.bold = true, .chars = 10}};
    TDBMemo DBMemo1{this, "DETALHES", {.lines = 2, .maxLength = 255}};

    // The values panel
    TPanel pnlValores{this};
    TLabel lbQuantidadeCaixa{this, "Quantidade Caixas / Peças"};
    TDBNumEdit DBEdit19{this, "QUANTIDADE_CAIXA", {.chars = 10, .decimals = 2}};
    TDBNumEdit DBEdit13{this, "QUANTIDADE_CONVERSAO", {.chars = 12, .format = "###,###,##0.0000"}};
    TDBLookupCombo DBLookupComboBox1{
        this, "CODIGO_UNIDADE_MEDIDA", {Q_Unidade, "CODIGO_UNIDADE_MEDIDA", "DESCRICAO"}, {.chars = 12}};
    TDBEdit DBTxtQdtEstoque{
        this, "QUANTIDADE_UND", {.chars = 12, .format = ",0.0000", .readOnly = true, .tabStop = false}};
    // Keeps the room of the longest unit name ("Quilograma"), so that it never runs into the stock group.
    TDBText txtUnidadeEntrada{this, "DESC_UNIDADE_ENTRADA", {.chars = 12}};
    TDBNumEdit DBEdit3{this, "VALOR_UNITARIO_ITEM", {.chars = 14, .format = ",0.0000000"}};
    TDBNumEdit DBEdit12{this, "PERCENTUAL_DESCONTO_ITEM", {.chars = 6, .format = ",0.00"}};
    TDBNumEdit DBEdit17{this, "VALOR_DESCONTO_ITEM", {.chars = 10, .format = ",0.00"}};
    TDBCurrencyEdit DBEdit14{this, "VALOR_MERCADORIA", Valor};
    TDBCurrencyEdit DBEdit15{this, "VALOR_IPI", Valor};
    TDBCurrencyEdit DBEdit46{this, "VALOR_FRETE", Valor};
    TDBText txtDespesas{this, "DESPESAS_ACESSORIAS", Mostrado};
    TDBText txtDescontoNota{this, "DESCONTO_NOTA", Mostrado};
    TDBText txtValorTotal{this, "VALOR_TOTAL", Mostrado};
    TDBCheckBox cbNaoConsideraDesconto{this, "NAO_CONSIDERA_DESCONTO", "Não Considerar Desconto nos Impostos"};

    // Stock
    TGroupBox gbEstoque{this, "Estoque"};
    TDBText txtCustoMedioUnitario{this, "VALOR_UNITARIO", {.bold = true, .chars = 14}};
    TDBText txtCustoMedio{this, "CUSTO_MEDIO", {.chars = 14}};
    TDBCheckBox cbIcms{this, "CREDITA_ICMS", "ICMS (-)"};
    TDBCheckBox cbIpi{this, "CREDITA_IPI", "IPI (-)"};
    TDBCheckBox cbPis{this, "CREDITA_PIS", "PIS (-)"};
    TDBCheckBox cbCofins{this, "CREDITA_COFINS", "COFINS (-)"};
    TDBCheckBox CBICMSST{this, "CREDITA_ICMS_ST", "ICMS ST (+)"};
    TDBCheckBox cbxDifAliquota{this, "CREDITA_DIFERENCIAL_ALIQUOTA", "DIF (+)"};

    // Taxation
    TGroupBox gbTributacao{this, "Tributação"};
    TDBEdit DBEdit18{this, "CODIGO_NATUREZA_OPERACAO", {.chars = 8}};
    TSpeedButton b_cfop{this, Icon::Search, Lupa};
    TDBText txtCfop{this, "DESCRICAO_NATUREZA_OPERACAO", {.stretch = true}};
    TPageControl PageControl4{this};
    TTabSheet TSICMS{this, "ICMS"};
    TDBEdit DBEdit20{this, "CODIGO_SITUACAO_TRIBUTARIA", {.chars = 5}};
    TSpeedButton b_STributaria{this, Icon::Search, Lupa};
    TDBText txtSituacao{this, "DESCRICAO_SITUACAO_TRIBUTARIA", {.stretch = true}};
    TDBNumEdit DBEdit4{this, "ICMS", Aliquota};
    TDBNumEdit DBEdit16{this, "REDUCAO_ICMS", Aliquota};
    TDBCurrencyEdit DBEdit43{this, "BASE_CALCULO_ICMS", Valor};
    TDBCheckBox chkLiberadaBaseICMS{this, "TRIBUTACAO_ALTERADA_MANUAL", "Alterar o valor da base de cálculo"};
    /// Only shown: the base came from the state's price list.
    TDBCheckBox ckbBaseICMSPauta{this, "MODALIDADE_ICMS", "Base ICMS Calculada com Pauta", {.readOnly = true}};
    TDBCurrencyEdit DBEdit44{this, "VALOR_ICMS_NFE", Valor};
    TDBCheckBox chkLiberadoICMS{this, "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto"};
    TDBNumEdit edtIcmsDiferido{this, "ICMS_DIFERIDO", {.chars = 8, .format = ",0.0000"}};
    TDBCurrencyEdit Edt_ValorIcmsDestacadoNfe{this, "VALOR_ICMS_DESTACADO_NFE", Valor};
    TDBNumEdit Edt_AliquotaDesoneracao{this, "ALIQUOTA_DESONERACAO", {.chars = 8, .format = "#0.00"}};
    TDBCurrencyEdit Edt_ValorDesoneracao{this, "VALOR_DESONERACAO", Valor};
    TDBCheckBox chkLiberadaValorDesoneracao{this, "LIBERA_VALOR_DESONERACAO1", "Alterar o valor da Desoneração"};
    TDBText txtMotivoDesoneracao{this, "MOTIVO_DESONERACAO_ICMS", {.chars = 4}};
    TTabSheet TSICMSST{this, "ICMS ST"};
    TGroupBox gbComCredito{this, "Aproveitamento de Crédito"};
    TDBCurrencyEdit DbEdtBaseCalculoAproveitamentoICMSST{this, "BASE_CALCULO_ICMS_ST", Valor};
    TDBNumEdit DbEdtAliquotaAproveitamentoICMSST{this, "ALIQUOTA_ICMS_ST", {.chars = 8, .format = "#0.00"}};
    TDBNumEdit DbEdtReducaoAproveitamentoICMSST{this, "ALIQUOTA_REDUCAO_ICMS_ST", Aliquota};
    TDBCurrencyEdit DbEdtValorAproveitamentoICMSST{this, "VALOR_ICMS_ST", Valor};
    TDBCheckBox ckbBaseICMSSTPauta{this, "MODALIDADE_ICMS_ST", "Base ICMS ST Calculada com Pauta", {.readOnly = true}};
    TGroupBox gbSemCredito{this, "Sem Aproveitamento de Crédito"};
    TDBLookupCombo DBLCBFormatoICMSST{
        this, "FORMATO_ICMS_ST_RETIDO", {Q_FormatoICMSSTRetido, "CODIGO", "DESCRICAO"}, {.chars = 30}};
    TDBCurrencyEdit DbEdtBaseRetido{this, "BASE_CALCULO_ICMS_ST_RETIDO", Valor};
    TDBNumEdit DbEdtAliquotaRetido{this, "ALIQUOTA_ICMS_ST_RETIDO", {.chars = 8, .format = "#0.00"}};
    TDBNumEdit DbEdtReducaoRetido{this, "ALIQUOTA_RED_ICMS_ST_RETIDO", {.chars = 8, .format = "#0.00"}};
    TDBCurrencyEdit DbEdtValorSAproveitamentoICMSST{this, "VALOR_ICMS_ST_RETIDO", Valor};
    TTabSheet TSIPI{this, "IPI"};
    TDBEdit DBEdit38{this, "SITUACAO_TRIBUTARIA_IPI", {.chars = 5}};
    TSpeedButton SpeedButton11{this, Icon::Search, Lupa};
    TDBText txtSituacaoIpi{this, "DESCRICAO_SITUACAO_IPI", {.stretch = true}};
    TDBNumEdit DBEdit5{this, "IPI", {.chars = 8, .format = "###,###,##0.00"}};
    TDBCurrencyEdit DBEdit47{this, "BASE_CALCULO_IPI", Valor};
    TDBCurrencyEdit DBEdit48{this, "VALOR_IPI_NFE", Valor};
    TDBCheckBox chkLiberadoIPI{this, "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto"};
    TTabSheet TSPISCOFINS{this, "PIS/COFINS"};
    TDBEdit DBEdit49{this, "CODIGO_BASE_CREDITO", {.chars = 5}};
    TSpeedButton b_base_credito{this, Icon::Search, Lupa};
    TDBText txtBaseCredito{this, "DESCRICAO_BASE_CREDITO", {.stretch = true}};
    TDBEdit DBEdit50{this, "CODIGO_TIPO_CREDITO", {.chars = 5}};
    TSpeedButton b_tipo_credito{this, Icon::Search, Lupa};
    TDBText txtTipoCredito{this, "DESCRICAO_TIPO_CREDITO", {.stretch = true}};
    TDBEdit DBEdit51{this, "SITUACAO_TRIBUTARIA_PIS", {.chars = 5}};
    TSpeedButton b_sit_pis_cofins{this, Icon::Search, Lupa};
    TDBText txtSituacaoPis{this, "DESCRICAO_SITUACAO_PIS_COFINS", {.stretch = true}};
    TDBNumEdit DBEdit53{this, "ALIQUOTA_PERCENTUAL_PIS", {.chars = 8, .format = "#0.0000"}};
    TDBCurrencyEdit DBEdit52{this, "BASE_CALCULO_PIS", Valor};
    TDBCurrencyEdit DBEdit56{this, "VALOR_PIS_NFE", Valor};
    TDBCheckBox chkLiberadoPIS{this, "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto"};
    TDBNumEdit DBEdit54{this, "ALIQUOTA_PERCENTUAL_COFINS", {.chars = 8, .format = "#0.0000"}};
    TDBCurrencyEdit Edt_BaseCalculoCofins{this, "BASE_CALCULO_COFINS", Valor};
    TDBCurrencyEdit DBEdit57{this, "VALOR_COFINS_NFE", Valor};
    TDBCheckBox chkLiberadoCOFINS{this, "LIBERADO_VALOR_COFINS_NFE1", "Alterar o valor do imposto"};
    TDBNumEdit DBEdit55{this, "CREDITO_PRESUMIDO_PIS_COFINS", {.chars = 8, .format = "#0.00"}};
    TTabSheet TSISS{this, "ISS"};
    TDBCurrencyEdit DBEdit58{this, "BASE_CALCULO_ISS", Valor};
    TDBNumEdit DBEdit59{this, "ALIQUOTA_ISS", {.chars = 8, .format = "#0.00"}};
    TDBCurrencyEdit DBEdit60{this, "VALOR_ISS", Valor};
    TDBCheckBox chkLiberadoISS{this, "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto"};
    TTabSheet TSIVA{this, "IVA", {.visible = false}};
    TDBEdit DBEditRubro{this, "CODIGO_SITUACAO_TRIBUTARIA", {.chars = 5}};
    TSpeedButton B_Rubro{this, Icon::Search, Lupa};
    TDBText txtRubro{this, "DESCRICAO_SITUACAO_TRIBUTARIA", {.stretch = true}};
    TDBEdit DBEditInciso{this, "IVA_INCISO", {.chars = 8}};
    TDBEdit DBEditCasilla{this, "IVA_CAIXA", {.chars = 8}};
    TDBNumEdit DBEditAliquotaIVA{this, "ICMS", Aliquota};
    TDBCurrencyEdit DBEditBaseIVA{this, "BASE_CALCULO_ICMS", Valor};
    TDBCurrencyEdit DBEditImpostoIVA{this, "VALOR_ICMS_NFE", Valor};
    TDBCheckBox dbCheckImprimeObsLivros{this, "IMPRIME_OBS_LIVROS", "Imprime na OBS. dos Livros"};
    // The supplier's ICMS as the tax books print it
    TGroupBox gbObsLivros{this, "ICMS da nota do fornecedor"};
    TDBEdit DBEditCSTOBS{this, "IMPRIME_OBS_CST_ICMS_NOTA", {.chars = 5}};
    TSpeedButton b_cst_obsicms{this, Icon::Search, Lupa};
    TDBText txtCstObs{this, "DESC_CST_OBS_ICMS", {.stretch = true}};
    TDBNumEdit DBEditObsAliq{this, "IMPRIME_OBS_ALIQUOTA_ICMS", Percentual};
    TDBNumEdit DBEditObsAliqRed{this, "IMPRIME_OBS_ALIQUOTA_REDUCAO", Percentual};
    TDBCurrencyEdit DBEditObsBase{this, "IMPRIME_OBS_BASE_CALCULO_ICMS", Valor};
    TDBCurrencyEdit DBEditObsValor{this, "IMPRIME_OBS_VALOR_ICMS", Valor};

    // Monophasic fuel ICMS (_monofasico)
    TTabSheet TSMonofasico{this, "Tributação Monofásica", {.visible = false}};
    TGroupBox gbRetencao{this, "ICMS sujeito a Retenção"};
    TDBNumEdit BEdt_qBCMonoReten{this, "QBCMONORETEN", QuantidadeMonofasica};
    TDBCheckBox CkB_Libera_qBCMonoReten{this,
                                        "LIBERA_QBCMONORETEN",
                                        "Alterar o valor da base de cálculo",
                                        {.hint = "Alterar o valor da base de cálculo"}};
    TDBNumEdit BEdt_adRemICMSReten{this, "ADREMICMSRETEN", Quantidade};
    TDBCurrencyEdit Edt_vICMSMonoReten{
        this, "VICMSMONORETEN", {.chars = 12, .enabled = false, .format = "###,###,##0.00"}};
    TDBCheckBox CkB_LiberavICMSMonoReten{
        this, "LIBERA_VICMSMONORETEN", "Alterar o valor do imposto", {.hint = "Alterar o valor do imposto"}};
    TDBNumEdit Edt_PercentualDestino{this, "PERCENTUAL_DESTINO", Quantidade};
    TDBRadioGroup RdG_MotivoReducaoAdRem{
        this, "MOTREDADREM", "Motivo Redução ad rem", {{"Transporte coletivo de passageiros", "1"}, {"Outros", "9"}}};
    TGroupBox gbRetidoAnteriormente{this, "ICMS Retido Anteriormente"};
    TDBNumEdit Edt_qBCMonoRet{this, "QBCMONORET", QuantidadeMonofasica};
    TDBCheckBox CkB_LiberaqBCMonoRet{this,
                                     "LIBERA_QBCMONORET",
                                     "Alterar o valor da base de cálculo",
                                     {.hint = "Alterar o valor da base de cálculo"}};
    TDBNumEdit Edt_adRemICMSRet{this, "ADREMICMSRET", Quantidade};
    TDBCurrencyEdit Edt_vICMSMonoRet{this, "VICMSMONORET", {.chars = 12, .enabled = false, .format = "###,###,##0.00"}};
    TDBCheckBox CkB_LiberavICMSMonoRet{
        this, "LIBERA_VICMSMONORET", "Alterar o valor do imposto", {.hint = "Alterar o valor do imposto"}};
    // The rate differential: its group on the ICMS tab and its tab of the states' shares (_difal)
    TGroupBox gbDifal{this, "Diferencial de Alíquota"};
    TDBNumEdit Edt_AliquotaEstadoOrigem{this, "ALIQUOTA_ESTADO_ORIGEM", Percentual};
    TDBNumEdit DBEdit37{this, "ALIQUOTA_ICMS_INTERNO", Percentual};
    TDBNumEdit DBEdit45{this, "DIFERENCIAL_ALIQUOTA", {.chars = 8, .enabled = false, .format = "###,###,##0.00"}};
    TDBCurrencyEdit DBEditBASEDIFERENCIAL{this, "BASE_DIFERENCIAL_ALIQUOTA", Valor};
    TDBCheckBox CKLIBERABASEDIF{this, "LIBERA_BASE_DIF_ALIQUOTA",
                                "Alterar o valor da base de cálculo diferencial aliquota"};
    TDBCurrencyEdit Edt_ValorDiferencialAliquota{this, "VALOR_DIFERENCIAL_ALIQUOTA", Valor};
    TTabSheet tbDifal{this, "DIFAL"};
    TDBCurrencyEdit edtDifaBaseCalcUFTermino{this, "DIFAL_BASE_ICMS_DESTINO", Valor};
    TDBNumEdit edtDifaAliquotaUFDestino{this, "DIFAL_ALIQUOTA_ICMS_DESTINO", Percentual};
    TDBNumEdit edtDifaAliquotaInterestadual{this, "DIFAL_ALIQUOTA_INTERESTADUAL", Percentual};
    TDBNumEdit edtDifaPercentualPartilha{this, "DIFAL_PERCENTUAL_PARTILHA", Percentual};
    TDBNumEdit edtDifaReducaoDestino{this, "DIFAL_ALIQUOTA_REDUCAO_DESTINO", Percentual};
    TDBNumEdit edtDifaPercentualPobreza{this, "DIFAL_PERCENTUAL_POBREZA", Percentual};
    TDBCurrencyEdit edtDifaValorCombatePobreza{this, "DIFAL_VALOR_COMBATE_POBREZA", Valor};
    TDBCurrencyEdit edtDifaValorDestino{this, "DIFAL_VALOR_ICMS_DESTINO", Valor};
    TDBCurrencyEdit edtDifaValorInicio{this, "DIFAL_VALOR_ICMS_INICIO", Valor};
    TButton btnCalculoDifal{this, "Calcular"};

    // The item's lots, on their tab of the tax pages so that the editor keeps its size
    TTabSheet TSLoteValidade{this, "Lote Validade", {.visible = false}};
    TLotesItem Lotes{*this};
    // The import declaration, on its tab of the tax pages
    TTabSheet TSImportacao{this, "Importação", {.visible = false}};
    TImportacaoItem Importacao{*this};
    // The financial distribution, on its tab of the tax pages
    TDistribuicaoItem Distribuicao{*this};
    // The social-security retention of a service, on its tab of the tax pages
    TPrevidenciaItem Previdencia{*this};

    TTabSheet TabSheet1{this, "Patrimônio", {.visible = false}};
    TPatrimonioItem Patrimonio{*this};

    // The ICMS tab's captions, which a monophasic situation changes
    TSpeedButton btnVisualizaRegrasImpostos{
        this, Icon::Search, {.hint = "Visualizar Regras de Impostos", .shortcut = "F6", .visible = false}};
    TLabel lbAliquotaIcms{this, "Alíquota"};
    TLabel lbPercentualIcms{this, "%"};
    TLabel lbBaseIcms{this, "Base Cálculo"};
    TLabel lbValorIcms{this, "Valor Imposto"};

    // ---- The rate differential (_difal)

    /// The DIFAL tab is offered for an entry from another state or abroad, and for a freight bill with DIFAL.
    void configuraAbaDifal();
    /// The group's DIFAL base and value by the form.
    void atualizaDifal();
    void recalculaDifal();
    /// The states' shares of the differential, on "Calcular".
    void calculaDifalPartilha();
    void atualizaDiferencialAliquota();
    /// "DIF (+)" follows the differential where the company ticks it itself.
    void marcaCreditoDifal();
    bool marcaAutomaticaDifal(const Variant& empresa);

    // ---- The other taxes (_tributos) and the monophasic ICMS (_monofasico)

    /// The PIS (3) or COFINS (4) credit rate of the item as a fraction: the CFOP's observation rate, times the
    /// presumed credit of the material's fiscal classification where it has one.
    double BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto);
    /// The item's material is of the company's fuel group and family.
    bool MaterialFamiliaCombustivel();
    void calculaIcmsMonofasico();
    /// The monophasic tab, shown for a fuel product; the captions and fields follow the situation.
    void configuraTributacaoMonofasica(bool visible);
    void ajustaRotulosMonofasico(bool monofasico);
    void habilitaCamposMonofasico(const QString& sufixo);
    /// The rates of a monophasic situation, from the product's ICMS group or from the fuel table.
    void carregaParametrosMonofasico();
    /// The sales product of a material; 0 when it has none.
    qint64 sequencialProdutoMaterial(const Variant& material);
    /// With the purchase grid, an item that is already stored keeps its material, whatever its distribution.
    bool MaterialFixo();

private:
    /// The item's values as texts, in the order of its fields; an empty amount reads as zero.
    static QStringList Valores(const TDataSet& item);
    /// What the show left of an imported item being edited. The show puts right what the item was stored with (the
    /// XML's bases, which the situations' rules work out again); that is no change of the user's.
    QStringList mostrado;

    /// What every save of the item does first, whether it closes the editor, starts the next item or answers the
    /// close's question: its total and average cost worked out, and a retention declared with its tax type and service.
    void PreparaGravacao();
    void Arrange();
    void LigaValores();
    void LigaMaterial();
    void LigaIcms();
    void LigaTributos();
    void LigaDifal();
    /// A cancelled, closed, analysed or denied note keeps its DIFAL.
    bool NotaTravadaDifal();
    /// The fields the entry-tax rules fill, with their look-up buttons.
    std::vector<TControl*> CamposRegraImposto();
    /// Writes a rule's value as the user would: the field's enter handler, the value, its exit handler; then locks it.
    /// A value that the rule only sets runs neither handler, and one that it sets and checks runs the exit alone.
    enum class Manejo { EntraESai, Sai, Nenhum };
    void EscreveRegra(TCustomEdit& campo, const Variant& valor, TControl* botao = nullptr,
                      Manejo manejo = Manejo::EntraESai);
    /// The DIFAL form: the stored one for a return report's note, else the configured one, written to the item.
    QString formaCalculoDifal();
    /// The note's category is an ICMS transfer or of a special regime.
    bool CategoriaEspecial();
    /// A flag of the note's category, 0 when it has none.
    int Categoria(const char* flag);
    void habilitaObservacaoLivros(bool liga);
    /// The supplier's ICMS is typed only for an untaxed situation of an open note.
    void habilitaIcmsDestacado(qint64 tipoTributacao);
    /// A taxed situation's ICMS is the one shown on the supplier's invoice.
    void atualizaIcmsDestacado();
    void LigaMonofasico();
    double quantidadeUnidadeTributavel(const Variant& material);
    double aliquotaObservacaoImposto(int tipo, const Variant& cfop, const Variant& empresa);
    /// Leaving an IPI, PIS/COFINS or ISS situation: its description, the checks and the recomputation.
    void DBEdit38Exit();
    void DBEdit51Exit();
    void DBEditRubroExit();
    /// Frees the computed value again: unticks the box, or runs its click when it is clear.
    void Libera(TDBCheckBox& box);
    /// The category's ICMS and IPI credit flags.
    void buscaCreditoCategoria();
    bool verificaDifalCte();
    /// The value field left: recomputes what it feeds, releases the computed values when it changed, and the taxes.
    void SaiValor(TCustomEdit& campo, Par& par, const std::function<void()>& recalcula, bool todasLiberacoes = true);
    /// Unticks the release boxes of the computed values, each running its click.
    void LiberaValores(bool todas);
    void DBEdit13Exit();
    void DBEdit17Exit();
    void verificaBoletimNotaEntrada();
    /// What the item row costs the stock.
    double custoTotalItem(const TDataSet& linha, double& quantidade);
    void marcaCreditosEstoque(qint64 tipoIcms, qint64 st, qint64 tipoIpi, qint64 tipoPis, qint64 incideCusto);
    /// The PIS/COFINS bases without the ICMS shown on the invoice, where the supplier holds a court order for it.
    void calculaBasePisCofinsSemIcms(double mercadoria, double despesas, double desconto, double frete);
    /// 1 when the supplier holds the court order that takes the ICMS out of the PIS/COFINS bases.
    int possuiLiminarExclusaoIcms(const Variant& fornecedor);
    /// The item's share of the note's discount and expenses: the largest item takes the rounding residue.
    void AplicaResiduoRateio(double& desconto, double& despesas);
};

inline FormVar<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;
