// The Gastrum edition's standalone invoices and its forms of plants 3 (Corvin) and 7 (Marlow): numbered at print with
// the customer's state, the product's observation under each item, and the items carried over further forms.
#include "prints/tests/NotaAvulsa.h"

#include "platform/core/IniFile.h"
#include "testing/Pdf.h"

namespace {

struct AvulsaGastrum : NotaAvulsa {
    AvulsaGastrum()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    /// Prints on the Gastrum edition, confirming its set-up.
    void ImprimeGastrum(std::vector<Variant> notas)
    {
        DefineClausulaIn(0, notas);
        prints.Confirm();
        ImprimeNotaAvulsaGastrum(tela, rd);
    }

    /// The same for a selection that the edition hands to another form, which ends the call silently.
    void ImprimeDespachada(std::vector<Variant> notas)
    {
        DefineClausulaIn(0, notas);
        prints.Confirm();
        EXPECT_THROW(ImprimeNotaAvulsaGastrum(tela, rd), EAbort);
    }

    /// Gives the product of 911's rows that observation, and its material batch and expiry control.
    void ObservacaoProduto(const QString& observacao, bool lote = false)
    {
        Sql("UPDATE TALVO_VEN.PRODUTO SET OBSERVACAO = '" + observacao + "' WHERE CODIGO_PRODUTO = '2001'");
        Sql(QString("UPDATE TALVO_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = '%1' WHERE CODIGO_MATERIAL = 905")
                .arg(lote ? "S" : "N"));
    }

    qint64 SequenciaDa(int empresa)
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }
};

} // namespace

TEST_F(AvulsaGastrum, AControlledFormNumbersAtPrintWithTheStateAndPlacesEveryBlock)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    ImprimeGastrum({910});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.Columns, 166);
    EXPECT_EQ(p.At(2, 63), "XX");
    EXPECT_EQ(p.At(2, 86), ""); // no number on a document's first form
    EXPECT_EQ(p.At(7, 1), "VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(p.At(10, 2), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(10, 63), "37.450.928/0001-88");
    EXPECT_EQ(p.At(14, 63), "562.038.488.118");
    // The titles after their renumbering, two to a column.
    EXPECT_EQ(p.At(17, 2), "1521-1");
    EXPECT_EQ(p.At(18, 2), "1521-2");
    EXPECT_EQ(p.At(17, 31), QString("711,55").rightJustified(15));
    // The items from line 22, their descriptions in pieces of 36.
    EXPECT_EQ(p.At(22, 1), " 1001");
    EXPECT_EQ(p.At(22, 7), "PICANHA BOVINA RESFRIADA EMBALADA A ");
    EXPECT_EQ(p.At(23, 7), "VACUO EM PECAS INTEIRAS DE APROXIMAD");
    EXPECT_EQ(p.At(25, 7), "TE QUILOS");
    EXPECT_EQ(p.At(22, 48), "000");
    EXPECT_EQ(p.At(22, 53), "    020");
    EXPECT_EQ(p.At(22, 65), " 62,9000");
    EXPECT_EQ(p.At(22, 79), "  1.258,00");
    EXPECT_EQ(p.At(22, 94), "12");
    EXPECT_EQ(p.At(26, 7), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.At(36, 7), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(42, 8), "1.498,00");
    EXPECT_EQ(p.At(42, 82), "1.498,00");
    EXPECT_EQ(p.At(44, 82), "1.423,10");
    EXPECT_EQ(p.At(47, 4), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(51, 72), "42,500");
    EXPECT_EQ(p.At(54, 1).left(40), "PRODUTO INSPECIONADO PELO SIF 987. CONSE");
    EXPECT_EQ(p.FontAt(54, 1), TFonte(comp12));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaGastrum");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Nota(910, "UF").AsString(), "SP");
    EXPECT_EQ(Sequencia(), 1521);

    // A reprint keeps its number and writes nothing.
    ImprimeGastrum({910});
    EXPECT_EQ(Sequencia(), 1521);
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
}

