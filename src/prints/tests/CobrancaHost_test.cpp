// The finance library prints the boleto forms and the duplicates as the sales library does: the host calls the same
// exports of both real library files, the duplicates on each library's own invoiced-notes browser.
#include "prints/tests/NotasFaturadasHost.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.sql.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/HostTest.h"

#include "frame/Consultas.h"

namespace {

using sql = U_Nota_Faturada_Detalhe_Impressao_sql;

/// Load list 1 invoiced, order 8's title through Bradesco, and both invoices under key 0.
class CobrancaHost : public HostTest {
protected:
    // The order's charge is changed before the package invoices the list, so that order 8's title
    // is made for Bradesco.
    CobrancaHost()
    {
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 8");
        Sql("BEGIN TALVO_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
        // The key lists belong to the host's session, where the libraries read them.
        std::vector<Variant> notas;
        // The rows come back as text; the keys are turned into numbers for the list.
        for (const QString& nota : SqlRows("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE "
                                           "SEQUENCIAL_ROMANEIO = 1"))
            notas.push_back(nota.toLongLong());
        DefineClausulaIn(0, notas);
    }

    // Puts the titles back to unprinted first, so that both libraries start from the same state
    // and number from 1500. The job is returned by value because the first library's must outlast
    // the second one's print.
    DotMatrixJob Boletos(const Plugin& biblioteca)
    {
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO = 'A', NUMERO_TITULO_BANCO = NULL");
        TQuery titulos;
        titulos.SetSQL(sql::Q_Impressao_Boleto + sql::FiltroNotas + sql::OrdemBoletos);
        // Bank 237 leaves order 8's title alone, hence a single page.
        titulos.SetParams({{"NUMERO_PRIMEIRO_BOLETO", 1500}, {"BANCO", 237}, {"DATA_BASE", Today()}});
        TRDprint impressora(nullptr, 24, 82, Seis, S12cpp);
        prints.Confirm();
        biblioteca.Call("ex_imprime_boletos_nota_saida_bradesco", titulos, impressora);
        return prints.Job();
    }

    /// The library's own browser, made through its form registry and shown, handed to its export.
    QByteArray Duplicatas(const Plugin& biblioteca)
    {
        // The first library's run marks the titles, so each run starts by putting them back to G.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
        TForm& form = CreateForm("TF_Nota_Faturada", biblioteca.Name());
        form.Show();
        FormVar<TF_Nota_Faturada> variavel;
        // The cast is unchecked and relies on the registry having made the class asked for by
        // name. The export is given this local variable, which points at the library's own form.
        variavel = static_cast<TF_Nota_Faturada*>(&form);
        biblioteca.Call("ex_impressao_duplicata_halvern", variavel);
        user.Close(form);
        return prints.Last().Raw;
    }

    // Takes any column expression and lists it in title number order, so that two runs compare row
    // by row. State and bank number joined read I1500 for a printed title; with no number the
    // state stands alone, since Oracle joins a null as nothing.
    QStringList Marcados(const QString& coluna)
    {
        return SqlRows("SELECT " + coluna +
                       " FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IS NOT NULL "
                       "AND SEQUENCIAL_ROMANEIO = 1 ORDER BY NUMERO_TITULO");
    }
};

TEST_F(CobrancaHost, TheFinanceLibraryPrintsTheBradescoFormAsTheSalesLibraryDoes)
{
    const DotMatrixJob varnok = Boletos(host->Varnok);
    // Read before the second library prints, because Boletos wipes the marks at its start.
    const QStringList marcadosVarnok = Marcados("SITUACAO || NUMERO_TITULO_BANCO");
    const DotMatrixJob felmar = Boletos(host->Felmar);

    ASSERT_EQ(felmar.Pages.size(), 1u);
    EXPECT_EQ(felmar.Pages[0].At(10, 1), "1.500");
    EXPECT_EQ(felmar.Pages[0].Texts, varnok.Pages.at(0).Texts);
    EXPECT_EQ(Marcados("SITUACAO || NUMERO_TITULO_BANCO"), marcadosVarnok);
    EXPECT_TRUE(marcadosVarnok.contains("I1500"));
}

TEST_F(CobrancaHost, TheFinanceLibraryPrintsTheHalvernDuplicatesAsTheSalesLibraryDoes)
{
    const QByteArray varnok = Duplicatas(host->Varnok);
    const QByteArray felmar = Duplicatas(host->Felmar);
    // Three titles of 36 lines and one closing control line make 109 line ends.
    EXPECT_EQ(felmar.count("\r\n"), 3 * 36 + 1);
    EXPECT_EQ(felmar, varnok);
    EXPECT_EQ(Marcados("SITUACAO_DUPLICATA"), (QStringList{"I", "I", "I"}));
}

} // namespace

namespace {

// Unlike the fixture above, prepares the load list without invoicing it: that is left to the path
// through the host's screens.
class CobrancaMenu : public NotasFaturadasHost<HostTest> {
protected:
    CobrancaMenu()
    {
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 8");
        Sql("UPDATE TALVO_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0");
    }
};

TEST_F(CobrancaMenu, InvoiceTheListAndPrintItsBancoDoBrasilBoletosFromTheInvoicedNotes)
{
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        // The dialog's script is registered before the click that opens it, and runs while the
        // dialog is up. It must end by leaving the dialog, or the click would not return.
        user.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& boletos) {
            EXPECT_EQ(boletos.DBGrid1.SelectedCount(), 2);
            // Both invoices are selected, but bank 1 leaves just order 7's two titles to print.
            user.TypeAndLeave(boletos.CurrencyEdit1, "1");
            user.TypeAndLeave(boletos.boleto_1, "1500");
            // Both number fields hold 1500, yet two boletos print, 1500 and 1501: the second field
            // doesn't act as a last number.
            user.TypeAndLeave(boletos.boleto_2, "1500");
            prints.Confirm();
            user.Click(boletos.b_imprime);
            user.Click(boletos.b_Sair);
        });
        user.Click(notas.b_imprime_boleto);
    });

    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(prints.Job().Pages[0].At(8, 2), "1.500");
    EXPECT_EQ(prints.Job().Pages[1].At(8, 2), "1.501");
    // Order 8's title, of the other bank, keeps state A and the dot that stands for its bank
    // number.
    EXPECT_EQ(
        SqlRows("SELECT NUMERO_TITULO || '|' || SITUACAO || '|' || NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER "
                "WHERE SEQUENCIAL_ROMANEIO = 1 ORDER BY NUMERO_TITULO"),
        (QStringList{"7-01|I|1500", "7-02|I|1501", "8-01|A|."}));
}

} // namespace
