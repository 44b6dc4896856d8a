/*
 * Lists a company's freight bills for a period and moves them between pending, printed, cancelled
 * and released. The filters on the screen go through FiltrarTipo, which reopens Q_Fretes and sets
 * the buttons for the bill under the cursor. The editor works on that same query, so its saves
 * pass through Q_FretesBeforePost, where a broken rule aborts the post. Titles need two steps in
 * order: PassoTitulo examines the bill under the cursor and sets coligada, terceiros and the title
 * data, then GerarNotaFretes applies them to the bills it is given.
 */
#include "logistics/fretes/U_Fretes_CTRC.h"

#include "logistics/fretes/U_Fretes_CTRC.sql.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"
#include "logistics/fretes/U_ManifestoCarga.h"

using sql = U_Fretes_CTRC_sql;

namespace {

constexpr const char* SemSelecao = "ATENÇÃO: É necessário selecionar o(s) frete(s) !";

/// A number typed in a title field: empty is null where `vazioNulo` says so; any other text that is not a number
/// raises the conversion error.
Variant Numero(const QString& texto, bool vazioNulo)
{
    // The blank test trims, but StrToFloat gets the text as typed. With `vazioNulo` false, an
    // empty text also goes to StrToFloat.
    if (vazioNulo && texto.trimmed().isEmpty())
        return Null;
    return StrToFloat(texto);
}

} // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC() : TF_EntryGrid2("Conhecimento de Transportes Rodoviário de Cargas", sql::Q_Fretes)
{
    Arrange();
    SetGrid(DBGrid1);
    // The statements stand in the order insert, update, delete. ExcluirFretes reaches the last one
    // through ApplyUpdates.
    Q_Fretes.UpdateObject = {sql::InsereFrete, sql::AlteraFrete, sql::ExcluiFrete};
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_Parametros.SetSQL(sql::Q_Parametros);
    Q_PropriedadeRural.SetSQL(sql::Q_PropriedadeRural);
    Q_Verifica_Coligada.SetSQL(sql::Q_Verifica_Coligada);
    Q_Terceiros.SetSQL(sql::Q_Terceiros);

    B_Print.SetHint("Imprime o Frete");
    // The captions carry the colours that DBGrid1 gives to pending and cancelled rows below, so
    // the check boxes double as a legend.
    CK_Pendentes.SetFontColor(Color::Blue);
    CK_Cancelados.SetFontColor(Color::Red);
    // The list follows the chosen company as soon as the combo closes, while the company's
    // parameters are read again when the combo is left.
    ComboEmpresa.OnCloseUp = {this, &TF_Fretes_CTRC::FiltrarTipo};
    ComboEmpresa.OnExit = {this, &TF_Fretes_CTRC::LeParametros};
    // Leaving the end date applies both ends of the period, since FiltrarTipo reads the start date
    // as well.
    E_DataFinal.OnExit = {this, &TF_Fretes_CTRC::FiltrarTipo};
    for (TCheckBox* caixa : {&CK_Pendentes, &CK_Impressos, &CK_Cancelados})
        caixa->OnClick = {this, &TF_Fretes_CTRC::FiltrarTipo};
    // The button states depend on the current row, so they are worked out again on every move of
    // the cursor.
    Q_Fretes.AfterScroll = {this, &TF_Fretes_CTRC::Ativa_Desativa_Botoes};
    Q_Fretes.BeforePost = {this, &TF_Fretes_CTRC::Q_FretesBeforePost};
    // Selection is tested before the situation, so a selected row is white whatever its state. Any
    // situation other than "P" or "I" falls through to red.
    DBGrid1.OnDrawCell = [](GridCell& cell) {
        if (cell.selected)
            cell.color = Color::White;
        else if (cell["SITUACAO"].AsString() == "P")
            cell.color = Color::Blue;
        else if (cell["SITUACAO"].AsString() == "I")
            cell.color = Color::Black;
        else
            cell.color = Color::Red;
    };
    B_Visualiza.OnClick = {this, &TF_Fretes_CTRC::B_VisualizaClick};
    B_Cancelar.OnClick = {this, &TF_Fretes_CTRC::B_CancelarClick};
    B_Liberar.OnClick = {this, &TF_Fretes_CTRC::B_LiberarClick};
    B_Manifesto.OnClick = {this, &TF_Fretes_CTRC::B_ManifestoClick};
    B_ImprimeManifesto.OnClick = {this, &TF_Fretes_CTRC::B_ImprimeManifestoClick};
    B_LiberaEmissao.OnClick = {this, &TF_Fretes_CTRC::B_LiberaEmissaoClick};
    // A new bill starts unreleased: LIBERADO 0 makes B_LiberaEmissaoClick take its issue branch,
    // and SITUACAO_CTE starts at "D". These are starting values that the editor can change before
    // the post.
    Q_Fretes.AfterInsert = [this] {
        const std::pair<const char*, Variant> iniciais[] = {{"NOTA_PROPRIA", 1},
                                                            {"PROPRIEDADE_RURAL_REMETENTE", 0},
                                                            {"PROPRIEDADE_RURAL_DESTINATARIO", 0},
                                                            {"TIPO_VIAGEM", "I"},
                                                            {"TIPO_CONHECIMENTO", "N"},
                                                            {"SITUACAO_CTE", "D"},
                                                            {"TIPO_SERVICO", 0},
                                                            {"TIPO_FRETE", "P"},
                                                            {"CODIGO_FRETE", 0},
                                                            {"LIBERADO", 0}};
        for (const auto& [campo, valor] : iniciais)
            Q_Fretes[campo] = valor;
        for (const char* valor : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                                  "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS"})
            Q_Fretes[valor] = 0;
    };
    // The test covers a post made while no editor is open: the refusal still shows its message and
    // aborts, and only the move to the field is left out.
    MostraCampo = [](int pagina, const QString& campo) {
        if (F_Fretes_CTRC_Detalhe)
            F_Fretes_CTRC_Detalhe->MostraCampo(pagina, campo);
    };
}

