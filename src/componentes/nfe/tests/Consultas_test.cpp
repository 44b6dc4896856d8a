/*
 * Tests the queries to the authority: service status, note, register, GTIN and voiding of numbers,
 * along with the auditor and the composing of keys. The requests go to sefaz, a local peer that
 * records them, so a test can check the answer returned, the logs written and the exact text sent.
 * Listar adds a service to the homologation list before a call, which decides the address that the
 * component picks. Tests of refusals end by checking that the peer received nothing, so the error
 * must arise before sending.
 */
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitValidadorClient.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Files.h"
#include "testing/nfe/NFeTest.h"

namespace {

class Consultas : public NFeTest {
protected:
    // The defaults form a request that is granted, numbers 10 to 20 with an accent and an "&" in
    // the reason, so a test of refusals changes the one argument it is about.
    QString Inutilizar(const QString& ano = "24", const QString& serie = "1", const QString& fim = "20",
                       const QString& justificativa = "Falha de numeração & testes")
    {
        return nfe.InutilizarNF(ano, CnpjDoEmitente, "55", serie, "10", fim, justificativa);
    }

    void Listar(const QString& secao, const QString& servico)
    {
        // The component reads this file for its addresses, so it must be saved before the call
        // under test. Section and service form the path, which lets a test see from the request
        // which entry was used.
        TIniFile lista(nfe.ArquivoServidoresHom());
        lista.WriteString(secao, servico, sefaz.Peer().Url('/' + secao + '/' + servico));
        lista.Save();
    }

