// The payable title list shown on ten thousand open titles against a thousand: its rows are computed by the database's
// functions one title at a time, so the time must grow with the titles and not faster.
#include "finance/payables/U_Titulo_Pagar.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"

namespace {

constexpr int Pequeno = 1'000;
constexpr int Grande = 10'000;

// The small list is of a species that the user may use; the large one adds another that he is then granted.
constexpr char Titulos[] = R"(
BEGIN
    FOR I IN 1..10000 LOOP
        INSERT INTO TALVO_FIN.TITULO_PAGAR
               (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR,
                SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, NUMERO_TITULO_BANCO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO,
                DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_INDICE, MODALIDADE_PAGAMENTO, SITUACAO_APROVACAO, MULTA,
                MORA_DIARIA)
        VALUES (200000 + I, 1, 1, 401 + MOD(I, 3), CASE WHEN I <= 1000 THEN 4 ELSE 2 END, 'NF-' || I, '.', 'D',
                TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) + MOD(I, 30), TRUNC(SYSDATE) + MOD(I, 30), 100 + MOD(I, 900), 1,
                '00', 'N', 2, 0.5);
    END LOOP;
END;
/)";

class Lista {
public:
    Lista()
    {
        // Only the titles of the benchmark are open and of these two species.
        banco.Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE)");
        banco.Sql(
            "DELETE FROM TALVO_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = 'ADMIN' AND ID_ESPECIE_TITULO IN (2, 4)");
        banco.Sql("INSERT INTO TALVO_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (4, 'ADMIN')");
        banco.SqlScript(Titulos);
    }

    void Mostra(int titulos)
    {
        banco.Sql("DELETE FROM TALVO_FIN.ESPECIE_TITULO_USUARIO WHERE USUARIO = 'ADMIN' AND ID_ESPECIE_TITULO = 2");
        if (titulos == Grande)
            banco.Sql("INSERT INTO TALVO_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (2, 'ADMIN')");
        TF_Titulo_Pagar& lista = F_Titulo_Pagar.Create();
        lista.Show();
        Application::ProcessMessages();
        if (lista.Q_TituloPagar.RecordCount() != titulos)
            Raise("The list does not show every open title.");
        F_Titulo_Pagar.Free();
    }

private:
    SampleDatabase banco;
};

double Mede()
{
    Lista lista;
    return Ratio([&] { lista.Mostra(Grande); }, [&] { lista.Mostra(Pequeno); }, 3);
}

const Benchmark escala{"payables_list_scale", 12, Mede};

} // namespace
