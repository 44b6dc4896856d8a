#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeDataSet.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace {

using namespace mdfe;
using namespace mdfe::teste;

/// A road manifest from Curitiba to São Paulo and Campinas as the consoles write it: NF-e and CT-e, seals, a traction
/// vehicle with a trailer and a driver, CIOT, a toll voucher, a contractor, an insurance with two endorsements and a
/// payment with two components and two instalments, which come after all the payments.
QString Tx2(const QStringList& extras = {}, int notas = 1)
{
    const QString chave = ChaveDoManifesto();
    QStringList linhas{"incluirenviMDFe",
                       "idLote=15",
                       "versao=3.00",
                       "versao_2=3.00",
                       "id_3=MDFe" + chave,
                       "cUF_5=41",
                       "tpAmb_6=2",
                       "tpEmit_7=1",
                       "mod_8=58",
                       "serie_9=1",
                       "nMDF_10=77",
                       "cMDF_11=12345678",
                       "cDV_12=" + chave.right(1),
                       "modal_13=1",
                       "dhEmi_14=2024-12-10T08:00:00-03:00",
                       "tpEmis_15=1",
                       "procEmi_16=0",
                       "verProc_17=3.00",
                       "UFIni_18=PR",
                       "UFFim_19=SP",
                       "CNPJ_26=" + Emitente,
                       "IE_27=1234567890",
                       "xNome_28=FRIGORIFICO BOA CARNE LTDA",
                       "xLgr_31=RODOVIA DO BOI",
                       "nro_32=100",
                       "xBairro_34=INDUSTRIAL",
                       "cMun_35=4106902",
                       "xMun_36=CURITIBA",
                       "CEP_37=81000000",
                       "UF_38=PR",
                       "versaoModal_42=3.00",
                       "qCTe_69=1",
                       "qNFe_71=" + QString::number(notas + 1),
                       "vCarga_73=18412.50",
                       "cUnid_74=01",
                       "qCarga_75=512.3001",
                       "infCpl_80=CARGA REFRIGERADA|MANTER A -18 GRAUS",
                       "salvarenviMDFe",
                       "incluirinfMunCarrega",
                       "cMunCarrega_21=4106902",
                       "xMunCarrega_22=CURITIBA",
                       "salvarinfMunCarrega",
                       "incluirinfMunDescarga",
                       "cMunDescarga_46=3509502",
                       "xMunDescarga_47=CAMPINAS",
                       "incluirinfCTe",
                       "chCTe_49=41241211222333000181570010000000771123456780",
                       "salvarinfCTe",
                       "incluirinfNFe",
                       "chNFe_58=35240511222333000181550010000000021876543212",
                       "salvarinfNFe",
                       "salvarinfMunDescarga",
                       "incluirinfMunDescarga",
                       "cMunDescarga_46=3550308",
                       "xMunDescarga_47=SAO PAULO"};
    for (int i = 1; i <= notas; ++i)
        linhas << "incluirinfNFe"
               << "chNFe_58=3524051122233300018155001" + QString("%1").arg(i, 9, 10, QChar('0')) + "1876543210"
               << "salvarinfNFe";
    linhas << QStringList{"salvarinfMunDescarga",
                          "incluirlacres",
                          "nLacre_77=LAC-001",
                          "salvarlacres",
                          "incluirRodo",
                          "RNTRC_rodo_2=12345678",
                          "cInt_rodo_5=7",
                          "placa_rodo_6=ABC1D23",
                          "tara_rodo_7=8000",
                          "capKG_rodo_8=20000",
                          "tpRod_rodo_34=03",
                          "tpCar_rodo_35=02",
                          "UF_rodo_36=PR",
                          "salvarRodo",
                          "INCLUIRINFCIOT",
                          "CIOT_rodo_3=123456789012",
                          "CNPJ_rodo_161=11444777000161",
                          "SALVARINFCIOT",
                          "incluircondutor",
                          "xNome_rodo_13=JOAO DA SILVA",
                          "CPF_rodo_14=52998224725",
                          "salvarcondutor",
                          "incluirveicReboque",
                          "cInt_rodo_16=8",
                          "placa_rodo_17=XYZ9A87",
                          "tara_rodo_18=6000",
                          "capKG_rodo_19=30000",
                          "tpCar_rodo_43=02",
                          "UF_rodo_44=PR",
                          "salvarveicReboque",
                          "incluirdisp",
                          "CNPJForn_rodo_25=11444777000161",
                          "nCompra_rodo_27=998877",
                          "vValePed_rodo_71=85.40",
                          "salvardisp",
                          "INCLUIRINFCONTRATANTE",
                          "CNPJ_rodo_173=11444777000161",
                          "SALVARINFCONTRATANTE",
                          "incluirseg",
                          "respSeg_153=1",
                          "xSeg_156=SEGURADORA BOA VIAGEM",
                          "CNPJ_157=11444777000161",
                          "nApol_158=APOLICE-1",
                          "INCLUIRNAVER",
                          "nAver_159=AVERB-1",
                          "SALVARNAVER",
                          "INCLUIRNAVER",
                          "nAver_159=AVERB-2",
                          "SALVARNAVER",
                          "salvarseg",
                          "incluirinfPag",
                          "xnome_185=TRANSPORTES BOA VIAGEM",
                          "CNPJ_187=11444777000161",
                          "vContrato_189=1500.00",
                          "indPag_190=1",
                          "codBanco_191=001",
                          "codAgencia_192=12345",
                          "salvarinfPag",
                          "incluirComp",
                          "tpComp_194=01",
                          "vComp_195=1000.00",
                          "salvarComp",
                          "incluirComp",
                          "tpComp_194=02",
                          "vComp_195=500.00",
                          "salvarComp",
                          "incluirinfPrazo",
                          "nParcela_197=001",
                          "dVenc_198=2024-12-20",
                          "vParcela_199=750.00",
                          "salvarinfPrazo",
                          "incluirinfPrazo",
                          "nParcela_197=002",
                          "dVenc_198=2025-01-20",
                          "vParcela_199=750.00",
                          "salvarinfPrazo"}
           << extras;
    return linhas.join("\r\n") + "\r\n";
}

