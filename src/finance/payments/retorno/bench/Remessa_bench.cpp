// A payment of many items written to its CNAB240 file, given back paid and read again: ten times the items may take
// at most about ten times as long.
#include "finance/payments/Escritores.h"
#include "finance/payments/retorno/Leitores.h"
#include "frame/Library.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/retorno/U_RetornoPagamentos.h"
#include "platform/core/Files.h"
#include "platform/ui/Dialogs.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/Paths.h"

namespace {

// Payments 10 and 11 of account 1, with that many credits each.
constexpr char Pagamentos[] = R"(
BEGIN
    FOR P IN 10..11 LOOP
        INSERT INTO TALVO_FIN.PAGAMENTO_ELETRONICO
               (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO, DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE,
                SITUACAO)
        VALUES (P, 1, P, TRUNC(SYSDATE), 1, 'A');
        FOR I IN 1..CASE P WHEN 10 THEN 10000 ELSE 1000 END LOOP
            INSERT INTO TALVO_FIN.TITULO_PAGAR
                   (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
                    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_LIQUIDO, FINALIDADE_DOC)
            VALUES (P * 100000 + I, 1, 401, TO_CHAR(I), '01', TRUNC(SYSDATE) - 20, TRUNC(SYSDATE), TRUNC(SYSDATE),
                    100 + I / 100, 100 + I / 100, '01');
            INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE
                   (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,
                    DESCRICAO_MODALIDADE, VALOR, TIPO_CONTA)
            VALUES (P * 100000 + I, P * 100000 + I, 1, '01', 'Crédito Conta Corrente', 100 + I / 100, '1');
            INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
            VALUES (P * 100000 + I, P, P * 100000 + I, P * 100000 + I);
        END LOOP;
    END LOOP;
END;
)";

// Holds the sample database, the running library and a folder for the files, so that one set of
// payments can be sent and read back again and again without the setup being timed.
class Remessas {
public:
    Remessas()
    {
        StartLibrary(&banco.DatabaseSession());
        // The item keys are the payment times 100000 plus a counter: 1000001 to 1010000 for
        // payment 10, and 1100001 to 1101000 for payment 11, so the two sets do not overlap.
        banco.SqlScript(Pagamentos);
        banco.Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        ForceDirectories(pasta);
        // Answers Ok to each dialog, so that no run waits for a user.
        SetDialogResponder([](const DialogRequest&) { return DialogReply{Answer::Ok}; });
    }
    ~Remessas()
    {
        // The body of the destructor runs before the members go, so the library is stopped while
        // the database that it was started with still exists.
        SetDialogResponder({});
        StopLibrary();
    }

    /// Writes the payment's file, has the bank pay every item, and reads the answer.
    void EnviaERecebe(int pagamento)
    {
        // Puts the payments back as they were inserted, since the same payment is sent once for
        // each measured pass.
        banco.Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        // The return written by an earlier pass lies in this folder too, and would break the test
        // for exactly one file below.
        for (const QString& arquivo : ListFiles(pasta))
            DeleteFile(pasta + arquivo);

        TF_Enviar_Pagamento_Banco& envio = F_Enviar_Pagamento_Banco.Create();
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", pagamento}});
        TF_Enviar_Pagamento_Banco_Senha senha;
        PreparaEnvio(envio, senha);
        GeraPagamentoEletronicoCNAB240(F_Enviar_Pagamento_Banco, senha);
        F_Enviar_Pagamento_Banco.Free();

        const QStringList arquivos = ListFiles(pasta);
        if (arquivos.size() != 1)
            Raise("The payment's file was not written.");
        QStringList linhas = ReadTextFile(pasta + arquivos[0]).split("\r\n");
        // Plays the bank on each segment A detail: the payment date and amount are copied into the
        // fields for the real date (columns 155 to 162) and real amount (163 to 177), and "00"
        // goes into the first occurrence. Each text is as long as what it replaces, so the line
        // keeps its width.
        for (QString& linha : linhas)
            if (linha.mid(7, 1) == "3" && linha.mid(13, 1) == "A")
                linha.replace(154, 8, linha.mid(93, 8)).replace(162, 15, linha.mid(119, 15)).replace(230, 2, "00");
        WriteTextFile(pasta + "RETORNO.RET", linhas.join("\r\n"));

        TF_RetornoPagamentos& retorno = F_RetornoPagamentos.Create();
        retorno.Edit2.SetText(pasta + "RETORNO.RET");
        ProcessarRetornoCNAB240(F_Processar_Retorno);
        // Counted before the form that owns the query is freed.
        const int lidos = retorno.Q_Retorno.RecordCount();
        F_RetornoPagamentos.Free();
        // Without this check a reader that lost rows would just look faster.
        if (lidos != banco
                         .Scalar("SELECT COUNT(*) FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO "
                                 "= :P",
                                 {{"P", pagamento}})
                         .AsInteger())
            Raise("The return did not list every payment.");
    }

private:
    // Made before the constructor's body runs, which needs both members.
    SampleDatabase banco;
    const QString pasta = TestPath("remessas") + "/";
};

// Both passes share one fixture; the larger payment, of 10000 items, is measured against the one
// of 1000.
double Mede()
{
    Remessas remessas;
    return Ratio([&] { remessas.EnviaERecebe(10); }, [&] { remessas.EnviaERecebe(11); }, 2);
}

// Just the function is handed over here: the database is made when Mede is called.
const Benchmark remittanceScale{"remittance_scale", 12, Mede};

} // namespace
