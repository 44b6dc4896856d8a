// The Dunmere edition's standalone invoices: the main form with its print dialog and set-up, the plant-6 form that a
// selection of that plant goes to, and the CP form; each with the stored number and items carried over forms.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"
#include "testing/Rastro.h"

namespace {

struct AvulsaDunmere : NotaAvulsa {
    AvulsaDunmere()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    /// The main form asks in the print dialog, then in the set-up.
    void ImprimeDunmere(std::vector<Variant> notas)
    {
        prints.Confirm();
        Imprime(std::move(notas), ImprimeNotaAvulsaDunmere);
    }

    qint64 SequenciaDe(int empresa)
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }
};

} // namespace

TEST_F(AvulsaDunmere, PlacesEveryBlockAndMarksWithoutLoweringTheSequence)
{
    ImprimeDunmere({910});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.At(4, 106), "XX");
    EXPECT_EQ(p.At(4, 144), "000800");
    EXPECT_EQ(p.At(9, 49), "5.101");
    EXPECT_EQ(p.At(12, 2), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(12, 104), "37.450.928/0001-88");
    // A product: all its columns, the description in pieces of 40.
    EXPECT_EQ(p.At(20, 2), "   1001");
    EXPECT_EQ(p.At(20, 12), "PICANHA BOVINA RESFRIADA EMBALADA A VACU");
    EXPECT_EQ(p.At(21, 12), "O EM PECAS INTEIRAS DE APROXIMADAMENTE U");
    EXPECT_EQ(p.At(20, 87), "    020");
    EXPECT_EQ(p.At(20, 120), "  1.258,00");
    // The service row prints its description only.
    EXPECT_EQ(p.At(24, 12), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(24, 87), "");
    EXPECT_EQ(p.At(35, 2), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(39, 138), "1.498,00");
    EXPECT_EQ(p.At(41, 138), "1.423,10");
    EXPECT_EQ(p.At(44, 128), "26541839000120");
    EXPECT_EQ(p.At(48, 116), "42,500");
    // No tax lines: the additional observations from line 50, in pieces of 70.
    EXPECT_EQ(p.At(50, 2), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRA");
    EXPECT_EQ(p.At(51, 2), "US CELSIUS.");
    EXPECT_EQ(p.At(61, 30), "Cliente: 104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(61, 95), "Valor Total: 1.423,10");
    EXPECT_EQ(p.FontAt(62, 142), TFonte(expandido));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaDunmere");

    // Marked with its stored number, lower than the sequence, which stays; a higher one raises it; and a sequence
    // without a value takes the number.
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1600 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimeDunmere({911});
    EXPECT_EQ(Sequencia(), 1600);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = NULL WHERE CODIGO_EMPRESA = 1");
    ImprimeDunmere({911});
    EXPECT_EQ(Sequencia(), 1600);
}

TEST_F(AvulsaDunmere, ACancelledSetUpOrADeclinedDialogPrintsAndMarksNothing)
{
    prints.Cancel();
    DefineClausulaIn(0, {910});
    ImprimeNotaAvulsaDunmere(tela, rd);

    prints.Confirm();
    prints.Cancel();
    EXPECT_THROW(ImprimeNotaAvulsaDunmere(tela, rd), EAbort);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
}

TEST_F(AvulsaDunmere, ThirteenItemsCarryTheTotalToASecondForm)
{
    ComItens(13);
    ImprimeDunmere({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(20, 12), "ITEM 1");
    EXPECT_EQ(Pagina(0).At(31, 12), "ITEM 12");
    EXPECT_EQ(Pagina(0).At(32, 28), "A TRANSPORTAR....    120,00");
    EXPECT_EQ(Pagina(0).At(39, 12), "******");
    EXPECT_EQ(Pagina(0).At(46, 128), "*********");
    EXPECT_EQ(Pagina(0).At(62, 142), "000801");
    EXPECT_EQ(Pagina(0).At(61, 95), "");
    EXPECT_EQ(Pagina(1).At(4, 144), "000801");
    EXPECT_EQ(Pagina(1).At(21, 10), "DE TRANSPORTE .....  120,00");
    EXPECT_EQ(Pagina(1).At(22, 12), "ITEM 13");
    EXPECT_EQ(Pagina(1).At(41, 138), "496,00");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(911), QStringList{"801"});
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaDunmere, PagesAtAFormAFormAndOneRowAndThreeForms)
{
    struct Caso {
        int itens;
        std::size_t formas;
        int ultimaLinha; ///< of the last item, on the last form
    };
    for (const Caso& c : {Caso{12, 1, 31}, Caso{23, 3, 0}, Caso{24, 3, 22}}) {
        SCOPED_TRACE(c.itens);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        ComItens(c.itens);
        ImprimeDunmere({911});
        ASSERT_EQ(prints.Job().Pages.size(), c.formas);
        const DotMatrixPage& ultima = Pagina(c.formas - 1);
        if (c.ultimaLinha)
            EXPECT_EQ(ultima.At(c.ultimaLinha, 12), "ITEM " + QString::number(c.itens));
        if (c.formas == 3) {
            EXPECT_EQ(Pagina(1).At(32, 12), "ITEM 23");
            EXPECT_EQ(Pagina(1).At(33, 28), "A TRANSPORTAR....    230,00");
            EXPECT_EQ(ultima.At(21, 10), "DE TRANSPORTE .....  230,00");
        }
    }
}

TEST_F(AvulsaDunmere, LongTextRowsStartFurtherFormsWhenTheRowCountAloneWouldNot)
{
    // Two rows of 1000 characters print in pieces of 140 and use 16 lines: twelve rows once took a single form by
    // their count, and the rest ran on over the totals.
    ComItens(12);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('T', 1000, 'T') "
        "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO IN (20001, 20002)");
    ImprimeDunmere({911});
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    EXPECT_EQ(Pagina(0).At(20, 12), QString(140, 'T'));
    EXPECT_EQ(Pagina(0).At(20, 87), ""); // a text row prints no values
    for (std::size_t k = 0; k < 2; ++k) {
        int carry = 0;
        for (int linha = 20; linha <= 40; ++linha)
            if (Pagina(k).At(linha, 28).startsWith("A TRANSPORTAR....    "))
                carry = linha;
        EXPECT_GT(carry, 0) << k;
    }
    for (std::size_t k = 0; k < 3; ++k)
        for (int linha = 34; linha <= 38; ++linha)
            EXPECT_EQ(Pagina(k).At(linha, 12), "") << k << " " << linha;
    EXPECT_TRUE(Pagina(2).At(21, 10).startsWith("DE TRANSPORTE .....  "));
    EXPECT_TRUE(prints.Last().Text().contains("ITEM 12"));

    // 200 characters still print the values, in five pieces of 40; 201 make a text row in two pieces of 140.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ComItens(2);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('D', 200, 'D') WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 20001");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('E', 201, 'E') WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 20002");
    ImprimeDunmere({911});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(24, 12), QString(40, 'D'));
    EXPECT_EQ(p.At(20, 120), "     10,00");
    EXPECT_EQ(p.At(25, 12), QString(140, 'E'));
    EXPECT_EQ(p.At(26, 12), QString(61, 'E'));
    EXPECT_EQ(p.At(25, 120), "");
}