class Conversao : public ComponenteMDFe {};

TEST_F(Conversao, TheConsolesTx2BecomesABatchThatThePublishedSchemasAccept)
{
    const QString lote = mdfe.ConverterTx2ParaXml(Tx2());
    // Valid once it is signed, as the batch's schema wants the signature.
    const QString assinado = mdfe.AssinarMDFe(lote);
    EXPECT_TRUE(AceitoPeloEsquema("enviMDFe_v3.00.xsd", assinado)) << lote;
    const QString rodo = NoNamespaceMDFe(ExtrairElemento("rodo", lote));
    EXPECT_TRUE(AceitoPeloEsquema("mdfeModalRodoviario_v3.00.xsd", rodo)) << rodo;
    EXPECT_CONTAINS(lote, "<idLote>15</idLote>");
    // The components and instalments that follow the payments are the last payment's.
    EXPECT_CONTAINS(rodo, "<vComp>1000.00</vComp></Comp><Comp><tpComp>02</tpComp>");
    EXPECT_CONTAINS(rodo, "<infPrazo><nParcela>002</nParcela>");
    EXPECT_EQ(ExtrairElementos("nAver", lote).size(), 2);
    EXPECT_EQ(ExtrairElementos("infMunDescarga", lote).size(), 2);
    EXPECT_EQ(progresso.first(), "ConverterTx2ParaXml: MappingFileName = " + mdfe.MappingFileName());
    EXPECT_TRUE(progresso.contains("ConverterTx2ParaXml: Conversão finalizada"));

    // The whole road: signed and sent, it is authorised.
    mdfe.ValidarEsquemaAntesEnvio = true;
    EXPECT_CONTAINS(mdfe.EnviarMDFeSincrono(assinado), "<cStat>100</cStat>");
    EXPECT_TRUE(AceitoPeloEsquema(
        "procMDFe_v3.00.xsd",
        ReadTextFile(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-mdfe.xml", Encoding::Utf8)));
}

TEST_F(Conversao, EachFaultOfTheTextIsRaisedAsTheClassOfItsKind)
{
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
    QString semModal = Tx2();
    semModal.replace("incluirRodo\r\n", "").replace("salvarRodo\r\n", "");
    for (const char* linha : {"RNTRC_rodo_2", "cInt_rodo_5", "placa_rodo_6", "tara_rodo_7", "capKG_rodo_8",
                              "tpRod_rodo_34", "tpCar_rodo_35", "UF_rodo_36"})
        semModal.remove(QRegularExpression(QString("%1=[^\r]*\r\n").arg(linha)));
    semModal = semModal.left(semModal.indexOf("INCLUIRINFCIOT")) + semModal.mid(semModal.indexOf("incluirseg"));
    semModal = semModal.left(semModal.indexOf("incluirinfPag"));
    falha(semModal, "Favor preencher um dos modais com dados", EKitMDFeDataSetModalNaoEncontradoException(""));
    EXPECT_ERROR(mdfe.ConverterTx2ParaXml(""), "Favor informar o caminho ou o conteúdo do TX2 a ser convertido");

    // The aircraft's data beside the road's.
    falha(Tx2({"incluirAereo", "nac=PT-ABC", "salvarAereo"}), "Favor preencher com dados somente um modal",
          EKitMDFeDataSetMultiplosModaisException(""));
}

TEST_F(Conversao, ALeadingHeaderIsPassedOverAndAFileIsReadAsTheText)
{
    const QString arquivo = TestPath("manifesto.tx2");
    WriteTextFile(arquivo, "Formato=tx2\r\nnumlote=1\r\n\r\n" + Tx2());
    EXPECT_EQ(mdfe.ConverterTx2ParaXml(arquivo), mdfe.ConverterTx2ParaXml(Tx2()));
}

TEST_F(Conversao, TheJsonFormGivesTheSameBatch)
{
    QStringList itens;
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

    QString alteracao = QString(tx2).replace("evPagtoOperMDFe", "evAlteracaoPagtoServMDFe");
    alteracao.remove("qtdViagens=00001\r\nnroViagem=00001\r\n");
    alteracao.replace("Pagamento Operacao MDF-e", "Alteracao Pagamento Servico MDFe");
    EXPECT_CONTAINS(
        mdfe.AlteracaoPagamentoServicoMDFePorTX2(ChaveDoManifesto(), "2024-12-11T11:00:00", "1", "", alteracao),
        "<cStat>135</cStat>");
    EXPECT_TRUE(FileExists(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + "-alteracaopagserv.xml"));
    EXPECT_ERROR(mdfe.AlteracaoPagamentoServicoMDFePorTX2(ChaveDoManifesto(), "2024-12-11T11:00:00", "1", "", " "),
                 "Favor preencher o campo aTx2Evento");
}

} // namespace
