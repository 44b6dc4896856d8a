// Printing a run of outgoing invoices grows with the run: a thousand cost about ten times a hundred.
#include "frame/Library.h"
#include "prints/NotaSaidaLayouts.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/PrintCapture.h"

namespace {

constexpr int Notas = 1000;

// Invoices come from the billing routine here and are not inserted directly: 1000 orders join load
// 1, FaturaRomaneio bills them, and the closures print prefixes of the resulting keys. Billing and
// opening the form happen before Ratio is called, so they stay out of the runs being compared.
double Mede()
{
    SampleDatabase database;
    PreparaRomaneio(database);
    StartLibrary(&database.DatabaseSession());
    database.Sql(
        QString("BEGIN FOR K IN 1..%1 LOOP "
                "INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                "SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, "
                "SEQUENCIAL_ROMANEIO, TIPO_FRETE, DATA_EMISSAO) "
                "VALUES (1000 + K, 1000 + K, 1, 104, 4, 1, 1, 'A', 1, 'C', TRUNC(SYSDATE)); "
                "INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                "SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, QUANTIDADE_PESO) "
                "VALUES (1000 + K, 1000 + K, 5, 'P', 100, 24.8, 101.5); END LOOP; END;")
            .arg(Notas));
    // Needs the orders inserted above, which carry load 1, and must come before the keys are read,
    // because it creates the invoices that the query selects.
    FaturaRomaneio(1);
    std::vector<Variant> chaves = SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                               "WHERE SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY SEQUENCIAL_NOTA_SAIDA");
    // Cuts off keys beyond the thousand, such as those of other orders on a load. A shorter list
    // would be padded with empty Variants, so at least 1000 invoices must have been billed.
    chaves.resize(Notas);

    PrintCapture prints;
    prints.ConfirmsAll = true;
    TF_Nota_Faturada& form = F_Nota_Faturada.Create();
    // The form is opened on the load once and shared by the runs; each run chooses its invoices
    // through the key list.
    form.AbreRomaneio(1);
    const auto imprime = [&](int quantas) {
        return [&, quantas] {
            // The invoices go back to unprinted, and their titles to the order's number that they bore until the
            // print numbered them after the invoice, so that each run numbers them as the first did.
            database.Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
            // Only the part before the first hyphen is replaced, which keeps an instalment suffix:
            // on order 1001, '5001-2' becomes '1001-2', and a number with no hyphen becomes
            // '1001', since Oracle treats the NULL suffix as empty text.
            database.Sql(
                "UPDATE TALVO_FIN.TITULO_RECEBER T "
                "SET NUMERO_TITULO = (SELECT TO_CHAR(P.NUMERO_PEDIDO) FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P "
                "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO) "
                "|| DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, NULL, SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-'))) "
                "WHERE T.SEQUENCIAL_NOTA_SAIDA IN (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                "WHERE SEQUENCIAL_ROMANEIO = 1)");
            DefineClausulaIn(0, std::vector<Variant>(chaves.begin(), chaves.begin() + quantas));
            // Emptied before each print so that the count below covers this run alone.
            prints.Outputs.clear();
            ImprimeNotaSaidaLowmoor(F_Nota_Faturada);
            // Counts outputs, not pages: each invoice is expected to produce one of its own.
            if (prints.Outputs.size() != static_cast<std::size_t>(quantas))
                Raise("Not every invoice was printed.");
        };
    };
    const double razao = Ratio(imprime(Notas), imprime(Notas / 10), 2);
    // The closures print through this form variable, so it is freed only after Ratio has returned,
    // and before the library is stopped. The reference taken from Create must not be used from
    // here on.
    F_Nota_Faturada.Free();
    StopLibrary();
    return razao;
}

const Benchmark impressao{"invoice_print_scale", 12, Mede};

} // namespace
