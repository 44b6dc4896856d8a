// The editor of one incoming invoice. It edits the current row of the list's Q_Nota_Entrada, so every save runs the
// header's rules of the list. The form is a thin shell: its state is the NoteSession, its widgets are grouped in one
// view per panel or tab, and each concern is a source file of its own. The show preparation, the screen state, the tab
// switch and the header save each stay one ordered function, because later steps overwrite what earlier ones set.
#pragma once

#include "platform/net/Http.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/NoteSession.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_impostos.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

// ---- The views: the widgets of each panel and tab, under their names, without logic

/// The header's left panel: company, dates, issuer, category, key, model, series and numbers.
struct TCabecalhoView {
    static constexpr ControlOptions Codigo{.chars = 8};
    static constexpr ControlOptions Lupa{.hint = "Pesquisar (F3)"};

    TCabecalhoView(TForm* form, TQuery& estados) : form(form), estados(estados) {}
    TForm* form;
    TQuery& estados;

    TPanel Panel1{form};
    TPanel pnTopoEsquerdo{form};
    TDBEdit DBEdit5{form, "CODIGO_EMPRESA", Codigo};
    TSpeedButton b_empresa{form, Icon::Search, Lupa};
    TDBText DBText2{form, "RAZAO_SOCIAL_EMPRESA", {.stretch = true}};
    TDBDateEdit DBDateEdit1{form, "DATA_ENTRADA"};
    TLabel Label1{form, "Fornecedor"};
    TDBEdit DBEdit1{form, "CODIGO_FORNECEDOR", Codigo};
    TDBEdit DBEdtCNPJPessoa{form, "CGC_FORNECEDOR", {.chars = 16}};
    TEdit edtCodTransparente{form, {.chars = 8, .hint = "Código", .tabStop = false}};
    TEdit edtCNPJTransparente{form, {.chars = 16, .hint = "CNPJ", .tabStop = false}};
    TSpeedButton b_fornecedor{form, Icon::Search, Lupa};
    TDBText DBText1{form, "NOME_CLIENTE_FORNECEDOR", {.stretch = true}};
    TDBEdit DBEdit28{form, "SEQUENCIAL_CATEGORIA_ENTRADA", Codigo};
    TSpeedButton b_categoria{form, Icon::Search, Lupa};
    TDBText txtCategoria{form, "NOME_CATEGORIA", {.stretch = true}};
    TDBEdit DBEdit_ChaveAcessoNFe{form, "CHAVE_ACESSO_NFE", {.chars = 54}};
    TPanel PnConsultaChaveAcesso{form, {.visible = false}};
    TSpeedButton SBConsultaSEFAZ{
        form, Icon::Search, {.hint = "Consultar situação da Nota na SEFAZ.", .shortcut = "F5"}};
    TSpeedButton SBSinconizaSEFAZ{form, Icon::Refresh, {.hint = "Sincronizar com SEFAZ.", .shortcut = "F6"}};
    TLabel LblResultadoSefaz{form, "", {.bold = true, .fontColor = Color::Red}};
    TSpeedButton SBResultadoSefazOk{form, Icon::Ok, {.visible = false}};
    TSpeedButton SBResultadoSefazErro{form, Icon::Error, {.visible = false}};
    /// The mark of a key that the import validated at the authority.
    TImage imgChaveValidaSefaz{form, Icon::Approve, {.lines = 1, .visible = false}};
    TDBEdit DBEdit31{form, "CODIGO_INDICE", {.chars = 4}};
    TSpeedButton b_moeda{form, Icon::Search, Lupa};
    TDBText txtMoeda{form, "DESCRICAO_INDICE"};
    TLabel lbUFDestino{form, "UF Destino", {.visible = false}};
    TDBLookupCombo cbUFDestino{form, "UF_DESTINO", {estados, "UF", "UF"}, {.chars = 4, .visible = false}};
    TDBEdit DBEdit2{form, "ESPECIE", {.chars = 6, .upperCase = true}};
    TDBEdit DBEdit3{form, "SERIE", {.chars = 4, .upperCase = true}};
    TDBEdit DBEdtModeloDocumento{form, "CODIGO_MODELO_DOCUMENTO", {.chars = 3}};
    TSpeedButton B_ModeloDocumento{form, Icon::Search, Lupa};
    TDBText txtModelo{form, "DESCRICAO_MODELO_DOCUMENTO"};
    TDBDateEdit dbDataEmissao{form, "DATA_EMISSAO"};
    TPanel panel_propriedade{form, {.visible = false}};
    TDBEdit DBEdit32{form, "ID_PROPRIEDADE_RURAL", Codigo};
    TSpeedButton b_propriedade{form, Icon::Search, Lupa};
    TDBText txtPropriedade{form, "DESC_PROPRIEDADE_RURAL"};
    TDBEdit DBEdit4{form, "NOTA_ENTRADA", {.chars = 10}};
    TDBEdit DBEdit25{form, "DOCUMENTO", {.chars = 10}};
    TLabel Label29{form, "a"};
    TDBEdit DBEdit30{form, "NUMERO_COMPLEMENTO", {.chars = 10}};
    TLabel lbNFOrigem{form, "NF Origem", {.visible = false}};
    TDBEdit dbNFOrigem{form, "NOTA_COMPLEMENTO", {.chars = 10, .visible = false}};
    TLabel lbSerieOrigem{form, "Série NF Origem", {.visible = false}};
    TDBEdit dbSerieOrigem{form, "SERIE_COMPLEMENTO", {.chars = 4, .visible = false}};
    TSpeedButton b_NF_Origem{form, Icon::Search, {.hint = "Pesquisar (F3)", .visible = false}};
};

/// The header's right panel: reception, expense contract, commissions, bulletins and orders, and the situation.
struct TCabecalhoDireitoView {
    TCabecalhoDireitoView(TForm* form, TQuery& boletins, TQuery& abastecimentos, TQuery& ordensAnimais,
                          TQuery& cartaFrete)
        : form(form),
          boletins(boletins),
          abastecimentos(abastecimentos),
          ordensAnimais(ordensAnimais),
          cartaFrete(cartaFrete)
    {}
    TForm* form;
    TQuery& boletins;
    TQuery& abastecimentos;
    TQuery& ordensAnimais;
    TQuery& cartaFrete;

