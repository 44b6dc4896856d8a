// The Tesmond edition's standalone invoices: products and services, each with its discounts, in two areas carried
// over forms, the payment condition with its instalments, and the fiscal texts from line 70.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaTesmond : NotaAvulsa {
    AvulsaTesmond()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1600, SEQUENCIAL_CONDICAO_PAGAMENTO = 4 "
            "WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    void ImprimeTesmond(std::vector<Variant> notas)
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        prints.Outputs.clear();
        Imprime(std::move(notas), ImprimeNotaAvulsaTesmond);
    }
};

} // namespace

TEST_F(AvulsaTesmond, PlacesEveryBlockAndMarksWithoutTouchingTheSequence)
{
    ImprimeTesmond({910});
    ASSERT_TRUE(prints.Last().Previewed);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 88);
    EXPECT_EQ(p.At(3, 86), "001600");
    EXPECT_EQ(p.At(4, 63), "XX");
    EXPECT_EQ(p.At(11, 1), "5101-VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(p.At(14, 2), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(18, 63), "562.038.488.118");
    EXPECT_EQ(p.At(21, 1), "Condicao.:14/28 Dias");
    EXPECT_EQ(p.At(21, 36), QString("711,55").rightJustified(13));
    EXPECT_EQ(p.At(22, 36), QString("711,55").rightJustified(13));
    EXPECT_EQ(p.At(21, 28).size(), 10);
    // Products from line 26 in pieces of 45, without accents; the services from 42 with their discount under them.
    EXPECT_EQ(p.At(26, 1), "  1001");
    EXPECT_EQ(p.At(26, 8), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM ");
    EXPECT_EQ(p.At(27, 8), "PECAS INTEIRAS DE APROXIMADAMENTE UM QUILO E ");
    EXPECT_EQ(p.At(28, 8), "MEIO, CAIXA DE VINTE QUILOS" + QString(11, ' '));
    EXPECT_EQ(p.At(26, 65), "    020");
    EXPECT_EQ(p.At(26, 74), "   62,9000");
    EXPECT_EQ(p.At(26, 84), "  1.258,00");
    EXPECT_EQ(p.At(26, 95), "12");
    EXPECT_EQ(p.At(29, 8).trimmed(), "TRASEIRO BOVINO RESFRIADO");
    // The products' discount takes its line but prints nothing beside services.
    EXPECT_EQ(p.LineText(30).trimmed(), "");
    EXPECT_EQ(p.At(42, 5).trimmed(), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(44, 8).trimmed(), "DESCONTO CONCEDIDO");
    EXPECT_EQ(p.At(44, 65), "     5,00%");
    EXPECT_EQ(p.At(44, 74), "     74,90");
    // The body observation: a short text one line below the products' next line.
    EXPECT_EQ(p.At(32, 7), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(48, 84), "      0,00");
    EXPECT_EQ(p.At(53, 84), "      0,00");
    EXPECT_EQ(p.At(58, 82), "1.498,00");
    EXPECT_EQ(p.At(60, 82), "1.423,10");
    EXPECT_EQ(p.At(63, 4), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(63, 60), "ABC1D23");
    EXPECT_EQ(p.FontAt(63, 60), TFonte());
    EXPECT_EQ(p.At(67, 72), "42,500");
    EXPECT_EQ(p.At(70, 7), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR ");
    EXPECT_EQ(p.FontAt(70, 7), TFonte(comp12));
    EXPECT_EQ(p.At(84, 87), "001600");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaTesmond");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"1600-1", "1600-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaTesmond, FormsOfEachKindOfPaging)
{
    struct Caso {
        int produtos;
        int servicos;
        std::size_t formas;
    };
    // A full part, one row more, and both parts; then the same with products of no value, whose part, before, was not
    // set back at a new form, so that every further product started a form of its own.
    for (bool semValor : {false, true})
        for (const Caso& c : {Caso{12, 0, 1}, Caso{13, 0, 2}, Caso{0, 13, 1}, Caso{0, 14, 2}, Caso{12, 7, 1},
                              Caso{13, 7, 2}, Caso{30, 0, 3}}) {
            SCOPED_TRACE(
                QString("%1 produtos, %2 servicos, sem valor %3").arg(c.produtos).arg(c.servicos).arg(semValor));
            ComItens(c.produtos);
            ComServicos(c.servicos);
            if (semValor)
                Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
            ImprimeTesmond({911});
            EXPECT_EQ(prints.Job().Pages.size(), c.formas);
            EXPECT_EQ(prints.Last().Text().count("ITEM "), c.produtos);
            EXPECT_EQ(prints.Last().Text().count("SERVICO "), c.servicos);
        }
}

TEST_F(AvulsaTesmond, CarriesBothPartsAndShowsAServicesInvoicesObservationOnEveryForm)
{
    ComItens(13);
    ComServicos(3);
    ImprimeTesmond({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(37, 8).trimmed(), "ITEM 12");
    EXPECT_EQ(Pagina(0).At(38, 28), "A TRANSPORTAR....    120,00");
    EXPECT_EQ(Pagina(0).At(58, 8), "******");
    EXPECT_EQ(Pagina(0).At(84, 87), "801");
    EXPECT_EQ(Pagina(1).At(3, 86), "000801");
    EXPECT_EQ(Pagina(1).At(11, 1), "5101-VENDA DE PRODUCAO DO");
    EXPECT_EQ(Pagina(1).At(26, 2), "DE TRANSPORTE ..... 120,00");
    EXPECT_EQ(Pagina(1).At(27, 8).trimmed(), "ITEM 13");
    // The last service waits for the last product.
    EXPECT_EQ(Pagina(0).At(43, 5).trimmed(), "SERVICO 2");
    EXPECT_EQ(Pagina(0).At(44, 28), "A TRANSPORTAR....    20,00");
    EXPECT_EQ(Pagina(1).At(42, 2), "DE TRANSPORTE ..... 20,00");
    EXPECT_EQ(Pagina(1).At(43, 5).trimmed(), "SERVICO 3");
    EXPECT_EQ(Pagina(1).At(84, 87), "000801");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaTesmondTransporte");

    Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ComServicos(14);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'SERVICOS PRESTADOS NA UNIDADE' WHERE "
        "SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimeTesmond({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(54, 5).trimmed(), "SERVICO 13");
    // Before, the carried total printed over the observation, on its line.
    EXPECT_EQ(Pagina(0).At(55, 28), "A TRANSPORTAR....    130,00");
    EXPECT_EQ(Pagina(0).At(56, 7), "SERVICOS PRESTADOS NA UNIDADE");
    EXPECT_EQ(Pagina(0).At(53, 86), "******");
    EXPECT_EQ(Pagina(1).At(42, 2), "DE TRANSPORTE ..... 130,00");
    EXPECT_EQ(Pagina(1).At(43, 5).trimmed(), "SERVICO 14");
    EXPECT_EQ(Pagina(1).At(45, 7), "SERVICOS PRESTADOS NA UNIDADE");
    EXPECT_EQ(Pagina(1).At(53, 84), "    140,00");
}

TEST_F(AvulsaTesmond, TheGroupsObservationsThenTheFiscalTextsFromLineSeventy)
{
    auto grupo = [this](const QString& texto) {
        Sql("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "OBSERVACAO) VALUES (1, 1, 1, '" +
            texto + "')");
    };
    // The sample's own rules of the category name no observation and add nothing to the text.
    grupo(QString(48, 'G'));
    ImprimeTesmond({911});
    EXPECT_EQ(Pagina().At(70, 7), QString(48, 'G'));
    EXPECT_EQ(Pagina().FontAt(70, 7), TFonte());

    Sql("DELETE FROM TALVO_VEN.ITEM_GRUPO_ICMS");
    grupo(QString(49, 'G'));
    Sql("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, IMPOSTO_DEBITADO) VALUES (9111, 911, '5101', 1, 59.52)");
    Sql("INSERT INTO TALVO_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, OBSERVACAO) "
        "VALUES ('5101', 1, RPAD('F', 50, 'F'))");
    ImprimeTesmond({911});
    EXPECT_EQ(Pagina().At(70, 7), QString(45, 'G'));
    EXPECT_EQ(Pagina().FontAt(70, 7), TFonte(comp12));
    EXPECT_EQ(Pagina().At(71, 7), "GGGG");
    EXPECT_EQ(Pagina().At(72, 7), QString(46, 'F'));
    EXPECT_EQ(Pagina().At(73, 7), "FFFF");
}