TEST_F(AvulsaDunmere, APlantSixSelectionGoesWholeToItsFormWithEveryDueDate)
{
    // Two titles on one date and one on another: the first date's row number is 2 or 1 by the server's order, and
    // every date prints either way.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ORIGEM, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_EMISSAO, "
        "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_CRIACAO, USUARIO_CRIACAO) "
        "SELECT 9151, '6231-1', 'M', 6, 6, 107, 1, 3, 434, DATE '2026-01-10', DATE '2026-02-10', DATE '2026-02-10', "
        "DATE '2026-01-10', 'VENDAS' FROM DUAL UNION ALL "
        "SELECT 9152, '6231-2', 'M', 6, 6, 107, 1, 3, 434, DATE '2026-01-10', DATE '2026-03-10', DATE '2026-03-10', "
        "DATE '2026-01-10', 'VENDAS' FROM DUAL");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
        "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) SELECT 9151, 9151, 915 FROM DUAL UNION ALL "
        "SELECT 9152, 9152, 915 FROM DUAL");
    // The plant's form asks in the print dialog only.
    EXPECT_THROW(Imprime({915}, ImprimeNotaAvulsaDunmere), EAbort);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(4, 108), "XX");
    EXPECT_EQ(p.At(12, 5), "107 - Distribuidora Araucária de Alimentos S.A.");
    EXPECT_EQ(p.At(20, 6), "   2001");
    EXPECT_EQ(p.At(20, 22), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.At(20, 135), "12");
    EXPECT_EQ(p.At(35, 4), "CARGA REFRIGERADA.");
    EXPECT_EQ(p.At(44, 4), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(56, 5), "Data Vencimento:  / 10/02/2026 / 10/03/2026");
    EXPECT_EQ(p.At(62, 31), "Cliente: 107 - Distribuidora Araucária de Alimentos S.A.");
    EXPECT_EQ(p.At(62, 142), "006231");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaDunmereEmpresa6");
    EXPECT_EQ(Nota(915, "SITUACAO").AsString(), "I");
    EXPECT_EQ(SequenciaDe(6), 6231);

    // With another company's invoice, the plant's form still prints both: 13 rows a form, then the 14th after the
    // carried total.
    ComItens(14);
    EXPECT_THROW(Imprime({915, 911}, ImprimeNotaAvulsaDunmere), EAbort);
    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 3u);
    for (const DotMatrixPage& pagina : paginas)
        EXPECT_EQ(pagina.At(4, 108), "XX");
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("A TRANSPORTAR....    130,00"));
    EXPECT_TRUE(texto.contains("DE TRANSPORTE .....  130,00"));
    EXPECT_TRUE(texto.contains("ITEM 14"));
}

