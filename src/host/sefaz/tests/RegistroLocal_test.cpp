/*
 * Checks that what the local authority knows outlives it. The first test plays issuer and
 * authority and starts both anew between requests, so the new authority can know the old one's
 * notes, receipts and events only from the record file. The second works on RegistroLocal alone:
 * it writes a small record, reads it back, then spoils the bytes in one way at a time and expects
 * each result to be refused.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "host/sefaz/RegistroLocal.h"
#include "host/sefaz/SefazLocal.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

namespace {

/// The engines take an event's moment as the clocks read it in Brasília.
QString Agora()
{
    // With the machine's clock at 15:00 UTC this gives 12:00. Handing over 15:00 would put the
    // event three hours after the authority's clock, and such an event is refused.
    return TKitGovUtils::DataHoraNoFusoSemZona(Now(), "-03:00");
}

/// The authority and the issuer's component, both started anew as often as the test asks.
class Reinicio : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        Reinicia();
    }

    void Reinicia()
    {
        // Both go before anything is built: make_unique finishes the new object before the
        // assignment destroys the old one, so two authorities would otherwise have the same record
        // file in use for a while.
        nfe.reset();
        sefaz.reset();
        sefaz = std::make_unique<SefazLocal>(SharedPath("fiscal/schemas/nfe"));
        sefaz->Guardar(Registro());
        nfe = std::make_unique<TKitNFe>();
        nfe->LoadConfig(sefaz->Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
    }

    QString Registro() const { return TestPath("autoridade/nfe.txt"); }

    QString Enviar(int numero)
    {
        return nfe->EnviarNF("1", nfe->AssinarNota(nfe->ConverterLoteParaXml(NotaTx2(numero))));
    }

    // Declared before the client and so destroyed after it.
    std::unique_ptr<SefazLocal> sefaz;
    std::unique_ptr<TKitNFe> nfe;
};

TEST_F(Reinicio, ANoteAuthorisedBeforeIsCancelledCorrectedAndAskedAboutAfterIt)
{
    const QString chave = ChaveDaNota(7);
    const QString recibo = ExtrairNumeroRecibo(Enviar(7));
    const QString protocolo = ExtrairValorTag("nProt", nfe->ConsultarRecibo(recibo));
    ASSERT_FALSE(protocolo.isEmpty());
    const QString carta = nfe->EnviarCCe(chave, "Corrige o endereço", Agora(), "35", "1", 1, "");
    ASSERT_TRUE(Contains(carta, "<cStat>135</cStat>"));

    Reinicia();
    EXPECT_CONTAINS(nfe->ConsultarNF(chave), "<cStat>100</cStat>");
    EXPECT_CONTAINS(nfe->ConsultarNF(chave), "<nProt>" + protocolo + "</nProt>");
    EXPECT_CONTAINS(nfe->ConsultarRecibo(recibo), "<cStat>104</cStat>") << "the batch's receipt is still known";
    // The batch itself is received again; the refusal of note 7 as a duplicate shows only in the
    // receipt's result.
    EXPECT_CONTAINS(nfe->ConsultarRecibo(ExtrairNumeroRecibo(Enviar(7))), "<cStat>204</cStat>");
    EXPECT_CONTAINS(nfe->EnviarCCe(chave, "Corrige o endereço", Agora(), "35", "1", 1, ""), "<cStat>573</cStat>");
    // A cancellation that names another protocol than the note's is refused, so the 135 below also
    // proves that the number was kept.
    const QString cancelamento =
        nfe->CancelarNFeEvento(chave, protocolo, "Pedido cancelado pelo cliente", Agora(), 1, "", "1");
    EXPECT_CONTAINS(cancelamento, "<cStat>135</cStat>");
    EXPECT_NE(ExtrairValorTag("nProt", cancelamento), ExtrairValorTag("nProt", carta)) << "no number is given twice";

    Reinicia();
    const QString situacao = nfe->ConsultarNF(chave);
    EXPECT_CONTAINS(situacao, "<cStat>101</cStat>");
    EXPECT_CONTAINS(situacao, "<procEventoNFe");
    EXPECT_CONTAINS(nfe->ConsultarNF(ChaveDaNota(8)), "<cStat>217</cStat>");
}

TEST(RegistroLocal, AFileThatIsDamagedOrNotItsOwnIsRefusedByNameAndNothingOfItIsLearnt)
{
    const QString arquivo = TestPath("registro.txt");
    QList<QStringList> aprendidos;
    const QMap<QString, RegistroLocal::Fato> fatos{{"nota", {3, [&](const QStringList& v) { aprendidos << v; }}}};
    int sequencia = 0;
    {
        RegistroLocal registro = RegistroLocal::DaAutoridade();
        registro.Abrir(arquivo, "nfe", fatos, sequencia);
        registro.Anotar("nota", 3, {"chave", "protocolo com acentuação", ""});
        sequencia = 3;
        registro.Numerar(sequencia);
    }
    const QByteArray bom = ReadFile(arquivo);
    // Back to zero, so that the 4 expected below can only come from the file: Numerar was given 3
    // and recorded the next number.
    sequencia = 0;
    RegistroLocal lido = RegistroLocal::DaAutoridade();
    lido.Abrir(arquivo, "nfe", fatos, sequencia);
    EXPECT_EQ(aprendidos, QList<QStringList>({{"chave", "protocolo com acentuação", ""}}));
    EXPECT_EQ(sequencia, 4) << "the last number given";

    const std::pair<QByteArray, const char*> casos[] = {
        {"<?xml version=\"1.0\"?><nfeProc/>\n", "não é um registro da autoridade local"},
        {QByteArray(bom).replace(": nfe", ": cte"), "é o registro da autoridade local de CTE, não de NFE"},
        {bom.chopped(1), "danificado na linha 3"},
        {bom + "nota x\n", "danificado na linha 4"},
        {bom + "nota 4 não-é-base64! YQ== YQ==\n", "danificado na linha 4"},
        {bom + "nota 4 YQ==\n", "danificado na linha 4"},
        {bom + "desconhecido 4\n", "danificado na linha 4"},
    };
    for (const auto& [conteudo, erro] : casos) {
        SCOPED_TRACE(erro);
        aprendidos.clear();
        WriteFile(arquivo, conteudo);
        RegistroLocal outro = RegistroLocal::DaAutoridade();
        EXPECT_ERROR(outro.Abrir(arquivo, "nfe", fatos, sequencia), erro);
        EXPECT_ERROR(outro.Abrir(arquivo, "nfe", fatos, sequencia), arquivo);
        EXPECT_TRUE(aprendidos.isEmpty());
    }
}

} // namespace
