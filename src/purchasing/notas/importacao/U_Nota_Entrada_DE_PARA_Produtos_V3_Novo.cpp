#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "purchasing/notas/detalhe/LinhaDistribuicao.sql.h"
#include "purchasing/notas/importacao/Impressao.sql.h"
#include "purchasing/notas/importacao/Mapeamento.sql.h"
#include "purchasing/notas/importacao/Titulos.sql.h"

using sql = Mapeamento_sql;

TF_ImportacaoXml::TF_ImportacaoXml(const PerfilImportacao& perfil, EstadoImportacao& estado)
    : TF_DetailGrid5(perfil.caption), ImportacaoXml(perfil, estado)
{
    Arrange();
    Confere = ExisteRegraCTE = ExisteRegraNFE = false;
    const bool recente = perfil.layout == PerfilImportacao::Layout::NFe400;
    // The older screens have no silent mode, and decide the entry-tax rules once, when shown.
    if (recente)
        Estado.ImportacaoSemTela = false;
    // Nor do their lines take a remittance note, boxes or the withheld ST, nor their titles an advance.
    if (!recente) {
        for (const char* coluna : {"NotaRemessa", "QtdeCxPc", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
                                   "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
            cxGrid1[coluna].SetVisible(false);
        grdTitulos["AdiantamentoDescricao"].SetVisible(false);
    }
    regras = &F_Nota_Entrada_Detalhe_Item_RegrasImposto.Create(*this);
    btnVisualizaRegrasImpostos.OnClick = [this] { btnVisualizaRegrasImpostosClick(); };
    edt_CategoriaEntrada.OnExit = [this] { edt_CategoriaEntradaExit(); };
    edt_CategoriaEntrada.OnChange = [this] { MostraPreenchimento(); };
    LigaPesquisa(edt_CategoriaEntrada, b_Pesquisa,
                 {.Sql = sql::PesquisaCategoria, .ResultField = 1, .DefaultField = 2, .OrderField = "Descrição"});
    // The emission date comes locked from the document: the user starts at the entry date.
    FirstTabField = &edt_Data;
    edt_Data.OnChange = [this, recente] {
        MostraPreenchimento();
        if (recente)
            HabilitaDesabilitaImpostoEntradaAutomatico();
    };

    Q_Divergencia.SetSQL(Impressao_sql::Q_Divergencia);
    Q_ContaContabil.SetSQL(LinhaDistribuicao_sql::ContaDaLinha);
    btnPreview.OnClick = [this] { btnPreviewClick(); };

    LigaVinculos();
    LigaDistribuicao();
    LigaPesquisas();
    Modifica1.SetVisible(false);
    grdTitulos.SetPopupMenu(&PopupMenu2);
    sbInserirTitulo.OnClick = [this] { sbInserirTituloClick(); };
    sbExcluirTitulo.OnClick = [this] { sbExcluirTituloClick(); };
    // An advance is a title that exists already: it is only applied, never changed.
    grdTitulos.OnCanEdit = [this](GridColumn&, bool& pode) {
        if (RxMTitulos["Adiantamento"].AsInteger() == 1)
            pode = false;
    };
    grdTitulos.OnDrawCell = [](GridCell& cell) {
        if (cell["Adiantamento"].AsInteger() == 1)
            cell.color = Color::Blue;
    };
    // What the save will refuse of a CT-e's referenced documents is shown before it.
    grdDocReferenciados.OnDrawCell = [this](GridCell& cell) {
        if (Estado.TipoDocumento != "CTe")
            return;
        switch (AvisoDocumentoReferenciado(cell["NotaNaoEncontrada"], cell["tipo_doc"], cell["situacao"])) {
        case AvisoDocumento::NaoEncontrado:
        case AvisoDocumento::EntradaAberta:
            cell.color = Color::Red;
            break;
        case AvisoDocumento::SaidaNaoAutorizada:
            cell.color = Color::Blue;
            break;
        case AvisoDocumento::Nenhum:
            break;
        }
    };
    grdTitulos["Fornecedor"].OnButtonClick = [this] {
        const Variant codigo = Pesquisar({.Sql = Titulos_sql::PesquisaFornecedorTitulo,
                                          .ResultField = 1,
                                          .DefaultField = 2,
                                          .OrderField = "Código"});
        if (codigo.IsNull())
            return;
        if (!RxMTitulos.Editing())
            RxMTitulos.Edit();
        RxMTitulos["Fornecedor"] = codigo;
    };
}

TF_ImportacaoXml::~TF_ImportacaoXml() = default;

void TF_ImportacaoXml::FormShow()
{
    TF_DetailGrid5::FormShow();
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaAoMostrar();
    pnlDocRefNaoEncontrado.SetVisible(false);
    pnlDocRefNaoEncontradoSaida.SetVisible(false);
    vCategoriaServico = 0;
    MostraAvisosDocumentosReferenciados();
}

TF_ImportacaoXml::AvisoDocumento
TF_ImportacaoXml::AvisoDocumentoReferenciado(const Variant& naoEncontrada, const Variant& tipo, const Variant& situacao)
{
    if (naoEncontrada.AsInteger() == 1)
        return AvisoDocumento::NaoEncontrado;
    if (tipo.AsString().startsWith("E") && situacao.AsString() != "F")
        return AvisoDocumento::EntradaAberta;
    if (tipo.AsString().startsWith("S") && situacao.AsString() != "I")
        return AvisoDocumento::SaidaNaoAutorizada;
    return AvisoDocumento::Nenhum;
}

void TF_ImportacaoXml::MostraAvisosDocumentosReferenciados()
{
    // The warnings stay once shown: a document that the save will refuse is named until the screen is loaded again.
    if (Estado.TipoDocumento != "CTe" || !RxMemoryDocRelacionados.Active())
        return;
    for (TDataSet& doc : RxMemoryDocRelacionados) {
        const AvisoDocumento aviso = AvisoDocumentoReferenciado(doc["NotaNaoEncontrada"].Value(),
                                                                doc["tipo_doc"].Value(), doc["situacao"].Value());
        if (aviso == AvisoDocumento::SaidaNaoAutorizada)
            pnlDocRefNaoEncontradoSaida.SetVisible(true);
        else if (aviso != AvisoDocumento::Nenhum) {
            lbDocRefNaoEncontrado.SetCaption(
                doc["tipo_doc"].AsString() == "Não Encon."
                    ? "Documento Referenciado não encontrado"
                    : "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada");
            pnlDocRefNaoEncontrado.SetVisible(true);
        }
    }
}

void TF_ImportacaoXml::CarregaAoMostrar()
{
    try {
        CarregaDadosNotaFiscal();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // A document that may not be booked leaves nothing to map: the screen goes, and its reason is shown.
        Close();
        throw;
    }
}

void TF_ImportacaoXml::FormClose(CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    if (liberaAoFechar && action != CloseAction::None)
        action = CloseAction::Free;
}

void TF_ImportacaoXml::MostraFalta(const Variant& item, const CampoParaObrigatorio& campo)
{
    RxMemoryData.Locate({{"id_item", item}});
    if (cxGrid1.Visible())
        cxGrid1.FocusColumn(campo.campo);
}

void TF_ImportacaoXml::B_SairClick()
{
    // A note refused after it was written has its import locked: nothing is left to lose.
    const bool informada = !edt_Data.IsEmpty() || !edt_CategoriaEntrada.IsEmpty();
    if (informada && B_Grava.Enabled() &&
        !Confirm("Documento " + NumeroNota +
                 " não importado. Deseja sair e descartar a data de entrada, a categoria e os mapeamentos "
                 "informados?"))
        return;
    TF_DetailGrid5::B_SairClick();
}

bool TF_ImportacaoXml::CarregaDadosNotaFiscal()
{
    edt_CategoriaEntrada.Clear();
    if (Perfil.layout == PerfilImportacao::Layout::NFe400)
        edt_DataEmi.Clear();
    lblCategoria.SetCaption("");
    const bool cte = nEspecie != "NFE";
    pTituloPagar.SetVisible(cte);
    btnPreview.SetVisible(!cte);
    grpDocReferenciados.SetVisible(cte);
    if (!ImportacaoXml::CarregaDadosNotaFiscal())
        return false;
    L_Remetente.SetCaption(RazaoSocialFornecedor);
    if (DataEmissao != "//") {
        edt_DataEmi.SetDate(StrToDate(DataEmissao));
        edt_DataEmi.SetEnabled(false);
    }
    if (!Recente())
        MostraListaOrdens();
    L_Documento.SetCaption(NumeroNota);
    // The total as the document writes it.
    L_Valor.SetCaption(ValorTotal);
    sbInserirTitulo.SetEnabled(cte);
    sbExcluirTitulo.SetEnabled(cte);
    MostraPreenchimento();
    HabilitaDesabilitaColunasImpostoAuto();
    return true;
}

void TF_ImportacaoXml::MostraListaOrdens()
{
    // The older screens keep the orders as a text list, of an NF-e only.
    for (TControl* c : std::initializer_list<TControl*>{&grdOrdemCompra, &b_add_ordem, &b_exclui_ordem})
        c->SetVisible(false);
    const bool nfe = nEspecie == "NFE";
    for (TControl* c : std::initializer_list<TControl*>{&gbOrdemCompra, &B_OrdemCompra, &B_LimpaOC, &Memo_OrdemCompra})
        c->SetVisible(nfe);
    // Their text list is written directly, never rebuilt from the order table.
    RxMemoryOrdemCompra.AfterPost = nullptr;
    RxMemoryOrdemCompra.AfterDelete = nullptr;
    B_OrdemCompra.OnClick = [this] { B_OrdemCompraClick(); };
    B_LimpaOC.OnClick = [this] {
        Memo_OrdemCompra.Clear();
        if (Perfil.layout == PerfilImportacao::Layout::NFe200)
            atualizaItensCompra();
    };
}

void TF_ImportacaoXml::MostraPreenchimento()
{
    // The oldest screen has no such hint.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        return;
    const auto categoria = TryStrToInt(edt_CategoriaEntrada.Text());
    lbPreenchimento.SetVisible(Trim(edt_Data.Text()).remove('/').isEmpty() || !categoria || *categoria == 0);
}

double TF_ImportacaoXml::MostraCategoria()
{
    lblCategoria.SetCaption(BuscaCampo("TALVO_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                       edt_CategoriaEntrada.Text())
                                .AsString());
    return edt_CategoriaEntrada.Value();
}

bool TF_ImportacaoXml::AceitaPrimeiraCategoria(double categoria, const QString& aviso)
{
    if (old_Categoria != 0)
        return false;
    q_CategoriaEntrada.Reopen({{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    if (q_CategoriaEntrada.IsEmpty())
        Refuse(aviso, edt_CategoriaEntrada, Msg::Information, ".:: Informação ::.");
    SeqCategoriaEntrada = categoria;
    return true;
}

void TF_ImportacaoXml::edt_CategoriaEntradaExit()
{
    vRealizaApontamentoRetornoNotaRemessa = 0;
    vIdModalidadeTransporte = 0;
    const double categoria = MostraCategoria();
    if (categoria > 0) {
        if (categoria != old_Categoria)
            permiteAlterarAliqPISCOFINS = false;
        q_CategoriaEntrada.Reopen({{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        cxGrid1["QtdeCxPc"].SetVisible(q_CategoriaEntrada["UTILIZA_QUANTIDADE_CAIXA"].AsInteger() == 1);
        if (q_CategoriaEntrada.IsEmpty()) {
            edt_CategoriaEntrada.SetFocus();
            Raise("Categoria de entrada não cadastrada");
        }
        SeqCategoriaEntrada = categoria;
        // The lines are built once, by the first category confirmed; the orders listed then follow their materials.
        if (old_Categoria == 0) {
            const TDateTime data = edt_Data.Date();
            buscaDeParaCategoria(categoria, data.IsEmpty() ? Variant() : Variant(data), edt_Data.Text());
            recarregaListaOrdemCompra();
        }
        vRealizaApontamentoRetornoNotaRemessa = int(q_CategoriaEntrada["REALIZAR_APONTAMENTO_RET_REM"].AsInteger());
        vCategoriaServico = int(q_CategoriaEntrada["SERVICOS"].AsInteger());
        vIdModalidadeTransporte = int(q_CategoriaEntrada["ID_MODALIDADE_TRANSPORTE"].AsInteger());
        vPermiteTrasporteInterestadual = int(q_CategoriaEntrada["PERMITIR_TRANSP_INTERESTADUAL"].AsInteger());
        const bool quantidades =
            q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 1 || q_CategoriaEntrada["NOTA_COMPLEMENTO"].AsInteger() == 1;
        cxGrid1["QuantidadeConvertida"].SetReadOnly(!quantidades);
        cxGrid1["QuantidadeCompra"].SetReadOnly(!quantidades);
        geraTitulosAutomaticos(categoria);
    }
    cxGrid1["NotaRemessa"].SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
    if (!RxMemoryData.IsEmpty()) {
        const auto situacao =
            CriaQuery(sql::Q_SituacaoTributaria, {{"SITUACAO_ICMS", RxMemoryData["IcmsDe"].AsString().isEmpty()
                                                                        ? QString("0")
                                                                        : RxMemoryData["IcmsDe"].AsString()}});
        const bool tributado = situacao["TIPO_TRIBUTACAO_ICMS"].AsInteger() == 1;
        const bool reduz = tributado && situacao["TIPO_REDUCAO_ICMS"].AsInteger() != 0;
        cxGrid1["ReducaoIcms"].SetVisible(reduz);
        // A taxed situation without a reduction takes none, in the line being edited.
        if (tributado && !reduz && RxMemoryDataAux.Editing()) {
            RxMemoryDataAux["ReducaoIcms"] = 0;
            if (!RxMemoryData.Editing())
                RxMemoryData.Edit();
            RxMemoryData["ReducaoIcms"] = 0;
        }
        // The documents that a category asks for are chosen again for the new one.
        NumeroTituloContrato.clear();
        SeqTituloPagar = 0;
        LimpaContrato();
        solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
        RxMemoryOrdemCompra.EmptyTable();
        // The text list follows the table, so that no order of the first category stays linked.
        atualizaMemoOrdemCompra();
        RxMemoryBO.EmptyTable();
        RxMemoryOcAnimais.EmptyTable();
        // A category of 0 or less names none: its documents are not asked for by the row of the category before it,
        // which is all the category query still holds, and the save refuses the note without a category anyway.
        if (categoria > 0)
            habilitaVinculosCategoria();
    }
    MostraPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_ImportacaoXml::EscolheAdiantamentos()
{
    auto dialogo = F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.Scoped(static_cast<ImportacaoXml&>(*this));
    dialogo->rVALOR_TOTAL = nValotTotalNF;
    dialogo->ShowModal();
}

void TF_ImportacaoXml::LiberaTitulos(bool liberados)
{
    sbInserirTitulo.SetEnabled(liberados);
    sbExcluirTitulo.SetEnabled(liberados);
    grdTitulos.AllowInsert = liberados;
    grdTitulos.AllowDelete = liberados;
    grdTitulos.SetReadOnly(!liberados);
}

void TF_ImportacaoXml::sbInserirTituloClick()
{
    if (Estado.TipoDocumento != "CTe")
        return;
    const auto emissao = TryStrToDateTime(DataEmissao);
    RxMTitulos.AppendRecord({{"Valor", 0},
                             {"NumeroDuplicata", "0"},
                             {"DataVencimento", emissao ? Variant(*emissao) : Variant()},
                             {"Fornecedor", codFornec},
                             {"RazaoSocial", L_Remetente.Caption()},
                             {"Adiantamento", 0},
                             {"Sequencial", 0}});
    // The older screens leave the focus where it was.
    if (Recente())
        grdTitulos.FocusColumn("Fornecedor");
}

void TF_ImportacaoXml::sbExcluirTituloClick()
{
    if (Estado.TipoDocumento == "CTe" && !RxMTitulos.IsEmpty())
        RxMTitulos.Delete();
}

void TF_ImportacaoXml::MostraDistribuicao(bool visivel)
{
    // Lines come and go by the hundred while the mapping builds them: change only what changes.
    FiltraDistribuicao(RxMemoryData["ProdutoPara"].AsString());
    if (RxMDistribuicaoCusto.Filtered() != visivel)
        RxMDistribuicaoCusto.SetFiltered(visivel);
    if (GBDistribuicao.Visible() != visivel)
        GBDistribuicao.SetVisible(visivel);
}

void TF_ImportacaoXml::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    ImportacaoXml::HabilitaDesabilitaImpostoEntradaAutomatico(Variant(edt_Data.Date()));
    btnVisualizaRegrasImpostos.SetVisible(vImpostoEntradaAutomatico);
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_ImportacaoXml::HabilitaDesabilitaColunasImpostoAuto()
{
    // Under the entry-tax rules the codes are the rules': the tax columns take no focus.
    static const char* const colunas[] = {"CfopPara",    "IcmsPara",   "AliquotaIcms", "IpiPara",
                                          "AliquotaIPI", "CofinsPara", "AliquotaPis",  "AliquotaCofins",
                                          "CfopDe",      "IcmsDe",     "IpiDe",        "CofinsDe"};
    for (const char* coluna : colunas)
        cxGrid1[coluna].Set(Col::NoFocus, vImpostoEntradaAutomatico);
}

void TF_ImportacaoXml::btnVisualizaRegrasImpostosClick()
{
    if (RxMemoryData.IsEmpty())
        return;
    regras->ChamaTela(RxMemoryData["id_parametro_imp_ent_ICMS"].AsFloat(),
                      RxMemoryData["id_parametro_imp_ent_IPI"].AsFloat(),
                      RxMemoryData["id_parametro_imp_ent_PISCOFINS"].AsFloat());
}

void TF_ImportacaoXml::TravaAliquotas(const QStringList& colunas, bool travadas)
{
    for (const QString& coluna : colunas)
        cxGrid1[coluna].SetReadOnly(travadas);
}
