/*
 * Pins down the checks and look-ups behind the fiscal console by calling them directly and
 * comparing their answers. The fixture tests either open F_eDoc and alter its controls before
 * asking for a result, or write rows with Sql and read them back through the look-ups. Order
 * matters throughout, since each expectation depends on the page, combo items, flag or rows set
 * just before it.
 */
#include "fiscal/edoc/ConsultasConsole.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/VerificacoesConsole.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "testing/Screen.h"

namespace {

struct Verificacoes : ScreenTest {};

} // namespace

TEST(ufValida, TakesEveryStateInAnyCaseAndNoPairReadAcrossTwoCodes)
{
    for (const QString uf : {"SP", "MG", "RJ", "RS", "SC", "PR", "ES", "DF", "MT", "MS", "GO", "TO", "BA", "SE",
                             "AL", "PB", "PE", "MA", "RN", "CE", "PI", "PA", "AM", "AP", "FN", "AC", "RR", "RO"})
        EXPECT_TRUE(ufValida(uf)) << uf.toStdString();
    EXPECT_TRUE(ufValida("sp"));
    // An empty state passes while two blanks fail, so callers can't treat the two alike.
    EXPECT_TRUE(ufValida(""));
    // A state of blanks is no state.
    EXPECT_FALSE(ufValida("  "));
    // PM would be found in a joined list, where SP followed by MG reads SPMG; XX occurs in no code
    // at all.
    EXPECT_FALSE(ufValida("PM"));
    EXPECT_FALSE(ufValida("XX"));
}

TEST_F(Verificacoes, TheBoletoRunReadsWhichInvoicePageTheConsoleHasInFront)
{
    auto& console = Open(F_eDoc);
    console.PageControl1.SetActivePage(console.TabSheetNFSe);
    EstadoConsoleServidor estado = ConsoleServidor();
    EXPECT_TRUE(estado.existe && estado.mostrando && estado.paginaNFSe && !estado.paginaNFe);
    console.PageControl1.SetActivePage(console.TabSheetNFe);
    // Asked again because the earlier reading was taken with the NFSe page in front.
    estado = ConsoleServidor();
    EXPECT_TRUE(estado.paginaNFe && !estado.paginaNFSe);
    // From here on the console reference must not be used; the last check goes through the free
    // function instead.
    F_eDoc.Free();
    EXPECT_FALSE(ConsoleServidor().existe);
}

TEST_F(Verificacoes, APausedServiceIsLoggedInRedAndAnyOtherReplyPasses)
{
    auto& console = Open(F_eDoc);
    // The code must lead the reply: the third case carries 108 inside its protocol number, and the
    // fourth has the wording but no code. Neither may count as paused. A null linha means that
    // nothing is logged.
    const struct {
        const char* resposta;
        bool paralisado;
        const char* linha;
    } casos[] = {
        {"108|Rejeicao: Serviço Paralisado Momentaneamente (curto prazo)", true,
         "SEFAZ: Serviço paralizado Momentaneamente"},
        {"109|Serviço PARALISADO sem Previsão", true, "SEFAZ: Serviço paralizado sem Previsão"},
        {"100|Autorizado o uso da NF-e, protocolo 135108000001", false, nullptr},
        {"Rejeicao: serviço paralisado", false, nullptr},
    };
    for (const auto& caso : casos) {
        // Without this the line logged for 109 would still be there when the 100 case expects an
        // empty log.
        console.RichProgresso.Clear();
        EXPECT_EQ(console.servicoParalisado(caso.resposta), caso.paralisado) << caso.resposta;
        EXPECT_EQ(console.RichProgresso.Text(), caso.linha ? QString(caso.linha) : QString()) << caso.resposta;
    }
}

