#include "finance/receivables/promissoria/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/settlement/Liquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

using sql = U_Recebimento_Titulo_sql;

namespace {

/// Where the settlement of a title of the settled list is recorded, and the keys that find its row.
struct Registro {
    QString tabela;
    QStringList chaves;
};

Registro RegistroDoTitulo(qint64 recebimentoFatura, qint64 movimento)
{
    if (recebimentoFatura != 0)
        return {"TALVO_FIN.RECEBIMENTO_FATURA", {"SEQUENCIAL_RECEBIMENTO_FATURA"}};
    if (movimento != 0)
        return {"TALVO_FIN.RECEBIMENTO_TITULO", {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER"}};
    return {"TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE", {"ID_RECEBIMENTO_TITULO_CHEQUE"}};
}

} // namespace

void TF_Recebimento_Titulo::SpeedButton1Click()
{
    // A period left open at one end is consulted as it stands; the list never keeps the lines of the one before.
    Q_Baixa.Reopen({{"EMPRESA", DBLookupComboBox3.KeyValue().AsInteger()},
                    {"LOCAL", EmpresaLocal()},
                    {"DATA_INICIAL", DateEdit3.Date()},
                    {"DATA_FINAL", DateEdit4.Date()},
                    {"TIPO_BAIXA", DBLookupComboBox2.KeyValue().AsInteger()}});
    Q_BaixaAfterScroll();
}

bool TF_Recebimento_Titulo::LinhaConversao() const
{
    return Q_Baixa.Active() && !Q_Baixa.IsEmpty() && Q_Baixa["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger() != 0 &&
           Q_Baixa["TITULO"].AsInteger() == 0 && Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger() == 0 &&
           Q_Baixa["CHEQUE_PRE"].AsInteger() == 0;
}

void TF_Recebimento_Titulo::Q_BaixaAfterScroll()
{
    const bool linha = Q_Baixa.Active() && !Q_Baixa.IsEmpty();
    const bool movimento = linha && Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger() != 0;
    const bool conversao = LinhaConversao();
    const qint64 chave = linha ? Q_Baixa["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger() : 0;
    Q_Recebimento.Reopen({{"MOVIMENTO", linha ? Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger() : 0},
                          {"RECEBIMENTO_FATURA", linha && !movimento && !conversao ? chave : 0},
                          {"CONVERSAO", conversao ? chave : 0},
                          {"CHEQUE", linha ? Q_Baixa["CHEQUE_PRE"].AsInteger() : 0}});
    b_cancelar.SetEnabled(linha && permite_cancelar == 1);
    SpeedButton2.SetEnabled(movimento && permite_cancelar == 1 && !Q_Recebimento.IsEmpty());
    b_modifica.SetEnabled(linha && !conversao);
    B_Imprime.SetVisible(conversao);
}

void TF_Recebimento_Titulo::b_cancelarClick()
{
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty() || !Confirm("Deseja Realmente Cancelar a Baixa ?"))
        return;
    if (Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger() != 0)
        liquidacao::CancelaMovimento(Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger(), !devolucao);
    else if (Q_Baixa["CHEQUE_PRE"].AsInteger() != 0)
        liquidacao::CancelaCheque(Q_Baixa["CHEQUE_PRE"].AsInteger(), !devolucao);
    else if (LinhaConversao())
        liquidacao::CancelaConversao(Q_Baixa["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger(), !devolucao);
    else
        liquidacao::CancelaRecebimentoFatura(Q_Baixa["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger(), !devolucao);
    Reativa_Sql();
    SpeedButton1Click();
}

void TF_Recebimento_Titulo::B_ImprimeClick()
{
    if (!LinhaConversao())
        return;
    ImprimeNotaPromissoria(
        SelectColumn(sql::TitulosDestino, {{"CONVERSAO", Q_Baixa["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger()}}));
}

void TF_Recebimento_Titulo::SpeedButton2Click()
{
    if (Q_Recebimento.IsEmpty())
        return;
    const qint64 movimento = Q_Baixa["MOVIMENTO_BANCARIO"].AsInteger();
    liquidacao::CancelaTituloDoMovimento(movimento, Q_Recebimento["SEQUENCIAL_TITULO_RECEBER"].AsInteger(), !devolucao);
    Reativa_Sql();
    SpeedButton1Click();
    Q_Baixa.Locate({{"MOVIMENTO_BANCARIO", movimento}});
}

void TF_Recebimento_Titulo::b_modificaClick()
{
    if (!b_modifica.Enabled() || Q_Recebimento.IsEmpty())
        return;
    const qint64 fatura = Q_Recebimento["SEQUENCIAL_RECEBIMENTO_FATURA"].AsInteger();
    const qint64 movimento = Q_Recebimento["SEQUENCIAL_MOVIMENTO_BANCARIO"].AsInteger();
    const qint64 cheque = Q_Recebimento["ID_RECEBIMENTO_TITULO_CHEQUE"].AsInteger();
    const Registro registro = RegistroDoTitulo(fatura, movimento);
    // Only the accounts change: the amounts are what was settled.
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SetSQL(sql::Q_Recebimento_Titulo);
    Q_Recebimento_Titulo.ReplaceSQL("/*ORIGEM*/WORK_RECEBIMENTO", "(" + QString(sql::RecebimentoLiquidado) + ")");
    HabilitaTrechoSQL(Q_Recebimento_Titulo, {"TRABALHO"}, false);
    Q_Recebimento_Titulo.UpdateObject = {
        {},
        UpdateTable(registro.tabela, registro.chaves,
                    {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
            .ModifySQL,
        {}};
    Q_Recebimento_Titulo.Reopen({{"RECEBIMENTO_FATURA", fatura},
                                 {"MOVIMENTO", movimento},
                                 {"TITULO", Q_Recebimento["SEQUENCIAL_TITULO_RECEBER"].AsInteger()},
                                 {"CHEQUE", cheque}});
    auto detalhe = F_Recebimento_Titulo_Banco_Detalhe.Scoped();
    detalhe->somente_contas = true;
    detalhe->AlteraRegistro(Q_Recebimento_Titulo);
}