// The order matters: the company must be chosen before LeParametros can read its parameters, and
// those must be open before UTILIZA_CTE decides whether the release button is shown. FiltrarTipo
// comes last, when all filters have their values.
void TF_Fretes_CTRC::FormShow()
{
    Q_Empresa.Open();
    // With `editar_frete` set, the company and dates already placed in the controls are kept.
    // Otherwise the period is today alone, by the server's date and not the workstation's.
    if (!editar_frete) {
        ComboEmpresa.SetKeyValue(EmpresaAtual());
        const TDateTime hoje = DataHoraServidor().DateOnly();
        E_DataInicial.SetDate(hoje);
        E_DataFinal.SetDate(hoje);
    }
    LeParametros();
    B_LiberaEmissao.SetVisible(Q_Parametros["UTILIZA_CTE"].AsInteger() == 1);
    Q_Fretes.Param("EMPRESA") = Empresa();
    TF_EntryGrid2::FormShow();
    FiltrarTipo();
}

Variant TF_Fretes_CTRC::Empresa() const
{
    return ComboEmpresa.KeyValue();
}

void TF_Fretes_CTRC::LeParametros()
{
    Q_Parametros.Reopen({{"EMPRESA", Empresa()}});
}

// The query is closed first because new parameter values take effect only when it is opened again.
// The cursor position is lost here, so a caller that wants to stay on a bill must keep its key and
// locate it afterwards.
void TF_Fretes_CTRC::FiltrarTipo()
{
    Q_Fretes.Close();
    // An unticked box sends a blank in place of its letter. With only Pendentes and Cancelados
    // ticked, the three parameters are "P", " " and "C".
    Q_Fretes.Param("PENDENTES") = CK_Pendentes.Checked() ? "P" : " ";
    Q_Fretes.Param("IMPRESSOS") = CK_Impressos.Checked() ? "I" : " ";
    Q_Fretes.Param("CANCELADOS") = CK_Cancelados.Checked() ? "C" : " ";
    Q_Fretes.Param("EMPRESA") = Empresa();
    Q_Fretes.Param("DATA_INICIAL") = E_DataInicial.Date();
    Q_Fretes.Param("DATA_FINAL") = E_DataFinal.Date();
    Q_Fretes.Open();
    Ativa_Desativa_Botoes();
}

