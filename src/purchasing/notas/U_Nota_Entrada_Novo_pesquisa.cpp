// The criteria of the incoming-invoice list and the search of its tabs.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/Application.h"

#include "purchasing/notas/U_Nota_Entrada_Novo.sql.h"

#include <QScopeGuard>

using sql = U_Nota_Entrada_Novo_sql;

namespace {

// These are positions in ComboCampo and also indexes into the three column lists below. A field
// added or moved must change in the combo, here and in each list together.
enum Campo { Documento, ChaveAcesso, CodigoEmitente, CpfCnpjEmitente, NomeEmitente };
// Names the first four of the nine positions of Operadores. The order matters: CondicaoPalavra
// treats everything up to Finalizado as a LIKE with wildcards and everything from Igual on as a
// direct comparison.
enum Operador { Contendo, Iniciado, Finalizado, Igual };

// The operator is taken from the fixed list only; the value is always bound.
const char* const Operadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};

/// The compared expression of each field on the notes tab.
const char* const ColunasNotas[] = {
    "N.NOTA_ENTRADA",
    "N.CHAVE_ACESSO_NFE",
    "CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END",
    "CASE WHEN F.CGC IS NULL THEN C.CGC ELSE F.CGC END",
    // The name is typed in upper case.
    "UPPER(CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END)",
};

/// The same on the tab of the documents that the authority reports.
const char* const ColunasImportaXML[] = {
    "MDE.NNF",
    "MDE.CHAVE",
    "NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)",
    "MDE.CNPJ_EMITENTE",
    "UPPER(MDE.NOME_EMITENTE)",
};

/// The same on the Multi CT-e tab, whose "Documento" is the number of the incoming invoice that the CT-e became.
const char* const ColunasMultiCTE[] = {
    "N.NOTA_ENTRADA",
    "I.CTE_CHAVE_ACESSO",
    "CASE WHEN F.CODIGO_FORNECEDOR IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END",
    "C.CGC",
    "UPPER(CASE WHEN F.CODIGO_FORNECEDOR IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END)",
};

// An empty date counts as today, so the period is bound with two dates even when the user leaves
// both blank, which then lists today alone.
TDateTime DataOuHoje(const TDateEdit& edit)
{
    const TDateTime data = edit.Date();
    return data.IsEmpty() ? Today() : data;
}

QString SimOuNao(const TCheckBox& box)
{
    return box.Checked() ? "S" : "N";
}

} // namespace

void TF_Nota_Entrada_Novo::LigaCriterios()
{
    ImportaXML1.OnClick = [this] { B_LocalizaClick(); };
    eDoc1.OnClick = [this] { BtneDocClick(); };
    BtneDoc.OnClick = {this, &TF_Nota_Entrada_Novo::BtneDocClick};
    ComboCampo.OnCloseUp = {this, &TF_Nota_Entrada_Novo::ComboCampoCloseUp};
    ComboOperador.OnCloseUp = [this] { Word_Search.SetFocus(); };
    Combo_Empresa.OnCloseUp = [this] { B_LocalizaClick(); };
    Word_Search.OnChange = {this, &TF_Nota_Entrada_Novo::Word_SearchChange};
    Word_Search.OnExit = {this, &TF_Nota_Entrada_Novo::Word_SearchExit};
    // Return searches only while btnLocaliza is enabled, and is swallowed so that the key goes no
    // further; otherwise it keeps its usual effect.
    Word_Search.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Return) && btnLocaliza.Enabled()) {
            key.Swallow();
            B_LocalizaClick();
        }
    };
    btnPesquisaEmitente.OnClick = {this, &TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick};
    Word_Search.SetLookupButton(btnPesquisaEmitente);
    pgPrincipal.OnChange = {this, &TF_Nota_Entrada_Novo::pgPrincipalChange};
    cxButton2.OnClick = {this, &TF_Nota_Entrada_Novo::cxButton2Click};
    // The event buttons of the invoice grid and of the XML grid share one handler.
    grd_NotasEntrada["ULTIMO_EVENTO"].OnButtonClick = [this] { cxEditRepository1ButtonItem1PropertiesButtonClick(); };
    grd_ImportacaoXml["MDEDESCRICAO"].OnButtonClick = [this] { cxEditRepository1ButtonItem1PropertiesButtonClick(); };
    b_mde.OnClick = {this, &TF_Nota_Entrada_Novo::b_mdeClick};
    btnPosicinarInconcistencia.OnClick = {this, &TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick};
    btn_ExportaExcelNotaEntrada.OnClick = [this] {
        if (MainTable.Active() && !MainTable.IsEmpty())
            ExportaGridExcel(grd_NotasEntrada);
    };
}

