/*
 * Exercises the tab that spreads a note's expense over export invoices. The fixture lets the
 * note's category use invoices and creates two of them; Adiciona enters a row as a user would and
 * posts it, and Gravadas reads back what the table holds. The tests compare the grid's query with
 * the table while the editor is still open, because rows are stored at their post and not with the
 * note.
 */
#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

/// Note 101 (48.250,00) charges its expense to export invoices EX-1 and EX-2 of sales order 1.
struct Invoices : EditorNaAba {
    void SetUp() override
    {
        EditorNaAba::SetUp();
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // Turns invoices on for category 1, so that notes of this category use them.
        ExecSQL(
            "UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
        ExecSQL("UPDATE TALVO_VEN.ORDEM_VENDA SET CODIGO_EMPRESA = 1 WHERE ID_ORDEM_VENDA = 1");
        ExecSQL("INSERT INTO TALVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE)"
                " SELECT 71, 1, 'EX-1' FROM DUAL UNION ALL SELECT 72, 1, 'EX-2' FROM DUAL");
    }
    void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        // The invoices do not carry the whole note.
        EditorNaAba::NaAba(101, &TAbasView::TabInvoice, script, [this] {
            // Both tests end on a sum other than 48.250,00: the first with no row left, the second
            // with 49.500,00. The question is therefore expected in each.
            user.Expect("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                        Answer::Yes);
        });
    }
    /// Adds a row for the invoice in the grid; a row that is refused aborts its post.
    void Adiciona(TF_Nota_Entrada_Detalhe_Novo& editor, int invoice, const QString& valor, bool recusada = false)
    {
        TDBGrid& grade = editor.Invoices.cxGrid1;
        user.Click(editor.Invoices.SpeedButton4);
        // The choice is registered first, because the lookup opens during the click on the cell's
        // button.
        ExpectLookup(invoice);
        // Addresses the row by the id of the query's current record, which is the row just added
        // by SpeedButton4.
        user.ClickCellButton(
            grade, {"ID_NOTA_ENTRADA_INVOICE", editor.Q_NotaEntradaInvoice["ID_NOTA_ENTRADA_INVOICE"].Value()},
            "NUMERO_INVOICE");
        user.TypeInCell(grade, "VALOR", valor);
        // A refused post throws. The caller must already have registered the message that comes
        // with it.
        if (recusada)
            EXPECT_ANY_THROW(editor.Q_NotaEntradaInvoice.Post());
        else
            editor.Q_NotaEntradaInvoice.Post();
    }
    static QString Gravadas()
    {
        QStringList linhas;
        // Gives one "invoice:value" pair per row, in order of invoice, such as "71:1000,00". A
        // note without rows gives an empty string.
        for (TDataSet& r : CriaQuery("SELECT ID_INVOICE, VALOR FROM TALVO_MAT.NOTA_ENTRADA_INVOICE"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = 101 ORDER BY ID_INVOICE"))
            linhas << r["ID_INVOICE"].AsString() + ":" + FormatFloat("0.00", r["VALOR"].AsFloat());
        return linhas.join(' ');
    }
};

TEST_F(Invoices, EachRowIsStoredAsItIsPostedAndAnInvoiceComesOnceToTheNote)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        Adiciona(editor, 71, "1000,00");
        EXPECT_EQ(Gravadas(), "71:1000,00");
        // Order and description were not entered; they come with the chosen invoice.
        EXPECT_EQ(ColumnTexts(editor.Invoices.cxGrid1, "ID_ORDEM_VENDA"), QStringList{"1"});
        EXPECT_EQ(ColumnTexts(editor.Invoices.cxGrid1, "DESCRICAO"), QStringList{"Contrato Anual Boa Mesa"});

        user.Expect("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de "
                    "Entrada !");
        Adiciona(editor, 71, "500,00", true);
        // The refused row does not stay behind in the query either, so the count returns to 1.
        EXPECT_EQ(editor.Q_NotaEntradaInvoice.RecordCount(), 1);
        EXPECT_EQ(Gravadas(), "71:1000,00");

        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(editor.Invoices.SpeedButton6);
        // The row has left the table while the editor is still open.
        EXPECT_EQ(Gravadas(), "");
    });
}

TEST_F(Invoices, ExpensesBeyondTheNotesTotalAreSaidOnceForEachNewSum)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        Adiciona(editor, 71, "40000,00");
        // 40.000,00 alone is below the total; adding 8.250,01 makes 48.250,01, one cent too much.
        user.Expect("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");
        Adiciona(editor, 72, "8250,01");
        EXPECT_EQ(editor.Sessao.valor_total_invoice, Currency(48250.01));
        // Drawing the grid again says nothing more; only another sum does.
        user.Screenshot(editor, "Invoices_soma");
        user.Expect("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");
        // Edits the current row, that of invoice 72. The sum becomes 49.500,00, a new one, so the
        // warning is registered a second time.
        user.TypeInCell(editor.Invoices.cxGrid1, "VALOR", "9500,00");
        editor.Q_NotaEntradaInvoice.Post();
        // The warning does not block: both rows are stored although their sum exceeds the total.
        EXPECT_EQ(Gravadas(), "71:40000,00 72:9500,00");
    });
}

} // namespace
