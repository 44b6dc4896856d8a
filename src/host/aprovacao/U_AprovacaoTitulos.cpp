#include "host/aprovacao/U_AprovacaoTitulos.h"

#include "host/aprovacao/U_AprovacaoTitulos.sql.h"
#include "host/shell/Host.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_AprovacaoTitulos_sql;

TF_AprovacaoTitulos::TF_AprovacaoTitulos() : TForm("Aprovação de Títulos a Receber")
{
    Q_Lista.SetSQL(sql::Q_Lista);

    SetSize(110, 20);
    SetBody(Column{Grid, Row{B_Aprovar, B_Reprovar, Stretch, B_Sair}});
    Grid.SetColumns({
        {"NUMERO_TITULO", "Título"},
        {"NOME_CLIENTE", "Cliente", Col::Width{40}},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor", ",0.00", Col::Sum},
        {"USUARIO_CRIACAO", "Criado por", Col::Width{12}},
    });

    B_Aprovar.OnClick = [this] { Decide("A"); };
    B_Reprovar.OnClick = [this] { Decide("R"); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Lista();
}

void TF_AprovacaoTitulos::Lista()
{
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_AprovacaoTitulos::Decide(const QString& situacao)
{
    if (Q_Lista.IsEmpty())
        Refuse("Nenhum título aguardando aprovação.");
    const QString numero = Q_Lista["NUMERO_TITULO"].AsString();
    const bool aprova = situacao == "A";
    if (!Confirm(QString("Deseja %1 o título %2?").arg(aprova ? "aprovar" : "reprovar", numero)))
        return;
    Transaction transaction;
    const qint64 feitos =
        ExecSQL(sql::Decide, {{"SITUACAO", situacao}, {"TITULO", Q_Lista["SEQUENCIAL_TITULO_RECEBER"].Value()}});
    transaction.Commit();
    Lista();
    if (feitos == 0)
        Refuse("O título " + numero + " já não aguarda aprovação.");
    Inform(QString("Título %1 %2.").arg(numero, aprova ? "aprovado" : "reprovado"));
}