TEST_F(AvulsaGastrum, AFormNotControlledPrintsTheStoredNumberAndOnlyMarksTheInvoice)
{
    ComItens(14);
    ImprimeGastrum({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 801);
    EXPECT_EQ(Nota(911, "UF").AsString(), "");
    EXPECT_EQ(Titulos(911), QStringList{"AV911"});
    EXPECT_EQ(Sequencia(), 1520);
    // Thirteen lines, the carried total on the 14th; the number at the foot and in the next form's header.
    const DotMatrixPage& p = Pagina(0);
    EXPECT_EQ(p.At(34, 7), "ITEM 13");
    EXPECT_EQ(p.At(35, 28), "A TRANSPORTAR....    130,00");
    EXPECT_EQ(p.At(42, 8), "******");
    EXPECT_EQ(p.At(47, 4), "****************");
    EXPECT_EQ(p.At(51, 85), "*******");
    EXPECT_EQ(p.At(63, 5), "801");
    const DotMatrixPage& q = Pagina(1);
    EXPECT_EQ(q.At(2, 86), "000801");
    EXPECT_EQ(q.At(7, 1), "5101-VENDA DE PRODUCAO DO");
    EXPECT_EQ(q.At(14, 63), "");
    EXPECT_EQ(q.At(22, 1), "DE TRANSPORTE ..... 130,00");
    EXPECT_EQ(q.At(23, 7), "ITEM 14");
    EXPECT_EQ(q.At(44, 82), "496,00");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaGastrumTransporte");
}

TEST_F(AvulsaGastrum, ADeliveryToARuralPropertyPrintsTheAgribusinessPropertysNameAddressAndRegistration)
{
    // 911 goes to property 1 of the agribusiness register; the cattle register's property of that code is another.
    ImprimeGastrum({911});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(12, 2), "SITIO SAO JOSE-ESTRADA MUNICIPAL PRUDENTE-REGENTE KM 8");
    EXPECT_EQ(p.At(12, 48), "");
    EXPECT_EQ(p.At(12, 73), "19099899");
    EXPECT_EQ(p.At(14, 2), "Presidente Prudente");
    EXPECT_EQ(p.At(14, 59), "SP");
    EXPECT_EQ(p.At(14, 63), "562.477.310.119");
    EXPECT_FALSE(p.Contains("FAZENDA SANTA ROSA"));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaGastrumPropriedade");
}

TEST_F(AvulsaGastrum, FormsOfEachKindOfPaging)
{
    struct Caso {
        int itens;
        std::size_t formas;
    };
    // Exactly a form, one row more, and three forms: 13, then 12 on each further form. A further form that the last
    // row fills still carries, to a form that holds only the brought-forward total.
    for (const Caso& c : {Caso{13, 1}, Caso{14, 2}, Caso{25, 3}, Caso{26, 3}}) {
        SCOPED_TRACE(c.itens);
        ComItens(c.itens);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        prints.Outputs.clear();
        ImprimeGastrum({911});
        ASSERT_EQ(prints.Job().Pages.size(), c.formas);
        EXPECT_EQ(prints.Last().Text().count("ITEM "), c.itens);
        EXPECT_EQ(prints.Last().Text().count("A TRANSPORTAR"), c.formas - 1);
    }
}

