// The lists that belong to the title: the invoice references noted on it and the collection follow-up comments.
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QLocale>

void TF_Titulo_Receber_Novo_Detalhe::LigaListas()
{
    Q_Observacao.CachedUpdates = true;
    Q_Observacao.UpdateObject =
        UpdateTable("TALVO_FIN.TITULO_RECEBER_OBSERVACAO", {"ID_TITULO_RECEBER_OBSERVACAO"},
                    {"SEQUENCIAL_TITULO_RECEBER", "OBSERVACAO1", "OBSERVACAO2", "OBSERVACAO3", "OBSERVACAO4"});
    // Every save of the title (its buttons, their keys, "Yes" on closing) writes the references in its transaction.
    GravaJunto(Q_Observacao);
    Q_Observacao.AfterPost = [](TDataSet& observacao) {
        // A reference without its day or value is no reference.
        if (IsBlank(observacao["OBSERVACAO1"].AsString()) || IsBlank(observacao["OBSERVACAO4"].AsString()))
            observacao.Delete();
    };
    // The value stays as it was typed; read as an amount, it is shown as one.
    grdObservacao.OnDrawCell = [](GridCell& cell) {
        if (cell.column.FieldName() != "OBSERVACAO4")
            return;
        bool numero = false;
        const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(cell.text.trimmed(), &numero);
        if (numero)
            cell.text = FormatFloat("##,###,##0.00", valor);
    };
    b_AdicionaObservacao.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::AdicionaObservacao};
    b_ModificaObservacao.OnClick = [this] {
        Q_Observacao.Edit();
        grdObservacao.SetFocus();
    };
    b_ExcluiObservacao.OnClick = [this] {
        // A reference that the database keeps comes back into the list, where nothing else of the list waits to be
        // saved. Beside other unsaved references the deletion waits with them for the title's save, which must not
        // lose them.
        const bool sozinha = !Q_Observacao.UpdatesPending();
        try {
            // For the title of a return the wizard commits, and the deletion stays in the cache until it does.
            if (titulo_devolucao) {
                Q_Observacao.Delete();
                Q_Observacao.ApplyUpdates();
                return;
            }
            EmTransacao([this] {
                Q_Observacao.Delete();
                Q_Observacao.ApplyUpdates();
            });
        } catch (...) {
            if (sozinha)
                Q_Observacao.CancelUpdates();
            throw;
        }
        Q_Observacao.CommitUpdates();
    };

    Q_Comentario.CachedUpdates = true;
    Q_Comentario.UpdateObject =
        UpdateTable("TALVO_FIN.COMENTARIO_TITULO_RECEBER", {"ID_COMENTARIO_TITULO_RECEBER"},
                    {"SEQUENCIAL_TITULO_RECEBER", "COMENTARIO", "ID_OCORRENCIA_TITULO_RECEBER", "DATA_OCORRENCIA",
                     "USUARIO", "SEQUENCIAL_CHEQUE_PRE", "DATA_PROX_OCORRENCIA"});
    Q_Comentario.AfterInsert = [this](TDataSet& comentario) {
        comentario["ID_COMENTARIO_TITULO_RECEBER"] = ProximoSequencial("TALVO_FIN.SQ_COMENTARIO_TITULO_RECEBER");
        comentario["DATA_OCORRENCIA"] = Now();
        comentario["USUARIO"] = UsuarioBanco();
        comentario["SEQUENCIAL_TITULO_RECEBER"] = MainTable["CHAVE"].Value();
    };
    // The grid shows the start of the comment; the row keeps the whole of it.
    Q_Comentario.BeforePost = [](TDataSet& comentario) {
        comentario["COMENTARIO_GRID"] = comentario["COMENTARIO"].AsString().left(200);
    };
    PageControl1.OnChange = {this, &TF_Titulo_Receber_Novo_Detalhe::PageControl1Change};
    b_AdicionaComentario.OnClick = [this] { F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario); };
    b_ModificaComentario.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::ModificaComentario};
    grdComentario.OnDblClick = {this, &TF_Titulo_Receber_Novo_Detalhe::ModificaComentario};
    b_ExcluiComentario.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::ExcluiComentario};
}

void TF_Titulo_Receber_Novo_Detalhe::AbreListas()
{
    const Variant titulo = MainTable["CHAVE"].Value();
    Q_Instrucao.Reopen({{"TITULO", titulo}});
    InstrucaoMudou();
    HabilitaPorInstrucoes();
    Q_Observacao.Reopen({{"TITULO", titulo}});
    TabObservacoes.SetTabVisible(LeConfiguracao("CODIGO_COOPERATIVA").AsInteger() > 0);
    Q_Comentario.Reopen({{"TITULO", titulo}});
    QParametroVenda.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    if (!F_Acompanhamento_Titulo_Receber)
        F_Acompanhamento_Titulo_Receber.Create(*this);
}

void TF_Titulo_Receber_Novo_Detalhe::AdicionaObservacao()
{
    if (MainTable->State() == DataSetState::Insert && !titulo_devolucao) {
        Grava();
        MainTable->Edit();
    }
    Q_Observacao.Append();
    Q_Observacao["ID_TITULO_RECEBER_OBSERVACAO"] = ProximoSequencial("talvo_fin.sq_titulo_receber_observacao");
    Q_Observacao["SEQUENCIAL_TITULO_RECEBER"] = MainTable["CHAVE"].Value();
    grdObservacao.SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::ModificaComentario()
{
    if (Q_Comentario.IsEmpty())
        return;
    if (Q_Comentario["USUARIO"].AsString() != UsuarioBanco()) {
        MessageDlg("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
                   Msg::Information, Answers::Ok, "Mensagem do Sistema");
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::ExcluiComentario()
{
    if (Q_Comentario.IsEmpty())
        return;
    const bool proprio = QParametroVenda["BO_PERMITE_USUARIO_EXCLUIR"].AsInteger() == 1 &&
                         Q_Comentario["USUARIO"].AsString() == UsuarioBanco();
    const bool cobranca =
        QParametroVenda["BO_PERMITE_OUTROS_EXCLUIR"].AsInteger() == 1 && !QParametroVenda["USUARIO"].IsNull();
    if (!proprio && !cobranca) {
        MessageDlg("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e "
                   "Cobrança\" nos Parâmetros de Vendas!",
                   Msg::Information, Answers::Ok, "Mensagem do Sistema");
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario);
}
