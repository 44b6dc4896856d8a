/*
 * Runs the client's endorsement of a CT-e against the local service and checks both the answers
 * that the client reads and the documents that the service received. The fixture starts the
 * service, names it in the settings and prepares the database; each test then authorises a CT-e
 * and sends it by its id.
 */
#include "host/averbacao/AverbacaoLocal.h"

#include "logistics/integracao/AverbacaoSeguro.h"
#include "platform/core/IniFile.h"
#include "services/averbacao/AverbacaoSeguroATM.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

struct Averbacao : ScreenTest {
    AverbacaoLocal seguradora;

    // The service is a member, so it already exists when this body writes its host into the
    // settings.
    Averbacao()
    {
        RegisterATMWebSvrPortType();
        TrustPeers();
        WriteSetting("Averbacao", "Host", seguradora.Host());
        seguradora.ApontaEmpresaExemplo(DatabaseFile());
    }
    // Clears the host, since the service ends with this fixture and later tests must not be sent
    // to it.
    ~Averbacao() override { WriteSetting("Averbacao", "Host", ""); }

    /// The sample's CT-e as authorised: its key is in its protocol.
    void Autoriza(int idCte)
    {
        // The key is copied from CHAVE_ACESSO into chCTe, the element from which the service takes
        // series and number.
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A', ARQUIVO_CTE = '<cteProc><CTe/><protCTe><infProt><chCTe>' || "
            "CHAVE_ACESSO || '</chCTe></infProt></protCTe></cteProc>' WHERE ID_CTE = :ID",
            {{"ID", idCte}});
    }
};

} // namespace

TEST_F(Averbacao, TheSampleBranchsCTeAreEndorsedUnderTheirOwnNumberAndSeries)
{
    EXPECT_EQ(SqlRows("SELECT ID_CTE, ID_SEGURADORA, RESPONSAVEL_SEGURO, SITUACAO_AVERBACAO, VALOR_CARGA "
                      "FROM TALVO_FIS.CTE_SEGURO WHERE ID_SEGURADORA = 4701 ORDER BY ID_CTE"),
              (QStringList{"211|4701|4|P|13084,66", "212|4701|4|P|21410"}));
    // Pointing the company again, as each start of the host does, adds nothing.
    seguradora.ApontaEmpresaExemplo(DatabaseFile());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIS.CTE_SEGURO WHERE ID_SEGURADORA = 4701").AsInteger(), 2);

    for (const auto& [id, numero] : {std::pair{211, "101"}, std::pair{212, "102"}}) {
        Autoriza(id);
        const TXMLAverbacao retorno = AverbaSeguroCTe(0, id);
        EXPECT_EQ(retorno.tipoRetorno, TTipoRetorno::trAverbado) << retorno.DescCompletaErro.toStdString();
        EXPECT_EQ(retorno.NumDoc, numero);
        EXPECT_EQ(retorno.SerieDoc, "1");
        // Characters 4 to 12 hold the padded number, "000000101" for 101; the digits after them
        // are the time and change from run to run.
        EXPECT_EQ(retorno.ProtocoloAverbacao.mid(4, 9), QString(numero).rightJustified(9, '0'));
    }
    // An assertion that stops the test, because index 1 is read below.
    ASSERT_EQ(seguradora.Recebidos().size(), 2);
    EXPECT_EQ(SqlRows("SELECT ID_MDFE, RESPONSAVEL_SEGURO, NOME_SEGURADORA FROM TALVO_FIS.MDFE_SEGURO"),
              QStringList{"2190|1|Seguradora Rodoviária do Oeste"});
    EXPECT_TRUE(seguradora.Recebidos()[1].contains(
        Scalar("SELECT CHAVE_ACESSO FROM TALVO_FIS.CTE WHERE ID_CTE = 212").AsString()));
}

TEST_F(Averbacao, AnotherSenderOrADocumentWithoutAKeyIsRefused)
{
    Autoriza(211);
    // The client now sends a password other than Senha, so the service answers 923 and Recebidos
    // leaves the request out.
    Sql("UPDATE TALVO_FIS.SEGURADORA SET SENHA_WEB_SERVICE = 'outra' WHERE ID_SEGURADORA = 4701");
    TXMLAverbacao retorno = AverbaSeguroCTe(0, 211);
    EXPECT_EQ(retorno.tipoRetorno, TTipoRetorno::trErroAverbacao);
    EXPECT_EQ(retorno.CodigoErro, "923");
    EXPECT_TRUE(seguradora.Recebidos().isEmpty());

    // The right password has to return first: the sender is checked before the key, and 923 would
    // hide the 900 expected below.
    Sql("UPDATE TALVO_FIS.SEGURADORA SET SENHA_WEB_SERVICE = :S WHERE ID_SEGURADORA = 4701",
        {{"S", AverbacaoLocal::Senha}});
    // Well-formed XML without chCTe yields an empty key, whose length is not 44.
    Sql("UPDATE TALVO_FIS.CTE SET ARQUIVO_CTE = '<cteProc><CTe/></cteProc>' WHERE ID_CTE = 211");
    retorno = AverbaSeguroCTe(0, 211);
    EXPECT_EQ(retorno.tipoRetorno, TTipoRetorno::trErroAverbacao);
    EXPECT_EQ(retorno.CodigoErro, "900");
}
