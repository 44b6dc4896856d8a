#include "purchasing/notas/itens/tests/Itens.h"

namespace {

/// Material 901 (Picanha, by the kilogram) is kept by lot; its product 1001 is sold by the kilogram.
struct Lotes : Itens {
    void SetUp() override
    {
        Itens::SetUp();
        Sql("UPDATE TALVO_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 901");
        Sql("UPDATE TALVO_VEN.PRODUTO SET QUANTIDADE_CAIXA = 1 WHERE SEQUENCIAL_PRODUTO = 1");
    }
    /// An item of material 901 that can be stored: a purchase from another state, taxed.
    void Digita(Item& item, const QString& quantidade)
    {
        Tributa(item);
        Itens::Digita(item, quantidade, "5,00");
    }
    static QString Daqui(int dias) { return FormatDateTime("dd/mm/yyyy", Today() + dias); }
    static QStringList Guardados()
    {
        QStringList lotes;
        for (const Variant& linha : SelectColumn("SELECT QUANTIDADE || ' ' || NUMERO_LOTE_FABRICA FROM "
                                                 "TALVO_MAT.LOTE_VALIDADE ORDER BY ID_LOTE_VALIDADE"))
            lotes << linha.AsString();
        return lotes;
    }
};

} // namespace

TEST_F(Lotes, TheLotsOfAnItemAreCheckedWrittenAsTheyArePostedAndMustAddUpToItsStockQuantity)
{
    NovoItem([&](Item& item) {
        Digita(item, "10");
        ASSERT_TRUE(item.TSLoteValidade.Visible());
        TLotesItem& lotes = item.Lotes;
        TDBGrid& grade = lotes.DBGrid2;

        // Opening the tab stores the item and gives it a first lot of its product, to be filled in.
        user.OpenTab(item.TSLoteValidade);
        ASSERT_EQ(ColumnTexts(grade, "CODIGO_PRODUTO"), QStringList{"1001"});

        // Each check keeps the row from the database and selects its column.
        user.Expect("Quantidade do Lote não pode ser zero! ");
        user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2231");
        EXPECT_TRUE(grade.IsInColumn("QUANTIDADE"));
        user.TypeInCell(grade, "QUANTIDADE", "6");
        user.Expect("Data de Validade não pode ser nula! ");
        user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2231");
        EXPECT_TRUE(grade.IsInColumn("DATA_VALIDADE"));
        // Against the server's clock, a lot that expires today is already out.
        user.Expect("Data de Validade tem que ser maior que a Data Atual !");
        user.TypeInCell(grade, "DATA_VALIDADE", Daqui(0));
        EXPECT_EQ(Guardados(), QStringList{"0 "});

        user.TypeInCell(grade, "DATA_VALIDADE", Daqui(90));
        EXPECT_EQ(Guardados(), QStringList{"6 F-2231"});
        EXPECT_EQ(lotes.txtTotalLote.Text(), "6,000");

        // A second lot of the same product: five more is one over the note's ten.
        ExpectLookup("1001");
        user.Click(lotes.b_AdicionaLote);
        EXPECT_TRUE(grade.IsInColumn("QUANTIDADE"));
        user.Press(Qt::Key_Return, Qt::AltModifier);
        EXPECT_TRUE(grade.Focused());
        user.TypeInCell(grade, "QUANTIDADE", "5");
        user.TypeInCell(grade, "DATA_VALIDADE", Daqui(60));
        user.Expect("Quantidade do Lote não pode ser maior que a Quantidade da Nota !");
        user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2240");
        EXPECT_EQ(lotes.txtTotalLote.Text(), "11,000");
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_lotes");

        // The editor does not close on lots that do not add up, nor does the item save.
        user.Expect("Quantidade da Nota divergente da Quantidade do Lote!");
        user.Close(item);
        EXPECT_TRUE(item.Visible());
        user.Expect("Quantidade da Nota divergente da Quantidade do Lote!");
        user.Click(item.B_Grava);

        // The lot is taken back, after a question, and typed again.
        user.PickRow(grade, {"NUMERO_LOTE_FABRICA", "F-2240"});
        user.Expect("Deseja excluir registro?", Answer::No);
        user.Click(lotes.b_ExcluiLote);
        EXPECT_EQ(lotes.txtTotalLote.Text(), "11,000");
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(lotes.b_ExcluiLote);
        EXPECT_EQ(lotes.txtTotalLote.Text(), "6,000");
        ExpectLookup("1001");
        user.Click(lotes.b_AdicionaLote);
        user.Click(lotes.b_ModificaLote);
        user.TypeInCell(grade, "QUANTIDADE", "4");
        user.TypeInCell(grade, "DATA_VALIDADE", Daqui(60));
        user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2240");
        EXPECT_EQ(lotes.txtTotalLote.Text(), "10,000");
        // The item was stored when its lots were first shown, and the lots as they were posted: nothing to ask.
        user.Close(item);
    });
    EXPECT_EQ(Guardados(), (QStringList{"6 F-2231", "4 F-2240"}));
}

