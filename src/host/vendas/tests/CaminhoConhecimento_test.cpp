// A freight bill in the host, by its menu and the real library, on a machine without a printer: typed in the editor,
// sent to print, and recorded with its payable title only once the print shown in its window is saved.
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"

#include "testing/HostTest.h"

namespace {

class CaminhoConhecimento : public HostTest {
protected:
    CaminhoConhecimento()
    {
        prints.Installed.clear();
        // The company makes a payable title of each printed bill.
        Sql("UPDATE TALVO.CONFIG_TALVO SET GERAR_TITULO_FRETE_CTRC = 1");
    }

    QStringList Frete()
    {
        return SqlRows("SELECT NUMERO_CTRC, SITUACAO, VALOR_SUBTOTAL, VALOR_PEDAGIO, BASE_CALCULO, VALOR_ICMS, "
                       "VALOR_TOTAL FROM TALVO_PEC.FRETE_CTRC WHERE ID_ENTIDADE_DESTINATARIO = 5107");
    }
    QStringList Titulos()
    {
        return SqlRows("SELECT T.NUMERO_TITULO, T.CODIGO_FORNECEDOR, T.VALOR FROM TALVO_FIN.TITULO_PAGAR T, "
                       "TALVO_PEC.FRETE_CTRC F WHERE T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
                       "AND F.ID_ENTIDADE_DESTINATARIO = 5107");
    }
    void Imprime(TF_Fretes_CTRC& lista)
    {
        user.PickRow(lista.DBGrid1, {"ID_ENTIDADE_DESTINATARIO", 5107});
        user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
            user.TypeAndLeave(titulo.Edit1, "2");
            user.Click(titulo.B_OK);
        });
        user.Click(lista.B_Print);
    }
};

} // namespace

TEST_F(CaminhoConhecimento, ATypedBillIsPrintedAndGetsItsTitleToTheCentOnlyWhenItsShownPrintIsSaved)
{
    Open<TF_Fretes_CTRC>("Conhecimentos de frete (CTRC)", [&](TF_Fretes_CTRC& lista) {
        user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
            user.TypeAndLeave(editor.Remetente.Edit, "5001");
            user.TypeAndLeave(editor.Destinatario.Edit, "5107");
            user.TypeAndLeave(editor.Transportadora.Edit, "301");
            user.TypeAndLeave(editor.Veiculo.Edit, "71");
            user.TypeAndLeave(editor.CidadePlaca.Edit, "2");
            user.TypeAndLeave(editor.Motorista.Edit, "16");
            user.TypeAndLeave(editor.E_PesoFrete, "1020");
            user.TypeAndLeave(editor.PrecoFrete.Edit, "3");
            user.TypeAndLeave(editor.E_Pedagio, "15");
            user.TypeAndLeave(editor.E_Aliquota, "12");
            user.TypeAndLeave(editor.SituacaoIcms.Edit, "000");
            user.TypeAndLeave(editor.Cfop.Edit, "6353");
            user.OpenTab(editor.TabAdicionais);
            user.TypeAndLeave(editor.CidadeColeta.Edit, "1");
            user.TypeAndLeave(editor.CidadeEntrega.Edit, "2");
            user.OpenTab(editor.TabNotas);
            user.TypeAndLeave(editor.NaturezaCarga.Edit, "1");
            user.TypeAndLeave(editor.E_TotalFatura, "13084,66");
            user.Click(editor.B_Grava);
        });
        user.Click(lista.B_Novo);
        ASSERT_EQ(Frete(), QStringList{"1|P|122,4|15|137,4|16,49|137,4"});

        // Only looked at in the window that shows it for want of a printer: nothing is recorded.
        Imprime(lista);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_TRUE(prints.Last().Previewed && prints.Last().CanSave);
        EXPECT_EQ(Frete(), QStringList{"1|P|122,4|15|137,4|16,49|137,4"});
        EXPECT_EQ(Titulos(), QStringList{});

        prints.SavesFromPreview = true;
        Imprime(lista);
        EXPECT_TRUE(prints.Last().Saved);
        const QString texto = prints.Last().Text();
        for (const char* valor : {"000001", "122,40", "15,00", "137,40", "16,49", "13.084,66"})
            EXPECT_TRUE(texto.contains(valor)) << valor;
        EXPECT_EQ(Frete(), QStringList{"1|I|122,4|15|137,4|16,49|137,4"});
        EXPECT_EQ(Titulos(), QStringList{"CTRC 1|301|137,4"});
        user.Close(lista);
    });
}
