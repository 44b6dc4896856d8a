/*
 * Sets up the invoice list, fills its criteria on show and prepares the list query around every
 * open. The constructor loads the SQL texts and wires the events, then a configuration value
 * decides whether the header rules are connected and the detail editor is created. That decision
 * stays in vAtivaCadNotaEntrada, which FormShow and the destructor test before doing anything to
 * the list. On show, the dates and parameters are set first, then the base class takes over, and
 * the settings that depend on the list's company are read last.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "fiscal/edoc/ControleTipoDocumento.h"
#include "platform/ui/Reopen.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/U_Nota_Entrada_Novo.sql.h"

using sql = U_Nota_Entrada_Novo_sql;

namespace {

/// The colours that the database names for the situation boxes.
Color CorPeloNome(const QString& nome)
{
    static const QHash<QString, Color> cores{
        {"clBlack", Color::Black},   {"clRed", Color::Red},         {"clBlue", Color::Blue},
        {"clGreen", Color::Green},   {"clGray", Color::Gray},       {"clMaroon", Color::Maroon},
        {"clOlive", Color::Olive},   {"clNavy", Color::Navy},       {"clTeal", Color::Teal},
        {"clPurple", Color::Purple}, {"clFuchsia", Color::Fuchsia}, {"clLime", Color::Lime},
        {"clAqua", Color::Aqua},     {"clYellow", Color::Yellow},   {"clSilver", Color::Silver},
    };
    // The lookup is case-sensitive, and a name outside the table falls back to black: "clRed"
    // gives red, "CLRED" gives black.
    return cores.value(nome, Color::Black);
}

} // namespace

QString SomenteDigitos(const QString& text)
{
    return OnlyDigits(text);
}

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo() : TF_EntryGrid2("Notas Entrada", sql::Q_Nota_Entrada)
{
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_NotaEntradaParametro.SetSQL(sql::Q_NotaEntradaParametro);
    Q_ConfigTalvo.SetSQL(sql::Q_ConfigTalvo);
    qryFluxoEntrada.SetSQL(sql::qryFluxoEntrada);
    Q_ParametrosEDoc.SetSQL(sql::Q_ParametrosEDoc);
    Q_ImportaXML.SetSQL(sql::Q_ImportaXML);
    Q_ImportaXML.CachedUpdates = true;
    // Reads the box at the moment of opening, so a change of the box takes effect with the next
    // open.
    Q_ImportaXML.BeforeOpen = [this] {
        Q_ImportaXML.Param("IGNORAR_IMPORTACAO") = cbExibiDocumentosImportacaoXmllgnorada.Checked() ? 1 : 0;
    };
    Q_MultiCTE.SetSQL(sql::Q_MultiCTE);
    // Company 0 is sent while Q_Empresa is closed, as it is between the end of the constructor and
    // FormShow.
    Q_ParametrosEDoc.BeforeOpen = [this] {
        Q_ParametrosEDoc.Param("CODIGO_EMPRESA") = Q_Empresa.Active() ? Q_Empresa["CODIGO_EMPRESA"].Value() : 0;
    };
    Arrange();
    LigaImportacaoXml();
    LigaMultiCTE();
    SetGrid(grd_NotasEntrada);
    // Indexes count from 0, so 3 is "=" and field 0 is "Documento".
    ComboOperador.SetItemIndex(3);
    ComboCampo.SetItemIndex(0);

    // Null, like any value but 0, switches the screen on.
    const Variant ativa = LeConfiguracao("ATIVA_NOTA_ENTRADA_UNIFICADA");
    if (!ativa.IsNull() && ativa.AsInteger() == 0) {
        // FormShow then closes the form at once, and the destructor has nothing to undo.
        vAtivaCadNotaEntrada = false;
        ShowError("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa "
                  "Nota de Entrada Unificada\" nas Configurações do Sistema!\" ");
    } else {
        // The texts are copied before the first open, because BeforeOpen switches sections of the
        // list's SQL on and off.
        SQLOriginalNotaEntrada = MainTable.SQL();
        SQLOriginalImportaXML = Q_ImportaXML.SQL();
        SQLOriginalMultiCTE = Q_MultiCTE.SQL();
        MainTable.CachedUpdates = true;
        MainTable.BeforeOpen = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen};
        MainTable.AfterOpen = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen};
        // The editor marks a key that its import validated at the authority.
        MainTable.AfterScroll = [this] {
            // The editor is created further down and holds the image, so a scroll before that must
            // find the pointer empty and do nothing.
            if (F_Nota_Entrada_Detalhe_Novo)
                F_Nota_Entrada_Detalhe_Novo->Cabecalho.imgChaveValidaSefaz.SetVisible(
                    MainTable["IMPORTADA"].AsInteger() == 1);
        };
        LigaCabecalho();
        F_Nota_Entrada_Detalhe_Novo.Create(*this);
    }

    Q_Empresa.Open();
    qint64 empresa = Q_Empresa["CODIGO_EMPRESA"].AsInteger();
    // A first row with no positive code, such as the entry for all companies, has no parameters of
    // its own, so the session's company stands in.
    if (empresa <= 0)
        empresa = EmpresaAtual();
    AbreParametroNotaEntrada(empresa);
    // Hidden, the boxes stay checked, so notes awaiting analysis and analysed notes are always listed.
    const bool console = Q_NotaEntradaParametro["UTILIZA_CONSOLE_DIVERGENCIA"].AsInteger() == 1;
    ChkAgAnalise.SetVisible(console);
    ChkAnalisado.SetVisible(console);
    Q_Empresa.Close();
    Q_NotaEntradaParametro.Close();

    LigaCriterios();
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo()
{
    // A switched-off screen left FormShow before MarcaNotaSuprimento ran, so there is no mark to
    // remove.
    if (!vAtivaCadNotaEntrada)
        return;
    try {
        MainTable.Close();
        ExecSQL(sql::DesmarcaNotaSuprimento);
    } catch (const Exception&) {
        // The session may already be gone when the library unloads.
    }
}

void TF_Nota_Entrada_Novo::AbreParametroNotaEntrada(qint64 empresa)
{
    Q_NotaEntradaParametro.Reopen({{"CODIGO_EMPRESA", empresa}});
}

qint64 TF_Nota_Entrada_Novo::EmpresaDaLista() const
{
    // The query may be closed here, since the constructor closes it after use; reading the field
    // without this test would depend on an open row.
    const qint64 empresa = Q_Empresa.Active() ? Q_Empresa["CODIGO_EMPRESA"].AsInteger() : 0;
    return empresa > 0 ? empresa : EmpresaAtual();
}

void TF_Nota_Entrada_Novo::LeFluxoEntrada()
{
    // A list that opened empty reads the company of the criteria, so that notes saved from it still get the reception
    // checks.
    const Variant empresa =
        MainTable.Active() && !MainTable.IsEmpty() ? MainTable["CODIGO_EMPRESA"].Value() : Variant(EmpresaDaLista());
    // The answer stays in vFluxoEntrada until the next call, whatever row becomes current
    // meanwhile.
    qryFluxoEntrada.Reopen({{"P_CODIGO_EMPRESA", empresa}});
    vFluxoEntrada = qryFluxoEntrada["FLUXO_ENTRADA"].AsString();
}

QString TF_Nota_Entrada_Novo::VerificaSituacaoNota(const QString& situacao)
{
    // An empty result means the operation may go on. Case is ignored, so "Cancelada" is refused
    // too, but surrounding spaces are not trimmed.
    return situacao.toUpper() == "CANCELADA" ? "Operação não permitida, a Nota está Cancelada." : QString();
}

std::vector<std::pair<TCheckBox*, const char*>> TF_Nota_Entrada_Novo::Situacoes()
{
    // The letters are the codes PintaSituacoes sends to the database and need not match the
    // captions: open notes are "D", warnings "V". The pointers refer to members of this form.
    return {{&CkbAbertas, "D"},   {&CkbAdvertencia, "V"}, {&CkbDivergentes, "I"}, {&CkbCanceladas, "C"},
            {&CkbDenegadas, "R"}, {&CkbFechadas, "F"},    {&ChkAgAnalise, "O"},   {&ChkAnalisado, "L"}};
}

void TF_Nota_Entrada_Novo::PintaSituacoes()
{
    TQuery descricao{sql::SP_DESCRICAO_SITUACAO_TELAS};
    for (auto [box, codigo] : Situacoes()) {
        // SITUACAO works both ways: the code goes in and the caption comes back in the same
        // parameter, so it must be set again for each box.
        descricao.ExecSQL({{"SITUACAO", codigo}, {"COR_LABEL", ""}});
        box->SetCaption(descricao.Param("SITUACAO").AsString());
        box->SetFontColor(CorPeloNome(descricao.Param("COR_LABEL").AsString()));
    }
}

void TF_Nota_Entrada_Novo::FormShow()
{
    vLimpaMemo = true;
    if (!vAtivaCadNotaEntrada) {
        // The message was shown when the form was made; it closes as soon as it is shown.
        Close();
        return;
    }
    vAtivaModoDesenvolvedor = false;

    pgPrincipal.SetActivePage(tsNotasEntrada);
    lbEmitente.SetVisible(false);
    btnPesquisaEmitente.SetVisible(false);
    LarguraPesquisa(false);
    // The server's date keeps the periods independent of the workstation's clock. The entry period
    // covers the last 60 days, for example 1 January to 1 March 2024, while the other periods
    // start and end today.
    const TDateTime hoje = DataHoraServidor().DateOnly();
    DataInicialEd.SetDate(hoje - 60);
    for (TDateEdit* data : {&DataFinalEd, &cxDataInicial, &cxDataFinal, &cxDataInicialMultiCTE, &cxDataFinalMultiCTE})
        data->SetDate(hoje);
    ComboCampo.SetItemIndex(0);

    Q_ConfigTalvo.Reopen();
    vCalculoFaturamento = Q_ConfigTalvo["CALCULO_FATURAMENTO"].AsString();
    PintaSituacoes();

    Q_Empresa.Reopen();
    // The combo gets its key before the company is read from Q_Empresa's current row just below,
    // so keep this order.
    Combo_Empresa.SetKeyValue(EmpresaAtual());
    // The S and N values repeat the default ticks of the situation boxes. CHAVE 0 makes BeforeOpen
    // search by period. All of them must be in place before the base class's FormShow.
    MainTable.SetParams({{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"].Value()},
                         {"ABERTA", "S"},
                         {"DIVERGENTE", "S"},
                         {"ADVERTENCIA", "S"},
                         {"AG_ANALISE", "S"},
                         {"ANALISADO", "S"},
                         {"FECHADA", "N"},
                         {"CANCELADA", "N"},
                         {"DENEGADA", "N"},
                         {"CHAVE", 0},
                         {"DATA_INICIAL", DataInicialEd.Date()},
                         {"DATA_FINAL", DataFinalEd.Date()}});
    TF_EntryGrid2::FormShow();

    ExecSQL(sql::MarcaNotaSuprimento);
    LeFluxoEntrada();
    v_AprovacaoTituloPagar = false;
    // These settings belong to the session's company, even when another one is chosen in the
    // criteria.
    const auto parametros = CriaQuery(sql::ParametrosVenda, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    utiliza_nfe = parametros["UTILIZA_NFE"].AsInteger();
    tipo_ambiente = parametros["IDENTIFICACAO_AMBIENTE_NFE"].AsInteger();
    tsMultiCte.SetTabVisible(parametros["ATIVAR_INTEGRACAO_MULTI_CTE"].AsInteger() == 1);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen()
{
    // The period section is switched off first and returns only when CHAVE is 0. With CHAVE 1234
    // the key section is used instead, so the period does not limit the search for that note.
    HabilitaTrechoSQL(MainTable, {"DATA"}, false);
    if (MainTable.Param("CHAVE").AsInteger() == 0)
        HabilitaTrechoSQL(MainTable, {"DATA"}, true);
    else
        HabilitaTrechoSQL(MainTable, {"CHAVE"}, true);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen()
{
    // The list can be opened before FormShow has read the configuration, and the country code is
    // needed below.
    if (!Q_ConfigTalvo.Active())
        Q_ConfigTalvo.Open();
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                              "VALOR_SERVICO", "VALOR_TITULO"})
        MainTable.Field(campo).DisplayFormat = "###,###,##0.00";
    for (const char* campo : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
        MainTable.Field(campo).DisplayFormat = ",0.00";
    // The mask takes the 44 digits of an access key in groups of 2, 4, 14, 2, 3, 9, 9 and 1; the 0
    // after the semicolon keeps the separators out of the stored value.
    MainTable.Field("CHAVE_ACESSO_NFE").EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
    if (Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860) {
        // The constructor closed these parameters, so they are read again for the criteria's
        // company. One mask serves both display and editing, so the number looks the same in both.
        AbreParametroNotaEntrada(EmpresaDaLista());
        const QString mascara = Q_NotaEntradaParametro["MASCARA_NUMERO_DOCUMENTO"].AsString();
        MainTable.Field("NOTA_ENTRADA").DisplayFormat = mascara;
        MainTable.Field("NOTA_ENTRADA").EditMask = mascara;
    }
}

void TF_Nota_Entrada_Novo::BtneDocClick()
{
    // The empty test comes first, so the id is read only when there is a current row.
    if (MainTable.IsEmpty() || MainTable["ID_NOTA_FISCAL"].IsNull()) {
        Inform("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
        return;
    }
    IImplementsEdoc& gerenciador = criarGerenciadorEdoc(0, MainTable["CODIGO_EMPRESA"].AsFloat());
    gerenciador.fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
    gerenciador.gerenciarNFe(static_cast<int>(MainTable["ID_NOTA_FISCAL"].AsInteger()));
    // The manager may have changed the document, so the list is read again once it returns.
    ReopenInPlace(MainTable);
}
