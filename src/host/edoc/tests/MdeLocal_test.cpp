#include "host/edoc/MdeLocal.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "testing/Database.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <gmock/gmock.h>

namespace {

using testing::StartsWith;

const QString Autorizada = "50251257913026000148550010000018011314159267";
const QString Cancelada = "50241257913026000148550010000012051271828183";
const QString Desconhecida = "50251257913026000148550010000019991000000012";

struct Manifesto : testing::Test {
    SampleDatabase banco;

    QString Situacao(const QString& chave)
    {
        return banco.Scalar("SELECT TALVO_FIS.PKG_MDE.FN_SITUACAO_CHAVE('1', 'NFE', :C) FROM DUAL", {{"C", chave}})
            .AsString();
    }

    /// The answer that the history keeps.
    QString Manifesta(const QString& tipo, const QString& chave, const QString& justificativa = {})
    {
        banco.Sql("BEGIN TALVO_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL(:T, 'NFE', :C, '1', :J); END;",
                  {{"T", tipo}, {"C", chave}, {"J", justificativa}});
        return banco
            .Scalar("SELECT WEBSERVICE_RETORNO FROM TALVO_NFE.HISTORICO_MANIFESTO WHERE ID_HISTORICO_MANIFESTO = "
                    "(SELECT MAX(ID_HISTORICO_MANIFESTO) FROM TALVO_NFE.HISTORICO_MANIFESTO)")
            .AsString();
    }
};

TEST_F(Manifesto, TheAuthorityAnswersForTheSuppliersNotesWhileTheHostLives)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    {
        MdeLocal mde(servicos.configuracoes);
        // The authority knows what its distribution service reported; the table is only the company's copy.
        banco.Sql("DELETE FROM TALVO_FIS.MDE_CONSULTARETORNO");
        EXPECT_EQ(Situacao(Autorizada), Autorizada + "|AUTORIZADA");
        EXPECT_EQ(Situacao(Cancelada), Cancelada + "|CANCELADA");
        EXPECT_EQ(Situacao(Desconhecida), "Rejeição: NF-e não consta na base de dados da SEFAZ");

        const std::size_t antes = servicos.sefaz->Peer().Requests().size();
        EXPECT_THAT(Manifesta("1", Autorizada).toStdString(), StartsWith("AUTORIZADA;135"));
        ASSERT_EQ(servicos.sefaz->Peer().Requests().size(), antes + 1);
        const PeerRequest pedido = servicos.sefaz->Peer().Requests().back();
        EXPECT_TRUE(pedido.path.startsWith("/AN/")) << "the recipient's events go to the national environment";
        EXPECT_TRUE(pedido.Text().contains("210200"));

        EXPECT_EQ(Manifesta("1", Autorizada), "Duplicidade de evento");
        EXPECT_THAT(Manifesta("2", Autorizada).toStdString(), StartsWith("AUTORIZADA;"));
        // The engine refuses a reason that is too short before anything is sent. Company 1 parts by ";".
        EXPECT_EQ(Manifesta("4", Autorizada, "curta"), "EXCEPTION;Justificativa deve possuir no mínimo 15 caracteres.");
        EXPECT_EQ(servicos.sefaz->Peer().Requests().size(), antes + 3);
    }
    // Without the host, the stand-in answers from the table, which now knows neither key.
    EXPECT_EQ(Situacao(Autorizada), "Chave de acesso não localizada na base da SEFAZ");
}

TEST_F(Manifesto, TheHistoryPartsTheAnswerByTheCompanysDelimiter)
{
    banco.Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_DELIMITADOR = '#' WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(Manifesta("2", Autorizada), "AUTORIZADA#" + Autorizada);
    EXPECT_EQ(Manifesta("2", Autorizada), "Duplicidade de evento");
}

} // namespace
