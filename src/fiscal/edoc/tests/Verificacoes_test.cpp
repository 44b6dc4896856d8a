#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/VerificacoesConsole.h"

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
    EXPECT_TRUE(ufValida(""));
    EXPECT_FALSE(ufValida("PM"));
    EXPECT_FALSE(ufValida("XX"));
}

TEST_F(Verificacoes, APausedServiceIsLoggedInRedAndAnyOtherReplyPasses)
{
    auto& console = Open(F_eDoc);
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
        console.RichProgresso.Clear();
        EXPECT_EQ(console.servicoParalisado(caso.resposta), caso.paralisado) << caso.resposta;
        EXPECT_EQ(console.RichProgresso.Text(), caso.linha ? QString(caso.linha) : QString()) << caso.resposta;
    }
}

TEST_F(Verificacoes, AForbiddenFsdaItemIsMarkedOncePerFilling)
{
    auto& console = Open(F_eDoc);
    console.vPermiteContigenciaFSDA = false;
    for (int filling = 0; filling < 2; ++filling) {
        console.comboModo.SetItems(QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"});
        console.comboModo.SetItemIndex(2);
        console.desabilitarItemCombo(&console.comboModo, 1, true);
        console.desabilitarItemCombo(&console.comboModo, 1, true);
        EXPECT_EQ(console.comboModo.Items()[1].caption, "FS-DA (Desabilitado)");
        EXPECT_FALSE(console.comboModo.Items()[1].enabled);
        EXPECT_EQ(console.comboModo.Text(), "SVC-AN");
    }
    // Out of range, without the flag or where FS-DA is allowed, nothing changes.
    console.desabilitarItemCombo(&console.comboModo, 4, true);
    console.desabilitarItemCombo(nullptr, 1, true);
    console.comboModo.SetItems(QStringList{"Normal", "FS-DA"});
    console.desabilitarItemCombo(&console.comboModo, 1, false);
    console.vPermiteContigenciaFSDA = true;
    console.desabilitarItemCombo(&console.comboModo, 1, true);
    EXPECT_EQ(console.comboModo.Items()[1].caption, "FS-DA");

    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 2");
    EXPECT_FALSE(console.permiteContingenciaFSDA(2));
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = NULL WHERE CODIGO_EMPRESA = 2");
    EXPECT_TRUE(console.permiteContingenciaFSDA(2));
}

TEST_F(Verificacoes, TheServersReplyIsKeptInTheAuditLog)
{
    Registra_Log_Retorno("F_eDoc", "insert", "Retorno MDFE - 41 - 100|Autorizado");
    EXPECT_EQ(SelectValue("SELECT FORM || ' ' || ACTION || ' ' || OBSERVACAO FROM TALVO.LOG_TALVO").AsString(),
              "F_eDoc insert Retorno MDFE - 41 - 100|Autorizado");
}