    // Call it after a request has gone out: back() on an empty list is undefined.
    PeerRequest Ultimo() { return sefaz.Peer().Requests().back(); }
};

TEST_F(Consultas, EachQueryReturnsTheAuthoritysOwnElementAndLogsIt)
{
    sefaz.Cadastro = {{"11444777000161", "110042490114", "MERCADO BOM CORTE"}};
    // The five calls run here, in the order written, so all the logs exist before the loop looks
    // for them.
    const std::tuple<QString, const char*, const char*, const char*> respostas[] = {
        {nfe.StatusDoServico(), "retConsStatServ_v4.00.xsd", "107", "*-sta.xml"},
        {nfe.ConsultarNF(ChaveDaNota(9)), "retConsSitNFe_v4.00.xsd", "217", "*-sit.xml"},
        {nfe.ConsultarCadastro("11444777000161", "CNPJ"), "retConsCad_v2.00.xsd", "111", "*-cad.xml"},
        {nfe.ConsultarGTIN("7891000100103"), "retConsGTIN_v1.00.xsd", "9490", "*-gtin.xml"},
        {Inutilizar(), "retInutNFe_v4.00.xsd", "102", "*-inu.xml"},
    };
    for (const auto& [resposta, esquema, cStat, mascara] : respostas) {
        const QStringList logs = nfe.ListarLogs(lfCustom, mascara);
        // One log for the request and one for the answer; the answer is logs[1], checked below
        // against its schema.
        ASSERT_EQ(logs.size(), 2) << mascara;
        EXPECT_EQ(ExtrairValorTag("cStat", resposta), cStat);
        EXPECT_EQ(nfe.LerLog(logs[1]), resposta + "\r\n");
        EXPECT_TRUE(XmllintAceita(logs[1], esquema));
    }
    EXPECT_EQ(nfe.ListarLogs(lfPedSit, ChaveDaNota(9)).size(), 1);
    // Without a mask the custom filter finds nothing, although the logs above exist.
    EXPECT_EQ(nfe.ListarLogs(lfCustom).size(), 0);
}

TEST_F(Consultas, AGrantedVoidingLeavesItsSignedDocument)
{
    Inutilizar();

    // The name is the voiding key: 35, year 24, the 14 digits of the CNPJ, model 55, series 001,
    // then 000000010 and 000000020, 41 digits in all.
    const QString arquivo = nfe.DiretorioXmlDestinatario() + "35241122233300018155001000000010000000020-inut.xml";
    EXPECT_TRUE(XmllintAceita(arquivo, "procInutNFe_v4.00.xsd"));
    EXPECT_TRUE(XmlsecAceita(arquivo, "infInut"));
    // An 11-digit CPF is padded with three zeros to the 14 places of a CNPJ, so the key keeps its
    // length.
    EXPECT_EQ(nfe.CalculaChaveInutilizacao("24", "52998224725", "55", "1", "10", "20"),
              "35240005299822472555001000000010000000020");
}

TEST_F(Consultas, RefusesBadArguments)
{
    EXPECT_ERROR(Inutilizar(""), "são campos obrigatórios");
    EXPECT_ERROR(Inutilizar("05"), "deve ser entre 06 e ");
    EXPECT_ERROR(Inutilizar("7"), "exatamente 2 dígitos");
    EXPECT_ERROR(Inutilizar("24", "1000"), "maior que 999");
    EXPECT_ERROR(Inutilizar("24", "1", "A"), "Final \"A\" deve ser um número Inteiro.");
    // From 10 to 10011 the difference is already 10001, one more than the limit.
    EXPECT_ERROR(Inutilizar("24", "1", "10011"), "ultrapassou o limite (10000)");
    EXPECT_ERROR(Inutilizar("24", "1", "20", "curta"), "no mínimo 15 caracteres: curta");
    // The document type is compared with its case: "CNPJ" is accepted elsewhere, "cnpj" is not.
    EXPECT_ERROR(nfe.ConsultarCadastro("11444777000161", "cnpj"), "Tipo de Documento: cnpj inválido");
    EXPECT_ERROR(nfe.ConsultarCadastro("123", "CPF"), "exatamente 11 dígitos");
    EXPECT_ERROR(nfe.ConsultarCadastro("123", "IE", "AM"), "A UF AM não possui serviço definido");
    // The schema stops the short key before anything is sent.
    EXPECT_ERROR(nfe.ConsultarNF("123"), "Falha na validação do esquema");
    EXPECT_ERROR(nfe.ValidarEsquemaXml("<a/>", "OUTRO"), "mapeamento de XSD para o comando OUTRO ");
    EXPECT_ERROR(nfe.CancelarNF(), "Utilize: CancelarNFeEvento");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
}

TEST_F(Consultas, AStateWithOnlyTheOlderRegisterServiceIsAskedInItsEnvelope)
{
    Listar("MG", "CadConsulta3");

    EXPECT_CONTAINS(nfe.ConsultarCadastro("0623079040081", "IE", "MG"), "<cStat>259</cStat>");
    EXPECT_EQ(Ultimo().path, "/MG/CadConsulta3");
    // 31 is the code of MG: this older envelope carries a header with the state and the version of
    // the data.
    EXPECT_CONTAINS(Ultimo().Text(), "CadConsultaCadastro2\"><cUF>31</cUF><versaoDados>2.00<");

    // A call to another service afterwards must go without that header, so the older envelope does
    // not stick to the component.
    nfe.StatusDoServico();
    EXPECT_FALSE(Ultimo().Text().contains("nfeCabecMsg"));
}

TEST_F(Consultas, AnOlderManualUsesTheUsersTemplatesAndItsOwnServiceNames)
{
    nfe.VersaoManual = vm50;
    Listar("SP", "NfeStatusServico2");
    // An older manual takes its templates from the user's folder, by manual and state, and the
    // error gives the full path expected.
    EXPECT_ERROR(nfe.StatusDoServico(),
                 "Arquivo de template não encontrado: " + TestPath("nfe/Templates/vm50/SP/pedido_status.xml"));

    const QString templates = nfe.DiretorioTemplates() + "SP/";
    // The built-in vm60 request serves as the user's vm50 template; the test is about where it is
    // found, not about its content.
    TKitGovUtils::SaveToFileUtf8(TKitNFeTemplates{vm60}.LoadTemplate("pedido_status.xml"),
                                 templates + "pedido_status.xml");
    // The first "%s" receives the state's code, 35, and the second the request, as the last
    // expectation shows.
    TKitGovUtils::SaveToFileUtf8("<e uf='%s'>%s</e>", templates + "pedido_status.soap");
    // The mapping ties the command STATUS to its schema, here borrowed from the neighbouring vm60
    // folder.
    TKitGovUtils::SaveToFileUtf8("[ValidarXML]\nSTATUS=..\\vm60\\consStatServ_v4.00.xsd",
                                 nfe.DiretorioEsquemas() + "Mapping.txt");
    sefaz.Peer().On("POST", "/SP/NfeStatusServico2",
                    {"<r><nfeStatusServicoNF2Result>ok</nfeStatusServicoNF2Result></r>"});

    // The result element is returned without the <r> around it.
    EXPECT_EQ(nfe.StatusDoServico(), "<nfeStatusServicoNF2Result>ok</nfeStatusServicoNF2Result>");
    EXPECT_TRUE(Ultimo().Text().startsWith("<e uf='35'><consStatServ"));
}

TEST_F(Consultas, UnderAnOlderManualAStateWithoutTheRegisterServiceIsNamedByTheMissingService)
{
    nfe.VersaoManual = vm50;
    // Template and schema mapping are supplied so that the missing service is the first thing left
    // to fail.
    TKitGovUtils::SaveToFileUtf8(TKitNFeTemplates{vm60}.LoadTemplate("pedido_consultacadastro.xml"),
                                 nfe.DiretorioTemplates() + "AM/pedido_consultacadastro.xml");
    TKitGovUtils::SaveToFileUtf8("[ValidarXML]\nCONSULTACADASTRO=..\\vm60\\consCad_v2.00.xsd",
                                 nfe.DiretorioEsquemas() + "Mapping.txt");
    EXPECT_ERROR(nfe.ConsultarCadastro("0623079040081", "IE", "AM"),
                 "Erro ao consultar cadastro: Servidor para CadConsulta2 não definido no arquivo");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
}

TEST_F(Consultas, TheAuditorCountsTheSchemasObjections)
{
    EXPECT_ERROR(nfe.AuditarXml("<a/>", "|"), "Componente Validador Client não instanciado");
    TKitValidadorClientX auditor;
    nfe.ComponenteAuditor = &auditor;

    // Two fields are wrong, the state and the CEP, and the total below counts both.
    EXPECT_CONTAINS(nfe.AuditarXml(Assinada(NotaTx2(1, 1, {"UF_E12=XX", "CEP_C13=1"})), "|"), "CEP");
    EXPECT_EQ(auditor.TotalRejeicao, "2");
    // A path is accepted as well as XML text, and a note without objections gives an empty list.
    EXPECT_EQ(nfe.AuditarXml(SharedPath("fiscal/samples/nfe-3-items.xml"), "|"), "[]");
    // The total belongs to the last audit: the 2 from before is not added to.
    EXPECT_EQ(auditor.TotalRejeicao, "0");
}

TEST_F(Consultas, ComposesKeysAndContingencyCodes)
{
    // The key of the example in the authority's manual.
    EXPECT_EQ(nfe.CalculaChaveNFe("2006-04-01", "52", "33009911002506", "55", "12", "780", "26730161", "0"),
              "52060433009911002506550120000007800267301615");
    // The date has to be written year first, as in the call above.
    EXPECT_ERROR(nfe.CalculaChaveNFe("01/04/2006", "52", "1", "55", "1", "1", "1"),
                 "Falha ao montar chave da NFe - Motivo: ");

    const QString codigo =
        nfe.CalcularCodigoBarrasNFeOffline(nfe.ConverterLoteParaXml(NotaTx2(1, 2, {"tpEmis_B22=5"})));
    // The last digit is left out of the comparison. The rest is of fixed width: state, emission
    // type 5, the recipient's CNPJ, the amount in 14 digits without a decimal point, two single
    // digits, and the day as 02.
    EXPECT_EQ(codigo.chopped(1), QString("35") + "5" + "11444777000161" + "00000000020000" + "1" + "2" + "02");
    // A note without the contingency emission type has no such code, and the answer is empty
    // rather than an error.
    EXPECT_EQ(nfe.CalcularCodigoBarrasNFeOffline(nfe.ConverterLoteParaXml(NotaTx2(1))), "");
}

} // namespace