void TF_Nota_Entrada_Novo::LarguraPesquisa(bool emitente)
{
    // A supplier's code is short, and leaves the room beside it to the supplier's name.
    Word_Search.SetWidthChars(emitente ? 5 : 36);
}

// A word typed for one field may be invalid for another, so changing the field clears it together
// with the issuer's name. The name starts with Contendo, since it is seldom typed whole; the other
// fields start with Igual.
void TF_Nota_Entrada_Novo::ComboCampoCloseUp()
{
    Word_Search.SetText("");
    lbEmitente.SetCaption("");
    const bool emitente = ComboCampo.ItemIndex() == CodigoEmitente;
    lbEmitente.SetVisible(emitente);
    btnPesquisaEmitente.SetVisible(emitente);
    LarguraPesquisa(emitente);
    ComboOperador.SetItemIndex(ComboCampo.ItemIndex() == NomeEmitente ? Contendo : Igual);
    Word_Search.SetFocus();
}

// Runs as the text changes, so the controls below go grey with the first character of a key and
// come back when it is erased. The condition must stay equal to porChave in B_LocalizaClick, which
// decides whether the period and situations really count.
void TF_Nota_Entrada_Novo::Word_SearchChange()
{
    // A key is searched whatever the period and the situation.
    const bool porChave = !Trim(Word_Search.Text()).isEmpty() && ComboCampo.ItemIndex() == ChaveAcesso;
    for (TControl* control : std::initializer_list<TControl*>{
             &CkbAbertas, &CkbDivergentes, &CkbFechadas, &CkbAdvertencia, &CkbCanceladas, &CkbDenegadas, &DataInicialEd,
             &DataFinalEd, &cxDataInicial, &cxDataFinal, &cxDataInicialMultiCTE, &cxDataFinalMultiCTE,
             &lbPeriodoEntrada, &gbSituacao, &lbPeriodoEmissao, &lbPeriodoEmissaoMultiCTE})
        control->SetEnabled(!porChave);
}

