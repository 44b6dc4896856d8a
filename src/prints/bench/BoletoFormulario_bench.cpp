// Boletos on a bank's form grow with the run: a thousand titles, each numbered and committed as its form is composed,
// cost about ten times a hundred.
#include "frame/Consultas.h"
#include "frame/Library.h"
#include "prints/BoletosFormulario.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.sql.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/PrintCapture.h"

namespace {

using sql = U_Nota_Faturada_Detalhe_Impressao_sql;

// Titles get the keys 900001 to 901000 and six-digit numbers, K = 7 giving '000007'. LPAD cuts
// longer values, so numbers stay distinct only up to 999999 titles.
constexpr int Titulos = 1000;

// Seeds the data once, then hands Ratio two closures that differ only in how many titles they
// print. Work that grows in line with the run gives about 10 for 1000 against 100 titles; work
// that grew with its square would give about 100.
double Mede()
{
    // Declared first so that it is destroyed last, after the capture and the printer that are used
    // with its session.
    SampleDatabase database;
    StartLibrary(&database.DatabaseSession());
    // One invoice of order 1 (customer 104) with a Bradesco title for each number.
    database.Sql(
        QString("BEGIN "
                "UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 1; "
                "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, "
                "CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL) VALUES (900000, 1, 9000, 1, 104, "
                "TRUNC(SYSDATE), 1000); "
                "FOR K IN 1..%1 LOOP "
                "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
                "CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) "
                "VALUES (900000 + K, LPAD(K, 6, '0'), 1, 104, 2, 237, TRUNC(SYSDATE), TRUNC(SYSDATE) + 28, 100); "
                "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (900000 + K, 1, 900000); "
                "END LOOP; END;")
            .arg(Titulos));
    // Set once, outside the runs: both sizes print titles of this one invoice, and the key bound
    // in the query alone limits how many.
    DefineClausulaIn(0, {900000});

    PrintCapture prints;
    prints.ConfirmsAll = true;
    TRDprint impressora(nullptr, 24, 82, Seis, S12cpp);
    const auto imprime = [&](int quantos) {
        // The count is captured by value because the outer lambda's parameter is gone by the time
        // the closure runs; the capture and printer are locals of Mede and may be held by
        // reference.
        return [&, quantos] {
            TQuery titulos;
            // The bound turns a count into a key: for 100 it is 900100, which admits the titles
            // 900001 to 900100.
            titulos.SetSQL(sql::Q_Impressao_Boleto + sql::FiltroNotas +
                           QString("and titulo_receber.sequencial_titulo_receber <= %1 ").arg(900000 + quantos) +
                           sql::OrdemBoletos);
            titulos.SetParams({{"NUMERO_PRIMEIRO_BOLETO", 1}, {"BANCO", 237}, {"DATA_BASE", Today()}});
            prints.Outputs.clear();
            ImprimeBoletosBradesco(titulos, impressora);
            // One page is expected for each title, so a run that skipped titles raises an error
            // and can't pass as a fast one.
            if (prints.Job().Pages.size() != static_cast<std::size_t>(quantos))
                Raise("Not every title was printed on its form.");
        };
    };
    const double razao = Ratio(imprime(Titulos), imprime(Titulos / 10), 2);
    StopLibrary();
    return razao;
}

const Benchmark impressao{"boleto_form_scale", 12, Mede};

} // namespace