void TF_Fretes_CTRC::Ativa_Desativa_Botoes()
{
    // The base class goes first: B_Exclui is narrowed below from the state it leaves, so a delete
    // button it disabled stays disabled even on a pending bill.
    TF_EntryGrid2::Ativa_Desativa_Botoes();
    // AfterScroll can call this while the form is still opening its queries, when there is no row
    // or no parameter to read yet.
    if (!Q_Fretes.Active() || !Q_Parametros.Active())
        return;
    // Without a bill there is nothing to alter: the editor would open on a new one.
    B_Altera.SetEnabled(!Q_Fretes.IsEmpty());
    // The bill under the cursor decides, however many are selected.
    const QString situacao = Q_Fretes["SITUACAO"].AsString();
    const bool pendente = situacao == "P";
    const bool impresso = situacao == "I";
    B_Exclui.SetEnabled(B_Exclui.Enabled() && pendente);

    // The caption follows the same LIBERADO test that chooses the branch in B_LiberaEmissaoClick.
    // Change both together, or the button will announce the opposite of what it does.
    if (Q_Fretes["LIBERADO"].AsInteger() != 1) {
        B_LiberaEmissao.SetCaption("Libera&r p/ Emissão");
        B_LiberaEmissao.SetEnabled(true);
    } else {
        B_LiberaEmissao.SetCaption("Libera&r p/ Alteração");
        B_LiberaEmissao.SetEnabled(Q_Fretes["SITUACAO_CTE"].AsString() == "D");
    }

    const bool cte = Q_Parametros["UTILIZA_CTE"].AsInteger() == 1;
    // Bills are printed from this form by a company without CT-e, and by one with CT-e whose
    // environment is other than 1.
    if (!cte || Q_Parametros["IDENTIFICACAO_AMBIENTE_CTE"].AsInteger() != 1) {
        // A "P" bill can be printed but not sent back. An "I" bill can be sent back, cancelled or
        // put in a manifest. A "C" bill can only be sent back to pending.
        B_Print.SetEnabled(pendente);
        B_Liberar.SetEnabled(!pendente);
        if (!cte)
            B_Visualiza.SetEnabled(true);
        B_Cancelar.SetEnabled(impresso);
        B_Manifesto.SetEnabled(impresso);
        B_ImprimeManifesto.SetEnabled(impresso);
    } else {
        // A company that issues its bills as CT-e in production prints none on the form, even after a company whose
        // bills it printed was chosen before.
        B_Print.SetEnabled(false);
        for (TSpeedButton* botao : {&B_Visualiza, &B_Cancelar, &B_Liberar, &B_Manifesto, &B_ImprimeManifesto})
            botao->SetEnabled(false);
    }
    if (cte)
        B_LiberaEmissao.SetEnabled(true);
}

// The keys are copied out so that callers can relocate the cursor or reopen the list without
// disturbing the walk over the selection. With nothing selected the result is empty, and callers
// test for that.
std::vector<Variant> TF_Fretes_CTRC::Selecionados()
{
    std::vector<Variant> fretes;
    DBGrid1.ForEachSelected([&] { fretes.push_back(Q_Fretes["ID_FRETE_CTRC"].Value()); });
    return fretes;
}

// Each break becomes one blank, so the length does not change and "\r\n" gives two blanks. For
// "a\nb\n" the trimmed length is 3: the break at index 1 is replaced and the one at index 3 stays.
QString TF_Fretes_CTRC::RemoveChar(const QString& texto)
{
    QString limpo = texto;
    for (qsizetype i = 0, n = std::min(texto.trimmed().size(), texto.size()); i < n; ++i)
        if (limpo[i] == '\r' || limpo[i] == '\n')
            limpo[i] = ' ';
    return limpo;
}

void TF_Fretes_CTRC::B_NovoClick()
{
    AbreEditor(true);
}

void TF_Fretes_CTRC::B_AlteraClick()
{
    AbreEditor(false);
}

void TF_Fretes_CTRC::AbreEditor(bool novo)
{
    Variant frete;
    {
        // The inner block ends the editor's scope before the list is refreshed, so Q_Fretes is not
        // closed beneath an open editor.
        auto editor = F_Fretes_CTRC_Detalhe.Scoped();
        if (novo)
            editor->NovoRegistro(Q_Fretes);
        else
            editor->AlteraRegistro(Q_Fretes);
        // The key must be read before FiltrarTipo closes the query. It can be null, for instance
        // when a new bill was given up on an empty list, and then no bill is looked for.
        frete = Q_Fretes["ID_FRETE_CTRC"].Value();
    }
    FiltrarTipo();
    // The next step is in the list, on the bill just saved; the button that opened the editor may have been
    // disabled by the refresh, which would leave the focus on whichever came next.
    if (!frete.IsNull())
        Q_Fretes.Locate({{"ID_FRETE_CTRC", frete}});
    // An empty list has no row to stand on, so the focus goes to the button that creates a bill. A
    // saved bill that falls outside the filters is simply not found, and the cursor stays where
    // the reopened list put it.
    if (Q_Fretes.IsEmpty())
        B_Novo.SetFocus();
    else
        DBGrid1.SetFocus();
}