TEST_F(AvulsaDunmere, TheCpFormPrintsLowerWithTenRowsAForm)
{
    Imprime({910}, ImprimeNotaAvulsaDunmereCP);
    EXPECT_EQ(Pagina().At(19, 79),
              SelectValue("SELECT BAIRRO FROM TALVO_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 104").AsString());
    ComItens(11);
    Imprime({911}, ImprimeNotaAvulsaDunmereCP);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(Pagina(k).At(8, 102), "XX");
    EXPECT_EQ(Pagina(0).At(24, 12), "ITEM 1");
    EXPECT_EQ(Pagina(0).At(24, 72), "  1,00");
    EXPECT_EQ(Pagina(0).At(24, 145), "     10,00");
    EXPECT_EQ(Pagina(0).At(34, 28), "A TRANSPORTAR....    100,00");
    EXPECT_EQ(Pagina(0).At(42, 12), "******");
    EXPECT_EQ(Pagina(0).At(63, 144), "000801");
    EXPECT_EQ(Pagina(1).At(25, 10), "DE TRANSPORTE .....  100,00");
    EXPECT_EQ(Pagina(1).At(26, 12), "ITEM 11");
    EXPECT_EQ(Pagina(1).At(44, 138), "496,00");
    EXPECT_EQ(Pagina(1).At(64, 95), "Valor Total: 496,00");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaDunmereCP");
}

TEST_F(AvulsaDunmere, OnlyAnInvoiceWithoutACarrierNamesItselfAsCarrier)
{
    // A carrier whose name was never typed leaves the place empty: it is a carrier, not the issuer.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    ImprimeDunmere({910, 911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(44, 2), "");
    EXPECT_EQ(Pagina(0).At(44, 128), "26541839000120");
    EXPECT_EQ(Pagina(1).At(44, 2), "O PROPRIO");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaDunmereTransportadora");
}

// A customer counts as abroad, and prints no tax number, by the state of the record that the billing method reads the
// number from: the entity's under METODO_C, the customer's otherwise. Without a number only the mask's separators
// are left.
TEST_F(AvulsaDunmere, TheTaxNumberIsLeftOutByTheStateOfTheRecordItComesFrom)
{
    struct Caso {
        const char* metodo;
        const char* ufCliente;
        const char* ufEntidade;
        const char* documento;
    };
    for (const Caso& c : {Caso{"METODO_C", "EX", "SP", "37.450.928/0001-88"}, Caso{"METODO_C", "SP", "EX", "../-"},
                          Caso{"METODO_A", "SP", "EX", "37.450.928/0001-88"}, Caso{"METODO_A", "EX", "SP", "../-"}}) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.metodo, c.ufCliente, c.ufEntidade).toStdString());
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = '%1'").arg(c.metodo));
        Sql(QString("UPDATE TALVO_FIN.CLIENTE SET UF = '%1' WHERE CODIGO_CLIENTE = 104").arg(c.ufCliente));
        Sql(QString("UPDATE TALVO_VEN.ENTIDADE SET UF = '%1' WHERE ID_ENTIDADE = "
                    "(SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104)")
                .arg(c.ufEntidade));
        ImprimeDunmere({910});
        EXPECT_EQ(Pagina().At(12, 104), c.documento);
    }
}

// The main form tags every statement of its own, but not the marking of a printed invoice.
TEST_F(AvulsaDunmere, TheMarkingIsTheOnlyStatementOfTheFormWithoutItsTag)
{
    Rastro rastro(DatabaseSession());
    ImprimeDunmere({910});
    const auto enviou = [&](const QString& inicio) {
        return std::ranges::any_of(rastro.textos, [&](const QString& t) { return t.startsWith(inicio); });
    };
    EXPECT_TRUE(enviou("SELECT /*PRG#6201*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"));
    EXPECT_TRUE(enviou("BEGIN \n    UPDATE  TALVO_MAT.NOTA_SAIDA\n       SET SITUACAO = 'I'"));
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
}
