// A payment of ten thousand items against one of a thousand: the time of the run, from the items to the file on disk
// read back by its check, must grow with the number of items and not faster.
#include "finance/payments/Escritores.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/ui/Dialogs.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"

namespace {

constexpr int Pequeno = 1'000;
constexpr int Grande = 10'000;

/// Payment 901 has the small number of credits at Banco do Brasil, payment 902 the large one.
constexpr char Itens[] = R"(
BEGIN
    FOR I IN 1..11000 LOOP
        INSERT INTO TALVO_FIN.TITULO_PAGAR
               (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
                DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_LIQUIDO, FINALIDADE_DOC)
        VALUES (100000 + I, 1, 401 + MOD(I, 3), 'NF-' || I, '01', TRUNC(SYSDATE) - 20, TRUNC(SYSDATE), TRUNC(SYSDATE),
                100 + MOD(I, 900), 100 + MOD(I, 900), '01');
        INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE
               (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,
                VALOR, CODIGO_COMPENSACAO)
        VALUES (100000 + I, 100000 + I, 1, DECODE(MOD(I, 2), 0, '01', '03'), 100 + MOD(I, 900), '700');
        INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
               (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
        VALUES (100000 + I, CASE WHEN I <= 1000 THEN 901 ELSE 902 END, 100000 + I, 100000 + I);
    END LOOP;
END;
/)";

class Remessas {
public:
    Remessas() : pasta(TempFolder() + "remessas/")
    {
        ForceDirectories(pasta);
        banco.Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        banco.Sql("INSERT INTO TALVO_FIN.PAGAMENTO_ELETRONICO "
                  "(SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO, DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, "
                  "SITUACAO) "
                  "SELECT 901, 1, 901, TRUNC(SYSDATE), 1, 'A' FROM DUAL UNION ALL "
                  "SELECT 902, 1, 902, TRUNC(SYSDATE), 1, 'A' FROM DUAL");
        banco.SqlScript(Itens);
        SetDialogResponder([](const DialogRequest& pedido) {
            if (!pedido.text.endsWith(" gerado !"))
                Raise("Mensagem inesperada: " + pedido.text);
            return DialogReply{Answer::Ok};
        });
    }
    ~Remessas() { SetDialogResponder({}); }

    /// Sends the payment, and makes sure that its file holds a pair of records for each item.
    void Envia(int pagamento, int itens)
    {
        TF_Enviar_Pagamento_Banco& envio = F_Enviar_Pagamento_Banco.Create();
        TF_Enviar_Pagamento_Banco_Senha senha;
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", pagamento}});
        PreparaEnvio(envio, senha);
        GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha);
        F_Enviar_Pagamento_Banco.Free();

        const QStringList arquivos = ListFiles(pasta);
        if (arquivos.size() != 1 || ReadFile(pasta + arquivos[0]).count('\n') != 2 * itens + 6)
            Raise("The payment file is not complete.");
        DeleteFile(pasta + arquivos[0]);
    }

private:
    SampleDatabase banco;
    const QString pasta;
};

double Mede()
{
    Remessas remessas;
    return Ratio([&] { remessas.Envia(902, Grande); }, [&] { remessas.Envia(901, Pequeno); }, 3);
}

const Benchmark escala{"remittance_write_scale", 12, Mede};

} // namespace