void TF_Fretes_CTRC::B_PrintClick()
{
    Imprime(true);
}

void TF_Fretes_CTRC::B_VisualizaClick()
{
    Imprime(false);
}

void TF_Fretes_CTRC::B_ManifestoClick()
{
    // Only the presence of a selection is tested here; the selected keys are not handed over by
    // this method.
    if (DBGrid1.SelectedCount() == 0)
        Refuse("É necessário selecionar o(s) fretes !", DBGrid1, Msg::Information);
    auto manifestos = F_ManifestoCarga.Scoped();
    // Both queries are closed so that they reopen with fresh data. The company list must be open
    // before its key is set, and CODIGO_EMPRESA must have its value before the manifests are
    // opened.
    manifestos->Q_Empresa.Close();
    manifestos->Q_ManifestoCarga.Close();
    manifestos->Q_Empresa.Open();
    manifestos->DBLookupComboBox1.SetKeyValue(Empresa());
    manifestos->Q_ManifestoCarga.Param("CODIGO_EMPRESA") = Empresa();
    manifestos->Q_ManifestoCarga.Open();
    // Set before the click, because the click runs the new-manifest action at once and the flag
    // must already be in place.
    manifestos->frete = true;
    manifestos->B_Novo.Click();
}

// The message comes first, then the field is shown, and Abort comes last because it leaves by an
// exception. That exception is what stops the post, and it lets callers go on without a return
// after each refusal.
void TF_Fretes_CTRC::RecusaCampo(const QString& texto, int pagina, const QString& campo, Msg tipo)
{
    MessageDlg(texto, tipo);
    if (MostraCampo)
        MostraCampo(pagina, campo);
    Abort();
}

bool TF_Fretes_CTRC::NumeroCadastrado(const Variant& numero, const Variant& serie, const Variant& id) const
{
    // The editor shows the next number when it opens, so two editors open at once show the same one: the first to
    // save keeps it. The table's unique key refuses the second of two saves that pass here at the same moment.
    return Existe(sql::NumeroCadastrado,
                  {{"NUMERO_CTRC", numero}, {"SERIE", serie}, {"ID_FRETE_CTRC", id}, {"EMPRESA", Empresa()}});
}