    TPanel pnTopoDireito{form};
    TPanel pnlRecepcao{form};
    TDBEdit DBEdit16{form, "ID_RECEPCAO_PRODUTO", {.chars = 8}};
    TSpeedButton SpeedButton7{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TGroupBox grbContratoDespesas{form, "Contrato Despesas", {.visible = false}};
    TDBEdit edtContrato{form, "ID_CONTRATO", {.chars = 8}};
    TSpeedButton btnContrato{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtContrato{form, "DESCRICAO_CONTRATO"};
    TDBEdit edtParcela{form, "NUMERO_TITULO", {.chars = 12}};
    TSpeedButton btnParcela{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtValor{form, "VALOR_TITULO"};
    TDBDateEdit edtDataVencimento{form, "VENCIMENTO_PARCELA"};
    TPanel PnlContaCorrente{form, {.visible = false}};
    TGroupBox gbComissaoVenda{form, "Fechamento Comissão Venda"};
    TDBEdit DBContaCorrente{form, "ID_CONTA_CORRENTE_AGENTE", {.chars = 8}};
    TSpeedButton SbtContaCorrente{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TPanel Pnl_FechamentoComissaEntidade{form, {.visible = false}};
    TLabel lbFechamentoComissaoEntidade{form, "Fechamento Comissão Compra"};
    TDBEdit DBE_ComissaoEntidade{form, "ID_CONTA_CORRENTE_ENTIDADE", {.chars = 8}};
    TSpeedButton b_comissaoentidade{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TGroupBox gbCartaFrete{form, "Carta Frete", {.visible = false}};
    TDBText txtChaveCTe{form, {cartaFrete, "CHAVE_CTE"}};
    TDBText txtNumeroCTe{form, {cartaFrete, "NUMERO_CTE"}};
    TDBText txtValorCTe{form, {cartaFrete, "VALOR_CTE"}};
    TDBText txtNumeroCartaFrete{form, {cartaFrete, "NUMERO"}};
    TDBText txtValorCartaFrete{form, {cartaFrete, "VALOR_CARTA_FRETE"}};
    TGroupBox GroupBox6{form, "Boletim Ocorrência", {.visible = false}};
    TDBText txtBoletim{form, "DESC_BOLETIM"};
    TGroupBox GRB_RegraFinanceira{form, "Regra Financeira"};
    TDBRadioGroup cxDB_RegraFinanceira{
        form, "REGRA_FINANCEIRA_DEVOLUCAO", "", {{"Reembolso", "R"}, {"Compensação", "C"}}};
    TDBGrid grdBO{form, boletins, {.lines = 2}};
    TToolButton SpeedButton8{form, "", Icon::Add, {.hint = "Adiciona registro "}};
    TToolButton SpeedButton9{form, "", Icon::Remove, {.hint = "Exclui registro "}};
    TGroupBox groupOrdemCompraAnimais{form, "Ordem Compra Animais", {.visible = false}};
    TSpeedButton btnAdicionaOc{form, Icon::Add, {.hint = "Adiciona"}};
    TSpeedButton btnExcluiOc{form, Icon::Remove, {.hint = "Exclui"}};
    TDBGrid grdOrdCompAnimais{form, ordensAnimais, {.lines = 2}};
    TGroupBox GroupBox1{form, "Ordem Compra"};
    TSpeedButton b_add_ordem{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_exclui_ordem{form, Icon::Remove, {.hint = "Exclui registro "}};
    TPanel panel_Solicitante{form, {.visible = false}};
    TDBEdit DBEdit11{form, "CODIGO_FUNCIONARIO", {.chars = 8}};
    TSpeedButton b_solicitante{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtSolicitante{form, "NOME"};
    TGroupBox gbOrdemAbastecimento{form, "Ordem Abastecimento", {.visible = false}};
    TSpeedButton btnAdicionaOrdemAbastecimento{form, Icon::Add, {.hint = "Adiciona"}};
    TSpeedButton btnExcluiOrdemAbastecimento{form, Icon::Remove, {.hint = "Exclui"}};
    TDBGrid grdOrdemAbastecimento{form, abastecimentos, {.lines = 2}};
    // Each list's menu does what its buttons do.
    TMenuItem AdicionaBoletim{form, "Adiciona"};
    TMenuItem ExcluiBoletim{form, "Exclui"};
    TPopupMenu PopupBoletins{form, {&AdicionaBoletim, &ExcluiBoletim}};
    TMenuItem AdicionaOrdemAbastecimento{form, "Adiciona"};
    TMenuItem MenuItem15{form, "Exclui"};
    TPopupMenu PopupOrdensAbastecimento{form, {&AdicionaOrdemAbastecimento, &MenuItem15}};
    TMenuItem AdicionaOrdemAnimais{form, "Adiciona"};
    TMenuItem ExcluiOrdemAnimais{form, "Exclui"};
    TPopupMenu PopupOrdensAnimais{form, {&AdicionaOrdemAnimais, &ExcluiOrdemAnimais}};
    TGroupBox gbSituacao{form, "Situação"};
    TDBText txtSituacao{form, "DESCRICAO_SITUACAO", {.bold = true}};
    TDBText txtSenha{form, "SENHA", {.bold = true}};
};

/// The upper tabs: transport, accounting and energy.
struct TTransporteView {
    TTransporteView(TForm* form, TQuery& modalidadesFrete, TQuery& tiposLigacao, TQuery& gruposTensao)
        : form(form), modalidadesFrete(modalidadesFrete), tiposLigacao(tiposLigacao), gruposTensao(gruposTensao)
    {}
    TForm* form;
    TQuery& modalidadesFrete;
    TQuery &tiposLigacao, &gruposTensao;

    TPanel pnlPageControl2{form};
    TPageControl PageControl2{form};
    TTabSheet tbsTransporte{form, "Transporte"};
    TPanel pnlTransporte{form};
    TPanel pnlModalidadeFrete{form};
    TLabel lbModalidadeFrete{form, "Modalidade Frete"};
    TDBLookupCombo cbModalidadeFrete{form, "TIPO_FRETE", {modalidadesFrete, "CODIGO", "DESCRICAO"}, {.chars = 30}};
    TPanel pnlModalidadeTransporte{form};
    TLabel lbModalidadeTransporte{form, "Modalidade Transporte"};
    TDBEdit edtModalidadeTransporte{form, "CODIGO_MODALIDADE_TRANSPORTE", {.chars = 4}};
    TSpeedButton b_modalidade_transporte{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtModalidadeTransporte{form, "DESCRICAO_MODALIDADE_TRANSP"};
    TLabel lbTransportadora{form, "Transportadora"};
    TDBEdit edtTransportadora{form, "SEQUENCIAL_TRANSPORTADORA", {.chars = 8}};
    TSpeedButton b_transportadora{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtTransportadora{form, "RAZAO_SOCIAL", {.stretch = true}};
    TLabel lbPlaca{form, "Placa Veículo / UF"};
    TDBEdit edtPlaca{form, "PLACA_VEICULO", {.chars = 8, .upperCase = true}};
    TDBEdit edtUfPlaca{form, "UF_PLACA", {.chars = 3, .upperCase = true}};
    TLabel lbOrigem{form, "Município Origem"};
    TDBEdit edtOrigemFrete{form, "ORIGEM_FRETE", {.chars = 8}};
    TSpeedButton b_origem{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtOrigem{form, "CID_ORIG_DESC"};
    TLabel lbDestino{form, "Município Destino"};
    TDBEdit edtDestinoFrete{form, "DESTINO_FRETE", {.chars = 8}};
    TSpeedButton b_destino{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtDestino{form, "CID_DEST_DESC"};
    TPanel pnlVolumes{form, {.visible = false}};
    TDBNumEdit edtQuantidadeVolumes{form, "QUANTIDADE_VOLUMES", {.chars = 8}};
    TDBEdit edtEspecieVolumes{form, "ESPECIE_VOLUMES", {.chars = 12}};
    TTabSheet tbsContabil{form, "Contábil", {.visible = false}};
    TLabel lbContaContabil{form, "Empenho"};
    TDBEdit DBEdit23{form, "CODIGO_EMPENHO", {.chars = 8}};
    TSpeedButton b_empenho{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtEmpenho{form, "DESCRICAO_EMPENHO"};
    TDBEdit DBEdit24{form, "CODIGO_OBJETO_CUSTO", {.chars = 8}};
    TSpeedButton b_objeto_custo{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtObjetoCusto{form, "DESCRICAO_OBJETO_CUSTO"};
    TTabSheet tbsEnergia{form, "Energia", {.visible = false}};
    TDBLookupCombo edtGrupoTensao{form, "CODIGO_GRUPO_TENSAO", {gruposTensao, "CODIGO", "DESCRICAO"}, {.chars = 30}};
    TDBLookupCombo edtTipoLigacao{form, "CODIGO_TIPO_LIGACAO", {tiposLigacao, "CODIGO", "DESCRICAO"}, {.chars = 30}};
};

/// Clicks the button when it is enabled, as the popup entries and double clicks do.
std::function<void()> ClicaSeLivre(TSpeedButton& botao);

/// The lower tabs. The grids of each tab come with the work on that tab; here are their sheets and buttons.
struct TAbasView {
    TAbasView(TForm* form, TQuery& itens, TQuery& itensOrdem) : form(form), itens(itens), itensOrdem(itensOrdem) {}
    TForm* form;
    TQuery& itens;
    /// The purchase-order items of an item's material, unfolded under it.
    TQuery& itensOrdem;

    TPageControl PageControl1{form};
    TTabSheet TabSheetItens{form, "I&tens"};
    TPanel pnlBotoesItens{form};
    TSpeedButton b_add_item{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_modifica_item{form, Icon::Edit, {.hint = "Modifica registro "}};
    TSpeedButton b_exclui_item{form, Icon::Remove, {.hint = "Exclui registro "}};
    TToolButton b_MarcarTodos{form, "", Icon::Ok, {.hint = "Selecionar Todos"}};
    TToolButton b_DesmarcarTodos{form, "", Icon::Cancel, {.hint = "Desmarcar Todos"}};
    TSpeedButton b_Historico_OC{form, Icon::History, {.hint = "Histórico OC", .shortcut = "F7", .visible = false}};
    TComboBox cbCampoPesq{form, {"Código", "Descrição"}};
    TEdit edtPesq{form, {.chars = 30, .upperCase = true}};
    TDBGrid view_ItensEntrada{form, itens};
    /// The item buttons by keyboard, from the items grid.
    TMenuItem AdicionaItem{form, "Adiciona", "Ins"};
    TMenuItem ModificaItem{form, "Modifica", "Enter"};
    TMenuItem ExcluiItem{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupItens{form, {&AdicionaItem, &ModificaItem, &ExcluiItem}};
    TDBGrid view_ItensOrdemCompra{form, itensOrdem};
    TTabSheet TabSheetImpostos{form, "Imp&ostos"};
    TGroupBox GrIcmsIpi{form, " ICMS/IPI/PIS/COFINS/ISS "};
    TComboBox Edit1{form, {}, {.chars = 8, .editable = true}};
    TLabel Label32{form, ""};
    TSpeedButton b_adiciona_tributacao{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_exclui_tributacao{form, Icon::Remove, {.hint = "Exclui registro "}};
    TGroupBox GrOutrosImpostos{form, " Outros Impostos "};
    TTabSheet TabSheetFrete{form, "Rateio de Frete"};
    TTabSheet TabSheetCusto{form, "Fin&anceiro"};
    TGroupBox GrCusto{form, " Distribuição Financeira ", {.visible = false}};
    TGroupBox GrTitulo{form, " Titulos a Pagar "};
    TSpeedButton b_add_vencimento{form, Icon::Add, {.hint = "Adicionar Vencimento"}};
    TSpeedButton b_modifica_vencimento{form, Icon::Edit, {.hint = "Modificar Vencimento"}};
    TSpeedButton b_exclui_vencimento{form, Icon::Remove, {.hint = "Excluir Vencimento"}};
    TTabSheet TabSheetEquipamento{form, "Histórico do Bem"};
    TTabSheet TabInvoice{form, "Invoices"};
    TTabSheet tsDocumentosRelacionados{form, "Documentos Relacionados"};
    TDBComboBox dbcomboTipo{form,
                            "TIPO_DOCUMENTOS_RELACIONADOS",
                            {{"Nota Entrada", "NE"},
                             {"Nota Saída", "NS"},
                             {"Recebimento de Gado", "RG"},
                             {"Nota Fiscal Produtor", "NP"},
                             {"CT-e", "CT"}}};
    TDBCheckBox checkRateioManual{form, "RATEIO_MANUAL", "Rateio Manual"};
    TTabSheet tabAnexos{form, "Anexos"};
    TTabSheet TabSheetConferencia{form, "Conferência"};
    TPageControl pgcConferencia{form};
    TTabSheet tbsDivergenciaNota{form, "Divergências Nota"};
    TTabSheet tbsDivergenciaCompra{form, "Divergências Compra"};
    TSpeedButton b_EnviarAnalise{form, "Enviar para Análise", Icon::Send, {.shortcut = "F8"}};
    TTabSheet tbsDivergenciaResolvida{form, "Divergências Resolvidas"};
};

/// The invoices tab: the export invoices that the note's expense is charged to, edited in the grid.
struct TInvoicesView {
    TInvoicesView(TForm* form, TQuery& invoices) : form(form), invoices(invoices) {}
    TForm* form;
    TQuery& invoices;

    TSpeedButton SpeedButton4{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton SpeedButton6{form, Icon::Remove, {.hint = "Exclui registro "}};
    TDBGrid cxGrid1{form, invoices, {.lines = 3}};
    TMenuItem MenuItem12{form, "Adiciona", "Ins"};
    TMenuItem MenuItem14{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupMenu11{form, {&MenuItem12, &MenuItem14}};
};

/// The freight tab: the goods notes whose freight the note pays.
struct TFreteView {
    TFreteView(TForm* form, TQuery& notas) : form(form), notas(notas) {}
    TForm* form;
    TQuery& notas;

    TToolButton B_Adiciona_Nota{form, "", Icon::Add, {.hint = "Adiciona registro "}};
    TToolButton B_Exclui_Nota{form, "", Icon::Remove, {.hint = "Exclui registro "}};
    TDBGrid view_Frete_Nota{form, notas, {.lines = 3}};
    TMenuItem AdicionaFrete{form, "Adiciona", "Ins"};
    TMenuItem ExcluiFrete{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupFrete{form, {&AdicionaFrete, &ExcluiFrete}};
};

/// The financial tab: the note's payable titles, the receivable titles offset against it, and the popup of the titles'
/// grid.
struct TFinanceiroView {
    TFinanceiroView(TForm* form, TQuery& titulos, TQuery& compensacao)
        : form(form), titulos(titulos), compensacao(compensacao)
    {}
    TForm* form;
    TQuery& titulos;
    TQuery& compensacao;

    TPageControl pgcTitulos{form};
    TTabSheet tbsTituloPagar{form, " Títulos a Pagar "};
    TDBGrid view_Titulo_Pagar{form, titulos, {.lines = 3}};
    TTabSheet tbsTituloReceber{form, " Título a Receber Compensados "};
    TDBGrid view_Titulo_Compensacao{form, compensacao, {.lines = 3}};
    TMenuItem Adiciona2{form, "Adiciona", "Ins"};
    TMenuItem Modifica2{form, "Modifica", "Enter"};
    TMenuItem Exclui2{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupTitulos{form, {&Adiciona2, &Modifica2, &Exclui2}};
};

/// The financial tab's distribution: the apportionment table over its grid, the grid with its buttons and popup.
struct TDistribuicaoView {
    TDistribuicaoView(TForm* form, TQuery& linhas) : form(form), linhas(linhas) {}
    TForm* form;
    TQuery& linhas;

    TPanel pnDistribuicaoFinanceiraTopo{form, {.visible = false}};
    TEdit Edit2{form, {.chars = 8}};
    TSpeedButton SpeedButton2{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TLabel Label39{form, "", {.stretch = true}};
    TSpeedButton SpeedButton3{form, Icon::Ok, {.hint = "Aplicar a Tabela de Rateio", .shortcut = "F9"}};
    TSpeedButton b_AdicionaCusto{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_ModificaCusto{form, Icon::Edit, {.hint = "Modifica registro "}};
    TSpeedButton b_ExcluiCusto{form, Icon::Remove, {.hint = "Exclui registro "}};
    TDBGrid view_DistribuicaoCusto{form, linhas, {.lines = 3}};
    TMenuItem MenuItem2{form, "Adiciona", "Ins"};
    TMenuItem MenuItem4{form, "Modifica", "Enter"};
    TMenuItem MenuItem5{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupDistribuicao{form, {&MenuItem2, &MenuItem4, &MenuItem5}};
};

/// The equipment-history tab: the assets whose history the note documents.
struct THistoricoView {
    THistoricoView(TForm* form, TQuery& historico) : form(form), historico(historico) {}
    TForm* form;
    TQuery& historico;

    TSpeedButton b_AdicionaHistorico{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_ModificaHist{form, Icon::Edit, {.hint = "Modifica registro "}};
    TSpeedButton b_ExcluiHistorico{form, Icon::Remove, {.hint = "Exclui registro "}};
    TDBGrid view_HistoricoEquip{form, historico, {.lines = 3}};
    TMenuItem MenuItem6{form, "Adiciona", "Ins"};
    TMenuItem MenuItem7{form, "Modifica", "Enter"};
    TMenuItem MenuItem8{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupMenu9{form, {&MenuItem6, &MenuItem7, &MenuItem8}};
};

/// The conference tab: what the database found wrong with the note, the comparison with the physical reception, the
/// write-off or its workflow, and the purchase divergences of the divergence console.
struct TConferenciaView {
    struct Consultas {
        TQuery& compra;
        TQuery& recepcao;
        TQuery& recepcaoDet;
        TQuery& workflow;
        TQuery& divergenciaCompra;
        TQuery& itensOcorrencias;
    };
    TConferenciaView(TForm* form, const Consultas& q) : form(form), q(q) {}
    TForm* form;
    Consultas q;

    TDBGrid view_Conferencia{form, q.compra, {.lines = 3}};
    TGroupBox gbRecepcaoFisica{form, "Detalhes da Recepção Física", {.visible = false}};
    TDBGrid grd_RecepcaoFisica{form, q.recepcao, {.lines = 2}};
    TDBGrid& view_RecepcaoFisica = grd_RecepcaoFisica;
    TDBGrid view_RecepcaoFisicaDet{form, q.recepcaoDet};
    TPanel Panel36{form};
    TDBText txtDataBaixa{form, "DATA_BAIXA_DIVERGENCIA"};
    TDBText txtUsuarioBaixa{form, "USUARIO_BAIXA_DIVERGENCIA"};
    TDBText txtJustificativaBaixa{form, "JUSTIFICATIVA_BAIXA_DIVERGEN", {.stretch = true}};
    TPanel pnlWorkflow{form, {.visible = false}};
    TDBText txtDataWorkflow{form, {q.workflow, "DATA"}};
    TDBText txtUsuarioWorkflow{form, {q.workflow, "USUARIO"}};
    TDBText txtSituacaoWorkflow{form, {q.workflow, "SITUACAO"}, {.bold = true}};
    TDBText txtJustificativaWorkflow{form, {q.workflow, "JUSTIFICATIVA"}, {.stretch = true}};
    TDBGrid grdDivergenciaCompra{form, q.divergenciaCompra, {.lines = 5}};
    TDBGrid view_ItensOcorrencias{form, q.itensOcorrencias, {.lines = 5}};
};

/// The bottom panel: totals, weights and the observation memos.
struct TTotaisView {
    static constexpr ControlOptions Valor{.chars = 12, .format = "###,###,##0.00"};

    explicit TTotaisView(TForm* form) : form(form) {}
    TForm* form;

    TPanel pnlTotais{form};
    TDBCurrencyEdit DBEdit7{form, "TOTAL_PRODUTOS", Valor};
    TDBCurrencyEdit DBEdit6{form, "FRETE", {.chars = 12, .enabled = false, .format = "###,###,##0.00"}};
    TDBCurrencyEdit DBEdit27{form, "VALOR_IPI", Valor};
    TDBCurrencyEdit DBEdit29{form, "VALOR_SERVICO", Valor};
    TDBCurrencyEdit DBEdit8{form, "DESCONTOS", Valor};
    TDBCurrencyEdit DBEdit9{form, "DESPESAS_ACESSORIAS", Valor};
    TDBCurrencyEdit DBEdit26{form, "SUBSTITUICAO_ICMS", {.chars = 12, .enabled = false, .format = "###,###,##0.00"}};
    TDBCurrencyEdit DBEdit10{form, "VALOR_TOTAL", Valor};
    TPanel pnlPesos{form};
    TDBNumEdit edtPesoLiquido{form, "PESO_LIQUIDO", {.chars = 10, .decimals = 3}};
    TDBNumEdit edtPesoBruto{form, "PESO_BRUTO", {.chars = 10, .decimals = 3}};
    TGroupBox gbObservacao{form, " Observação "};
    TDBMemo memoObservacoes{form, "OBSERVACOES", {.lines = 2}};
    TGroupBox gbInformacoesFisco{form, " Informações Adicionais do Fisco ", {.visible = false}};
    TDBMemo memoInformacoesFisco{form, "INFORMACOES_ADICIONAIS_FISCO", {.lines = 2}};
};

/// The category checks that no delivered purchase order was issued after the note. Read at each check, from the
/// category the note holds then: the user may change it in an open editor, and the list saves headers without one.
bool ValidaEmissaoCompra(const Variant& categoria);

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Detalhe_Novo();
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    /// The show preparation, in its order.
    void FormShow() override;
    /// Asks about open divergences and unsaved changes; what the note showed is closed only when the form closes.
    void FormClose(CloseAction& action) override;
    /// The text after the last "|", in `saida`; a text without one leaves `saida` alone.
    static void TextoAposUltimaBarra(const QString& texto, QString& saida);
    /// Editable (true) or view (false) state of the whole screen.
    void ativaDesativaTela(bool status);
    /// Opens or locks the screen, and turns "Fechar Nota" to reopening or back, as the note in MainTable's situation
    /// says, as the show does.
    void AssumeSituacao();
    /// Locks the transport tab for the models of transport documents, from the category's modalities.
    void AjustaTransportePorModelo();
    /// Takes the note's model and category as its own, so that only a change of either brings the category's
    /// transport defaults over the freight type and modality that the note holds.
    void LembraModeloCategoria();
    /// Binds the issuer's edits to the customer (a return category) or to the supplier.
    void HabilitaFornecedorOuCliente(bool cliente);
    /// The cost object that the ledger account of `codigo_empenho` allows: its only one, filled and locked, or any.
    void verifica_conta_contabil(const Variant& codigo_empenho);
    /// The same for a header that is saved without the editor being opened on it.
    void verifica_conta_contabil(const Variant& codigo_empenho, TQuery& nota);
    /// Brings the tab that becomes visible up to date.
    void PageControl1Change();
    /// VALOR_TOTAL from its parts; a CAT 108 import keeps the total typed.
    void Valor_Total();
    /// Each item's shares and ICMS from the note's totals, the residue, and the note's tax lines again.
    void reprocessaImpostoItens();
    /// Takes the items' ICMS substitution, freight, import tax and monophasic ICMS into the header, and saves it.
    void AtualizaValorNota();
    /// The header's net and gross weights from its items.
    void PesoNota();

    // ---- Closing, reopening and conference (U_Nota_Entrada_Detalhe_Novo_fechamento.cpp, _conferencia.cpp)

    /// Evaluates the note and closes it when it is due, records a change of its number, then saves and closes.
    void B_GravaClick() override;
    /// A save by "Yes" on closing refuses, as the save button does, a note that lacks its purchase order's requester.
    void Grava() override;
    /// Closes the current note when it is due, and stays on it while it has divergences; then starts a new one.
    void B_NovoClick() override;
    /// Closes or reopens the note, as the button's caption says.
    void b_conferir_notaClick();
    void btnProtocoloClick();
    /// Runs the database's evaluation and sets the situation that closing leaves: F, D or V.
    void Verifica_Divergencia();
    /// A return with an occurrence bulletin needs its financial rule.
    void verificaRegraFinanceira();
    /// True, after saying so, when a closed tax assessment covers the note's entry date.
    bool verificaApuracaoFechada(const Variant& nota);
    bool possuiItemComposto(const Variant& nota);
    /// True, after saying so, when a finished stock count follows the note's entry ("Fechar" or "Reabrir").
    bool VerificaInventarioFinalizado(const QString& operacao);
    void b_baixarClick();
    void b_reabrirClick();
    /// Shows the write-off mode and locks or unlocks the editor by the state of the note's approval request.
    void verificaWorkflow();
    /// Refuses while items' cost distribution does not add up to their values; the due dates' add button asks it.
    void verificaDivergenciaRateioItem();
    /// The current item of Q_Item_Entrada: its distributed total differs from its value at cent precision.
    bool itemComDivergenciaRateio();

    // ---- Taxes and delivered orders (U_Nota_Entrada_Detalhe_Novo_impostos.cpp, _ordens.cpp)

    /// The two tax grids for the note, and the CFOP of the current book-tax line checked.
    void atualizaAbaImpostos();
    /// The combo's CFOP: known, and of the kind that the issuer's state asks for.
    void Edit1Exit();
    /// The tax-observation text of the company for the taxation, the tax and the CFOP; "" when none.
    QString Observacao_Imposto(const Variant& empresa, const Variant& tributacao, const Variant& imposto,
                               const Variant& cfop);
    /// The totals of the header from all the delivered orders, after items were generated from them.
    void atualizaDadosOrdens();

    // ---- Due dates (U_Nota_Entrada_Detalhe_Novo_vencimentos.cpp)

    /// A new payable title for what the note still owes, less the taxes withheld at source, through the payable-title
    /// screen.
    void b_add_vencimentoClick();
    /// Changes the current title through the payable-title screen, under the user's rights on it.
    void b_modifica_vencimentoClick();
    /// Deletes the current title, or detaches an advance or contract title; a carrier's automatic instalments go all
    /// at once.
    void b_exclui_vencimentoClick();
    /// False, after listing them, while a tax withheld at source that generates titles has no title parameters in the
    /// note's company.
    bool Valida_GeracaoTitPagar_ImpostosRetidos(double nota);
    /// The ICMS credited on the note: what a transfer note of no value pays.
    double ValorNotaTransferenciaICMS(double nota);
    /// The first due date that the payment terms of the note's orders give, as text; "" when they give none.
    /// Source 0: the sales orders under key 70 of CLAUSULA_IN; 1: the delivered purchase orders.
    QString BuscaDataVencimentoCondicao(int origem);
    /// The note's payable titles and the receivable titles offset against it, as the database has them.
    void AbreTitulos();
    /// "Adiciona", "Modifica" or "Exclui": the due-date action under way.
    QString flag;
    /// "S" when the orders' payment terms gave the due date of the title being added.
    QString InsereDataVencimentoTitulo;
    /// Receivable titles were chosen to offset in this add.
    bool InseriuCompensacao = false;

    // ---- The financial distribution and the equipment history (U_Nota_Entrada_Detalhe_Novo_distribuicao.cpp)

    /// Shows the distribution when the cost system covers the note, and then reads it with its totals.
    void AbreDistribuicao(bool cobre);
    void ReabreTotalCusto();
    void AbreHistoricoEquip();
    void b_AdicionaCustoClick();
    /// Changes the current row, under the user's rights: with approved titles, over every title of the note.
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    Variant SpeedButton2Click();
    void Edit2Exit();
    /// Spreads what is left of the note by the apportionment table typed.
    void SpeedButton3Click();
    void b_AdicionaHistoricoClick();
    void b_ModificaHistClick();
    void b_ExcluiHistoricoClick();
    /// The referenced-invoice indicator of the note, which narrows the accounts of its distribution.
    int Referenciada();
    /// The related-documents tab shows and the note has related documents.
    bool PossuiDocumentosRelacionados();
    /// The financial distribution.
    TQuery Q_DistribuicaoCusto{this};
    /// What the stored note has distributed and what is left.
    TQuery Q_Total_Custo{this};
    TQuery Q_HistoricoEquip{this};

    // ---- Items (U_Nota_Entrada_Detalhe_Novo_itens.cpp)

    void b_add_itemClick();
    void b_modifica_itemClick();
    /// Deletes the marked items, each with its dependants in one transaction.
    void b_exclui_itemClick();
    int contaItensSelecionados();
    void marcaDesmarcaItens(int valor);
    /// Moves to the first item whose code or name, as the search combo chooses, begins with the text typed.
    void edtPesqChange();
    /// The note has items of a sales product made of others.
    bool existemItensCompostos();
    /// One of the note's return reports brings back an order item shipped by the bar-code reader (Q_ItemPedidoBO).
    bool PossuiItensPedidoBO();
    /// The checks of an item before it is stored, which the item's sub-records also run before they store it.
    void BeforePostItemEntrada();
    /// The item's cost distribution adds up to its value; false only for a maintenance-order quantity that differs.
    bool Verifica_RateioItem();
    /// The warehouse's name, or "" after saying why it does not serve the material in the company.
    QString ValidaAlmoxarifado(double material, double empresa, double almoxarifado);
    /// Posts every item again with its average cost worked out anew, when the note's tax situations need it.
    void atualizaDadosCustoMedioUnitario();
    /// The import declaration of the current item, field by field; the first one missing refuses the save.
    void validaDadosImportacao();
    /// The item editor on one page of its import tab.
    void MostraImportacao(TTabSheet& pagina);
    /// The item editor, made once for the editor's life.
    TF_Nota_Entrada_Detalhe_Item_Novo& EditorItem();
    /// The current item's supplier code in the item editor's field "Código Fabricante", unless only marks change.
    void MostraCodigoFabricante();

    TF_Nota_Entrada_Novo& Lista = *F_Nota_Entrada_Novo;
    NoteSession Sessao{*this};
    /// The width, in characters, of the tolerance of the physical reception, which the product takes when it is hidden.
    static constexpr int LarguraTolerancia = 12;

    TQuery Q_Parametros{this};
    TQuery Q_Item_Entrada{this};
    TDataSource DS_Item_Entrada{this, &Q_Item_Entrada};
    TQuery Q_ItemPedidoBO{this};
    TQuery Q_NumeroNFe{this};
    TQuery Q_ModalidadeTransporte{this};
    /// The connection types and voltage groups of an energy bill.
    TQuery qryTipoLigacao{this}, qryGrupoTensao{this};
    /// The freight modalities that the company's NF-e layout knows.
    TQuery Q_ModalidadeFrete{this};
    TQuery Q_ContaContabil{this};
    TQuery qryOrdCompAnimais{this};
    TQuery Q_VerificaNotasReferenciadas{this};
    TQuery Q_EspecieSerie{this};
    TQuery Q_UF{this};
    TQuery Q_BO{this};
    TQuery Q_OrdemAbastecimento{this};
    TQuery Q_CartaFrete{this};
    TQuery Q_Compra{this};
    TQuery Q_DivergenciaRecepcaoFisica{this};
    TQuery Q_DivergenciaRecepcaoFisicaDet{this};
    TQuery Q_Divergencias{this};
    TQuery qryWorkflow{this};
    TQuery Q_DivergenciaCompra{this};
    TQuery Q_ItensOcorencias{this};
    TQuery Q_PermissaoBaixarDivergencias{this};
    TQuery Q_ParametrosFinanceiro{this};
    /// What the advances that pay the note leave to refund; it takes its parameters from the header.
    TQuery Qr_Ressarcimento{this};
    TQuery Q_Protocolo{this};
    TQuery Q_Titulo_Pagar{this};
    /// The goods notes whose freight the note pays.
    TQuery Q_Frete_Nota{this};
    TQuery Q_NotaEntradaInvoice{this};
    TQuery Q_Titulo_Compensacao{this};
    /// The supplier's default expense account.
    TQuery Q_Empenho{this};
    /// The instalment rule of the carrier that issued the note, one row per instalment.
    TQuery Q_VerificaTransportadora{this};
    /// The purchase orders that the note delivered.
    TQuery Q_Ordem_Compra_Entregue{this};
    /// The purchase-order items of the current item's material among the orders the note delivered.
    TQuery Q_ItensOrdemCompra{this};
    /// The book-tax lines and the other taxes of the note.
    TQuery Q_Grid_Tributacao{this};
    TQuery Q_Outra_Tributacao{this};
    TTimer TimerSefaz{this, 6000};
    /// The e-document settings of the current company, for the access-key check.
    TQuery Q_ParametrosEDoc{this};
    /// The client of the document server; its cookie is written before every use.
    HttpClient IdHTTP1;

    TCabecalhoView Cabecalho{this, Q_UF};
    TCabecalhoDireitoView Direito{this, Q_BO, Q_OrdemAbastecimento, qryOrdCompAnimais, Q_CartaFrete};
    TTransporteView Transporte{this, Q_ModalidadeFrete, qryTipoLigacao, qryGrupoTensao};
    TAbasView Abas{this, Q_Item_Entrada, Q_ItensOrdemCompra};
    TAnexosNota Anexos{*this};
    TDocumentosRelacionados Relacionados{*this};
    TFinanceiroView Financeiro{this, Q_Titulo_Pagar, Q_Titulo_Compensacao};
    TFreteView Frete{this, Q_Frete_Nota};
    TInvoicesView Invoices{this, Q_NotaEntradaInvoice};
    TDistribuicaoView Distribuicao{this, Q_DistribuicaoCusto};
    THistoricoView Historico{this, Q_HistoricoEquip};
    TImpostosView Impostos{this, Q_Grid_Tributacao, Q_Outra_Tributacao};
    TOrdensView Ordens{this, Q_Ordem_Compra_Entregue};
    TTotaisView Totais{this};
    TConferenciaView Conferencia{this,
                                 {Q_Compra, Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet, qryWorkflow,
                                  Q_DivergenciaCompra, Q_ItensOcorencias}};

    TSpeedButton b_conferir_nota{this, "&Fechar Nota", Icon::Approve, {.hint = "Fecha/Reabre a Nota"}};
    TSpeedButton btnProtocolo{this, "Protocolo", Icon::Print, {.hint = "Imprime Protocolo de Pagamento"}};
    TSpeedButton b_baixar{this, "&Baixar Divergências", Icon::Ok};
    TSpeedButton b_reabrir{this, "Rea&brir Divergências", Icon::Undo, {.enabled = false, .visible = false}};
    TMenuItem FecharNota1{this, "Fechar Nota"};
    TMenuItem BaixarDivergncias1{this, "Baixar Divergências"};
    TMenuItem ReabrirDivergncias1{this, "Reabrir Divergências"};
    TMenuItem Protocolo1{this, "Protocolo"};

private:
    /// Refuses an open note without its purchase order's requester where the requester is asked for.
    void VerificaSolicitante();
    /// Set while the close saves the note.
    bool gravandoAoFechar = false;
    void Arrange();
    void LigaImpostos();
    void AbreImpostos();
    /// The CFOP combo from the note's lines, and the tab brought up to date (the tab switch).
    void PreencheCfops();
    void SpeedButton1Click();
    void b_adiciona_tributacaoClick();
    void b_exclui_tributacaoClick();
    void Q_Grid_TributacaoAfterInsert();
    void Q_Grid_TributacaoBeforePost();
    /// The delete button of the book-tax lines by the current line.
    void ds_grid_tributacaoDataChange();
    void view_TributacaoCellClick();
    void b_add_tributacaoClick();
    void b_modifica_tributacaoClick();
    void b_del_tributacaoClick();
    void Q_Outra_TributacaoAfterInsert();
    void Q_Outra_TributacaoBeforePost();
    void Q_Outra_TributacaoAfterPost();
    void Q_Outra_TributacaoAfterScroll();
    /// The country code of the note's company.
    Variant CodigoPaisEmpresa();
    void LigaOrdens();
    void b_add_ordemClick();
    void b_exclui_ordemClick();
    void LigaItens();
    void LigaVencimentos();
    void LigaFinanceiro();
    void LigaFrete();
    void LigaInvoices();
    void LigaDistribuicao();
    /// The cost system is in use: its start date is set.
    bool UsaSistemaCusto();
    /// Under the cost system a new note is distributed before it takes due dates: their buttons stay off until then.
    void AguardaDistribuicao();
    /// The cost system covers the note: its start is set and the note entered on or after it; a new note without
    /// its entry date yet is covered, an existing one is not.
    bool CustoCobreNota();
    /// Refuses a note entered before the cost system's start.
    void VerificaDataSistemaCusto();
    /// Refuses, with `semDireito`, the user without the right to change the distribution; with payment approval, with
    /// `semDireitoAprovados` the user without the right on approved titles when any title of the note is approved or
    /// visaed.
    void ExigeDireitoDistribuicao(const QString& semDireito, const QString& semDireitoAprovados);
    void Q_DistribuicaoCustoAfterInsert();
    /// The account, cost object and ledger account of a row, before it is stored.
    void Q_DistribuicaoCustoBeforePost();
    void Q_DistribuicaoCustoAfterScroll();
    void Q_Total_CustoAfterOpen();
    void Q_HistoricoEquipAfterInsert();
    void Q_HistoricoEquipBeforePost();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
    void Q_NotaEntradaInvoiceAfterInsert();
    void Q_NotaEntradaInvoiceBeforePost();
    /// Stores the change at once, and checks the invoices' expenses against the note's total.
    void Q_NotaEntradaInvoiceAfterPost();
    void Q_NotaEntradaInvoiceAfterDelete();
    /// Keeps the invoices' sum, and says once for each new sum when it goes beyond the note's total.
    void VerificaSomaInvoices();
    Currency SomaInvoices();
    /// The sum that the last check saw; the message comes again only for another one.
    Currency somaInvoicesVerificada;
    void B_Adiciona_NotaClick();
    void B_Exclui_NotaClick();
    void Q_Frete_NotaAfterInsert();
    void Q_Frete_NotaBeforePost();
    void Q_Titulo_PagarAfterOpen();
    void Q_Titulo_PagarAfterInsert();
    void Q_Titulo_PagarBeforePost();
    void Q_Titulo_PagarAfterScroll();
    void Q_Titulo_CompensacaoAfterOpen();
    void view_Titulo_PagarDblClick();
    /// Attaches the settled advance of each delivered order, while the note still owes something.
    void VinculaAdiantamentosOrdemCompra(TQuery& adiantamentos, TQuery& ordens, Currency total, const Variant& nota);
    /// The supplier's title the offset receivables go with when this add made none: the current one, else the first.
    Variant TituloFornecedorCorrente();
    /// The automatic instalments of a carrier's freight note, in one transaction; the key of the last one written.
    Variant GeraParcelasFrete(Currency restante, Currency retidos, const Variant& fornecedor, const Variant& local);
    /// One title through the payable-title screen; its key, or Null when none was kept.
    Variant NovoTituloPelaTela(Currency restante, Currency retidos, Currency total, const Variant& fornecedor,
                               const Variant& local);
    /// Every due date of a note with automatic instalments: its own titles deleted, attached ones detached.
    void ExcluiTitulosNota();
    /// The paying establishment of the note's titles: the company's, the user's, or the current company.
    Variant LocalPagamento();
    /// The payable title of each configured tax that the note withheld, with its cost rows, once the supplier has a
    /// due date; `local` is the paying establishment, Null to work it out.
    void GeraTitulosImpostoRetido(const Variant& local = {});
    /// The withheld taxes' titles, once the note has no due date of its supplier left.
    void ExcluiTitulosImpostoRetido();
    /// The title's number from the database: the note's number with the company's suffix and the range's end.
    Variant NumeroTitulo();
    /// Ties the receivable titles offset in this add to the payable title `titulo`.
    void VinculaCompensacao(const Variant& titulo);
    void ArrangeItens();
    void Q_Item_EntradaAfterOpen();
    void Q_Item_EntradaAfterInsert();
    void Q_Item_EntradaAfterEdit();
    void Q_Item_EntradaBeforePost();
    void Q_Item_EntradaAfterPost();
    void Q_Item_EntradaBeforeDelete();
    /// The note's tax situations make the average cost depend on its taxes.
    bool PrecisaCustoMedio();
    /// The note's DIFAL payable titles go with its last item, where the company generates them.
    void ExcluiTitulosDifal(const Variant& empresa, const Variant& nota);
    void LigaTotais();
    void LigaCabecalho();
    void LigaContrato();
    void LigaTransporte();
    void ExibePlacaVeiculo(bool exibe);
    /// The transport modality typed, and whether it asks for the plate.
    void DBEdit17Exit();
    /// The carrier typed, whose plate the note takes.
    void DBEdit13Exit();
    /// The municipalities where the freight starts and ends: their names, or none for a key without a row.
    void DBEdit19Exit();
    void DBEdit22Exit();
    void edtContratoExit();
    /// The contract's search, for the header's supplier; the instalment's, among the contract's open titles.
    void btnContratoClick();
    void btnParcelaClick();
    /// Links the instalment typed, or handed over by an import, to its payable title.
    void edtParcelaExit();
    void DBEdit5Exit();
    void DBEdit_ChaveAcessoNFeExit();
    void b_empresaClick();
    void b_EnviarAnaliseClick();
    /// Reads the header again from the database, on the same note.
    void RecarregaCabecalho();
    /// The items' taxes after the products, discounts or expenses changed: reprocessed, unless the user keeps the
    /// taxes typed by hand and the old totals with them.
    void RecalculaImpostoItens();
    void ajustaResiduoRateioNota(double desconto, double despesas, double nota);
    /// The header's situation code; "" while there is no header.
    QString Situacao() const;
    void LeFlagsCategoria();
    void BloqueiaTransporte(bool bloqueia);
    /// The due-date, purchase-order and item buttons by the note's origin.
    void TravaPorOrigem();

    // Cross-calls of the editor's other half, filled with the tabs that own them.
    void ConfiguraAbaEnergia();
    void AlternaCamposTransparentes();
    void habilitaDesabilitaCampos();
    void exibePageControlInferior();
    void ExibeConsultaChaveAcesso();
    // The access key at the authority.
    void LigaConsultaSefaz();
    void configuraConsultaSefaz();
    bool consultaChaveAcessoSefazAtiva();
    void LimpaResultadoSefaz();
    void MostraResultadoSefaz(Color cor, const QString& texto);
    void SBConsultaSEFAZClick();
    void SBSinconizaSEFAZClick();
    void configuraConexaoEdoc();
    void sincronizaDocumentosSefaz();
    void consultaNotaArmazenada();
    void TimerSefazTimer();
    void AtualizaBotaoHistoricoOC();
    /// The notes that received the first order item of the current item's material.
    void b_Historico_OCClick();
    void ConfiguraPropriedadeRural();
    void habilitaPropriedadeRural(bool habilita);
    void verificaPropriedadeRuralFornecedor();
    void verificaPropriedadeRuralCliente();
    void b_propriedadeClick();
    void DBEdit32Exit();
    void HabilitaEdicaoNota(bool habilita);
    /// Unless the note is closed, the related-documents tab is open exactly when the category lets them be typed.
    void LiberaAbaRelacionados();
    /// Typing another issuer clears the commission closings of the former one.
    void DBEdit1Change();
    /// The issuer's edits are bound to the supplier, not to the customer (a return).
    bool ModoFornecedor() const;
    // The header's other references (U_Nota_Entrada_Detalhe_Novo_referencias.cpp)
    void LigaReferencias();
    /// Refuses a search that needs the header's supplier.
    void ExigeFornecedor();
    /// The kind of entity closing that the category takes: purchase commission (CG) or purchase freight (FG).
    QString TipoFechamentoEntidade() const;
    Variant EntidadeDoFornecedor() const;
    void DBEdit31Exit();
    void b_NF_OrigemClick();
    void DBEdit16Exit();
    void DBContaCorrenteExit();
    void DBE_ComissaoEntidadeExit();
    void DBEdit23Exit();
    /// The cost objects to choose from: in the unified chart, those of an account that has several.
    Variant b_objeto_custoClick();
    void DBEdit24Exit();
    void DBEdit11Exit();
    bool PossuiBoletimPedidoCartao(const Variant& nota);
    // Occurrence bulletins (U_Nota_Entrada_Detalhe_Novo_boletins.cpp)
    void LigaBoletins();
    void SpeedButton8Click();
    void SpeedButton9Click();
    /// Adds the bulletin's products value to the note's, or takes it away; the first bulletin gives the customer.
    void PreencherDados(bool Adiciona, const Variant& BO);
    /// The financial rule of a return whose order was paid by card is the reimbursement.
    void AplicaRegraFinanceiraCartao();
    void btnAdicionaOrdemAbastecimentoClick();
    void btnExcluiOrdemAbastecimentoClick();
    void btnAdicionaOcClick();
    void btnExcluiOcClick();
    QString BuscaRessarcimentoAutomatico();
    /// Applies the entry category: the switches of the note and of the whole editor.
    void DBEdit28Exit();
    void b_categoriaClick();
    /// The default species and series of the header's model, for a note not closed.
    void AplicaEspecieSerie(bool inserindo);
    /// Enables the key edit only for an electronic model of a note that the company does not issue itself.
    void ExibeChaveAcesso();
    bool verificaNovaDevolucaoFinanceira();
    /// Leaving the issuer's code or CNPJ fills the issuer from the one typed.
    void EmitenteExit(bool peloCnpj);
    /// The issuer's search: suppliers, or customers for a return.
    void b_fornecedorClick();
    void buscaFornecedor(bool peloCnpj);
    void buscaCliente(bool peloCnpj);
    void sugereTransportadoraEmitente();
    void DBEdtModeloDocumentoExit();
    /// Formats the typed series by the model's mask.
    void DBEdit3Exit();
    /// A date of a note that prints the return of its occurrence bulletins is read-only while one is linked.
    void BloqueiaDataComBoletim(TDBDateEdit& data, const QString& nome);
    void EnviaReclassificacaoWebhook(bool excluido);
    void LigaConferencia();
    void LigaEmitente();
    /// The note's key; in an import, that of the note the import created.
    Variant ChaveNota() const;
    void AbreCompra();
    /// The company works its divergences in the divergence console.
    bool UtilizaConsoleDivergencia() const;
    /// Divergences taken up by an open purchase occurrence, which "Enviar para Análise" sends.
    bool PossuiDivergenciasCompra() const;
    /// Set while a row of the reception grid is picked, to keep its selection drawn.
    bool itemRecepcaoSelect = false;
    /// What the workflow's lock took from each control: a decided or refused request gives back just that, so that
    /// the locks of the note's own state (awaiting analysis, imported, discounts of the items) stand.
    struct TravadoPeloWorkflow {
        Watched<TControl> controle;
        bool habilitado;
        Color cor;
    };
    std::vector<TravadoPeloWorkflow> travadosPeloWorkflow;
    void ArrangeConferencia();
    /// The checks and statements of one direction, and the save that makes it stand.
    void Fecha();
    void Reabre();
    /// Refuses a reopen when the payable titles have passed the financial approval.
    void VerificaAprovacaoTitulos(const Variant& nota);
    /// Marks the return lots of the note's bulletins finished, or not.
    void MarcaLotesDevolucao(bool finalizados);
    void ValidarNota();
    void AbreDivergenciasRecepcao();
    void TabSheetConferenciaShow();
    void pgcConferenciaChange();
    void tbsDivergenciaNotaShow();
    void tbsDivergenciaCompraShow();
    void verificaAdvertenciaObrigatoria();
    void verificaAdvertencia();
    void DestravaEditor();
    void TravaEditor();
    void DevolveTravaWorkflow();
    void GravaAntesDaAnalise();
    // Cross-calls of the tabs that later work fills: the tax lines, the average cost of imported items, the
    // reimbursement of a return and the payable titles' buttons.
    void b_gera_tributacaoClick();
    void AtualizaValorRessarcimento();
    void controlaBotoesTitulosPagar();
};

inline FormVar<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