// Shows the supplier's name beside the code just typed. An empty code blanks the label without a
// lookup.
void TF_Nota_Entrada_Novo::Word_SearchExit()
{
    if (ComboCampo.ItemIndex() != CodigoEmitente)
        return;
    const QString codigo = Trim(Word_Search.Text());
    lbEmitente.SetCaption(
        codigo.isEmpty() ? QString()
                         : BuscaCampo("TALVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", codigo).AsString());
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick()
{
    Word_Search.SetFocus();
    const std::vector<Variant> escolhidos =
        F_PesquisaGlobal5Report->Open({.Sql = sql::PesquisaEmitente, .ResultField = 1, .MultiplaSelecao = true});
    // Closing the dialog without a choice leaves the typed word as it was.
    if (escolhidos.empty())
        return;
    Word_Search.SetText(escolhidos.front().AsString());
    // The focus is still in the search box, so its exit event has not run for the new code; the
    // call brings the name at once.
    Word_SearchExit();
}

bool TF_Nota_Entrada_Novo::CondicaoPalavra(TQuery& query, const char* const colunas[])
{
    const QString palavra = Trim(Word_Search.Text());
    if (palavra.isEmpty())
        return true;
    // With nothing selected the index is negative; it becomes 0, meaning Documento and Contendo,
    // instead of reading before the start of the arrays.
    const int campo = std::max(ComboCampo.ItemIndex(), 0);
    const int operador = std::max(ComboOperador.ItemIndex(), 0);
    const bool numerico = campo == Documento || campo == CodigoEmitente;
    QString valor = palavra;
    if (numerico) {
        bool numero = false;
        // The flag tells a typed 0 from a failed conversion, which also returns 0.
        valor.toDouble(&numero);
        if (!numero) {
            MessageDlg("Conteúdo digitado é inválido para pesquisar o campo \"" + ComboCampo.Text() + "\".",
                       Msg::Information, Answers::Ok, "Informação");
            Word_Search.SetFocus();
            return false;
        }
    }
    // Done before the wildcards are added, so that the percent signs are not part of what
    // SomenteDigitos receives.
    if (campo == ChaveAcesso || campo == CpfCnpjEmitente)
        valor = SomenteDigitos(valor);

    QString coluna = colunas[campo];
    Variant valorLigado;
    // LIKE compares text, so a numeric column goes through TO_CHAR: 12 with Contendo binds %12%
    // and also finds 4125. The other operators compare numbers, so 007 with Igual finds 7.
    if (operador <= Finalizado) {
        if (numerico)
            coluna = "TO_CHAR(" + coluna + ")";
        valorLigado = operador == Contendo ? "%" + valor + "%" : operador == Iniciado ? valor + "%" : "%" + valor;
    } else {
        valorLigado = numerico ? Variant(valor.toDouble()) : Variant(valor);
    }
    // The parameter enters the SQL with this replacement, so it is bound only afterwards.
    query.ReplaceSQL("/*FILTRO*/", QString("AND %1 %2 :WORD_SEARCH").arg(coluna, Operadores[operador]));
    query.Param("WORD_SEARCH") = valorLigado;
    return true;
}

// Returns true when the selected company has code 0, after putting the current company back in the
// combo; the user then starts the search again. The notes tab is searched without this check.
bool TF_Nota_Entrada_Novo::RecusaTodas()
{
    if (Q_Empresa["CODIGO_EMPRESA"].AsInteger() != 0)
        return false;
    MessageDlg("Empresa não foi selecionada.", Msg::Information, Answers::Ok, "Informação");
    Combo_Empresa.SetKeyValue(EmpresaAtual());
    Combo_Empresa.SetFocus();
    return true;
}

// Searches the active tab only: closes its query, restores the SQL, adds the word, binds the
// criteria and opens it. A refused word returns with the query closed, so old rows never stand
// under new criteria.
void TF_Nota_Entrada_Novo::B_LocalizaClick()
{
    TF_EntryGrid2::B_LocalizaClick();
    if (!Q_Empresa.Active())
        Q_Empresa.Open();

    const bool porChave = ComboCampo.ItemIndex() == ChaveAcesso && !Trim(Word_Search.Text()).isEmpty();
    if (pgPrincipal.ActivePage() == &tsImportacaoXML || pgPrincipal.ActivePage() == &tsMultiCte) {
        if (RecusaTodas())
            return;
        const bool xml = pgPrincipal.ActivePage() == &tsImportacaoXML;
        TQuery& documentos = xml ? Q_ImportaXML : Q_MultiCTE;
        TDateEdit& inicial = xml ? cxDataInicial : cxDataInicialMultiCTE;
        TDateEdit& final = xml ? cxDataFinal : cxDataFinalMultiCTE;
        const WaitCursor ampulheta;
        // The log of the last search goes before anything else, so that a refused or failed search leaves none.
        if (xml && vLimpaMemo)
            redtResultado.Clear();
        documentos.Close();
        // Starting from the original text removes the condition of the previous search and brings
        // the marker back.
        documentos.SetSQL(xml ? SQLOriginalImportaXML : SQLOriginalMultiCTE);
        if (xml)
            documentos.Param("CODIGO_EMPRESA") = Q_Empresa["CODIGO_EMPRESA"].Value();
        if (!CondicaoPalavra(documentos, xml ? ColunasImportaXML : ColunasMultiCTE))
            return;
        documentos.Param("DATA_INICIAL") = DataOuHoje(inicial);
        documentos.Param("DATA_FINAL") = DataOuHoje(final);
        // The dates are bound even in a search by key; this flag tells the query to disregard
        // them.
        documentos.Param("ELIMINAR_FILTRO_DATA") = porChave ? 1 : 0;
        documentos.Open();
        (xml ? grd_ImportacaoXml : grd_MultiCTE).SetFocus();
        return;
    }

    MainTable.Close();
    MainTable.SetSQL(SQLOriginalNotaEntrada);
    MainTable.Param("CODIGO_EMPRESA") = Q_Empresa["CODIGO_EMPRESA"].Value();
    if (!CondicaoPalavra(MainTable, ColunasNotas))
        return;
    MainTable.Param("ELIMINAR_FILTRO_DATA") = porChave ? 1 : 0;
    const std::pair<const char*, TCheckBox*> situacoes[] = {
        {"ABERTA", &CkbAbertas},       {"DIVERGENTE", &CkbDivergentes}, {"ADVERTENCIA", &CkbAdvertencia},
        {"CANCELADA", &CkbCanceladas}, {"DENEGADA", &CkbDenegadas},     {"AG_ANALISE", &ChkAgAnalise},
        {"ANALISADO", &ChkAnalisado},  {"FECHADA", &CkbFechadas},
    };
    // A search by key turns on all eight situations whatever the boxes say, so a cancelled note is
    // found even with CkbCanceladas unchecked.
    for (auto [parametro, box] : situacoes)
        MainTable.Param(parametro) = porChave ? "S" : SimOuNao(*box);
    MainTable.Param("CHAVE") = 0;
    MainTable.Param("DATA_INICIAL") = DataOuHoje(DataInicialEd);
    MainTable.Param("DATA_FINAL") = DataOuHoje(DataFinalEd);
    // The import screens narrow the list to the note they created; a search by the user lists by its criteria alone.
    MainTable.Param("SEQUENCIAL_NOTA_ENTRADA") = Variant();
    MainTable.Open();
}

// Novo, Altera, Exclui, Filtro and the e-document button work on the invoice list, so they are off
// on the other tabs. The notes and Multi CTe tabs are searched again at each change to them.
void TF_Nota_Entrada_Novo::pgPrincipalChange()
{
    const bool notas = pgPrincipal.ActivePage() == &tsNotasEntrada;
    for (TControl* botao : std::initializer_list<TControl*>{&B_Novo, &B_Altera, &B_Exclui, &B_Filtro, &BtneDoc})
        botao->SetEnabled(notas);
    if (notas) {
        // Must follow the loop, which has just enabled both buttons without regard to the user's
        // rights.
        B_Novo.SetEnabled(!NO_Insert);
        B_Exclui.SetEnabled(!NO_Delete);
    }
    // The documents of the authority are searched again only when there are none.
    if (pgPrincipal.ActivePage() != &tsImportacaoXML || !Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        B_LocalizaClick();
}

// Takes the user from a CT-e to its place in another tab by searching its access key: to the notes
// tab when it already has an incoming invoice, to the XML tab when it has none.
void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick()
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty())
        return;
    const Variant nota = Q_MultiCTE["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const QString situacao = Q_MultiCTE["SITUACAO_NOTA_ENTRADA"].AsString();
    // Declared before the guard that captures them by reference, so they still exist when it runs
    // at the end of the method.
    const int campo = ComboCampo.ItemIndex(), operador = ComboOperador.ItemIndex();
    const QString palavra = Word_Search.Text();
    // The criteria are the user's again afterwards, whatever happens; the lists keep what the key found.
    const auto restaura = qScopeGuard([&] {
        ComboCampo.SetItemIndex(campo);
        ComboOperador.SetItemIndex(operador);
        Word_Search.SetText(palavra);
    });
    ComboCampo.SetItemIndex(ComboCampo.IndexOf("Chave de Acesso"));
    ComboOperador.SetItemIndex(ComboOperador.IndexOf("="));
    Word_Search.SetText(Q_MultiCTE["CTE_CHAVE_ACESSO"].AsString());
    pgPrincipal.SetActivePage(nota.IsNull() ? tsImportacaoXML : tsNotasEntrada);
    pgPrincipalChange();
    // Only a note in situation A or D, the letters of CkbAbertas and CkbDivergentes in the grid's
    // colours, opens for editing; any other is just listed.
    if (!nota.IsNull() && IsOneOf(situacao, {"A", "D"}) && !Q_Nota_Entrada.IsEmpty())
        B_AlteraClick();
}
