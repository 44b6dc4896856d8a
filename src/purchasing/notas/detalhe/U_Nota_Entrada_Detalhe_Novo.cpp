/*
 * Drives the incoming-invoice editor: the constructor assigns the SQL and wires the handlers once,
 * then FormShow resets the session, opens the detail queries and computes the locks for the note
 * shown. Editing is settled in layers: AssumeSituacao turns the situation into yes or no,
 * ativaDesativaTela applies it to whole panels, and narrower rules such as origin, cost
 * distribution and import then correct single controls. Those rules must run after the panels, or
 * the bulk switch would undo them. Sessao carries flags and earlier values between the steps.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_protocolo.sql.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

namespace {

/// Enables, or locks in the menu colour, a code's edit with its look-up button.
void LiberaCodigo(TControl& edit, TControl& botao, bool livre)
{
    edit.SetEnabled(livre);
    edit.SetColor(livre ? Color::Window : Color::Locked);
    botao.SetEnabled(livre);
}

void FocaPrimeiro(std::initializer_list<TControl*> controles)
{
    // The order of the list is the priority: the first control that can take the focus gets it and
    // the rest are not tried. When none can, the focus stays where it was.
    for (TControl* controle : controles)
        if (controle->CanFocus()) {
            controle->SetFocus();
            return;
        }
}

} // namespace

// Stores the note so that work needing its saved row can go on, then puts it back in edit. A
// closed note ("F") is neither saved nor put in edit.
void NoteSession::saveHeaderAndReedit()
{
    TQuery& cabecalho = *editor.MainTable;
    if (cabecalho["SITUACAO"].AsString() == "F")
        return;
    if (!cabecalho.Editing())
        cabecalho.Edit();
    editor.Grava();
    cabecalho.Edit();
}

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo() : TF_DetailGrid2("Detalhes Nota Entrada")
{
    Q_Parametros.SetSQL(sql::Q_Parametros);
    Q_NumeroNFe.SetSQL(sql::Q_NumeroNFe);
    Q_ModalidadeTransporte.SetSQL(sql::Q_ModalidadeTransporte);
    Q_ModalidadeFrete.SetSQL(sql::Q_ModalidadeFrete);
    qryTipoLigacao.SetSQL(sql::qryTipoLigacao);
    qryGrupoTensao.SetSQL(sql::qryGrupoTensao);
    Q_CartaFrete.SetSQL(sql::Q_CartaFrete);
    Q_CartaFrete.AfterOpen = [this] {
        for (const char* valor : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
            Q_CartaFrete.Field(valor).DisplayFormat = "##,###,##0.00";
    };
    Q_ContaContabil.SetSQL(sql::Q_ContaContabil);
    Q_VerificaNotasReferenciadas.SetSQL(sql::Q_VerificaNotasReferenciadas);
    Qr_Ressarcimento.SetSQL(sql::Qr_Ressarcimento);
    // The parameters are read from the note at the moment of opening, so the query follows the
    // supplier, company and note current then, and whoever opens it need not pass them.
    Qr_Ressarcimento.BeforeOpen = [this] {
        Qr_Ressarcimento.SetParams({{"CGC_FORNECEDOR", MainTable["CGC_FORNECEDOR"].AsString()},
                                    {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]},
                                    {"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    };
    Arrange();
    Cabecalho.LblResultadoSefaz.SetCaption("");
    Sessao.tamanho_form = 0;
    Sessao.codigo_fornecedor_pesquisa_lupa = 0;
    Abas.PageControl1.OnChange = {this, &TF_Nota_Entrada_Detalhe_Novo::PageControl1Change};
    Cabecalho.DBEdit28.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit};
    Cabecalho.DBEdit28.SetLookupButton(Cabecalho.b_categoria);
    Cabecalho.b_categoria.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick};
    Cabecalho.DBEdit1.OnExit = [this] { EmitenteExit(false); };
    Cabecalho.DBEdtCNPJPessoa.OnExit = [this] { EmitenteExit(true); };
    Cabecalho.DBEdtModeloDocumento.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit};
    Q_EspecieSerie.SetSQL(sql::Q_EspecieSerie);
    Q_UF.SetSQL(sql::Q_UF);
    LigaTotais();
    LigaCabecalho();
    LigaConsultaSefaz();
    LigaContrato();
    LigaReferencias();
    LigaTransporte();
    LigaConferencia();
    LigaEmitente();
    LigaBoletins();
    LigaItens();
    LigaVencimentos();
    LigaOrdens();
    LigaImpostos();
    F_Consulta_Divergencia_Detalhe_Novo.Create(*this);
    FecharNota1.StandFor(b_conferir_nota);
    Protocolo1.StandFor(btnProtocolo);
    btnProtocolo.OnClick = [this] { btnProtocoloClick(); };
    Q_Protocolo.SetSQL(U_Nota_Entrada_Detalhe_Novo_protocolo_sql::Q_Protocolo);
    // The menu's write-off and reopening of divergences are offered only where their buttons are.
    BaixarDivergncias1.StandFor(b_baixar);
    ReabrirDivergncias1.StandFor(b_reabrir);
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() = default;

QString TF_Nota_Entrada_Detalhe_Novo::Situacao() const
{
    return MainTable ? MainTable["SITUACAO"].AsString() : QString();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(bool cliente)
{
    Cabecalho.Label1.SetCaption(cliente ? "Cliente" : "Fornecedor");
    Cabecalho.DBEdit1.Bind(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
    Cabecalho.DBEdtCNPJPessoa.Bind(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
}

void TF_Nota_Entrada_Detalhe_Novo::LeFlagsCategoria()
{
    const auto categoria =
        CriaQuery(sql::FlagsCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    const bool existe = !categoria.IsEmpty();
    // When the category is not found a purchase order counts as required (1). That also keeps the
    // requester panel hidden in FormShow, which needs 0 here.
    Sessao.obriga_ordem_compra = existe ? categoria["OBRIGATORIO_ORDEM_COMPRA"].AsInteger() : 1;
    Sessao.solicita_boletim_ocorrencia = categoria["SOLICITAR_BOLETIM_OCORRENCIA"].AsInteger();
    Sessao.valida_comissao = categoria["VALIDA_COMISSAO"].AsInteger() == 1;
    Sessao.valida_comissao_compra = categoria["VALIDA_COMISSAO_COMPRA"].AsInteger() == 1;
    Sessao.valida_fechamento_frete_compra = categoria["VALIDA_FECHAMENTO_FRETE_COMPRA"].AsInteger() == 1;
    Sessao.vObrigatorioTituloPagar = categoria["OBRIGATORIO_TITULO_PAGAR"].AsInteger();
    Sessao.utiliza_registroc100 = categoria["EFD_REGISTROC100"].AsInteger();
    Sessao.exige_ordem_abastecimento = categoria["EXIGE_ORDEM_ABASTECIMENTO"].AsInteger();
    Sessao.contrato_despesa = categoria["CONTRATO_DESPESA"].AsInteger();
    Sessao.vRealizaApontamentoRetornoNotaRemessa = categoria["REALIZAR_APONTAMENTO_RET_REM"].AsInteger();
}

bool ValidaEmissaoCompra(const Variant& categoria)
{
    return BuscaCampo("TALVO_MAT.CATEGORIA_NOTA_ENTRADA", "VALIDAR_EMISSAO_ORDEM_COMPRA",
                      "SEQUENCIAL_CATEGORIA_ENTRADA", categoria)
               .AsInteger() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow()
{
    TQuery& nota = *MainTable;
    // The state is taken before the inherited show and before later steps that may put the note in
    // edit, so the tests below ask how the note was opened.
    const bool inserindo = nota.State() == DataSetState::Insert;
    const bool editando = nota.State() == DataSetState::Edit;

    // 1-2
    Sessao.V_Carrega_CPF_CNPJ = false;
    Maximized = true;
    // Cleared before the locks are computed: TravaPorOrigem and ativaDesativaTela keep the
    // due-date buttons locked while it is 1, so a value left by the previous note would carry
    // over.
    Sessao.v_credito_icms_ativo_permanente = 0;
    Sessao.nao_gravou_detalhe = false;
    Sessao.v_larguracoluna = 40;
    // A lock left by the workflow on the note shown before is not this note's.
    DevolveTravaWorkflow();
    OnCommit = {this, &TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoWebhook};
    // LeFlagsCategoria fills these three further down; they are zeroed here so that the steps in
    // between do not act on the previous note's category.
    Sessao.utiliza_registroc100 = Sessao.vObrigatorioTituloPagar = Sessao.vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = &Cabecalho.DBEdit1;
    Sessao.vCGCFornecedorold = nota["CODIGO_FORNECEDOR"].AsString();
    TF_DetailGrid2::FormShow();

    // 3-5
    Sessao.quebraPeso = Sessao.utilizaQuantidadeCaixa = Sessao.vNFE_Produtor_Rural = Sessao.vNF_Frete = 0;
    Sessao.auxT = inserindo ? 0 : 1;
    Sessao.v_codigo_cliente_old = nota["CODIGO_CLIENTE"].Value();
    Sessao.v_codigo_fornecedor_old = nota["CODIGO_FORNECEDOR"].Value();
    Sessao.GERAR_ITEM_ENTRADA = LeConfiguracao("GERAR_ITEM_ENTRADA").AsInteger();
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    Anexos.Abre();
    Relacionados.Abre();
    Q_Titulo_Pagar.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    Q_Frete_Nota.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    Q_NotaEntradaInvoice.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    Q_Ordem_Compra_Entregue.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    // 7-8: the CFOP combo starts on the first book-tax line's
    AbreImpostos();
    if (!Q_Grid_Tributacao.IsEmpty())
        Abas.Edit1.SetText(Q_Grid_Tributacao["CODIGO_NATUREZA_OPERACAO"].AsString());
    {
        Sessao.vSelecao = true;
        // vSelecao is true while the items are read, and Finally puts it back to false even when
        // the query fails.
        Finally selecao{[this] { Sessao.vSelecao = false; }};
        Q_Item_Entrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    }
    qryTipoLigacao.Reopen();
    qryGrupoTensao.Reopen();
    ConfiguraAbaEnergia();

    // 12: the name of the CFOP shown is that of this note's, or none
    if (!Abas.Edit1.Text().trimmed().isEmpty() && editando && Abas.Edit1.CanFocus())
        Edit1Exit();
    else
        Abas.Label32.SetCaption("");

    // 13-14
    Abas.PageControl1.SetActivePage(Abas.TabSheetItens);
    Abas.pgcConferencia.SetActivePage(Abas.tbsDivergenciaNota);
    const bool complemento = LeConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO").AsInteger() == 1;
    const bool documento = LeConfiguracao("Documento_Nota_Entrada").AsInteger() == 1;
    Cabecalho.DBEdit30.SetVisible(complemento);
    // The "a" stands between a document and its complement only.
    Cabecalho.Label29.SetVisible(documento && complemento);
    Cabecalho.DBEdit25.SetVisible(documento);
    Transporte.tbsContabil.SetTabVisible(LeConfiguracao("Utiliza_Objeto_Custo_Entrada").AsInteger() == 1);

    // 15
    TravaPorOrigem();

    // 16-17: a note opened as it is keeps its own freight type and modality, whatever note the editor showed before.
    if (!inserindo)
        LembraModeloCategoria();
    // Run by hand, as if the user had left the category field, so that what depends on the
    // category is set for this note. On an insert the step above is skipped, so the model and
    // category remembered are still the earlier ones.
    DBEdit28Exit();
    LiberaCodigo(Cabecalho.DBEdit28, Cabecalho.b_categoria, inserindo);
    LiberaCodigo(Cabecalho.DBEdit31, Cabecalho.b_moeda, inserindo);
    if (inserindo)
        FocaPrimeiro({&Cabecalho.DBEdit28, &Cabecalho.DBEdtCNPJPessoa, &Cabecalho.DBEdit4, &Cabecalho.DBEdit25,
                      &Cabecalho.DBEdit30, &Cabecalho.dbNFOrigem, &Cabecalho.dbSerieOrigem});
    else
        FocaPrimeiro({&Cabecalho.DBEdit4, &Abas.PageControl1});

    // 18-19
    const QString situacao = Situacao();
    // Write-off needs situation "V" and excludes reopening: while b_reabrir is enabled, b_baixar
    // is not. ativaDesativaTela applies the rule again later in the show, after the workflow
    // check.
    b_baixar.SetEnabled(situacao == "V" && !b_reabrir.Enabled());
    BaixarDivergncias1.SetEnabled(situacao == "V");
    ReabrirDivergncias1.SetEnabled(false);
    b_conferir_nota.SetEnabled(situacao != "C" && situacao != "R");
    btnProtocolo.SetEnabled(situacao == "F");
    Protocolo1.SetEnabled(situacao == "F");
    if (editando)
        Sessao.numero_antigo = nota["NOTA_ENTRADA"].Value();

    // 20: a new note under the cost system is distributed before it takes due dates
    if (inserindo) {
        Abas.GrCusto.SetVisible(UsaSistemaCusto());
        AguardaDistribuicao();
    } else {
        Abas.GrCusto.SetVisible(CustoCobreNota());
    }

    // 21-24
    Sessao.plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();
    Transporte.lbContaContabil.SetCaption(Sessao.plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    LeFlagsCategoria();
    Direito.SpeedButton8.SetEnabled(editando && Sessao.solicita_boletim_ocorrencia == 1);
    Direito.SpeedButton9.SetEnabled(editando && Sessao.solicita_boletim_ocorrencia == 1);
    Sessao.utiliza_workflow = SelectValue(sql::UtilizaWorkflow).AsInteger();
    // The requester panel needs three things at once: the workflow on, no purchase order required
    // and no contract expense. Values 1, 0 and 0 show it; a change in any one of them hides it.
    Direito.panel_Solicitante.SetVisible(Sessao.utiliza_workflow == 1 && Sessao.obriga_ordem_compra == 0 &&
                                         Sessao.contrato_despesa == 0);

    // 25-26
    if (Transporte.tbsTransporte.TabVisible())
        ExibePlacaVeiculo(nota["UTILIZA_PLACA"].AsInteger() == 1);
    Direito.PnlContaCorrente.SetVisible(Sessao.valida_comissao);
    // One panel serves two checks and gives way to the current-account panel. With valida_comissao
    // false and both purchase flags true it is captioned "Fechamento Comissão Compra", because
    // that flag decides the caption.
    Direito.Pnl_FechamentoComissaEntidade.SetVisible(
        !Sessao.valida_comissao && (Sessao.valida_comissao_compra || Sessao.valida_fechamento_frete_compra));
    Direito.lbFechamentoComissaoEntidade.SetCaption(Sessao.valida_comissao_compra ? "Fechamento Comissão Compra"
                                                                                  : "Fechamento Frete Compra");

    // 27-28
    for (TQuery* ligados : {&Q_BO, &Q_OrdemAbastecimento, &qryOrdCompAnimais})
        ligados->Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    Sessao.valida_ordem_compra_animais = true;
    // Old and new amounts start equal, so a later difference between them means that the amount
    // changed after this point.
    Sessao.new_despesas_acessorias = Sessao.old_despesas_acessorias = nota["DESPESAS_ACESSORIAS"].AsFloat();
    Sessao.new_total_produtos = Sessao.old_total_produtos = nota["TOTAL_PRODUTOS"].AsFloat();
    Sessao.new_descontos = Sessao.old_descontos = nota["DESCONTOS"].AsFloat();

    // 29: the note's discount is typed only while no item carries one of its own
    EditorItem().configurarCampoDesconto(0, 0, "N");

    // 30-33
    const bool iva = Lista.Q_ConfigTalvo.Active() && Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
    Abas.GrIcmsIpi.SetCaption(iva ? "IVA" : " ICMS/IPI/PIS/COFINS/ISS ");
    Abas.view_ItensEntrada["VALOR_TOTAL"].SetCaption(iva ? "IVA" : "Valor Total");
    if (nota["TIPO_ENTIDADE"].AsString() == "E") {
        nota.Field("NOTA_ENTRADA").DisplayFormat.clear();
        nota.Field("NOTA_ENTRADA").EditMask.clear();
    }
    Q_VerificaNotasReferenciadas.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    // A note without a freight letter closes the query; otherwise it would keep the letter of the
    // note shown before.
    if (nota["SEQUENCIAL_CARTA_FRETE"].IsNull())
        Q_CartaFrete.Close();
    else
        Q_CartaFrete.Reopen({{"SEQUENCIAL_CARTA_FRETE", nota["SEQUENCIAL_CARTA_FRETE"]}});
    Direito.gbCartaFrete.SetVisible(!nota["SEQUENCIAL_CARTA_FRETE"].IsNull());
    AlternaCamposTransparentes();
    // Comes before AssumeSituacao, because ativaDesativaTela saves and restores whatever state
    // b_reabrir has by then.
    verificaWorkflow();
    habilitaDesabilitaCampos();

    // 34-36
    AssumeSituacao();
    exibePageControlInferior();
    Q_EspecieSerie.Reopen({{"ID_MODELO_DOCUMENTO_EFD", nota["ID_MODELO_DOCUMENTO_EFD"]}});
    if (Direito.GroupBox6.Visible())
        Direito.cxDB_RegraFinanceira.SetEnabled(!PossuiBoletimPedidoCartao(nota["SEQUENCIAL_NOTA_ENTRADA"]));

    // 37-40
    LembraModeloCategoria();
    // The access-key check starts afresh: no error, no key remembered, no synchronisation asked
    // for, both result marks hidden and both buttons off. This precedes ExibeConsultaChaveAcesso,
    // so that the previous note's result does not stand for this one.
    Sessao.ErroChaveAcessoSefaz = "N";
    Sessao.v_ChaveAcessoNfe.clear();
    Sessao.SincronizacaoSolicitada = 0;
    Cabecalho.SBResultadoSefazOk.SetVisible(false);
    Cabecalho.SBResultadoSefazErro.SetVisible(false);
    Cabecalho.SBSinconizaSEFAZ.SetEnabled(false);
    Cabecalho.SBConsultaSEFAZ.SetEnabled(false);
    ExibeConsultaChaveAcesso();
    AtualizaBotaoHistoricoOC();
    ConfiguraPropriedadeRural();
    if (Sessao.encontrouDivergencia) {
        Abas.PageControl1.SetActivePage(Abas.TabSheetConferencia);
        PageControl1Change();
    }
    // False since the first step, the flag turns true once the note is loaded, so code that tests
    // it can tell the form's own loading from later typing.
    Sessao.V_Carrega_CPF_CNPJ = true;

    // 41: a note awaiting analysis is locked but for its divergences.
    if (nota["SITUACAO_NOTA"].AsString() == "O") {
        HabilitaEdicaoNota(false);
        ativaDesativaTela(false);
        // ativaDesativaTela(false) picks "Reabrir" unless SITUACAO is "O", while this branch tests
        // SITUACAO_NOTA. The captions are therefore set to "Fechar" afterwards, whatever SITUACAO
        // holds.
        b_conferir_nota.SetCaption("&Fechar Nota");
        FecharNota1.SetCaption("Fechar Nota");
    } else {
        HabilitaEdicaoNota(true);
    }

    // 42: the contract title chosen in the import
    if (NotaGeradaPorImportacao && Sessao.contrato_despesa == 1) {
        // The row must be in edit or insert before the imported title can be written.
        // edtParcelaExit then runs as if the user had left the instalment field, so it has to
        // follow the assignment.
        if (!nota.Editing())
            nota.Edit();
        nota["NUMERO_TITULO"] = Lista.v_numero_titulo;
        edtParcelaExit();
    }

    // 43: receivable titles offset against the note have a tab of their own beside its payable titles
    const bool compensa =
        Q_Parametros["UTILIZA_COMPENSACAO_FINANCEIRA"].AsInteger() == 1 && nota["DEVOLUCAO"].AsInteger() == 0;
    // Offsetting needs the company's parameter at 1 and a note that is not a return: parameter 1
    // with DEVOLUCAO 1 leaves the tab hidden and the query unopened.
    Financeiro.tbsTituloReceber.SetTabVisible(compensa);
    Abas.GrTitulo.SetCaption(compensa ? "" : " Títulos a Pagar ");
    if (compensa)
        Q_Titulo_Compensacao.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});

    // 44
    Sessao.V_Ressarcimento_Automatico = BuscaRessarcimentoAutomatico();
    // The state is asked again instead of using editando, because the import step may have put the
    // note in edit since.
    if (nota.State() == DataSetState::Edit && Sessao.plano_contas_unificado == 1)
        verifica_conta_contabil(nota["CODIGO_EMPENHO"].Value());
}

// Opens the related-documents tab where the category's manual-typing flag is "1" and disables it
// otherwise. A closed note is left untouched here; ativaDesativaTela calls HabilitaPelaSituacao
// next, which settles the tab by situation.
void TF_Nota_Entrada_Detalhe_Novo::LiberaAbaRelacionados()
{
    if (Situacao() == "F")
        return;
    Abas.tsDocumentosRelacionados.SetEnabled(BuscaCampo("talvo_mat.Categoria_Nota_Entrada", "PERMITIR_DIGITACAO_MANUAL",
                                                        "Sequencial_Categoria_Entrada",
                                                        MainTable["SEQUENCIAL_CATEGORIA_ENTRADA"])
                                                 .AsString() == "1");
}

// Locks notes in situation F, C, R or O and opens the rest: "A", "D" and "V" come out editable,
// and so does an empty situation.
void TF_Nota_Entrada_Detalhe_Novo::AssumeSituacao()
{
    ativaDesativaTela(!IsOneOf(Situacao(), {"F", "C", "R", "O"}));
}

// Opens or locks the whole editor. Panels are switched first and the exceptions follow: controls
// that the switch opened too far are locked again, and a few that it locked are reopened for
// viewing. A new exception belongs after the switch of the panel that holds its control, or it has
// no effect.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status)
{
    const QString situacao = Situacao();
    Sessao.telaEditavel = status;
    // 1
    const bool reabre = !status && situacao != "O";
    // Reopening is offered when the screen is locked for a reason other than analysis: "F" with
    // status false gives "Reabrir", while "O" with status false gives "Fechar".
    b_conferir_nota.SetCaption(reabre ? "&Reabrir Nota" : "&Fechar Nota");
    FecharNota1.SetCaption(reabre ? "Reabrir Nota" : "Fechar Nota");

    // 2-4
    for (TContainer* painel : std::initializer_list<TContainer*>{
             &Cabecalho.Panel1, &Abas.pnlBotoesItens, &Abas.GrIcmsIpi, &Abas.GrOutrosImpostos, &Abas.TabSheetFrete,
             &Abas.GrCusto, &Abas.GrTitulo, &Totais.pnlTotais, &Totais.pnlPesos})
        HabilitaControles(*painel, status);
    // The titles' change and delete buttons follow the current title.
    if (status && Q_Titulo_Pagar.Active())
        Q_Titulo_PagarAfterScroll();
    // The panels hold the buttons that a note's origin locks: the lock stands whatever the situation.
    if (status && MainTable["ORIGEM"].AsString() == "R")
        TravaPorOrigem();
    // The due-date buttons were just opened with the title panel; a new note under the cost system
    // gets them locked again here.
    if (status)
        AguardaDistribuicao();
    // The totals panel opens the discount with the others; it stays locked while items carry discounts of their own.
    if (status)
        EditorItem().configurarCampoDesconto(0, 0, "N");
    Abas.cbCampoPesq.SetEnabled(status);
    Abas.b_exclui_tributacao.SetEnabled(status);
    Abas.Edit1.SetEnabled(status);
    if (status && Sessao.v_credito_icms_ativo_permanente == 1)
        for (TControl* botao : std::initializer_list<TControl*>{&Abas.b_add_vencimento, &Abas.b_modifica_vencimento,
                                                                &Abas.b_exclui_vencimento})
            botao->SetEnabled(false);
    // Reopening divergences follows the workflow's state alone.
    const bool reabreDivergencias = b_reabrir.Enabled();
    for (TContainer* aba : std::initializer_list<TContainer*>{&Abas.TabSheetConferencia, &Abas.TabSheetEquipamento,
                                                              &Abas.TabInvoice, &Abas.tabAnexos})
        HabilitaControles(*aba, status);
    // The loop above may switch b_reabrir along with its tab, so the state saved before it is put
    // back.
    b_reabrir.SetEnabled(reabreDivergencias);
    // Only the note's own attachments can be changed or deleted.
    if (status)
        Anexos.HabilitaBotoes();
    // A note awaiting analysis still offers the button that undoes the sending.
    Abas.b_EnviarAnalise.SetEnabled((status || situacao == "O") && PossuiDivergenciasCompra());

    // 5-6
    LiberaAbaRelacionados();
    Relacionados.HabilitaPelaSituacao(situacao);
    Cabecalho.pnTopoEsquerdo.SetEnabled(status);
    for (TControl* botao :
         std::initializer_list<TControl*>{&Relacionados.b_addDocumentosRelacionados, &Relacionados.B_modificaRef,
                                          &Relacionados.b_delDocumentosRelacionados})
        botao->SetEnabled(status);

    // 7: what is closed can still be looked into.
    if (!status) {
        Abas.b_modifica_item.SetEnabled(true);
        Distribuicao.b_ModificaCusto.SetEnabled(true);
        if (Sessao.v_credito_icms_ativo_permanente == 0)
            Abas.b_modifica_vencimento.SetEnabled(true);
    }

    // 8-9
    b_baixar.SetEnabled(situacao == "V" && !b_reabrir.Enabled());
    BaixarDivergncias1.SetEnabled(situacao == "V");
    ReabrirDivergncias1.SetEnabled(false);
    btnProtocolo.SetEnabled(situacao == "F");
    Protocolo1.SetEnabled(situacao == "F");
    // A narrower test than AssumeSituacao's: a note in "V" is editable, yet its contract title,
    // instalment and due date stay locked.
    const bool contrato = situacao == "A" || situacao == "D";
    for (TControl* campo :
         std::initializer_list<TControl*>{&Direito.edtContrato, &Direito.btnContrato, &Direito.edtParcela,
                                          &Direito.btnParcela, &Direito.edtDataVencimento})
        campo->SetEnabled(contrato);

    // 10: an automatic other tax is changed only by the database.
    if (Q_Outra_Tributacao.Active() && !Q_Outra_Tributacao.IsEmpty()) {
        const bool manual = Q_Outra_Tributacao["ORIGEM"].AsString() != "A";
        Impostos.b_modifica_tributacao.SetEnabled(manual);
        // Delete needs a manual tax and the state it already had, so a locked screen does not get
        // it back. Change depends on the origin alone, so a manual tax can still be opened then.
        Impostos.b_del_tributacao.SetEnabled(Impostos.b_del_tributacao.Enabled() && manual);
    }

    // 11: an imported note keeps what its XML said.
    const bool importada = MainTable["IMPORTADA"].AsInteger() == 1 && MainTable->State() != DataSetState::Insert;
    // A note still being inserted does not count as imported, whatever its flag says, so the
    // import locks below wait until the row has been stored.
    if (!importada) {
        if (contrato)
            Direito.b_add_ordem.SetEnabled(true);
    } else {
        for (TContainer* painel : std::initializer_list<TContainer*>{
                 &Cabecalho.panel_propriedade, &Transporte.pnlTransporte, &Transporte.tbsContabil, &Totais.pnlPesos,
                 &Transporte.tbsEnergia, &Direito.pnlRecepcao, &Direito.PnlContaCorrente})
            HabilitaControles(*painel, false);
        Cabecalho.DBEdit_ChaveAcessoNFe.SetReadOnly(true);
        Abas.b_add_item.SetEnabled(false);
        // An imported note that is still editable gets DBEdit27 back, freed from read-only as
        // well. In C, F, O and R the field stays as the steps above left it.
        if (!IsOneOf(situacao, {"C", "F", "O", "R"})) {
            Totais.DBEdit27.SetEnabled(true);
            Totais.DBEdit27.SetReadOnly(false);
        }
        Direito.b_add_ordem.SetEnabled(false);
        Sessao.acoesOrdemCompra = false;
        Direito.groupOrdemCompraAnimais.SetEnabled(true);
    }
    if (Direito.GroupBox1.Enabled())
        Sessao.acoesOrdemCompra = true;

    // 12-13
    Direito.btnAdicionaOc.SetEnabled(Direito.groupOrdemCompraAnimais.Enabled());
    Direito.btnExcluiOc.SetEnabled(Direito.groupOrdemCompraAnimais.Enabled());
    if (Direito.GroupBox6.Visible())
        Direito.cxDB_RegraFinanceira.SetEnabled(!PossuiBoletimPedidoCartao(MainTable["SEQUENCIAL_NOTA_ENTRADA"]));
}

// While a new note under the cost system waits for its distribution, due dates cannot be added,
// changed or deleted, by button or by menu. The method only locks: when its condition does not
// hold it changes nothing, so it never reopens what it locked earlier.
void TF_Nota_Entrada_Detalhe_Novo::AguardaDistribuicao()
{
    if (MainTable->State() != DataSetState::Insert || !UsaSistemaCusto())
        return;
    for (TControl* botao : std::initializer_list<TControl*>{&Abas.b_add_vencimento, &Abas.b_modifica_vencimento,
                                                            &Abas.b_exclui_vencimento})
        botao->SetEnabled(false);
    for (TMenuItem* item : {&Financeiro.Adiciona2, &Financeiro.Modifica2, &Financeiro.Exclui2})
        item->SetEnabled(false);
    Financeiro.view_Titulo_Pagar.SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::TravaPorOrigem()
{
    // A note that came from a return of goods keeps its due dates, orders and items.
    const bool livre = (*MainTable)["ORIGEM"].AsString() != "R";
    // Both conditions must hold. Origin "R" locks the buttons even with the credit flag at 0, and
    // the flag at 1 locks them for any other origin.
    for (TControl* botao : std::initializer_list<TControl*>{&Abas.b_add_vencimento, &Abas.b_modifica_vencimento,
                                                            &Abas.b_exclui_vencimento})
        botao->SetEnabled(livre && Sessao.v_credito_icms_ativo_permanente == 0);
    Financeiro.view_Titulo_Pagar.SetEnabled(true);
    // These follow the origin alone and are enabled as well as disabled. FormShow therefore calls
    // this method before AssumeSituacao, whose locks come later, and ativaDesativaTela calls it
    // only on an editable note of origin "R".
    Direito.GroupBox1.SetEnabled(livre);
    Abas.b_add_item.SetEnabled(livre);
    Abas.b_exclui_item.SetEnabled(livre);
}

// Locks or frees the transport fields as one block. Locking disables panels, labels and look-up
// buttons and merely recolours the edits, leaving it to the panels to keep input out. Freeing
// restores the panels, the controls inside the transport panel and the colours.
void TF_Nota_Entrada_Detalhe_Novo::BloqueiaTransporte(bool bloqueia)
{
    auto& t = Transporte;
    if (bloqueia) {
        for (TControl* c : std::initializer_list<TControl*>{
                 &t.pnlTransporte, &t.pnlModalidadeFrete, &t.pnlModalidadeTransporte, &t.lbModalidadeFrete,
                 &t.lbModalidadeTransporte, &t.lbTransportadora, &t.lbPlaca, &t.lbOrigem, &t.lbDestino,
                 &t.b_modalidade_transporte, &t.b_transportadora, &t.b_origem, &t.b_destino})
            c->SetEnabled(false);
        for (TControl* c : std::initializer_list<TControl*>{
                 &t.cbModalidadeFrete, &t.edtModalidadeTransporte, &t.edtTransportadora, &t.edtPlaca, &t.edtUfPlaca,
                 &t.edtOrigemFrete, &t.edtDestinoFrete, &t.edtQuantidadeVolumes, &t.edtEspecieVolumes})
            c->SetColor(Color::Locked);
        return;
    }
    HabilitaControles(t.pnlTransporte, true);
    t.pnlTransporte.SetEnabled(true);
    t.pnlModalidadeFrete.SetEnabled(true);
    t.pnlModalidadeTransporte.SetEnabled(t.pnlModalidadeFrete.Enabled());
    t.lbModalidadeTransporte.SetEnabled(t.pnlModalidadeFrete.Enabled());
    for (TControl* c : std::initializer_list<TControl*>{&t.lbModalidadeFrete, &t.lbTransportadora, &t.lbPlaca,
                                                        &t.lbOrigem, &t.lbDestino, &t.b_modalidade_transporte,
                                                        &t.b_transportadora, &t.b_origem, &t.b_destino})
        c->SetEnabled(true);
    t.cbModalidadeFrete.SetColor(Color::Window);
    // The edits copy the combo's background, so the combo must get its window colour first;
    // otherwise they would take over the locked colour.
    for (TControl* c : std::initializer_list<TControl*>{&t.edtModalidadeTransporte, &t.edtTransportadora, &t.edtPlaca,
                                                        &t.edtUfPlaca, &t.edtOrigemFrete, &t.edtDestinoFrete,
                                                        &t.edtQuantidadeVolumes, &t.edtEspecieVolumes})
        c->SetColor(t.cbModalidadeFrete.BackColor());
}

// Stores the baseline that AjustaTransportePorModelo compares with. FormShow calls it before the
// category's exit on an existing note, so that the note's own values count as unchanged, and again
// near the end, so that from then on only later changes count.
void TF_Nota_Entrada_Detalhe_Novo::LembraModeloCategoria()
{
    Sessao.v_codigo_modelo_documento_old = (*MainTable)["CODIGO_MODELO_DOCUMENTO"].AsString();
    Sessao.v_sequencial_categoria_entrada_old = (*MainTable)["SEQUENCIAL_CATEGORIA_ENTRADA"].Value();
}

// For models 57, 63 and 67 the transport fields follow what the category prescribes; with other
// models they are free. The block is first locked as a whole and then opened as the category's row
// allows, so a field that no branch reopens stays locked.
void TF_Nota_Entrada_Detalhe_Novo::AjustaTransportePorModelo()
{
    if (!Transporte.tbsTransporte.TabVisible())
        return;
    TQuery& nota = *MainTable;
    if (!IsOneOf(nota["CODIGO_MODELO_DOCUMENTO"].AsString(), {"57", "63", "67"})) {
        BloqueiaTransporte(false);
        return;
    }
    // The branches below write to the note, so outside edit or insert nothing is done and the
    // locks stay as they were.
    if (!nota.Editing())
        return;
    BloqueiaTransporte(true);
    Q_ModalidadeTransporte.Reopen({{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    const QString situacao = Situacao();
    // A category without a transport row prescribes nothing: the block is freed, except on a
    // closed note, where this call keeps it locked.
    if (Q_ModalidadeTransporte.IsEmpty()) {
        BloqueiaTransporte(situacao == "F");
        return;
    }
    // What the category sets is taken only when the category or the model changed since the show.
    const bool mudou = nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value() != Sessao.v_sequencial_categoria_entrada_old ||
                       nota["CODIGO_MODELO_DOCUMENTO"].AsString() != Sessao.v_codigo_modelo_documento_old;
    auto& t = Transporte;
    if (!Trim(Q_ModalidadeTransporte["TIPO_FRETE"].AsString()).isEmpty()) {
        t.lbModalidadeFrete.SetEnabled(false);
        t.pnlModalidadeFrete.SetEnabled(false);
        t.cbModalidadeFrete.SetColor(Color::Locked);
        // A note remembered with category 5 and shown again keeps its own freight type; moved to
        // category 8, it takes the type that category 8 sets.
        if (mudou)
            nota["TIPO_FRETE"] = Q_ModalidadeTransporte["TIPO_FRETE"].Value();
    } else {
        t.pnlModalidadeFrete.SetEnabled(true);
        t.lbModalidadeFrete.SetEnabled(true);
        t.cbModalidadeFrete.SetColor(Color::Window);
    }
    if (!Q_ModalidadeTransporte["ID_MODALIDADE_TRANSPORTE"].IsNull()) {
        // The modality's exit brings its description and whether it carries a plate.
        if (mudou) {
            nota["CODIGO_MODALIDADE_TRANSPORTE"] = Q_ModalidadeTransporte["CODIGO_MODALIDADE_TRANSPORTE"].Value();
            DBEdit17Exit();
        }
        if (!IsOneOf(situacao, {"C", "F", "R"}))
            BloqueiaTransporte(false);
    } else {
        // The category names no modality, so that field is opened for typing, while fields that
        // neither branch touches, such as the carrier and the plate, keep the lock set at the
        // start.
        t.lbModalidadeTransporte.SetEnabled(true);
        t.edtModalidadeTransporte.SetColor(Color::Window);
        t.pnlModalidadeTransporte.SetEnabled(true);
    }
}
