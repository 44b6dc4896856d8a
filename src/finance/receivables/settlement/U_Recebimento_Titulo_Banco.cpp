/*
 * Settles the proposed title rows as one bank movement. The rows stay in the opener's work query,
 * which the grid, the detail dialog and the total all share, and the opener's Edit3 gives the
 * settlement type. Showing the window loads that type's account and history, and the exit handlers
 * turn the typed codes into labels, the species and the account key. OK runs the account and
 * document checks again, registers the movement and has the opener run its list again before
 * closing.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include "finance/receivables/settlement/Liquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.sql.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

using sql = U_Recebimento_Titulo_Banco_sql;

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco() : TFilter("Recebimento Título")
{
    Arrange();
    // Left by OK or Cancel: the window offers no buttons of its own.
    CloseButton = false;
    // The grid reads the opener's own rows, so F_Recebimento_Titulo must exist before this window
    // is built.
    DBGrid1.SetDataSource(&F_Recebimento_Titulo->DS_Recebimento_Titulo);
    F_Recebimento_Titulo_Banco_Detalhe.Create(*this);
    geraDocumento = LeConfiguracao("GERA_DOC_SEQUENCIAL_BANCARIO").AsInteger() == 1;
    utilizaEmpresaLocal = LeConfiguracao("UTILIZA_EMPRESA_LOCAL").AsInteger() == 1;

    Edit3.OnExit = [this] { Edit3Exit(true); };
    Edit5.OnExit = [this] { Edit5Exit(true); };
    Edit7.OnExit = {this, &TF_Recebimento_Titulo_Banco::Edit7Exit};
    // The query is built at each search, so it follows the type and company the opener holds at
    // that moment. The company value is bound only when the EMPRESA_LOCAL section is switched on,
    // which keeps the parameters in step with the SQL text.
    LigaPesquisa(Edit3, b_conta, [this] {
        TQuery pesquisa(sql::PesquisaConta);
        HabilitaTrechoSQL(pesquisa, {"EMPRESA_LOCAL"}, utilizaEmpresaLocal);
        NamedValues valores{{"tipo_baixa", F_Recebimento_Titulo->Edit3.Text().trimmed().toInt()}};
        if (utilizaEmpresaLocal)
            valores.push_back({"codigo_empresa", F_Recebimento_Titulo->EmpresaLocal()});
        return Pesquisar({.Sql = pesquisa.SQL(), .Values = valores});
    });
    LigaPesquisa(Edit5, b_historico, {.Sql = sql::PesquisaHistorico, .ResultField = 2});
    LigaPesquisa(Edit6, b_especie, {.Sql = sql::PesquisaEspecie, .Style = pgSingle});
    b_exclui.OnClick = {this, &TF_Recebimento_Titulo_Banco::b_excluiClick};
    b_modifica.OnClick = {this, &TF_Recebimento_Titulo_Banco::b_modificaClick};
    DBGrid1.OnDblClick = [this] { b_modifica.Click(); };
    PopupTitulos.Add({&Modifica1, &Exclui1});
    DBGrid1.SetPopupMenu(&PopupTitulos);
}

void TF_Recebimento_Titulo_Banco::FormShow()
{
    TFilter::FormShow();
    // A number is drawn at each showing, before the user confirms anything. It serves both as the
    // movement's key and as the proposed document: if 1500 is drawn and the user types 77 in
    // Edit7, the key stays 1500 and only the document becomes 77.
    if (geraDocumento) {
        seq_movimento_bancario = ProximoSequencial("talvo_fin.sq_movimento_bancario");
        Edit7.SetText(QString::number(seq_movimento_bancario));
    }
    const auto tipo = CriaQuery(sql::PropostaDoTipo, {{"tipo_baixa", F_Recebimento_Titulo->Edit3.Text().trimmed()}});
    Edit3.SetText(tipo["NUMERO_CONTA"].AsString());
    // The type decides whether its account may be replaced. Field and search button are locked
    // together, since the search would otherwise fill a read-only field.
    const bool alteraConta = tipo["PERMITE_ALTERAR_CONTA"].AsInteger() != 0;
    Edit3.SetReadOnly(!alteraConta);
    b_conta.SetEnabled(alteraConta);
    // The type's history stands in for the company's that the opener put, also when the type gives none.
    Edit5.SetText(tipo["CODIGO_HISTORICO_BANCARIO"].AsString());
    const bool alteraHistorico = tipo["PERMITE_ALTERAR_HISTORICO"].AsInteger() != 0;
    Edit5.SetReadOnly(!alteraHistorico);
    b_historico.SetEnabled(alteraHistorico);
    // Must follow the setting of Edit5: it is this call that fills the species and its lock from
    // the proposed history. Passing false lets a type without a history open the window without a
    // refusal.
    Edit5Exit(false);
    // The type's account is named here and refused only when it is used: a refusal while opening would stop the
    // showing half done.
    if (!Edit3.Text().isEmpty())
        Edit3Exit(false);
}

// Resolves the typed account, for the opener's settlement type, into seq_conta and the bank,
// branch and name labels. The company narrows the lookup only when utilizaEmpresaLocal is on. With
// avisa false an unknown account just clears the labels.
void TF_Recebimento_Titulo_Banco::Edit3Exit(bool avisa)
{
    const std::optional<liquidacao::ContaDaBaixa> conta = liquidacao::LeContaDaBaixa(
        Edit3.Text(), F_Recebimento_Titulo->Edit3.Text().trimmed().toInt(),
        utilizaEmpresaLocal ? std::optional<int>(F_Recebimento_Titulo->EmpresaLocal()) : std::nullopt);
    // Key and labels are replaced before any refusal, so an invalid number leaves 0 here and not
    // the key of the account typed before it.
    seq_conta = conta ? conta->chave : 0;
    Label_Nome_Conta.SetCaption(conta ? conta->nome : QString());
    Label_Banco.SetCaption(conta ? conta->codigoBanco + " - " + conta->nomeBanco : QString());
    Label_Agencia.SetCaption(conta ? conta->codigoAgencia + " - " + conta->nomeAgencia : QString());
    if (!conta && avisa)
        Refuse("Número de Conta Corrente Inválido !", Edit3, Msg::Error);
}

// Shows the history's description and takes the movement species from it, overwriting whatever
// Edit6 held. A blank history shows "-" and leaves Edit6 and its lock as they were.
void TF_Recebimento_Titulo_Banco::Edit5Exit(bool avisa)
{
    if (Edit5.Text().trimmed().isEmpty()) {
        Label_Historico.SetCaption("-");
        if (avisa)
            Refuse("Histórico Inexistente !", Edit5, Msg::Error);
        return;
    }
    const auto historico = CriaQuery(sql::Historico, {{"codigo", Edit5.Text().trimmed()}});
    Label_Historico.SetCaption(historico["DESCRICAO"].AsString());
    Edit6.SetText(historico["CODIGO_ESPECIE_MOVIMENTO"].AsString());
    const bool alteraEspecie = historico["PERMITE_ALTERAR_ESPECIE"].AsInteger() != 0;
    Edit6.SetReadOnly(!alteraEspecie);
    b_especie.SetEnabled(alteraEspecie);
}

// Looks for the same document under the same account and species, and only when documents are
// numbered by sequence. It compares seq_conta and not the typed account, so Edit3Exit must have
// resolved the account first.
void TF_Recebimento_Titulo_Banco::Edit7Exit()
{
    if (geraDocumento &&
        Existe(sql::DocumentoRepetido,
               {{"conta", seq_conta}, {"documento", Edit7.Text().trimmed()}, {"especie", Edit6.Text().trimmed()}}))
        Refuse("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !", Edit7, Msg::Error);
}

// Adds the net of the rows in the work query: 100.00 and 250.50 give 350.50. The loop walks the
// shared query itself, so it moves the current row that the grid shows. It has to run again after
// each change or deletion, because nothing else in this class refreshes the label.
void TF_Recebimento_Titulo_Banco::AtualizaTotal()
{
    Currency total;
    for (TDataSet& row : F_Recebimento_Titulo->Q_Recebimento_Titulo)
        total += row["VALOR_LIQUIDO"].AsCurrency();
    Label_Total.SetCaption(FormatFloat("#,###,###,##0.00", total));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick()
{
    TQuery& trabalho = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    if (trabalho.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(trabalho);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick()
{
    TQuery& trabalho = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    // The button's state is tested here as well, so a disabled b_exclui also stops a deletion that
    // reaches this method by another route.
    if (trabalho.IsEmpty() || !b_exclui.Enabled())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(trabalho);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::B_OKClick()
{
    // The account comes first because the document check uses the key it sets. Both run again here
    // since OK may be reached without the focus having left the fields, and a refusal in either
    // ends the click before anything is registered.
    Edit3Exit(true);
    Edit7Exit();
    if (Edit3.Text().trimmed().isEmpty() || Edit6.Text().trimmed().isEmpty() || DateEdit1.Date().IsEmpty() ||
        Edit5.Text().trimmed().isEmpty())
        Refuse("Falta Dados !", Msg::Error);
    // The movement is of the company of the row that totalling leaves current: the last one.
    TQuery& trabalho = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    trabalho.Last();
    // One movement is registered for the whole work query. The key is 0 when no number was drawn
    // at showing; otherwise it is the number reserved in FormShow, even if the document text was
    // changed.
    liquidacao::RegistraMovimento({.chave = geraDocumento ? seq_movimento_bancario : 0,
                                   .contaCorrente = seq_conta,
                                   .empresa = trabalho["CODIGO_EMPRESA"].Value(),
                                   .data = DateEdit1.Date(),
                                   .historico = Edit5.Text().trimmed().toInt(),
                                   .especie = Edit6.Text().trimmed(),
                                   .documento = Edit7.Text().trimmed()});
    // Runs only after the movement is registered, so the opener's list is read with the settlement
    // already made.
    F_Recebimento_Titulo->Reativa_Sql();
    TFilter::B_OKClick();
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick()
{
    TFilter::B_CancelaClick();
}
