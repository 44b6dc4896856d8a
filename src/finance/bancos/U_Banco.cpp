#include "finance/bancos/U_Banco.h"

#include "finance/bancos/U_Banco.sql.h"
#include "finance/bancos/U_Banco_Detalhe.h"

using sql = U_Banco_sql;

namespace {

// The columns that a new bank starts with at 0: the cheque form and the positions of its three cheques.
const QStringList ZeradosNovoBanco{
    "QUANTIDADE_LINHAS",
    "LARGURA",
    "QUANTIDADE_CHEQUES",
    "IMPRESSAO_OITAVOS",
    "LINHA_VALOR",
    "COLUNA_VALOR",
    "LINHA_EXTENSO1",
    "COLUNA_EXTENSO1",
    "LINHA_EXTENSO2",
    "COLUNA_EXTENSO2",
    "LINHA_NOMINAL",
    "COLUNA_NOMINAL",
    "LINHA_DATA",
    "COLUNA_DATA",
    "LINHA_ANO",
    "COLUNA_ANO",
    "COLUNA_VALOR_CHEQUE2",
    "COLUNA_EXTENSO1_CHEQUE2",
    "COLUNA_EXTENSO2_CHEQUE2",
    "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2",
    "COLUNA_ANO_CHEQUE2",
    "COLUNA_VALOR_CHEQUE3",
    "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3",
    "COLUNA_NOMINAL_CHEQUE3",
    "COLUNA_DATA_CHEQUE3",
    "COLUNA_ANO_CHEQUE3",
};

} // namespace

TF_Banco::TF_Banco() : TF_EntryGrid2("Banco", sql::Q_Banco)
{
    Arrange();
    SetGrid(DBGrid1);
    SetEditor(F_Banco_Detalhe.Create(*this));

    Q_Banco.UpdateObject = {sql::InsereBanco, sql::AlteraBanco, sql::ExcluiBanco};
    Q_Banco.AfterInsert = {this, &TF_Banco::Q_BancoAfterInsert};
    Q_Banco.BeforePost = {this, &TF_Banco::Q_BancoBeforePost};
    DBGrid1.OnTitleClick = [this](GridColumn& coluna) {
        OrdenaPorTitulo(Q_Banco, coluna.FieldName(), OrdemTitulo::Alterna);
    };
}

void TF_Banco::Q_BancoAfterInsert()
{
    Q_Banco["BANCO_CORRESPONDENTE"] = 0;
    Q_Banco["TIPO_NUMERACAO_BOLETO"] = "B";
    Q_Banco["NUMERO_DOCUMENTO_BOLETO"] = "T";
    for (const QString& coluna : ZeradosNovoBanco)
        Q_Banco[coluna] = 0;
    Q_Banco["ANO_QUANTIDADE_CASAS"] = 4;
    Q_Banco["DESCRICAO_VENCIMENTO"] = "BOM PARA ";
    Q_Banco["LEIAUTE_PAGFOR"] = "CNAB 240";
    Q_Banco["NUMERO_INICIAL_REMESSA_PAGFOR"] = 1;
}

void TF_Banco::Q_BancoBeforePost()
{
    // The code is the bank's key, and the number under which the banks and the files know it.
    if (Q_Banco["CODIGO_BANCO"].IsNull())
        Refuse("O campo 'Banco' deve ser informado.");
    // The host calls the routines by these names, which the libraries export in lower case.
    for (const char* rotina : {"REMESSA_PAGAMENTO_ELETRONICO", "RETORNO_PAGAMENTO_ELETRONICO"})
        if (!Q_Banco[rotina].IsNull())
            Q_Banco[rotina] = Q_Banco[rotina].AsString().toLower();
    if (Q_Banco["NUMERO_INICIAL_REMESSA_PAGFOR"].AsFloat() < 1)
        Q_Banco["NUMERO_INICIAL_REMESSA_PAGFOR"] = 1;
}