TEST_F(AvulsaGastrum, TheProductsObservationGoesUnderItsItemAndBatchControlTakesThePackagingDeclaration)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGAR NO DEPOSITO' WHERE "
        "SEQUENCIAL_NOTA_SAIDA = 911");
    ObservacaoProduto(QString(55, 'O') + "FIM");
    ImprimeGastrum({911});
    EXPECT_EQ(Pagina().At(22, 7), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(Pagina().At(23, 7), QString(55, 'O'));
    EXPECT_EQ(Pagina().FontAt(23, 7), TFonte(comp17));
    EXPECT_EQ(Pagina().At(24, 7), "FIM");
    EXPECT_EQ(Pagina().At(54, 1), "ENTREGAR NO DEPOSITO");
    EXPECT_EQ(Pagina().FontAt(54, 1), TFonte());

    // Under batch and expiry control: the declaration, a piece a paper line, in place of the observations.
    ObservacaoProduto("CONSERVAR RESFRIADO", true);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ImprimeGastrum({911});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(54, 2), "Declaramos que o(s) produto(s) está(ao) adequadamente embala");
    EXPECT_EQ(p.FontAt(54, 2), TFonte(comp17));
    EXPECT_EQ(p.LineText(55).trimmed(), "do(s) e acondicionado(s) para suportar os riscos de carregam");
    EXPECT_EQ(p.LineText(58).trimmed().left(37), "DEVOLUCAO DE EMBALAGEM VAZIA:Rodovia ");
    EXPECT_FALSE(p.Contains("ENTREGAR"));

    // The place is the edition's setting, the same that its return invoices declare.
    WriteSetting("NotasDevolucao", "DevolucaoEmbalagemGastrum",
                 "AV. DO CURTUME 45 - BAIRRO NOVO - AGENDAR (18) 3999-0001");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ImprimeGastrum({911});
    EXPECT_EQ(Pagina().LineText(58).trimmed(), "DEVOLUCAO DE EMBALAGEM VAZIA:AV. DO CURTUME 45 - BAIRRO NOV");
    EXPECT_EQ(Pagina().LineText(59).trimmed(), "O - AGENDAR (18) 3999-0001");
}

TEST_F(AvulsaGastrum, PlantSevenPrintsTheMarlowFormWithItsNumberStoredButNotPrinted)
{
    ImprimeDespachada({916});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_FALSE(p.Text().contains("7411"));
    // From Mato Grosso do Sul to São Paulo: its items' nature is the interstate sale.
    EXPECT_EQ(p.At(8, 2),
              SelectValue("SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 6101")
                  .AsString()
                  .left(25));
    EXPECT_EQ(p.At(11, 2), "Churrascaria Brasa do Oeste Ltda");
    EXPECT_EQ(p.At(11, 62), "29.184.673/0001-20");
    EXPECT_EQ(p.At(15, 58), "SP");
    EXPECT_EQ(p.At(15, 86).size(), 8);
    // The items from line 18, descriptions in pieces of 40 at column 14; values at 57, 69 and 81.
    EXPECT_EQ(p.At(18, 14), "TRASEIRO BOVINO RESFRIADO COM OSSO, CORT");
    EXPECT_EQ(p.At(19, 14), "E ESPECIAL PARA CHURRASCARIA, EMBALADO E");
    EXPECT_EQ(p.At(20, 14), "M PECAS DE APROXIMADAMENTE QUINZE QUILOS");
    EXPECT_EQ(p.At(18, 57), "    001");
    EXPECT_EQ(p.At(18, 81), "    992,00");
    EXPECT_EQ(p.At(21, 14), "PICANHA BOVINA RESFRIADA");
    EXPECT_EQ(p.At(22, 14), "ARMAZENAGEM EM CAMARA FRIA");
    EXPECT_EQ(p.At(38, 5),
              "CARGA REFRIGERADA ENTRE 0 E 4 GRAUS CELSIUS, TRANSPORTADA EM VEICULO ISOTERMICO INSPECIONA");
    EXPECT_EQ(p.At(39, 5), "DO. ENTREGA AGENDADA PARA O PERIODO DA MANHA, NO DEPOSITO DO CLIENTE.");
    EXPECT_EQ(p.At(43, 75), "1.390,00");
    EXPECT_EQ(p.At(46, 2), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(52, 2), "PRODUTO INSPECIONADO PELO SIF 9877. MANTER");
    EXPECT_EQ(p.FontAt(52, 2), TFonte(comp12));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaMarlow");
    EXPECT_EQ(Nota(916, "NOTA_SAIDA").AsInteger(), 7411);
    EXPECT_EQ(Nota(916, "UF").AsString(), "SP");
    EXPECT_EQ(Nota(916, "SITUACAO").AsString(), "I");
    EXPECT_EQ(SequenciaDa(7), 7411);
}