TEST_F(Verificacoes, AForbiddenFsdaItemIsMarkedOncePerFilling)
{
    auto& console = Open(F_eDoc);
    console.vPermiteContigenciaFSDA = false;
    // The second round refills the combo with plain captions, so the mark has to be applied
    // afresh.
    for (int filling = 0; filling < 2; ++filling) {
        // Four items give indexes 0 to 3, which makes the 4 used further down the first one past
        // the end.
        console.comboModo.SetItems(QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"});
        console.comboModo.SetItemIndex(2);
        console.desabilitarItemCombo(&console.comboModo, 1, true);
        // The repeated call must not append the suffix a second time.
        console.desabilitarItemCombo(&console.comboModo, 1, true);
        EXPECT_EQ(console.comboModo.Items()[1].caption, "FS-DA (Desabilitado)");
        EXPECT_FALSE(console.comboModo.Items()[1].enabled);
        // Renaming item 1 must leave the selection on item 2.
        EXPECT_EQ(console.comboModo.Text(), "SVC-AN");
    }
    // Out of range, without the flag or where FS-DA is allowed, nothing changes.
    console.desabilitarItemCombo(&console.comboModo, 4, true);
    console.desabilitarItemCombo(nullptr, 1, true);
    // Starts again from a plain caption; each of the two calls below then lacks one condition for
    // marking.
    console.comboModo.SetItems(QStringList{"Normal", "FS-DA"});
    console.desabilitarItemCombo(&console.comboModo, 1, false);
    console.vPermiteContigenciaFSDA = true;
    console.desabilitarItemCombo(&console.comboModo, 1, true);
    EXPECT_EQ(console.comboModo.Items()[1].caption, "FS-DA");

    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 2");
    EXPECT_FALSE(console.permiteContingenciaFSDA(2));
    // NULL counts as allowed; only the stored 0 above is shown to forbid.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = NULL WHERE CODIGO_EMPRESA = 2");
    EXPECT_TRUE(console.permiteContingenciaFSDA(2));
}

TEST_F(Verificacoes, TheServersReplyIsKeptInTheAuditLog)
{
    Registra_Log_Retorno("F_eDoc", "insert", "Retorno MDFE - 41 - 100|Autorizado");
    // The query has no WHERE, so it relies on no other row being in the log.
    EXPECT_EQ(SelectValue("SELECT FORM || ' ' || ACTION || ' ' || OBSERVACAO FROM TALVO.LOG_TALVO").AsString(),
              "F_eDoc insert Retorno MDFE - 41 - 100|Autorizado");
}

TEST_F(Verificacoes, TheLookUpsAnswerFromTheirRowAndZeroOrNothingWithout)
{
    Sql("INSERT INTO TALVO_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, CNPJ_INTERMEDIADOR, "
        "IDENTIFICACAO_PERFIL) VALUES (4, '15436940000103', 'LOJA-JATOBA')");
    Sql("INSERT INTO TALVO_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (71, 2, 4)");
    Sql("INSERT INTO TALVO_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA) VALUES (72, 1)");
    // Coupon 71 leads to category 4, whose row supplies both the CNPJ and the profile.
    EXPECT_EQ(EmpresaCupom(71, DefaultDatabase()), 2);
    EXPECT_EQ(CNPJIntermediadorCategoria(CategoriaCupom(71)), "15436940000103");
    EXPECT_EQ(PerfilCategoriaCupom(CategoriaCupom(71)), "LOJA-JATOBA");
    // A coupon without a category.
    EXPECT_EQ(CategoriaCupom(72), 0);
    // The category 0 returned for coupon 72 is passed straight on and must give empty text.
    EXPECT_EQ(CNPJIntermediadorCategoria(CategoriaCupom(72)), "");
    EXPECT_EQ(PerfilCategoriaCupom(CategoriaCupom(72)), "");
    EXPECT_EQ(EmpresaCupom(73, DefaultDatabase()), 0);

    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (7101, 2)");
    EXPECT_EQ(EmpresaNotaFiscal(7101), 2);
    // The invoice row exists but names no category, so both texts stay empty.
    EXPECT_EQ(CNPJIntermediadorNotaFiscal(7101), "");
    EXPECT_EQ(PerfilCategoriaNotaFiscal(7101), "");

    Sql("INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA) VALUES (51, 2)");
    double empresa = 0;
    QString modelo;
    EXPECT_TRUE(ConsultarEmpresaModeloMDFe(51, empresa, modelo));
    EXPECT_EQ(empresa, 2);
    // The insert sets no model, yet 58 must come back.
    EXPECT_EQ(modelo, "58");
    // With no row for 52 only the return value is checked, not what the two outputs hold.
    EXPECT_FALSE(ConsultarEmpresaModeloMDFe(52, empresa, modelo));
}
