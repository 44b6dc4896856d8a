/*
 * Runs the related-documents tab of the incoming-invoice editor: the note chooses a kind of
 * document, and rows of that kind are added to it. Add and change save the header, open the dialog
 * on the tab's data set and reopen the list when it ends. A post goes through the BeforePost
 * handler, which picks its checks by the dialog page in front and fills the row's type and related
 * note. A load list differs: its notes are inserted directly by statements. The kind stays fixed
 * while rows exist, and manual apportionment is offered for kind "NE" only.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Documentos_Novo.h"

#include "frame/Controles.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace {

// Holds 44 digits, in groups of 2, 4, 14, 2, 3, 9, 9 and 1. The 0 after the first semicolon keeps
// the separators out of the field, so CHAVE_ACESSO holds bare digits and GravaNotaProdutor can cut
// the issuer's number out by position.
constexpr const char* MascaraChave = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

/// A row that an import could not resolve is shown under this kind.
const QString Inconsistencia = "Inconsistência";

// The open dialog, or null when there is none. The savers for the dialog's pages dereference it
// without a test, so they may be called only after the BeforePost handler has found their page in
// front.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* Dialogo()
{
    return F_Nota_entrada_Detalhe_Documento_Referenciados_Novo ? &*F_Nota_entrada_Detalhe_Documento_Referenciados_Novo
                                                               : nullptr;
}

} // namespace

TDocumentosRelacionados::TDocumentosRelacionados(TF_Nota_Entrada_Detalhe_Novo& editor)
    : q_DocumentosRelacionados{&editor, sql::q_DocumentosRelacionados},
      b_addDocumentosRelacionados{&editor, Icon::Add, {.hint = "Adiciona registro "}},
      B_modificaRef{&editor, Icon::Edit, {.hint = "Modifica registro "}},
      b_delDocumentosRelacionados{&editor, Icon::Remove, {.hint = "Exclui registro "}},
      view_DocRelacionados{&editor, q_DocumentosRelacionados, {.lines = 3}},
      Adiciona{&editor, "Adiciona", "Ins"},
      Modifica{&editor, "Modifica", "Enter"},
      Exclui{&editor, "Exclui", "Ctrl+Del"},
      PopupDocumentos{&editor, {&Adiciona, &Modifica, &Exclui}},
      editor(editor)
{
    static constexpr const char* Soma = " ,0.00;- ,0.00";
    view_DocRelacionados.SetColumns({
        {"VALOR_RATEIO", "Rateio", Col::Sum, Col::FooterFormat{Soma}, Col::Hidden},
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"NUMERO_DOCUMENTO", "Documento"},
        {"DATA_ENTRADA", "Data Entrada"},
        {"DATA_EMISSAO", "Data Emissão", Col::Hidden},
        {"CLIENTE_FORNECEDOR", "Cliente/Fornecedor", Col::Width{40}},
        {"VALOR_TOTAL", "Valor Documento", Col::Sum, Col::FooterFormat{Soma}},
        {"VALOR_FRETE", "Valor Frete", Col::Sum, Col::FooterFormat{Soma}, Col::Hidden},
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
    });
    view_DocRelacionados.SetPopupMenu(&PopupDocumentos);
    b_addDocumentosRelacionados.OnClick = [this] { b_addDocumentosRelacionadosClick(); };
    B_modificaRef.OnClick = [this] { B_modificaRefClick(); };
    b_delDocumentosRelacionados.OnClick = [this] { b_delDocumentosRelacionadosClick(); };
    Adiciona.OnClick = [this] { b_addDocumentosRelacionadosClick(); };
    // "Modifica" changes the current document; it does not start a new one.
    Modifica.OnClick = [this] { B_modificaRefClick(); };
    Exclui.OnClick = [this] { b_delDocumentosRelacionadosClick(); };

    editor.Abas.dbcomboTipo.OnCloseUp = [this] { dbcomboTipoCloseUp(); };
    editor.Abas.checkRateioManual.OnClick = [this] { checkRateioManualClick(); };

    TQuery& documentos = q_DocumentosRelacionados;
    documentos.CachedUpdates = true;
    // Rows are inserted and changed through the data set; a delete is a statement of its own.
    const TUpdateSQL UPD_DocumentosRelacionados{sql::InsereDocumento, sql::AlteraDocumento, {}};
    documentos.UpdateObject = UPD_DocumentosRelacionados;
    documentos.AfterOpen = [this](TDataSet&) { q_DocumentosRelacionadosAfterOpen(); };
    documentos.AfterInsert = [this](TDataSet&) { q_DocumentosRelacionadosAfterInsert(); };
    documentos.BeforePost = [this](TDataSet&) { q_DocumentosRelacionadosBeforePost(); };
}

Layout TDocumentosRelacionados::Arranjo()
{
    TAbasView& a = editor.Abas;
    return Column{Row{"Tipo", a.dbcomboTipo, a.checkRateioManual, Stretch},
                  Row{Column{b_addDocumentosRelacionados, B_modificaRef, b_delDocumentosRelacionados, Stretch},
                      view_DocRelacionados}};
}

// ---- The list and its controls

void TDocumentosRelacionados::Abre()
{
    TAbasView& a = editor.Abas;
    q_DocumentosRelacionados.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    // With rows present the kind and the manual box are locked, since the rows were entered under
    // them. An empty list frees the kind again, and dbcomboTipoCloseUp derives the box and the
    // columns from it; that can put the note in edit to reset RATEIO_MANUAL.
    if (!q_DocumentosRelacionados.IsEmpty()) {
        a.dbcomboTipo.SetEnabled(false);
        a.checkRateioManual.SetEnabled(false);
    } else {
        a.dbcomboTipo.SetEnabled(true);
        dbcomboTipoCloseUp();
    }
}

void TDocumentosRelacionados::AtualizaAba()
{
    TAbasView& a = editor.Abas;
    if (!q_DocumentosRelacionados.IsEmpty()) {
        a.dbcomboTipo.SetEnabled(false);
        a.checkRateioManual.SetEnabled(false);
    }
    AjustaColunas();
}

void TDocumentosRelacionados::HabilitaPelaSituacao(const QString& situacao)
{
    TAbasView& a = editor.Abas;
    const bool aberta = !IsOneOf(situacao, {"F", "C"});
    // The whole tab is switched first and the two kind controls are narrowed afterwards; in the
    // other order the tab-wide call would free them even with rows present.
    HabilitaControles(a.tsDocumentosRelacionados, aberta);
    if (!aberta)
        return;
    // The kind is chosen while the note relates nothing yet.
    const bool livre = !q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty();
    a.dbcomboTipo.SetEnabled(livre);
    a.checkRateioManual.SetEnabled(livre && editor.MainTable["TIPO_DOCUMENTOS_RELACIONADOS"].AsString() == "NE");
}

// Shows the columns that fit the note's kind. For "CT" the issue date takes the place of the entry
// date. The freight value needs three things together: the kind "NS", a freight note and the
// company's freight-closing setting. With "NS" and EH_FRETE 0 it stays hidden whatever the
// setting.
void TDocumentosRelacionados::AjustaColunas()
{
    TQuery& nota = editor.MainTable;
    const QString tipo = nota["TIPO_DOCUMENTOS_RELACIONADOS"].AsString();
    const bool fechamentoFrete =
        SelectValue(sql::FechamentoFreteFaturamento, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"].Value()}})
            .AsInteger() == 1;
    view_DocRelacionados["VALOR_FRETE"].SetVisible(tipo == "NS" && nota["EH_FRETE"].AsInteger() == 1 &&
                                                   fechamentoFrete);
    view_DocRelacionados["DATA_EMISSAO"].SetVisible(tipo == "CT");
    view_DocRelacionados["DATA_ENTRADA"].SetVisible(tipo != "CT");
    view_DocRelacionados["VALOR_RATEIO"].SetVisible(nota["RATEIO_MANUAL"].AsInteger() == 1);
}

void TDocumentosRelacionados::dbcomboTipoCloseUp()
{
    TAbasView& a = editor.Abas;
    TQuery& nota = editor.MainTable;
    const bool entrada = nota["TIPO_DOCUMENTOS_RELACIONADOS"].AsString() == "NE";
    a.checkRateioManual.SetVisible(entrada);
    a.checkRateioManual.SetEnabled(entrada);
    // Another kind has no manual apportionment. A 1 left from "NE" would keep the share column in
    // view and make the BeforePost handler demand a share, while the box to switch it off is
    // hidden.
    if (!entrada && nota["RATEIO_MANUAL"].AsInteger() != 0) {
        if (!nota.Editing())
            nota.Edit();
        nota["RATEIO_MANUAL"] = 0;
    }
    AjustaColunas();
}

void TDocumentosRelacionados::checkRateioManualClick()
{
    view_DocRelacionados["VALOR_RATEIO"].SetVisible(editor.Abas.checkRateioManual.Checked());
}

// ---- Add, change, delete

void TDocumentosRelacionados::GravaCabecalho()
{
    TQuery& nota = editor.MainTable;
    if (!nota.Editing())
        return;
    editor.Grava();
    nota.Edit();
}

void TDocumentosRelacionados::AbreDialogo(bool novo)
{
    {
        // The inner block ends the dialog's scope before the list is read again. The reopen is
        // needed after a load list, whose rows are inserted by statements and not through this
        // data set.
        auto dialogo = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo.Scoped();
        if (novo)
            dialogo->NovoRegistro(q_DocumentosRelacionados);
        else
            dialogo->AlteraRegistro(q_DocumentosRelacionados);
    }
    Abre();
}

void TDocumentosRelacionados::b_addDocumentosRelacionadosClick()
{
    if (!b_addDocumentosRelacionados.Enabled())
        return;
    GravaCabecalho();
    AbreDialogo(true);
}

void TDocumentosRelacionados::B_modificaRefClick()
{
    if (!B_modificaRef.Enabled() || !q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty())
        return;
    if (q_DocumentosRelacionados["TIPO"].AsString() == Inconsistencia &&
        editor.MainTable->State() == DataSetState::Edit) {
        MessageDlg("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema "
                   "após a importação!Por favor, exclua e lance-o novamente!",
                   Msg::Warning);
        return;
    }
    GravaCabecalho();
    AbreDialogo(false);
}

void TDocumentosRelacionados::b_delDocumentosRelacionadosClick()
{
    if (!b_delDocumentosRelacionados.Enabled() || !q_DocumentosRelacionados.Active() ||
        q_DocumentosRelacionados.IsEmpty())
        return;
    if (!Confirm("Confirma exclusão do registro?"))
        return;
    // The data set's update object has no delete statement, so the row is deleted by its key.
    // Reopening then shows the rest and frees the kind when the last row has gone.
    ExecSQL(sql::ExcluiDocumento, {{"id", q_DocumentosRelacionados["ID_NOTA_ENTRADA_DOCUMENTOS"].Value()}});
    Abre();
}

// ---- The data set

void TDocumentosRelacionados::q_DocumentosRelacionadosAfterOpen()
{
    TQuery& documentos = q_DocumentosRelacionados;
    for (const char* campo : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
        documentos[campo].DisplayFormat = "0.00";
    documentos["CHAVE_ACESSO"].EditMask = MascaraChave;
}

void TDocumentosRelacionados::q_DocumentosRelacionadosAfterInsert()
{
    TQuery& row = q_DocumentosRelacionados;
    TQuery& nota = editor.MainTable;
    row["ID_NOTA_ENTRADA_DOCUMENTOS"] = ProximoSequencial("talvo_mat.sq_nota_entrada_documentos");
    // Proposes the amount still open on the note; when nothing is open the proposal is zero, which
    // the BeforePost handler refuses.
    if (nota["RATEIO_MANUAL"].AsInteger() == 1)
        row["VALOR_RATEIO"] = retornaValorPendenteRel();
    if (nota["TIPO_DOCUMENTOS_RELACIONADOS"].AsString() != "NP")
        return;
    row["ESPECIE"] = "NFP";
    // Supplier and property are taken over as a pair, because GravaNotaProdutor later checks that
    // the property belongs to the farmer.
    if (!nota["CODIGO_FORNECEDOR"].IsNull() && !nota["ID_PROPRIEDADE_RURAL"].IsNull()) {
        row["CODIGO_ENTIDADE"] = nota["CODIGO_FORNECEDOR"].Value();
        row["CLIENTE_FORNECEDOR"] = nota["RAZAO_SOCIAL_FORNECEDOR"].Value();
        row["NP_ID_PROPRIEDADE_RURAL"] = nota["ID_PROPRIEDADE_RURAL"].Value();
        row["DESC_PROPRIEDADE_RURAL"] = nota["DESC_PROPRIEDADE_RURAL"].Value();
        row["NP_ID_ENTIDADE"] =
            BuscaCampo("TALVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"].Value());
    } else {
        for (const char* campo :
             {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
            row[campo] = Variant();
    }
    row["DATA_EMISSAO"] = nota["DATA_EMISSAO"].Value();
    row["TIPO"] = "P";
    row["NP_MODELO_DOCUMENTO_FISCAL"] = 4;
}

// The open amount as the query works it out, but never below zero: 300.00 comes back as it is,
// while null, 0 or -12.50 give zero.
Currency TDocumentosRelacionados::retornaValorPendenteRel()
{
    const Variant pendente = SelectValue(
        sql::ValorPendente, {{"SEQUENCIAL_NOTA_ENTRADA", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    return pendente.IsNull() || pendente.AsCurrency() <= 0 ? Currency() : pendente.AsCurrency();
}

// Adds the stored shares of the note's other rows to this row's unsaved one. The row's own key
// goes to the query so that an edited row is not counted twice, with its old and its new share.
// With 700.00 on the others and a note of 1000.00, a share of 300.00 passes and 300.01 is refused.
void TDocumentosRelacionados::validaValorRateioDocRel()
{
    TQuery& row = q_DocumentosRelacionados;
    TQuery& nota = editor.MainTable;
    const Currency soma =
        SelectValue(sql::RateioOutros, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                        {"ID_NOTA_ENTRADA_DOCUMENTOS", row["ID_NOTA_ENTRADA_DOCUMENTOS"].Value()}})
            .AsCurrency() +
        row["VALOR_RATEIO"].AsCurrency();
    const Currency total = nota["VALOR_TOTAL"].AsCurrency();
    if (soma > total)
        Refuse("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " + CurrToStr(soma) +
                   " ultrapassou o valor da nota Fiscal R$ " + CurrToStr(total) + "! Por Favor Verifique!",
               Msg::Error);
}

// True when the note may still be related; otherwise it tells the user and returns false, leaving
// the caller to stop the post. The dialog's page decides whether the number is looked for among
// the related incoming or outgoing notes, which the rows keep in separate fields; without a dialog
// it counts as outgoing.
bool TDocumentosRelacionados::verificaNotaRelacionada(const Variant& nota)
{
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo = Dialogo();
    const bool entrada = dialogo && dialogo->ts_nota_entrada.IsCurrent();
    if (!Existe(entrada ? sql::JaRelacionadaEntrada : sql::JaRelacionadaSaida,
                {{"sequencial_nota_entrada", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                 {"nota_relacionada", nota}}))
        return true;
    MessageDlg("Documento já relacionado!", Msg::Information);
    return false;
}

bool TDocumentosRelacionados::verificaRomaneioRelacionado(const Variant&, const Variant&)
{
    return true;
}

// Turns what the user typed into the key of one note. It demands exactly one match: none, several,
// or a cancelled or denied note shows a message and gives -1, which the callers turn into an
// abort. An incoming note must also differ from the note being edited.
double TDocumentosRelacionados::sequencial_nota(TTipo_Nota kind)
{
    TQuery& row = q_DocumentosRelacionados;
    const auto falha = [](const QString& texto) {
        MessageDlg(texto, Msg::Information);
        return -1.0;
    };
    const QString multiplas = "Por favor, localize a nota desejada pelo botão de pesquisa!";
    const Variant serie = row["SERIE"].AsString().isEmpty() ? Variant() : row["SERIE"].Value();
    const Variant especie = row["ESPECIE"].AsString().isEmpty() ? Variant() : row["ESPECIE"].Value();
    if (kind == TTipo_Nota::tn_Entrada) {
        const QString cgc = row["CODIGO_FORNECEDOR"].AsString().trimmed();
        auto notas = CriaQuery(sql::ContaNotasEntrada, {{"cgc", cgc.isEmpty() ? "null" : cgc},
                                                        {"numero", row["NUMERO_DOCUMENTO"].Value()},
                                                        {"serie", serie},
                                                        {"especie", especie}});
        // The count is judged first, because the key and the situation describe a single note only
        // when it is 1.
        const qint64 quantidade = notas["QUANTIDADE"].AsInteger();
        if (quantidade == 0)
            return falha("A nota de entrada informada não foi localizada. Por favor, verifique os dados!");
        if (quantidade > 1)
            return falha("Existe mais de uma nota de entrada cadastrada com os parametros informados. \n" + multiplas);
        if (notas["SEQUENCIAL_NOTA_ENTRADA"].AsFloat() == editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].AsFloat())
            return falha(
                "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!");
        if (notas["SITUACAO"].AsString().startsWith('C') || notas["SITUACAO"].AsString().startsWith('R'))
            return falha("Operação não permitida! Nota Fiscal Cancelada ou Denegada!");
        return notas["SEQUENCIAL_NOTA_ENTRADA"].AsFloat();
    }
    auto notas = CriaQuery(sql::ContaNotasSaida, {{"nota_saida", row["NUMERO_DOCUMENTO"].Value()},
                                                  {"romaneio", row["SEQUENCIAL_ROMANEIO"].Value()},
                                                  {"serie", serie},
                                                  {"especie", especie}});
    const qint64 quantidade = notas["QUANTIDADE"].AsInteger();
    if (quantidade == 0)
        return falha("A nota de saída informada não foi localizada. Por favor, verifique os dados!");
    if (quantidade > 1)
        return falha("Existe mais de uma nota de saída cadastrada com os parametros informados. \n" + multiplas);
    if (IsOneOf(notas["SITUACAO"].AsString(), {"C", "R"}))
        return falha("Operação não permitida! Nota Fiscal Cancelada ou Denegada!");
    return notas["SEQUENCIAL_NOTA_SAIDA"].AsFloat();
}

// ---- Saving a row

void TDocumentosRelacionados::q_DocumentosRelacionadosBeforePost()
{
    // Works in three stages: the dialog's page fills the type and the related note, then a manual
    // share is checked, and last the producer's fields are cleared or checked. A refusal or abort
    // at one stage stops the post.
    TQuery& row = q_DocumentosRelacionados;
    row["SEQUENCIAL_NOTA_ENTRADA"] = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo = Dialogo();
    if (dialogo && dialogo->ts_nota_entrada.IsCurrent())
        GravaNotaEntrada();
    else if (dialogo && dialogo->ts_nota_saida.IsCurrent())
        GravaNotaSaida();
    else {
        if (dialogo && dialogo->TabCTe.IsCurrent())
            GravaCte();
        // 4
        if (!row["ID_NOTA_FISCAL_PRODUTOR"].IsNull()) {
            row["TIPO"] = "R";
            row["NOTA_ENTRADA_RELACIONADA"] = 0;
            row["NOTA_SAIDA_RELACIONADA"] = 0;
        }
    }

    // 5.1
    TQuery& nota = editor.MainTable;
    if (nota["RATEIO_MANUAL"].AsInteger() == 1) {
        // Zero needs a test of its own, since a zero share would not push the sum over the note's
        // total.
        if (row["VALOR_RATEIO"].AsCurrency() == 0)
            Refuse("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
                   "obrigatório preencher o Valor de Rateio!",
                   Msg::Error);
        validaValorRateioDocRel();
    }
    // 5.2
    if (nota["TIPO_DOCUMENTOS_RELACIONADOS"].AsString() != "NP") {
        // Cleared so that values left from an earlier kind "NP" are not stored with a row of
        // another kind.
        row["NP_ID_PROPRIEDADE_RURAL"] = Variant();
        row["NP_MODELO_DOCUMENTO_FISCAL"] = Variant();
        return;
    }
    GravaNotaProdutor();
}

void TDocumentosRelacionados::GravaCte()
{
    if (Dialogo()->edtNumeroCTe.Text().trimmed().isEmpty())
        Refuse("Operação não permitida! CTe não informado!", Msg::Information);
}

void TDocumentosRelacionados::GravaNotaEntrada()
{
    TQuery& row = q_DocumentosRelacionados;
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& dialogo = *Dialogo();
    const bool novo = row.State() == DataSetState::Insert;
    if (dialogo.edt_numero_nota_ne.Text().trimmed().isEmpty() && dialogo.nota_entrada_relacionada.IsNull())
        Refuse("Operação não permitida! Uma nota de entrada deve ser informada!", Msg::Information);
    // A null key means that no note has been picked yet, so the typed data must lead to one; when
    // that gives -1, sequencial_nota has already told the user why.
    if (dialogo.nota_entrada_relacionada.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Entrada);
        if (chave == -1)
            Abort();
        dialogo.nota_entrada_relacionada = chave;
    }
    // Only a new row is checked for a repeat, because the stored row of a document being changed
    // would itself count as one. A changed row also keeps its stored related note below.
    if (novo && !verificaNotaRelacionada(dialogo.nota_entrada_relacionada))
        Abort();
    row["TIPO"] = "E";
    if (novo)
        row["NOTA_ENTRADA_RELACIONADA"] = dialogo.nota_entrada_relacionada;
    row["NOTA_SAIDA_RELACIONADA"] = 0;
}

// Two ways lead out of here. With a load list and no note number, the notes found for the list are
// related by statements and the result is false; with a number, that one note goes into the row
// and the result is true.
bool TDocumentosRelacionados::GravaNotaSaida()
{
    TQuery& row = q_DocumentosRelacionados;
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& dialogo = *Dialogo();
    const bool semRomaneio = dialogo.edt_romaneio_ns.Text().trimmed().isEmpty();
    const bool semNumero = dialogo.edt_numero_nota_ns.Text().trimmed().isEmpty();
    if (semRomaneio && semNumero)
        Refuse("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!", Msg::Information);
    if (semNumero) {
        verificaRomaneioRelacionado(editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value(),
                                    row["SEQUENCIAL_ROMANEIO"].Value());
        RelacionaRomaneio();
        dialogo.fechaAposGravar = true;
        VerificaFreteNotaSaida();
        return false;
    }
    if (dialogo.nota_saida_relacionada.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Saida);
        if (chave == -1)
            Abort();
        // The repeat is tested before the key is stored in the dialog; a key kept there would make
        // the next attempt skip this whole block.
        if (!verificaNotaRelacionada(chave))
            Abort();
        dialogo.nota_saida_relacionada = chave;
    }
    verificaRomaneioRelacionado(dialogo.nota_saida_relacionada, row["SEQUENCIAL_ROMANEIO"].Value());
    row["TIPO"] = "S";
    row["NOTA_SAIDA_RELACIONADA"] = dialogo.nota_saida_relacionada;
    row["NOTA_ENTRADA_RELACIONADA"] = 0;
    // Runs after the block above because it reads the chosen note from the dialog, where that
    // block may only just have put it.
    VerificaFreteNotaSaida();
    return true;
}

// Relates the notes of the typed load list, one insert for each note that the query returns. These
// inserts do not pass through the tab's data set, so its BeforePost handler does not fill them in;
// type and numbers must come from the statement and its parameters.
void TDocumentosRelacionados::RelacionaRomaneio()
{
    const Variant nota = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    auto notas =
        CriaQuery(sql::NotasRomaneio, {{"sequencial_romaneio", q_DocumentosRelacionados["SEQUENCIAL_ROMANEIO"].Value()},
                                       {"sequencial_nota_entrada", nota},
                                       {"nf_frete", editor.Sessao.vNF_Frete}});
    // Refused before the first insert, so a load list without available notes leaves nothing
    // behind.
    if (notas.IsEmpty())
        Refuse("Não existem notas disponíveis para o romaneio informado!", Msg::Information);
    for (TDataSet& n : notas) {
        // A transshipment's note is related under its master load list.
        const bool transbordo = !n["SEQUENCIAL_ROMANEIO_MESTRE"].IsNull() && n["TRANSBORDO_CARGA"].AsInteger() == 1;
        // A note of list 51 whose master is 40 is stored under 40 when its transshipment flag is
        // 1, and under 51 when the flag is 0 or there is no master.
        ExecSQL(sql::Q_InsereNotasRomaneioRef,
                {{"sequencial_nota_entrada", nota},
                 {"nota_saida_relacionada", n["SEQUENCIAL_NOTA_SAIDA"].Value()},
                 {"sequencial_romaneio",
                  transbordo ? n["SEQUENCIAL_ROMANEIO_MESTRE"].Value() : n["SEQUENCIAL_ROMANEIO"].Value()}});
    }
}

// Keeps an outgoing note from being referenced by two freight documents. It applies only when the
// freight switch is 1 and a note has been chosen; for a load list without a chosen note it ends at
// once. The message names the first other document found.
void TDocumentosRelacionados::VerificaFreteNotaSaida()
{
    const Variant chosen = Dialogo()->nota_saida_relacionada;
    if (editor.Sessao.vNF_Frete != 1 || chosen.IsNull())
        return;
    auto outra = CriaQuery(sql::FreteJaReferenciado,
                           {{"nota_saida_relacionada", chosen},
                            {"sequencial_nota_entrada", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    if (outra.IsEmpty())
        return;
    Refuse("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada "
           "no documento " +
               outra["ESPECIE"].AsString() + "-" + outra["NOTA_ENTRADA"].AsString() + "-" + outra["SERIE"].AsString() +
               " do dia " + outra["DATA_ENTRADA"].AsString() + "!",
           Msg::Information);
}

// Checks a producer's note step by step: the property must belong to the farmer, the required
// fields must be filled, and for the kind "NFe" the access key must agree with the property's
// registered document and with the row.
void TDocumentosRelacionados::GravaNotaProdutor()
{
    TQuery& row = q_DocumentosRelacionados;
    const auto exige = [&](const char* campo, const QString& texto) {
        if (row[campo].AsString().trimmed().isEmpty())
            Refuse(texto, Msg::Information);
    };
    // 1: the property must be one of the farmer's.
    if (!Existe(sql::PropriedadeDoPecuarista, {{"codigo_entidade", 5},
                                               {"pecuarista", row["CODIGO_ENTIDADE"].Value()},
                                               {"id_propriedade_rural", row["NP_ID_PROPRIEDADE_RURAL"].Value()}})) {
        // Message and abort are separate here so that the wrong property can be emptied in
        // between; Refuse would end the method before that.
        MessageDlg("Propriedade Rural inválida para o Pecuarista informado ! ", Msg::Information);
        row["NP_ID_PROPRIEDADE_RURAL"] = Variant();
        Abort();
    }
    exige("NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! ");
    exige("ESPECIE", "A Espécie deve ser informada ! ");
    exige("NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! ");
    exige("SERIE", "A Série deve ser informada ! ");
    exige("CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! ");
    exige("NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! ");
    exige("DATA_EMISSAO", "A Data de Emissão deve ser informada ! ");
    // Other kinds are complete at this point, as no access key is asked of them.
    if (row["ESPECIE"].AsString() != "NFe")
        return;

    exige("CHAVE_ACESSO", "A chave de acesso deve ser informada quando espécie for NFe! ");
    const QString chave = row["CHAVE_ACESSO"].AsString();
    auto propriedade =
        CriaQuery(sql::DocumentoPropriedade, {{"id_propriedade_rural", row["NP_ID_PROPRIEDADE_RURAL"].Value()}});
    // A farmer who issues with an 11-digit CPF is compared as the key carries it: padded with zeros to 14 digits.
    const QString documento = propriedade["CPF_CNPJ"].AsString().rightJustified(14, '0');
    // Skips the key's 2 digits of state and 4 of year and month, then takes the issuer's 14: in a
    // key that begins 35 2401, the number starts at the seventh digit. The registered number must
    // be bare digits, as punctuation would survive the padding and not match.
    const QString cnpjChave = chave.mid(6, 14);
    if (cnpjChave != documento)
        Refuse("O CNPJ " + cnpjChave +
                   " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
                   "Entidade " +
                   propriedade["CPF_CNPJ"].AsString() + " !",
               Msg::Error);
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo = Dialogo();
    // An empty result means that no divergence was found. A series that is not a number counts as
    // 0, so "1" is passed as 1 and "U" as 0. The issue date comes from the dialog's date box while
    // the dialog is open, otherwise from the row.
    const QString divergencia = ValidaChaveAcesso(
        chave, {.CodigoUF = propriedade["CODIGO_ORGAO_SEFAZ"].AsInteger(),
                .CpfCnpj = propriedade["CPF_CNPJ"].AsString(),
                .Numero = row["NUMERO_DOCUMENTO"].AsInteger(),
                .Serie = TryStrToInt(row["SERIE"].AsString()).value_or(0),
                .Modelo = 55,
                .Emissao = dialogo ? dialogo->AdrockDBDateTimeEdit2.Date() : row["DATA_EMISSAO"].AsDateTime()});
    if (!divergencia.isEmpty())
        Refuse(divergencia, Msg::Error);
}