TEST_F(AvulsaGastrum, MarlowCarriesNineteenLinesAndTheNextFormEighteen)
{
    ComItens(20);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimeDespachada({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(36, 14), "ITEM 19");
    EXPECT_EQ(Pagina(0).At(37, 28), "A TRANSPORTAR....    190,00");
    EXPECT_EQ(Pagina(0).At(43, 72), QString(19, '*'));
    EXPECT_EQ(Pagina(0).At(50, 85), QString(10, '*'));
    EXPECT_EQ(Pagina(1).At(18, 28), "DE TRANSPORTE ..... 190,00");
    EXPECT_EQ(Pagina(1).At(19, 14), "ITEM 20");
    EXPECT_EQ(Pagina(1).At(11, 2), "Casa de Carnes Tres Irmaos Ltda");
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 7411);
}

TEST_F(AvulsaGastrum, PlantThreePrintsTheCorvinFormWithServicesAndWithheldTaxes)
{
    ImprimeDespachada({912});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(1, 63), "XX");
    EXPECT_EQ(p.At(1, 86), "");
    EXPECT_EQ(p.At(6, 1), "VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(p.At(9, 2), "Churrascaria Brasa do Oeste Ltda");
    EXPECT_EQ(p.At(13, 85).size(), 8);
    EXPECT_EQ(p.At(21, 1), " 2001");
    EXPECT_EQ(p.At(21, 7), "TRASEIRO BOVINO RESFRIADO");
    // The services from line 33: a description over 68 characters in plain pieces on three lines, the third empty
    // for one of up to 136, so the next service comes a line further down.
    EXPECT_EQ(p.At(33, 2), "DESOSSA, PORCIONAMENTO E EMBALAGEM A VACUO DOS CORTES DO TRASEIRO, C");
    EXPECT_EQ(p.At(34, 2), "OM ETIQUETAGEM POR PECA E PESAGEM CONFERIDA NA EXPEDICAO");
    EXPECT_EQ(p.LineText(35).trimmed(), "");
    EXPECT_EQ(p.At(36, 2), "ARMAZENAGEM EM CAMARA FRIA");
    EXPECT_EQ(p.At(36, 82), "75,00");
    EXPECT_EQ(p.At(38, 82), "1.500,00");
    EXPECT_EQ(p.At(41, 82), "744,00");
    EXPECT_EQ(p.At(43, 82), "744,00");
    EXPECT_EQ(p.At(29, 7), "DESOSSA E PORCIONAMENTO SOB ENCOMENDA DO CLIENTE.");
    EXPECT_EQ(p.At(53, 2), "RETENCAO CONFORME LEI 10833/2003");
    QStringList retencoes{p.At(54, 2), p.At(55, 2), p.At(56, 2)};
    retencoes.sort();
    EXPECT_EQ(retencoes, (QStringList{"COFINS", "CSLL", "PIS"}));
    EXPECT_TRUE(p.LineText(54).contains("%") && p.LineText(54).contains(","));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaCorvin");
    EXPECT_EQ(Nota(912, "NOTA_SAIDA").AsInteger(), 311);
    EXPECT_EQ(Nota(912, "SITUACAO").AsString(), "I");
    EXPECT_EQ(SequenciaDa(3), 311);
}

TEST_F(AvulsaGastrum, CorvinChangesFormWhenTheServiceAreaIsFull)
{
    Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ComServicos(6);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    // The plant's invoice 912 carries the number after the sample's sequence, typed; the sequence has moved on to it.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 311 WHERE CODIGO_EMPRESA = 3");
    ImprimeDespachada({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(37, 2), "SERVICO 5");
    EXPECT_EQ(Pagina(0).At(21, 28), "A TRANSPORTAR....    50,00");
    EXPECT_EQ(Pagina(0).At(35, 82), "*****");
    EXPECT_EQ(Pagina(0).At(62, 5), "312");
    EXPECT_EQ(Pagina(1).At(1, 86), "000312");
    EXPECT_EQ(Pagina(1).At(21, 1), "DE TRANSPORTE ..... 50,00");
    EXPECT_EQ(Pagina(1).At(35, 2), "SERVICO 6");
    EXPECT_EQ(Pagina(1).At(38, 82), "60,00");
}
