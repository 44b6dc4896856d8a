// Printing standalone invoices grows with the run: a thousand invoices of two pages each cost about ten times a
// hundred.
#include "frame/Consultas.h"
#include "frame/Library.h"
#include "prints/NotaSaidaLayouts.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/PrintCapture.h"

namespace {

constexpr int Notas = 1000;

// Both closures print a prefix of the same ordered key list and put the invoices back first, so
// they can run repeatedly and in either order. Pages are checked after each run, so the ratio
// compares complete prints.
double Mede()
{
    SampleDatabase database;
    StartLibrary(&database.DatabaseSession());
    // Fifteen items each: the fifteenth carries the total over to a second page.
    database.Sql(QString("BEGIN FOR K IN 1..%1 LOOP "
                         "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ORIGEM, ESPECIE, SERIE, SITUACAO, "
                         "CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO, DATA_SAIDA, "
                         "TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (100000 + K, 'M', 'NF', '1', 'F', 1, 104, 1, "
                         "TRUNC(SYSDATE), TRUNC(SYSDATE), 150, 150); "
                         "FOR I IN 1..15 LOOP INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
                         "SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                         "VALOR_UNITARIO, VALOR_TOTAL, ICMS) VALUES (1000000 + K * 100 + I, 100000 + K, 1001, "
                         "'PICANHA BOVINA RESFRIADA', 'KG', 1, 1, 10, 10, 12); END LOOP; END LOOP; END;")
                     .arg(Notas));
    database.Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    // The bound leaves out sample invoices with keys up to 100000. The seeded keys are 100001 to
    // 101000, so with the ordering the first 100 are 100001 to 100100.
    const std::vector<Variant> chaves =
        SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 100000 "
                     "ORDER BY SEQUENCIAL_NOTA_SAIDA");

    PrintCapture prints;
    prints.ConfirmsAll = true;
    TF_Nota_Avulsa tela;
    // Built after the form it is given and therefore destroyed before it.
    TRDprint rd(&tela);
    const auto imprime = [&](int quantas) {
        return [&, quantas] {
            // An earlier run leaves its invoices changed, so the status and the empty number are
            // restored before each print. The update covers all the invoices of this origin,
            // whichever size is being run.
            database.Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL WHERE ORIGEM = 'M'");
            // The count must not exceed the size of the key list, since the end iterator is
            // computed without a check; the larger run uses exactly the 1000 seeded keys.
            DefineClausulaIn(0, std::vector<Variant>(chaves.begin(), chaves.begin() + quantas));
            prints.Outputs.clear();
            ImprimeNotaAvulsaTiller(tela, rd);
            // Fifteen items fill two pages, so 100 invoices must give 200 pages and 1000 must give
            // 2000. Changing the number of seeded items can change this factor.
            if (prints.Job().Pages.size() != static_cast<std::size_t>(2 * quantas))
                Raise("Not every invoice was printed on two pages.");
        };
    };
    const double razao = Ratio(imprime(Notas), imprime(Notas / 10), 2);
    StopLibrary();
    return razao;
}

const Benchmark impressao{"standalone_print_scale", 12, Mede};

} // namespace
