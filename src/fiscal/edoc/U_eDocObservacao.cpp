/*
 * Edits the observations of the selected fiscal documents and saves one text to all of them that
 * are still in typing. observacoesNFe checks the console's selection, loads the first note's text
 * and hands the dialog its context through the prc_set methods, which must run before ShowModal.
 * On save, the dialog asks the console for the selection again and updates the documents in one
 * transaction.
 */
#include "fiscal/edoc/U_eDocObservacao.h"

#include "fiscal/edoc/U_eDoc.h"

#include "platform/ui/Layout.h"

TF_eDocObservacao::TF_eDocObservacao() : TF_Single_Form5("Observações")
{
    Arrange();
    AddButtons({B_Grava});
    B_Grava.OnClick = [this] { B_GravaClick(); };
}

void TF_eDocObservacao::Arrange()
{
    SetSize(80, 12);
    SetBody(Column{MemoObservacoes});
}

void TF_eDocObservacao::FormShow()
{
    TF_Single_Form5::FormShow();
    // Situation "C" is cancelled: the text can be read but not changed or saved.
    const bool somenteLeitura = situacao == "C";
    MemoObservacoes.SetReadOnly(somenteLeitura);
    B_Grava.SetEnabled(!somenteLeitura);
    MemoObservacoes.SetFocus();
}

void TF_eDocObservacao::prc_set_situacaoDocumento(const QString& p_situacao)
{
    situacao = p_situacao;
}

void TF_eDocObservacao::prc_set_tipoObservacao(const QString& p_tipoObservacao)
{
    tipo = p_tipoObservacao;
}

void TF_eDocObservacao::prc_set_database(TDatabase& p_database)
{
    banco = &p_database;
}

// Only a pointer is kept, so the dataset must outlive the dialog; observacoesNFe ensures this by
// declaring the query before the form.
void TF_eDocObservacao::prc_set_dsObservacoes(TDataSet& p_dataSource)
{
    observacoes = &p_dataSource;
    MemoObservacoes.Bind({p_dataSource, "OBSERVACOES"});
}

void TF_eDocObservacao::prc_set_telaEdoc(IImplementsEdoc& p_telaEdoc)
{
    telaEdoc = &p_telaEdoc;
}

void TF_eDocObservacao::B_GravaClick()
{
    // Brings in text still being typed before it is read.
    CommitActiveControl();
    const QString texto = MemoObservacoes.Text();
    if (!telaEdoc)
        throw Exception("Problemas ao gravar Observações!\rNenhum gerenciador e-Doc informado.");
    try {
        Transaction transacao(*banco);
        // The text goes only to the selected documents still in typing: an authorised or cancelled one keeps what it
        // was issued with.
        const bool cte = tipo == "ct";
        // Type "ct" takes the CT-e selection and its own statement; for the others, "ne" uses the
        // entry statement and anything else the outgoing one.
        for (TDataSet& documento : cte ? telaEdoc->selecionarCTe() : telaEdoc->selecionarNFe()) {
            if (documento["SITUACAO"].AsString() != "D")
                continue;
            if (cte)
                TQuery(sql::GravaObservacaoCTe, *banco)
                    .ExecSQL({{"OBSERVACOES", texto}, {"ID_CTE", documento["ID_CTE"]}});
            else
                TQuery(tipo == "ne" ? sql::GravaObservacaoEntrada : sql::GravaObservacaoSaida, *banco)
                    .ExecSQL({{"OBSERVACOES", texto}, {"ID_NOTA_FISCAL", documento["ID_NOTA_FISCAL"]}});
        }
        // One commit for all documents: if any update throws, it is never reached.
        transacao.Commit();
    } catch (const EAbort&) {
        // An abort passes on without a second message; other errors are shown and then turned into
        // an abort, which keeps the dialog from closing.
        throw;
    } catch (const std::exception& erro) {
        ShowError("Problemas ao gravar Observações!\r" + QString::fromUtf8(erro.what()));
        Abort();
    }
    // The documents were written by the statements above. This post only ends the edit of the
    // bound dataset, which observacoesNFe opens with cached updates.
    if (observacoes && observacoes->Editing())
        observacoes->Post();
    Close();
}

void observacoesNFe(TF_eDoc& console)
{
    TQuery& selecao = console.selecionarNFe();
    int notas = 0, foraDeDigitacao = 0, canceladas = 0;
    for (TDataSet& nota : selecao) {
        ++notas;
        foraDeDigitacao += nota["SITUACAO"].AsString() != "D" ? 1 : 0;
        canceladas += nota["SITUACAO"].AsString() == "C" ? 1 : 0;
    }
    if (notas == 0)
        Refuse("Selecione uma nota para prosseguir!");
    // A cancelled note also counts as out of typing, but its presence lets the selection through:
    // one authorised note alone is refused, one cancelled note alone opens for reading.
    if (foraDeDigitacao > 0 && canceladas == 0)
        Refuse("Somente é permitido alterar observações de notas fiscais em digitaçao!");
    // The counting loop ran to the end, so the query goes back to the first note, whose id and
    // situation the dialog uses.
    selecao.First();
    TQuery Q_Observacoes(U_eDocObservacao_sql::Q_Observacoes);
    Q_Observacoes.CachedUpdates = true;
    Q_Observacoes.Reopen({{"ID_NOTA_FISCAL", selecao["ID_NOTA_FISCAL"]}});
    ScopedForm<TF_eDocObservacao> dialogo(F_eDocObservacao.Create(console));
    dialogo->prc_set_situacaoDocumento(selecao["SITUACAO"].AsString());
    dialogo->prc_set_tipoObservacao(Q_Observacoes["TIPO"].AsString());
    dialogo->prc_set_database(DefaultDatabase());
    dialogo->prc_set_dsObservacoes(Q_Observacoes);
    dialogo->prc_set_telaEdoc(console);
    dialogo->ShowModal();
}
