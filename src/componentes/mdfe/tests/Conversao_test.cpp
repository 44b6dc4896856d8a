/*
 * Drives the conversion of TX2 and JSON texts into the MDF-e batch and judges the result from
 * outside: by the published schemas, by the authority of the fixture and by comparing whole
 * outputs. The fixture gives every test a configured component, and its progress messages gather
 * in a list that the first test reads. Faulty texts are made by altering the good manifest, so
 * that one deviation at a time explains the error expected.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeDataSet.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "testing/Tx2.h"

#include <QRegularExpression>

namespace {

using namespace mdfe;
using namespace mdfe::teste;

class Conversao : public ComponenteMDFe {};

TEST_F(Conversao, TheConsolesTx2BecomesABatchThatThePublishedSchemasAccept)
{
    const QString lote = mdfe.ConverterTx2ParaXml(Tx2());
    // Valid once it is signed, as the batch's schema wants the signature.
    const QString assinado = mdfe.AssinarMDFe(lote);
    EXPECT_TRUE(AceitoPeloEsquema("enviMDFe_v3.00.xsd", assinado)) << lote;
    // The road modal has a schema of its own, so it is cut out of the batch and judged as a
    // separate document.
    const QString rodo = NoNamespaceMDFe(ExtrairElemento("rodo", lote));
    EXPECT_TRUE(AceitoPeloEsquema("mdfeModalRodoviario_v3.00.xsd", rodo)) << rodo;
    EXPECT_CONTAINS(lote, "<idLote>15</idLote>");
    // The components and instalments that follow the payments are the last payment's.
    EXPECT_CONTAINS(rodo, "<vComp>1000.00</vComp></Comp><Comp><tpComp>02</tpComp>");
    EXPECT_CONTAINS(rodo, "<infPrazo><nParcela>002</nParcela>");
    EXPECT_EQ(ExtrairElementos("nAver", lote).size(), 2);
    EXPECT_EQ(ExtrairElementos("infMunDescarga", lote).size(), 2);
    // The first message is the conversion's because the fixture hooks OnProgress last, after the
    // settings are loaded.
    EXPECT_EQ(progresso.first(), "ConverterTx2ParaXml: MappingFileName = " + mdfe.MappingFileName());
    EXPECT_TRUE(progresso.contains("ConverterTx2ParaXml: Conversão finalizada"));

    // The whole road: signed and sent, it is authorised.
    mdfe.ValidarEsquemaAntesEnvio = true;
    // Sending leaves the authorised document in the recipient folder under the manifest's key; the
    // next check reads that file, so it must follow the send.
    EXPECT_CONTAINS(mdfe.EnviarMDFeSincrono(assinado), "<cStat>100</cStat>");
    EXPECT_TRUE(AceitoPeloEsquema(
        "procMDFe_v3.00.xsd",
        ReadTextFile(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-mdfe.xml", Encoding::Utf8)));
}

TEST_F(Conversao, EachFaultOfTheTextIsRaisedAsTheClassOfItsKind)
{
    // The last argument serves only for its type: decltype turns it into the class to catch. An
    // exception of an unrelated class is not caught here and fails the test, while one derived
    // from the class passes if its message fits.
    const auto falha = [&](const QString& tx2, const QString& mensagem, auto classe) {
        try {
            mdfe.ConverterTx2ParaXml(tx2);
            ADD_FAILURE() << "sem falha: " << mensagem;
        } catch (const decltype(classe)& erro) {
            EXPECT_CONTAINS(erro.Message(), mensagem);
        }
    };
    falha(Tx2({"incluirnavio"}), "Comando inválido: \"incluirnavio\"", EKitMDFeDataSetTX2ConteudoInvalidoException(""));
    falha(Tx2({"incluirenviMDFe"}), "Não é permitido incluir mais de uma MDFe", EKitMDFeDataSetIncluirException(""));
    falha(Tx2({"corDoCaminhao_999=AZUL"}), "Campo \"corDoCaminhao_999\" não encontrado",
          EKitMDFeDataSetCampoNaoEncontradoException(""));
    falha("isto não é um TX2", "O conteúdo informado não é um caminho nem um tx2 válido.",
          EKitMDFeDataSetTX2ConteudoInvalidoException(""));
    // Takes the road modal out piece by piece: its two commands, its own fields, then the groups
    // that belong to it. What remains is a manifest without any modal's data.
    QString semModal = Tx2();
    semModal.replace("incluirRodo\r\n", "").replace("salvarRodo\r\n", "");
    for (const char* linha : {"RNTRC_rodo_2", "cInt_rodo_5", "placa_rodo_6", "tara_rodo_7", "capKG_rodo_8",
                              "tpRod_rodo_34", "tpCar_rodo_35", "UF_rodo_36"})
        semModal.remove(QRegularExpression(QString("%1=[^\r]*\r\n").arg(linha)));
    // Cuts from the CIOT group up to the insurance, which stays. Both markers must be in the text,
    // in this very case: when indexOf gives -1, left and mid return the whole text, and it would
    // be doubled instead of cut.
    semModal = semModal.left(semModal.indexOf("INCLUIRINFCIOT")) + semModal.mid(semModal.indexOf("incluirseg"));
    semModal = semModal.left(semModal.indexOf("incluirinfPag"));
    falha(semModal, "Favor preencher um dos modais com dados", EKitMDFeDataSetModalNaoEncontradoException(""));
    EXPECT_ERROR(mdfe.ConverterTx2ParaXml(""), "Favor informar o caminho ou o conteúdo do TX2 a ser convertido");

    // The aircraft's data beside the road's.
    falha(Tx2({"incluirAereo", "nac=PT-ABC", "salvarAereo"}), "Favor preencher com dados somente um modal",
          EKitMDFeDataSetMultiplosModaisException(""));
}

TEST_F(Conversao, AFieldWithACharacterThatXmlForbidsIsRefusedWithItsNameAndLine)
{
    // In the manifest and in its road modal; tab stays a character of the text.
    for (const QString campo : {"xNome_28", "RNTRC_rodo_2", "placa_rodo_6"})
        for (const QChar caractere : {QChar(0x01), QChar(0x0B), QChar(0x1F), QChar(0xFFFE)}) {
            // The helper also gives the line that it altered, which the message must name along
            // with the field. Three fields by four characters make twelve refusals.
            const auto [tx2, linha] = ComCaractere(Tx2(), campo, caractere);
            try {
                mdfe.ConverterTx2ParaXml(tx2);
                ADD_FAILURE() << "sem falha: " << campo;
            } catch (const EKitMDFeDataSetException& erro) {
                EXPECT_EQ(erro.Message(), QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha));
            }
        }
    EXPECT_CONTAINS(mdfe.ConverterTx2ParaXml(QString(Tx2()).replace("RODOVIA DO BOI", "RODOVIA\tDO BOI")),
                    "<xLgr>RODOVIA\tDO BOI</xLgr>");
}

TEST_F(Conversao, AnyCharacterThatXmlForbidsIsRefusedInAnyField)
{
    const QString tx2 = Tx2();
    // rapidcheck draws the altered texts from the fields of the manifest; RC_FAIL reports the case
    // as failed, which lets the library look for a smaller one.
    EXPECT_TRUE(rc::check([&] {
        const auto [texto, linha] = *ComForaDoXml(tx2, CamposDe(tx2));
        const QString campo = texto.section("\r\n", linha - 1, linha - 1).section('=', 0, 0);
        const auto recusa = RaisesAs<EKitMDFeDataSetException>(
            [&] { mdfe.ConverterTx2ParaXml(texto); },
            QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha));
        if (!recusa)
            RC_FAIL(recusa.message());
    }));
}

TEST_F(Conversao, ALeadingHeaderIsPassedOverAndAFileIsReadAsTheText)
{
    const QString arquivo = TestPath("manifesto.tx2");
    // Two header fields and a blank line stand before the manifest; the result must still equal
    // that of the bare text.
    WriteTextFile(arquivo, "Formato=tx2\r\nnumlote=1\r\n\r\n" + Tx2());
    EXPECT_EQ(mdfe.ConverterTx2ParaXml(arquivo), mdfe.ConverterTx2ParaXml(Tx2()));
}

TEST_F(Conversao, ManifestsConvertedInARowGiveTheBytesOfEachConvertedAlone)
{
    // The larger manifest goes between two conversions of the smaller one, so a row left over from
    // it would show in the third result.
    const QString maior = Tx2({"incluirlacres", "nLacre_77=LAC-002", "salvarlacres"}, 3);
    const QString primeiro = mdfe.ConverterTx2ParaXml(Tx2());
    const QString segundo = mdfe.ConverterTx2ParaXml(maior);
    EXPECT_EQ(mdfe.ConverterTx2ParaXml(Tx2()), primeiro);
    EXPECT_EQ(ExtrairElementos("infNFe", segundo).size(), 4);
    EXPECT_EQ(ExtrairElementos("nLacre", segundo).size(), 2);

    // A component of a folder of its own reads its schemas and mapping for the first time.
    MdfeLocal outraAutoridade{SharedPath("fiscal/schemas/mdfe")};
    TKitMDFe sozinho;
    sozinho.AtualizarArquivoServidores = false;
    sozinho.LoadConfig(outraAutoridade.Instalar(TestPath("sozinho"), Emitente, "PR", "s3nha"));
    EXPECT_EQ(sozinho.ConverterTx2ParaXml(maior), segundo);
}

TEST_F(Conversao, TheJsonFormGivesTheSameBatch)
{
    QStringList itens;
    // A command such as "incluirRodo" becomes a JSON string, and a field such as
    // "nLacre_77=LAC-002" an object with one member. The split is at the first equals sign, so
    // later ones stay in the value. Nothing is escaped, so the manifest must hold no quote or
    // backslash.
    for (const QString& linha : Tx2().split("\r\n", Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf('=');
        itens << (igual < 0 ? '"' + linha + '"'
                            : QString("{\"%1\":\"%2\"}").arg(linha.left(igual), linha.mid(igual + 1)));
    }
    EXPECT_EQ(mdfe.ConverterJsonParaXml('[' + itens.join(',') + ']'), mdfe.ConverterTx2ParaXml(Tx2()));
    EXPECT_ERROR(mdfe.ConverterJsonParaTx2("{nada"), "Erro ao gerar XML por Json: ");
}

TEST_F(Conversao, ThePaymentEventsTakeTheirDetailFromTx2)
{
    // The event names the protocol of an authorised manifest, so the send comes first.
    const QString protocolo = Autorizado();
    const QString tx2 = "incluirevPagtoOperMDFe\r\ndescEvento=Pagamento Operacao MDF-e\r\nnProt=" + protocolo +
                        "\r\nqtdViagens=00001\r\nnroViagem=00001\r\nincluirinfPag\r\nxnome_185=TRANSPORTES BOA VIAGEM"
                        "\r\nCNPJ_187=11444777000161\r\nvContrato_189=500.00\r\nindPag_190=0\r\nPIX_215=frete@boa."
                        "com.br\r\nsalvarinfPag\r\nincluirComp\r\ntpComp_194=01\r\nvComp_195=500.00\r\nsalvarComp\r\n"
                        "salvarevPagtoOperMDFe\r\n";
    const QString resposta = mdfe.PagamentoOperacaoMDFePorTX2(ChaveDoManifesto(), "2024-12-11T10:00:00", "1", "", tx2);
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    EXPECT_CONTAINS(sefaz.Eventos.back().detEvento, "<PIX>frete@boa.com.br</PIX>");
    EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-pagtoop.xml"));

    // The group's name stands in both its opening and its closing command, and replace changes the
    // two together. Without the trip fields and with the other description, the same payment
    // serves for the second event.
    QString alteracao = QString(tx2).replace("evPagtoOperMDFe", "evAlteracaoPagtoServMDFe");
    alteracao.remove("qtdViagens=00001\r\nnroViagem=00001\r\n");
    alteracao.replace("Pagamento Operacao MDF-e", "Alteracao Pagamento Servico MDFe");
    EXPECT_CONTAINS(
        mdfe.AlteracaoPagamentoServicoMDFePorTX2(ChaveDoManifesto(), "2024-12-11T11:00:00", "1", "", alteracao),
        "<cStat>135</cStat>");
    EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-alteracaopagserv.xml"));
    // A text of blanks counts as an empty one.
    EXPECT_ERROR(mdfe.AlteracaoPagamentoServicoMDFePorTX2(ChaveDoManifesto(), "2024-12-11T11:00:00", "1", "", " "),
                 "Favor preencher o campo aTx2Evento");
}

} // namespace