// The rules run from top to bottom and the first one broken ends the post, so the order decides
// which message the user sees. Rules for CT-e companies come first, then the ones for every
// company, and last the questions that the user may answer with Yes.
void TF_Fretes_CTRC::Q_FretesBeforePost()
{
    TDataSet& f = Q_Fretes;
    const auto vazio = [&](const char* campo) { return f[campo].IsNull() || f[campo].AsString().trimmed().isEmpty(); };
    // The blank test comes first, so AsFloat is not asked to convert an empty text. A key of 0
    // counts as missing here, though it passes `vazio`.
    const auto zero = [&](const char* campo) { return vazio(campo) || f[campo].AsFloat() == 0; };

    // Without a return date the issue date is taken. If both are missing the field stays null, and
    // the issue date check below refuses the bill.
    if (f["DATA_RETORNO"].IsNull())
        f["DATA_RETORNO"] = f["DATA_EMISSAO"].Value();
    if (vazio("NUMERO_CTRC"))
        RecusaCampo("É necessário Informar o número CTRC!", 0, "NUMERO_CTRC");
    // The bill's own key goes along so that altering a saved bill does not clash with its own
    // number.
    if (NumeroCadastrado(f["NUMERO_CTRC"].Value(), f["SERIE"].Value(), f["ID_FRETE_CTRC"].Value()))
        RecusaCampo(QString("CTRC/CT-e número %1 série %2 já cadastrado!")
                        .arg(f["NUMERO_CTRC"].AsString(), f["SERIE"].AsString()),
                    0, "NUMERO_CTRC", Msg::Error);
    if (vazio("DATA_EMISSAO"))
        RecusaCampo("É necessário Informar a data de Emissão!", 0, "DATA_EMISSAO");

    // While the parameters are not open, the bill is judged as that of a company without CT-e.
    const bool cte = Q_Parametros.Active() && Q_Parametros["UTILIZA_CTE"].AsInteger() == 1;
    if (cte) {
        const std::tuple<const char*, const char*, int> obrigatorios[] = {
            {"ID_CIDADE_COLETA", "É necessário Informar o Local de Coleta!", 1},
            {"TOTAL_FATURA", "É necessário Informar o Valor da Fatura!", 2},
            {"ID_CIDADE_ENTREGA", "É necessário Informar o Local da Entrega!", 1},
            {"ID_ENTIDADE_REMETENTE", "É necessário Informar dados do Remetente!", 0},
            {"ID_ENTIDADE_DESTINATARIO", "É necessário Informar dados do Destinatário!", 0},
            {"SITUACAO_TRIBUTACAO_ICMS", "É necessário Informar a Situação Tributária do ICMS!", 0},
        };
        // Only null is refused here: a TOTAL_FATURA of 0 passes. A party or city key of 0 passes
        // too, and is caught by the `zero` test further down.
        for (const auto& [campo, texto, pagina] : obrigatorios)
            if (f[campo].IsNull())
                RecusaCampo(texto, pagina, campo);
        // Queried after the loop above, which guarantees that the tax situation is not null. An
        // unknown situation gives an empty result, which is refused only after the other fields,
        // so the reduction test must check for rows itself.
        const auto reducao = CriaQuery(sql::ReducaoSituacao, {{"SITUACAO", f["SITUACAO_TRIBUTACAO_ICMS"].Value()}});
        // For example, a situation with reduction type 2 and a rate of 0 or blank is refused,
        // while type 0 needs no rate.
        if (!reducao.IsEmpty() && reducao["CODIGO_TIPO_REDUCAO"].AsInteger() != 0 && zero("ALIQUOTA_REDUCAO"))
            RecusaCampo("É necessário informar o campo Alíquota de Redução!", 0, "ALIQUOTA_REDUCAO");
        if (f["CODIGO_NATUREZA_OPERACAO"].IsNull())
            RecusaCampo("É necessário Informar o CFOP.", 0, "CODIGO_NATUREZA_OPERACAO");
        if (f["QUEMPAGA"].IsNull())
            RecusaCampo("É necessário Informar o campo Quem Paga do Frete!", 0, "QUEMPAGA");
        if (f["CODIGO_VEICULO"].IsNull())
            RecusaCampo("É necessário Informar o campo Código Veículo!", 0, "CODIGO_VEICULO");
        // The loop above refused null, so what is left for this test is a text made only of
        // blanks.
        if (vazio("SITUACAO_TRIBUTACAO_ICMS"))
            RecusaCampo("É necessário Informar a Situação Tributária do ICMS!", 0, "SITUACAO_TRIBUTACAO_ICMS");
        if (reducao.IsEmpty())
            RecusaCampo("Situação Tributária ICMS inexistente !", 0, "SITUACAO_TRIBUTACAO_ICMS", Msg::Error);
    }

    // These assignments come before further checks, so they remain in the row if one of those
    // refuses it. Repeating them at the next attempt gives the same values.
    f["OBSERVACAO"] = f["OBSERVACAO"].AsString().toUpper();
    f["CODIGO_EMPRESA"] = Empresa();
    // A new bill gets neither the altering user nor the ALTERADO mark.
    if (!f.Inserting()) {
        f["USUARIO_ALTERACAO"] = UsuarioBanco();
        f["ALTERADO"] = 1;
    }

    // These rules hold with or without CT-e. A CT-e company reaches them with non-null parties and
    // cities, so for those fields they catch a key of 0.
    const std::tuple<const char*, const char*, int> partes[] = {
        {"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!", 0},
        {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!", 0},
        {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!", 2},
        {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!", 1},
        {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!", 1},
    };
    for (const auto& [campo, texto, pagina] : partes)
        if (zero(campo))
            RecusaCampo(texto, pagina, campo);
    // Must stand before the lookup below, which converts the CFOP to a number: a blank would fail
    // there with a conversion error instead of this message.
    if (vazio("CODIGO_NATUREZA_OPERACAO"))
        RecusaCampo("O campo CFOP não foi informado!", 0, "CODIGO_NATUREZA_OPERACAO");
    if (!Existe(sql::NaturezaOperacaoSaida, {{"CFOP", StrToFloat(f["CODIGO_NATUREZA_OPERACAO"].AsString())}}))
        RecusaCampo("Natureza de Operação inexistente !", 0, "CODIGO_NATUREZA_OPERACAO", Msg::Error);

    // The conditions run from left to right, so a bill without a trip causes no query, and the
    // question appears only when no trip matches both driver and plate. Any answer but Yes stops
    // the save.
    if (!vazio("ID_VIAGEM_TRANSPORTADORA") &&
        !Existe(sql::ViagemDoFrete, {{"VIAGEM", f["ID_VIAGEM_TRANSPORTADORA"].Value()},
                                     {"MOTORISTA", f["CODIGO_MOTORISTA"].Value()},
                                     {"PLACA", f["PLACA"].Value()}}) &&
        MessageDlg("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ",
                   Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        Abort();

    if (cte && !vazio("CODIGO_VEICULO")) {
        const auto equipamento = CriaQuery(sql::RntrcEquipamento, {{"EQUIPAMENTO", f["CODIGO_VEICULO"].Value()}});
        // The refusal is for equipment that was found with a blank RNTRC; an empty result does not
        // trigger it.
        if (!equipamento.IsEmpty() && equipamento["RNTRC"].AsString().trimmed().isEmpty()) {
            MessageDlg("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
                       Msg::Error);
            // A plain Abort, without moving to a field, since the missing value belongs to the
            // equipment's own record and not to this bill.
            Abort();
        }
    }

    // The question needs both the company's setting at 1 and at least one of the four invoice
    // fields missing. Unlike the refusals above it can be overridden, because a Yes lets the bill
    // be saved incomplete.
    if (SelectValue(sql::Registro70, {{"EMPRESA", Empresa()}}).AsInteger() == 1 &&
        (vazio("SERIE_NF_TRANSPORTADA") || f["EMISSAO_NF_TRANSPORTADA"].IsNull() ||
         f["TOTAL_NF_TRANSPORTADA"].IsNull() || f["MODELO_NF_TRANSPORTADA"].IsNull()) &&
        MessageDlg("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para "
                   "gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal "
                   "transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? ",
                   Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        Abort();
}

void TF_Fretes_CTRC::B_ExcluiClick()
{
    if (DBGrid1.SelectedCount() == 0)
        Refuse(SemSelecao, DBGrid1, Msg::Information);
    // Called for its refusal alone, so that the user is not asked to confirm a deletion that has
    // nothing to delete. ExcluirFretes collects the keys again for itself.
    PendentesSelecionados();
    if (MessageDlg("Deseja excluir registro?", Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        return;
    ExcluirFretes();
}

std::vector<Variant> TF_Fretes_CTRC::PendentesSelecionados()
{
    // Only a pending bill goes: a printed or cancelled one has its titles, which would be left without their bill.
    std::vector<Variant> pendentes;
    // Bills in other situations are passed over silently as long as one is pending: a selection of
    // "P", "I", "P" yields two keys.
    DBGrid1.ForEachSelected([&] {
        if (Q_Fretes["SITUACAO"].AsString() == "P")
            pendentes.push_back(Q_Fretes["ID_FRETE_CTRC"].Value());
    });
    if (pendentes.empty())
        Refuse("Nenhum frete pendente selecionado: somente fretes pendentes podem ser excluídos.", DBGrid1,
               Msg::Information);
    return pendentes;
}

// Bills are deleted one at a time, each with its own commit. If the third of five fails, the first
// two stay deleted, the third is rolled back, and the last two are not tried.
void TF_Fretes_CTRC::ExcluirFretes()
{
    const std::vector<Variant> pendentes = PendentesSelecionados();
    TDatabase& banco = Q_Fretes.Database();
    try {
        // A transaction already open is joined instead of nested, and it ends with the first
        // bill's commit.
        if (!banco.InTransaction())
            banco.StartTransaction();
        for (const Variant& frete : pendentes) {
            // The key is looked up again because each deletion moves the cursor. A bill no longer
            // in the list is skipped, since Delete would otherwise remove whichever row is
            // current.
            if (!Q_Fretes.Locate({{"ID_FRETE_CTRC", frete}}))
                continue;
            // Delete changes only the data set's cached rows; ApplyUpdates sends the deletion to
            // the database, which is why it must come before the commit.
            Q_Fretes.Delete();
            Q_Fretes.ApplyUpdates();
            banco.Commit();
            if (!banco.InTransaction())
                banco.StartTransaction();
        }
        // Closes the transaction that the last turn of the loop opened, or the initial one when no
        // bill was found.
        if (banco.InTransaction())
            banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        // Drops the pending cached deletion, so that a later ApplyUpdates does not send it again.
        // The error is then passed on to the caller.
        Q_Fretes.CancelUpdates();
        throw;
    }
    Q_Fretes.CommitUpdates();
}

void TF_Fretes_CTRC::B_CancelarClick()
{
    if (MessageDlg("Deseja Realmente Cancelar o CTRC ???", Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        return;
    // Read after the question, so an empty selection is refused only once the user has confirmed.
    const std::vector<Variant> fretes = Selecionados();
    if (fretes.empty())
        Refuse(SemSelecao, DBGrid1, Msg::Information);
    for (const Variant& frete : fretes)
        ExecSQL(sql::CancelaFrete, {{"ID_FRETE_CTRC", frete}});
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_LiberarClick()
{
    const std::vector<Variant> fretes = Selecionados();
    if (fretes.empty())
        Refuse(SemSelecao, DBGrid1, Msg::Information);
    if (MessageDlg("Deseja Voltar o Frete para a Situação Pendente ???", Msg::Confirmation, Answers::YesNo) !=
        Answer::Yes)
        return;
    // Each bill gets both statements before the next one starts. B_LiberaEmissaoClick runs the
    // same pair when it frees a bill for alteration.
    for (const Variant& frete : fretes) {
        ExecSQL(sql::DesfazerNota, {{"ID_FRETE_CTRC", frete}});
        ExecSQL(sql::VoltaPendente, {{"ID_FRETE_CTRC", frete}});
    }
    FiltrarTipo();
}

// Returns true both when the title data is ready and when none is needed; the caller tells the two
// apart by `precisaTitulo`. The answers are left in members, so this must run before
// GerarNotaFretes.
bool TF_Fretes_CTRC::PassoTitulo()
{
    const Variant frete = Q_Fretes["ID_FRETE_CTRC"].Value();
    Q_Verifica_Coligada.Reopen({{"ID_FRETE_CTRC", frete}});
    Q_Terceiros.Reopen({{"ID_FRETE_CTRC", frete}});
    // Both flags describe only the bill under the cursor at this moment, and they stay in force
    // for the whole selection that follows.
    coligada = !Q_Verifica_Coligada.IsEmpty();
    terceiros = !Q_Terceiros.IsEmpty();
    const bool gerarTitulo = LeConfiguracao("GERAR_TITULO_FRETE_CTRC").AsInteger() == 1;
    precisaTitulo = coligada || gerarTitulo || terceiros;
    if (!precisaTitulo)
        return true;

    // The dialog gets this form to fill its title fields. It must stay in scope through the checks
    // below, which still ask it whether a payable title is included.
    auto titulo = F_Fretes_CTRC_Titulo.Scoped(*this);
    if (titulo->ShowModal() != ModalResult::Ok) {
        MessageDlg("Processo Cancelado!\rO frete não será impresso.", Msg::Information);
        return false;
    }
    if (objeto_custo.isEmpty() && coligada && titulo->IncluiTituloPagar()) {
        MessageDlg("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso.",
                   Msg::Error);
        return false;
    }
    // This comes down to "not coligada, or titles configured". A coligada bill with
    // GERAR_TITULO_FRETE_CTRC at 0 is therefore not asked for the receivable's data.
    const bool receber = (coligada && gerarTitulo) || !coligada;
    if (receber && especie_cobranca_receber.isEmpty()) {
        MessageDlg("Dados para o Titulo a Receber não informados!\rO frete não será impresso.", Msg::Error);
        return false;
    }
    return true;
}

std::vector<Variant> TF_Fretes_CTRC::GerarNotaFretes(int marca, const std::vector<Variant>& fretes, bool naTransacao)
{
    const bool gerarTitulo = LeConfiguracao("GERAR_TITULO_FRETE_CTRC").AsInteger() == 1;
    // Both checks were run for the bill under the cursor in the title step.
    const bool pagar = (gerarTitulo || coligada) && !terceiros;
    // With `terceiros` there is a receivable and no payable. Without it, coligada and gerarTitulo
    // together give both, and either one alone gives only the payable.
    const bool receber = (coligada && gerarTitulo) || terceiros;
    const TDateTime hoje = DataHoraServidor();
    std::vector<Variant> feitos;
    for (const Variant& frete : fretes) {
        Q_Fretes.Locate({{"ID_FRETE_CTRC", frete}});
        LeParametros();
        // Tested before anything is written for this bill, so the bill at which the walk stops
        // gets no titles and is absent from the result.
        if (Q_Parametros["FORNECEDOR_TITULO_FRETE"].IsNull()) {
            MessageDlg("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> "
                       "Entrada - CTRC",
                       Msg::Warning, Answers::Ok, "Atenção");
            break;
        }
        // The side that is not wanted still needs its parameters, so it gets 0, an empty text or
        // today's date. A payable made only because of coligada, with titles not configured, also
        // falls due today. An empty `objeto_custo` becomes null, while `empenho_pagar` goes to
        // StrToFloat even when empty.
        ExecSQL(naTransacao ? sql::GeraNotaNaImpressao : sql::GeraNota,
                {
                    {"id_frete_ctrc", frete},
                    {"objeto_custo_pagar", pagar ? Numero(objeto_custo, true) : Variant(0)},
                    {"observacao", pagar ? observacao : QString()},
                    {"vencimento_pagar", pagar && gerarTitulo ? vencimento_pagar : hoje},
                    {"objeto_custo_receber", receber ? Numero(objeto_custo_receber, true) : Variant(0)},
                    {"especie_cobranca_receber", receber ? especie_cobranca_receber : QString("0")},
                    {"vencimento_receber", receber ? vencimento_receber : hoje},
                    {"observacao_receber", receber ? observacao_receber : QString()},
                    {"empenho_receber", receber ? empenho_receber : QString("0")},
                    {"empenho_pagar", pagar ? Numero(empenho_pagar, false) : Variant(0)},
                });
        if (marca == 0)
            ExecSQL(sql::MarcaImpresso, {{"ID_FRETE_CTRC", frete}});
        // Added only after the statements have run without error. An exception leaves the method
        // without returning the keys gathered so far.
        feitos.push_back(frete);
    }
    return feitos;
}

void TF_Fretes_CTRC::B_LiberaEmissaoClick()
{
    if (Q_Fretes.IsEmpty())
        return;
    // The bill under the cursor chooses the direction for the whole selection: 1 takes the
    // selected bills back to alteration, and any other value goes on to release for issue.
    if (Q_Fretes["LIBERADO"].AsInteger() == 1) {
        const std::vector<Variant> fretes = Selecionados();
        if (fretes.empty())
            Refuse(SemSelecao, DBGrid1, Msg::Information);
        if (MessageDlg("Deseja Liberar o Frete para alteração ???", Msg::Confirmation, Answers::YesNo) != Answer::Yes)
            return;
        for (const Variant& frete : fretes) {
            // The CT-e situation is read again from the database, because it may have changed
            // since the list was opened.
            const auto atual = CriaQuery(sql::Q_SituacaoCTe, {{"ID_FRETE_CTRC", frete}});
            if (atual["SITUACAO_CTE"].AsString() == "A") {
                // Bills earlier in the selection have already been changed, so the list is
                // refreshed before the refusal, which does not reach the refresh after the loop.
                FiltrarTipo();
                Refuse("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", Msg::Error);
            }
            ExecSQL(sql::DesfazerNota, {{"ID_FRETE_CTRC", frete}});
            ExecSQL(sql::VoltaPendente, {{"ID_FRETE_CTRC", frete}});
            ExecSQL(sql::LiberaAlteracao, {{"ID_FRETE_CTRC", frete}});
        }
        FiltrarTipo();
        return;
    }

    // Counted for the bill under the cursor, the same one whose title data PassoTitulo asks for
    // next.
    if (SelectValue(sql::Q_NotasTransportadas, {{"ID_FRETE_CTRC", Q_Fretes["ID_FRETE_CTRC"].Value()}}).AsInteger() == 0)
        Refuse("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!", Msg::Error);
    // False means that the dialog was cancelled or its data was incomplete. Leaving here keeps the
    // bills and their titles as they were.
    if (!PassoTitulo())
        return;
    // Every bill whose titles were made in this walk is released, not only the one on which it ended: the others
    // would otherwise get their titles a second time on the next release or print.
    if (precisaTitulo)
        for (const Variant& frete : GerarNotaFretes(1, Selecionados()))
            ExecSQL(sql::LiberaEmissao, {{"ID_FRETE_CTRC", frete}});
    FiltrarTipo();
}
