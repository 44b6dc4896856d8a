// The cheques of a settlement by post-dated cheque: their rows, the defaults of a new one and the checks before it is
// written.
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"

#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_cheques.sql.h"

using sql = U_Recebimento_Titulo_cheques_sql;

void TF_Recebimento_Titulo::PreparaCheques()
{
    Q_Cheque_Pre.SetSQL(sql::Q_Cheque_Pre);
    sql_anterior_cheque = Q_Cheque_Pre.SQL();
    Q_Cheque_Pre.CachedUpdates = true;
    Q_Cheque_Pre.UpdateObject = {sql::InsereCheque, sql::AlteraCheque, sql::ExcluiCheque};
    Q_Cheque_Pre.AfterOpen = [this] {
        for (const char* valor : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
            Q_Cheque_Pre.Field(valor).DisplayFormat = "##,###,##0.00";
    };
    Q_Cheque_Pre.BeforeInsert = [this] { v_total_cheques_inserido = Q_Cheque_Pre.RecordCount(); };
    Q_Cheque_Pre.AfterInsert = [this] { Q_Cheque_PreAfterInsert(); };
    Q_Cheque_Pre.BeforePost = [this] { Q_Cheque_PreBeforePost(); };
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert()
{
    const int empresa = EmpresaLocal();
    Q_Cheque_Pre["TIPO_PESSOA"] = "F";
    Q_Cheque_Pre["CODIGO_EMPRESA"] = empresa;
    Q_Cheque_Pre["CODIGO_EMPRESA_LOCAL"] = empresa;
    Q_Cheque_Pre["NUMERO_COBRANCA"] = 0;
    Q_Cheque_Pre["DATA"] = DataBase.Date();
    Q_Cheque_Pre["SEQUENCIAL_CHEQUE_PRE"] = ProximoSequencial("talvo_fin.sq_cheque_pre");
    Q_Cheque_Pre["CODIGO_REPRESENTANTE"] = Q_Recebimento_Titulo["CODIGO_REPRESENTANTE"].Value();
    if (F_Recebimento_Titulo_Cheque) {
        // The account that the dialog checked and shows, not just any account of that number.
        TF_Recebimento_Titulo_Cheque& cheques = *F_Recebimento_Titulo_Cheque;
        if (cheques.seq_conta == 0) {
            Q_Cheque_Pre.CancelUpdates();
            Refuse("Número de Conta Corrente Inválido !", cheques.Edit3, Msg::Error);
        }
        Q_Cheque_Pre["SEQUENCIAL_CONTA_CORRENTE"] = cheques.seq_conta;
    }
    auto especie = CriaQuery(sql::EspecieCheque, {{"EMPRESA", empresa}});
    Q_Cheque_Pre["CODIGO_ESPECIE"] = especie["CODIGO_ESPECIE"].Value();
    Q_Cheque_Pre["DESCRICAO_ESPECIE"] = especie["DESCRICAO"].Value();
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost()
{
    Q_Cheque_Pre["SEQUENCIAL_AGENCIA"] =
        SelectValue(sql::AgenciaCheque, {{"AGENCIA", Q_Cheque_Pre["CODIGO_AGENCIA"].AsString().trimmed().toLongLong()},
                                         {"BANCO", Q_Cheque_Pre["CODIGO_BANCO"].AsInteger()}});
    Q_Cheque_Pre["SEQUENCIAL_ESPECIE_TITULO"] =
        SelectValue(sql::EspecieTitulo, {{"ESPECIE", Q_Cheque_Pre["CODIGO_ESPECIE"].AsString()}});
}

void TF_Recebimento_Titulo::BaixaPorCheque()
{
    const Variant ultima = SelectValue(sql::ProximoCheque);
    Q_Cheque_Pre.Close();
    Q_Cheque_Pre.SetSQL(sql_anterior_cheque);
    Q_Cheque_Pre.Reopen({{"ultima_sequence", ultima}, {"DATA", DataBase.Date()}});
    auto cheques = F_Recebimento_Titulo_Cheque.Scoped();
    cheques->operacao_cheque = "N";
    cheques->ShowModal();
}