TEST_F(Lotes, AMaterialWithAProductInALargerUnitOffersOnlyThatOne)
{
    Sql("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
        "CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA) VALUES (91, '1001C', 'Picanha Resfriada Caixa', 901, 'CX', 20)");
    NovoItem([&](Item& item) {
        Digita(item, "40");
        user.OpenTab(item.TSLoteValidade);
        ExpectLookupAmong({"1001C"}, "1001C");
        user.Click(item.Lotes.b_AdicionaLote);
        // A box of the material's twenty kilograms counts as twenty.
        user.Click(item.Lotes.b_ModificaLote);
        user.TypeInCell(item.Lotes.DBGrid2, {"CODIGO_PRODUTO", "1001C"}, "QUANTIDADE", "2");
        user.TypeInCell(item.Lotes.DBGrid2, "DATA_VALIDADE", Daqui(30));
        user.TypeInCell(item.Lotes.DBGrid2, "NUMERO_LOTE_FABRICA", "CX-7");
        EXPECT_EQ(item.Lotes.txtTotalLote.Text(), "40,000");
        user.Close(item);
    });
    // The first lot, left at zero, goes when the editor closes.
    EXPECT_EQ(Guardados(), QStringList{"2 CX-7"});
}

TEST_F(Lotes, ALotAddedByTheButtonIsCheckedAsItIsTypedLikeAnyOther)
{
    struct Caso {
        const char* quantidade;
        int validade; ///< days from today; 0 leaves it empty when `semValidade`
        bool semValidade;
        const char* lote;
        const char* recusa;
    };
    const Caso casos[] = {
        {"0", 30, false, "Z-0", "Quantidade do Lote não pode ser zero! "},
        {"3", -1, false, "P-1", "Data de Validade tem que ser maior que a Data Atual !"},
        {"3", 0, false, "H-0", "Data de Validade tem que ser maior que a Data Atual !"},
        {"3", 0, true, "S-V", "Data de Validade não pode ser nula! "},
        {"3", 30, false, "", "Número do Lote não pode ser nulo! "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.lote);
        NovoItem([&](Item& item) {
            Digita(item, "10");
            TLotesItem& lotes = item.Lotes;
            TDBGrid& grade = lotes.DBGrid2;
            user.OpenTab(item.TSLoteValidade);
            user.TypeInCell(grade, "QUANTIDADE", "7");
            user.TypeInCell(grade, "DATA_VALIDADE", Daqui(90));
            user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-1");

            // The button stores its new row at zero to be filled in; what is typed into it is checked.
            ExpectLookup("1001");
            user.Click(lotes.b_AdicionaLote);
            user.TypeInCell(grade, "QUANTIDADE", caso.quantidade);
            if (!caso.semValidade)
                user.TypeInCell(grade, "DATA_VALIDADE", Daqui(caso.validade));
            user.Expect(caso.recusa);
            user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", caso.lote);
            EXPECT_EQ(Guardados(), (QStringList{"7 F-1", "0 "}));

            // Mended where it was refused, the row goes in.
            if (QString(caso.quantidade) == "0")
                user.TypeInCell(grade, "QUANTIDADE", "3");
            else if (QString(caso.lote) != "")
                user.TypeInCell(grade, "DATA_VALIDADE", Daqui(60));
            user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2");
            EXPECT_EQ(lotes.txtTotalLote.Text(), "10,000");
            user.Close(item);
        });
        EXPECT_EQ(Guardados(), (QStringList{"7 F-1", "3 F-2"}));
        Sql("DELETE FROM TALVO_MAT.LOTE_VALIDADE");
    }
}
