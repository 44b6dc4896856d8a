#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "host/edoc/ServidorEdocLocal.h"
#include "host/sefaz/SefazLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

#include <QRegularExpression>

namespace {

constexpr char Chave1687[] = "26180875335849000115550010000016871192213331";

/// Company 1 takes its suppliers' NF-e from its document server, which holds the medical supplier's note 1687.
struct Dados : ScreenTest {
    const QString cnpj =
        SelectValue("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    std::unique_ptr<SefazLocal> sefaz;
    std::unique_ptr<ServidorEdocLocal> servidor;

    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!DirectoryExists(SharedPath("fiscal/schemas/nfe")))
            GTEST_SKIP() << "the published schemas are not at hand";
        sefaz = std::make_unique<SefazLocal>(SharedPath("fiscal/schemas/nfe"));
        const QString configuracao = sefaz->Instalar(TestPath("servidor/"), cnpj, "SP", "s3nha-do-pfx");
        servidor = std::make_unique<ServidorEdocLocal>(configuracao,
                                                       ServidorEdocLocal::Conta{cnpj, "JATOBA", "xml", "xml-jatoba"});
        servidor->Destinar(Chave1687, Amostra("nfe-3-items.xml"));
        TrustPeers();
        Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = 'https://127.0.0.1', XML_PORTA = :P, XML_GRUPO = 'JATOBA', "
            "XML_USUARIO = 'xml', XML_SENHA = 'xml-jatoba', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"P", servidor->PortaSegura()}});
    }
    /// The dialog as the list's menu opens it; the script runs in it, and closes it.
    void Abre(const std::function<void(TF_Dados_XML_Novo&)>& script)
    {
        auto& lista = Open(F_Nota_Entrada_Novo);
        user.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& dialogo) {
            script(dialogo);
            user.Close(dialogo);
        });
        user.Choose(lista.DadosXML1);
    }
    int Downloads() const
    {
        int pedidos = 0;
        for (const PeerRequest& pedido : servidor->Requisicoes())
            pedidos += pedido.path.endsWith("/nfe/xml");
        return pedidos;
    }
};

/// A CT-e 4.00 of the carrier Rota Fria, with that key.
QString CTe(const QString& chave)
{
    return Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte versao=\"4.00\" "
        "Id=\"CTe" +
        chave + "\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>" +
        QString::number(chave.mid(25, 9).toInt()) +
        "</nCT><dhEmi>2025-12-03T10:00:00-03:00</dhEmi></ide><emit><CNPJ>"
        "26541839000120</CNPJ></emit><vPrest><vTPrest>310.00</vTPrest></vPrest></infCte></CTe></cteProc>");
}

} // namespace

TEST_F(Dados, AnNfeComesByItsKeyFromTheDocumentServer)
{
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        EXPECT_EQ(dialogo.Caption(), "Dados XML");
        EXPECT_TRUE(dialogo.edt_ChaveAcesso.Focused());
        EXPECT_FALSE(dialogo.RGTipoImportacao.Enabled());
        user.Screenshot(dialogo);
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1687");
            EXPECT_EQ(tela.nChaveAcesso, Chave1687);
            EXPECT_EQ(tela.CodigoEmpresa, 1);
            EXPECT_EQ(tela.codigo_fornecedor, 404);
            EXPECT_EQ(tela.UfEmpresa, "SP");
            EXPECT_EQ(tela.RxMTitulos.RecordCount(), 2);
            user.Close(tela);
        });
        user.Type(dialogo.edt_ChaveAcesso, Chave1687);
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(dialogo.edt_ChaveAcesso.Focused());
    });
    // The server let the account in by its basic authentication and the company's headers.
    ASSERT_EQ(Downloads(), 1);
    const PeerRequest pedido = servidor->Requisicoes().back();
    EXPECT_EQ(pedido.version, "HTTP/1.0");
    EXPECT_EQ(pedido.headers.Value("grupo"), "JATOBA");
    EXPECT_EQ(pedido.headers.Value("cnpj"), cnpj);
    EXPECT_EQ(pedido.query, QString("ChaveNota=") + Chave1687 + "&encode=true&grupo=JATOBA&cnpj=" + cnpj);
}

TEST_F(Dados, WhatTheServerDoesNotHoldOrIsNoKeyIsRefused)
{
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        // Only a key of 44 digits with its check digit goes into the server's address: a key mistyped by a digit is
        // told so, not sent for the server's list of what to check in a file.
        for (const QString& texto :
             {QString("2618087533584900011555001000001687119221333"), QString(Chave1687).replace(40, 1, "&"),
              QString(Chave1687).replace(43, 1, "2"), QString(Chave1687).replace(30, 2, "77")}) {
            user.Expect("Informe uma chave válida! Por favor Verifique!");
            user.Type(dialogo.edt_ChaveAcesso, texto);
            user.Click(dialogo.B_Importa);
            EXPECT_TRUE(dialogo.edt_ChaveAcesso.Focused());
        }
        EXPECT_EQ(Downloads(), 0);

        // A key that the server does not hold is told in a warning with its instructions, and the import then
        // fails with the same text.
        const QString naoEncontrada =
            "Nota Fiscal não encontrada! \nPor favor, verifique estes passos:\n\n1) Integridade do XML";
        user.Expect(naoEncontrada);
        user.Expect(naoEncontrada);
        const size_t antes = user.Dialogs().size();
        user.Type(dialogo.edt_ChaveAcesso, "35251226541839000120550010000099991000099996");
        user.Click(dialogo.B_Importa);
        ASSERT_EQ(user.Dialogs().size(), antes + 2);
        const DialogRequest& aviso = user.Dialogs()[antes];
        const DialogRequest& erro = user.Dialogs()[antes + 1];
        EXPECT_EQ(aviso.kind, Msg::Warning);
        EXPECT_TRUE(aviso.text.endsWith("5) Tente novamente."));
        EXPECT_EQ(erro.kind, Msg::Error);
        EXPECT_EQ(erro.title, "Erro ao importar XML");
        EXPECT_EQ(erro.text, aviso.text);

        user.Expect("É necessário informar uma chave de acesso! Por favor Verifique!");
        user.Type(dialogo.edt_ChaveAcesso, "  ");
        user.Click(dialogo.B_Importa);
    });
}

TEST_F(Dados, ANoteAlreadyEnteredOrAnUnknownSupplierStopsTheImport)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
        "DATA_ENTRADA, SITUACAO, CHAVE_ACESSO_NFE) VALUES (9350, 1, 1687, '1', 'NFE', TO_DATE('20/08/2018', "
        "'DD/MM/YYYY'), 'F', :CHAVE)",
        {{"CHAVE", Chave1687}});
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Expect("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: "
                    "1687\nData de Entrada: 20/08/2018");
        user.Type(dialogo.edt_ChaveAcesso, Chave1687);
        user.Click(dialogo.B_Importa);

        Sql("DELETE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 9350");
        Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = '11111111000191' WHERE ID_ENTIDADE = 5404");
        user.Expect("Fornecedor não cadastrado");
        user.Click(dialogo.B_Importa);
    });
}

TEST_F(Dados, TheRecipientIsCheckedOnlyInTheProductionEnvironment)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    const QString chave = "26180875335849000115550010000016881192213339";
    servidor->Destinar(chave, Reautorizada(Amostra("nfe-3-items.xml")
                                               .replace(Chave1687, chave)
                                               .replace("<nNF>1687</nNF>", "<nNF>1688</nNF>")
                                               .replace("<CNPJ>37148260000119</CNPJ>", "<CNPJ>" + cnpj + "X</CNPJ>")));
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        // The sample was issued to another company.
        user.Expect("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.");
        user.Type(dialogo.edt_ChaveAcesso, Chave1687);
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(dialogo.CNPJDestinatario, "37148260000119");

        // The company's CNPJ with a letter after it is not the company's: the authority takes 14 digits.
        user.Expect("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.");
        user.Type(dialogo.edt_ChaveAcesso, chave);
        user.Click(dialogo.B_Importa);
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    });
}

// A note or a CT-e changed after its issuer signed it is refused with the reason, and its screen goes.
TEST_F(Dados, ADocumentChangedAfterItsSignatureIsRefused)
{
    // Item 3 of note 1688 at ten times its price, its totals and instalments made to add up to 12.980,00.
    const QString chave = "26180875335849000115550010000016881192213339";
    servidor->Destinar(
        chave,
        Reautorizada(Amostra("nfe-3-items.xml").replace(Chave1687, chave).replace("<nNF>1687</nNF>", "<nNF>1688</nNF>"))
            .replace("<vUnCom>200.0000000</vUnCom>", "<vUnCom>2000.0000000</vUnCom>")
            .replace("<vProd>800.00</vProd>", "<vProd>8000.00</vProd>")
            .replace("5780.00", "12980.00")
            .replace("<vDup>2890.00</vDup>", "<vDup>6490.00</vDup>"));
    const QString cte = "35251226541839000120570010000077931000077937";
    const QString arquivo = TestPath("cte-7793.xml");
    WriteTextFile(arquivo, CTe(cte).replace("<vTPrest>310.00</vTPrest>", "<vTPrest>3100.00</vTPrest>"), Encoding::Utf8);
    const QString conteudo = "não confere: o resumo (DigestValue) não confere com o conteúdo assinado.";
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Expect("A assinatura digital da NF-e " + chave + " " + conteudo);
        user.Type(dialogo.edt_ChaveAcesso, chave);
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(user.Dialogs().back().title, "Erro");
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

        user.Pick(dialogo.RGPTIPO, "CTe");
        user.Expect("A assinatura digital do CT-e " + cte + " " + conteudo);
        user.Type(dialogo.edt_ChaveAcesso, arquivo);
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(user.Dialogs().back().title, "Erro");
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE IN (:A, :B)",
                          {{"A", chave}, {"B", cte}})
                  .AsInteger(),
              0);
}

// Anyone may sign a changed note or CT-e with a certificate that names its issuer's CNPJ, and write a protocol into it:
// only the authority's answer to the situation of its key tells whether it authorised that signature. A document it
// authorised otherwise, or never, is refused with what the authority said, and nothing is written.
TEST_F(Dados, ADocumentSignedAgainIsBookedOnlyOnTheAuthoritysWord)
{
    const QString chave = "26180875335849000115550010000016881192213339";
    const QString autorizada = Reautorizada(
        Amostra("nfe-3-items.xml").replace(Chave1687, chave).replace("<nNF>1687</nNF>", "<nNF>1688</nNF>"));
    // Item 3 at ten times its price, its totals and instalments made to add up to 12.980,00, signed again.
    servidor->Destinar(chave, Assinado(QString(autorizada)
                                           .replace("<vUnCom>200.0000000</vUnCom>", "<vUnCom>2000.0000000</vUnCom>")
                                           .replace("<vProd>800.00</vProd>", "<vProd>8000.00</vProd>")
                                           .replace("5780.00", "12980.00")
                                           .replace("<vDup>2890.00</vDup>", "<vDup>6490.00</vDup>")));
    // A note that the authority never saw, signed by the issuer's certificate, its protocol written by hand.
    const QString inventada = "26180875335849000115550010000016891192213336";
    servidor->Destinar(
        inventada,
        Assinado(
            Amostra("nfe-3-items.xml").replace(Chave1687, inventada).replace("<nNF>1687</nNF>", "<nNF>1689</nNF>")));
    const QString cte = "35251226541839000120570010000077931000077937";
    const QString arquivo = TestPath("cte-7793.xml");
    const QString cteAutorizado = CTe(cte);
    WriteTextFile(arquivo,
                  Assinado(QString(cteAutorizado).replace("<vTPrest>310.00</vTPrest>", "<vTPrest>3100.00</vTPrest>")),
                  Encoding::Utf8);
    const auto resumo = [](const QString& xml) {
        return QRegularExpression("<DigestValue>([^<]*)</DigestValue>").match(xml).captured(1);
    };
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Expect("A assinatura da NF-e " + chave + " não é a que a SEFAZ autorizou: o resumo da assinatura (");
        user.Type(dialogo.edt_ChaveAcesso, chave);
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(user.Dialogs().back().text.endsWith(") difere do que a SEFAZ informa na consulta da situação (" +
                                                        resumo(autorizada) + ")."))
            << user.Dialogs().back().text.toStdString();
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

        user.Expect("A SEFAZ não confirma a autorização da NF-e " + inventada +
                    ": 217 - Rejeição: NF-e não consta na base de dados da SEFAZ.");
        user.Type(dialogo.edt_ChaveAcesso, inventada);
        user.Click(dialogo.B_Importa);
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

        user.Pick(dialogo.RGPTIPO, "CTe");
        user.Expect("A assinatura do CT-e " + cte + " não é a que a SEFAZ autorizou: o resumo da assinatura (");
        user.Type(dialogo.edt_ChaveAcesso, arquivo);
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(user.Dialogs().back().text.endsWith("(" + resumo(cteAutorizado) + ")."));
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE IN (:A, :B, :C)",
                          {{"A", chave}, {"B", inventada}, {"C", cte}})
                  .AsInteger(),
              0);
}

TEST_F(Dados, ADocumentThatTheCompanyMayNotBookIsRefusedInOneBoxAndItsScreenGoes)
{
    // The supplier's next note, whose use the authority denied.
    const QString chave = "26180875335849000115550010000016881192213339";
    servidor->Destinar(chave, Amostra("nfe-3-items.xml")
                                  .replace(Chave1687, chave)
                                  .replace("<nNF>1687</nNF>", "<nNF>1688</nNF>")
                                  .replace("<cStat>100</cStat>", "<cStat>110</cStat>")
                                  .replace("Autorizado o uso da NF-e", "Uso Denegado"));
    const QString arquivo = TestPath("cte-7793.xml");
    WriteTextFile(
        arquivo, CTe("35251226541839000120570010000077931000077937").remove(QRegularExpression("<protCTe.*</protCTe>")),
        Encoding::Utf8);
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Expect("NF-e com uso denegado pela SEFAZ: 110 - Uso Denegado.");
        user.Type(dialogo.edt_ChaveAcesso, chave);
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(user.Dialogs().back().title, "Erro");
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

        // A carrier's CT-e read from its file, without the authority's protocol.
        user.Pick(dialogo.RGPTIPO, "CTe");
        user.Expect("O XML do CT-e 35251226541839000120570010000077931000077937 não traz o protocolo de autorização "
                    "da SEFAZ.");
        user.Type(dialogo.edt_ChaveAcesso, arquivo);
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(user.Dialogs().back().title, "Erro");
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE IN (:A, :B)",
                          {{"A", chave}, {"B", "35251226541839000120570010000077931000077937"}})
                  .AsInteger(),
              0);
}

TEST_F(Dados, TheListRefusesToOpenTheDialogWithoutItsServer)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_GRUPO = NULL WHERE CODIGO_EMPRESA = 1");
    auto& lista = Open(F_Nota_Entrada_Novo);
    user.ExpectError("Atenção! Grupo não configurado!");
    user.Choose(lista.DadosXML1);
}

TEST_F(Dados, TheVersionIsTheLayoutsAndTheLaterTestWins)
{
    auto& dialogo = F_Dados_XML_Novo.Create();
    const struct {
        QString xml, versao;
    } casos[] = {
        {"<nfeProc versao=\"2.00\"><NFe><infNFe versao=\"4.00\"/></NFe></nfeProc>", "2.00"},
        {"<nfeProc versao=\"3.10\"><NFe><infNFe versao=\"4.00\"/></NFe></nfeProc>", "4.00"},
        {"<nfeProc versao=\"3.10\"/>", "3.10"},
        {"<nfeProc versao=\"1.10\"/>", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(dialogo.retornaVersao(caso.xml), caso.versao) << caso.xml.toStdString();
    dialogo.RGPTIPO.SetItemIndex(1);
    EXPECT_EQ(dialogo.retornaVersao(CTe("35251226541839000120570010000077951000077958")), "4.00");
}

TEST_F(Dados, ACteFoundInAFolderByItsKeyMovesToTheBackupOnlyWhenItIsAnotherFolder)
{
    const QString chave = "35251226541839000120570010000077951000077958";
    const QString pasta = TestPath("cte") + "/", backup = TestPath("cte/lidos") + "/";
    ForceDirectories(pasta);
    WriteTextFile(pasta + "a-" + chave + ".xml", CTe(chave).replace("310,00", "999.00"), Encoding::Utf8);
    WriteTextFile(pasta + "b-" + chave + ".xml", CTe(chave), Encoding::Utf8);
    salvarRegistro(pasta, "caminho");
    salvarRegistro(backup, "caminhoBackup");
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Pick(dialogo.RGPTIPO, "CTe");
        EXPECT_EQ(dialogo.lblComando.Caption(), "Arquivo XML");
        EXPECT_TRUE(dialogo.b_arquivo.Visible());
        user.Pick(dialogo.RGTipoImportacao, "Pasta");
        EXPECT_EQ(dialogo.lblComando.Caption(), "Caminho");
        EXPECT_EQ(dialogo.edt_ChaveAcesso.Text(), pasta);
        EXPECT_EQ(dialogo.edtCaminhoBackup.Text(), backup);
        EXPECT_FALSE(dialogo.b_arquivo.Visible());
        // The kind chosen again names the document, whatever its source; the source names the folder again.
        user.Pick(dialogo.RGPTIPO, "NFe");
        user.Pick(dialogo.RGPTIPO, "CTe");
        EXPECT_EQ(dialogo.lblComando.Caption(), "Arquivo XML");
        EXPECT_FALSE(dialogo.b_arquivo.Visible());
        user.Pick(dialogo.RGTipoImportacao, "Arquivo");
        user.Pick(dialogo.RGTipoImportacao, "Pasta");
        EXPECT_EQ(dialogo.lblComando.Caption(), "Caminho");
        // F3 in the folder's field is the hidden file button's, and does nothing; in the backup's it opens its
        // folder chooser.
        user.Press(dialogo.edt_ChaveAcesso, Qt::Key_F3);
        user.ExpectFile(backup);
        user.Press(dialogo.edtCaminhoBackup, Qt::Key_F3);
        EXPECT_TRUE(dialogo.edtCaminhoBackup.Focused());
        EXPECT_EQ(dialogo.edt_ChaveAcesso.Text(), pasta);
        EXPECT_EQ(dialogo.edtCaminhoBackup.Text(), backup);

        // A key of blanks is no key, not a key of the wrong length.
        user.Expect("É necessário informar a chave a ser localizada! Por favor Verifique!");
        user.Type(dialogo.edtChaveAcesso, "   ");
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(dialogo.edtChaveAcesso.Focused());

        user.Expect("Informe uma chave válida! Por favor Verifique!");
        user.Type(dialogo.edtChaveAcesso, chave.left(43));
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(dialogo.edtChaveAcesso.Focused());

        // Of two files that name the key, the last one found is imported; closed unsaved, it stays where it is.
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Valor.Caption(), "310.00");
            user.Close(tela);
        });
        user.Type(dialogo.edtChaveAcesso, chave);
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(FileExists(pasta + "b-" + chave + ".xml"));
        user.Screenshot(dialogo, "TF_Dados_XML_Novo_pasta");

        // Once a note of the key is saved, the file goes to the backup folder.
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO, "
                "CHAVE_ACESSO_NFE) VALUES (9360, 1, 7795, 'A', :CHAVE)",
                {{"CHAVE", chave}});
            user.Close(tela);
        });
        user.Click(dialogo.B_Importa);
        EXPECT_FALSE(FileExists(pasta + "b-" + chave + ".xml"));
        EXPECT_EQ(ReadFile(backup + "b-" + chave + ".xml"), CTe(chave).toUtf8());

        // A backup folder that is the source folder keeps the only copy where it is (the note is gone again, or the
        // key could not be imported a second time).
        Sql("DELETE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 9360");
        user.Type(dialogo.edtCaminhoBackup, pasta + "./");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
            [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) { user.Close(tela); });
        user.Click(dialogo.B_Importa);
        dialogo.moverXML();
        EXPECT_TRUE(FileExists(pasta + "a-" + chave + ".xml"));
    });
}

// F3 chooses the file, or the backup folder, as their buttons do: once, and the focus stays in the field.
TEST_F(Dados, F3ChoosesACtesFileAndItsBackupFolderOnce)
{
    // A chosen file's path is shown whole, however far past the 44 keys that the field takes it goes.
    const QString arquivo = TestPath("conhecimentos-de-transporte/cte-7795"), backup = TestPath("lidos");
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Pick(dialogo.RGPTIPO, "CTe");
        user.ExpectFile(arquivo);
        user.Press(dialogo.edt_ChaveAcesso, Qt::Key_F3);
        EXPECT_TRUE(dialogo.edt_ChaveAcesso.Focused());
        EXPECT_EQ(dialogo.edt_ChaveAcesso.Text(), arquivo + ".xml");
        EXPECT_EQ(dialogo.edt_ChaveAcesso.DisplayText(), arquivo + ".xml");

        user.Pick(dialogo.RGTipoImportacao, "Pasta");
        user.ExpectFile(backup);
        user.Press(dialogo.edtCaminhoBackup, Qt::Key_F3);
        EXPECT_TRUE(dialogo.edtCaminhoBackup.Focused());
        EXPECT_EQ(dialogo.edtCaminhoBackup.Text(), backup);
        EXPECT_EQ(carregarRegistro("caminhoBackup"), backup);
    });
}

TEST_F(Dados, DeveloperModeTakesAnNfeFromAFile)
{
    const QString arquivo = TestPath("nfe-1687");
    WriteTextFile(arquivo + ".xml", Amostra("nfe-3-items.xml"), Encoding::Utf8);
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Press(dialogo.edt_ChaveAcesso, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialogo.Caption(), "Dados XML - Modo Desenvolvedor Ativado");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1687");
            user.Close(tela);
        });
        user.Type(dialogo.edt_ChaveAcesso, arquivo);
        user.Click(dialogo.B_Importa);

        // A file that is no readable XML is said so in Portuguese; the parser's own words follow as the detail.
        const QString motivo =
            "O arquivo não é um XML legível: está vazio, incompleto ou danificado.\n\nDetalhe técnico: ";
        for (const char* conteudo : {"<nfeProc versao=\"4.00\"><NFe>", "versao=\"4.00\""}) {
            const QString quebrada = TestPath("quebrada.xml");
            WriteFile(quebrada, conteudo);
            user.Expect(motivo);
            user.Type(dialogo.edt_ChaveAcesso, quebrada);
            user.Click(dialogo.B_Importa);
            EXPECT_EQ(user.Dialogs().back().title, "Erro ao importar XML");
            EXPECT_GT(user.Dialogs().back().text.size(), motivo.size()) << conteudo;
        }
        user.Press(dialogo.edt_ChaveAcesso, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialogo.Caption(), "Dados XML");
    });
    EXPECT_EQ(Downloads(), 0);
}

namespace {} // namespace

TEST_F(Dados, TheDanfeOfTheKeyComesFromTheServerAndOpensOnTheDesktop)
{
    RecordingDesktop desktop;
    const Temporarily troca{Desktop::Current, static_cast<Desktop*>(&desktop)};
    auto& tela = TelaDaAmostra("nfe-3-items.xml");
    tela.nChaveAcesso = Chave1687;
    tela.Show();
    user.Click(tela.btnPreview);
    ASSERT_EQ(desktop.abertos.size(), 1);
    EXPECT_EQ(ExtractFileName(desktop.abertos[0]), QString(Chave1687) + ".pdf");
    EXPECT_TRUE(PdfReader::FromFile(desktop.abertos[0])
                    .Text()
                    .contains("2618 0875 3358 4900 0115 5500 1000 0016 8711 "
                              "9221 3331"));

    // A key that the server does not hold opens nothing, not even the file of an earlier DANFE.
    const QString outra = "35251226541839000120550010000099991000099996";
    WriteTextFile(TempFolder() + outra + ".pdf", "antigo");
    tela.nChaveAcesso = outra;
    user.Expect("Não foi possível obter o DANFE da chave " + outra + ":\nNF-e não encontrada no servidor");
    user.Click(tela.btnPreview);
    // Nor does a key that is no key.
    tela.nChaveAcesso = "../" + outra.left(41);
    user.Expect("Chave de acesso inválida para o DANFE: ../");
    user.Click(tela.btnPreview);
    EXPECT_EQ(desktop.abertos.size(), 1);
}

TEST_F(Dados, ACteOfLayout200FromAFileGoesToTheOlderScreen)
{
    const QString arquivo = TestPath("cte-7793");
    WriteTextFile(
        arquivo + ".xml",
        Autorizada(
            "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
            "Id=\"CTe35251226541839000120570010000077931000077937\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>7793</nCT>"
            "<dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit><vPrest>"
            "<vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp><Comp>"
            "<xNome>Pedágio</xNome><vComp>12.50</vComp></Comp></vPrest></infCte></CTe></cteProc>"),
        Encoding::Utf8);
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Pick(dialogo.RGPTIPO, "CTe");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "7793");
            EXPECT_EQ(tela.nEspecie, "CTE");
            user.Close(tela);
        });
        // The name goes without its extension, which the dialog gives it.
        user.TypeAndLeave(dialogo.edt_ChaveAcesso, arquivo);
        EXPECT_EQ(dialogo.edt_ChaveAcesso.Text(), arquivo + ".xml");
        user.Click(dialogo.B_Importa);

        user.Expect("Arquivo Inexistente !");
        user.Type(dialogo.edt_ChaveAcesso, arquivo + "-nada.xml");
        user.Click(dialogo.B_Importa);
        EXPECT_TRUE(dialogo.edt_ChaveAcesso.Focused());
    });
    EXPECT_EQ(carregarRegistro("caminho"), arquivo + ".xml");
}

// The file found by the key must hold that key's CT-e, and a CT-e read from a file must not be booked already: either
// is refused in the box, no screen stays, and the file stays where it is.
TEST_F(Dados, ACteFileOfAnotherKeyOrOfABookedOneIsRefused)
{
    const QString chave = "35251226541839000120570010000077951000077958";
    const QString outra = "35251226541839000120570010000077931000077937";
    const QString pasta = TestPath("cte") + "/", arquivo = TestPath("cte-7793.xml");
    ForceDirectories(pasta);
    WriteTextFile(pasta + "a-" + chave + ".xml", CTe(outra), Encoding::Utf8);
    WriteTextFile(arquivo, CTe(outra), Encoding::Utf8);
    salvarRegistro(pasta, "caminho");
    salvarRegistro(TestPath("cte/lidos") + "/", "caminhoBackup");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO, "
        "DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES (9361, 1, 7793, 'A', DATE '2025-12-23', :C)",
        {{"C", outra}});
    Abre([&](TF_Dados_XML_Novo& dialogo) {
        user.Pick(dialogo.RGPTIPO, "CTe");
        user.Pick(dialogo.RGTipoImportacao, "Pasta");
        user.Type(dialogo.edtChaveAcesso, chave);
        user.Expect("O XML recebido é do CT-e " + outra + ", não do CT-e da chave de acesso " + chave + ".");
        user.Click(dialogo.B_Importa);
        EXPECT_EQ(user.Dialogs().back().title, "Erro");
        EXPECT_TRUE(FileExists(pasta + "a-" + chave + ".xml"));

        user.Pick(dialogo.RGTipoImportacao, "Arquivo");
        user.Type(dialogo.edt_ChaveAcesso, arquivo);
        user.Expect("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: 7793\n"
                    "Data de Entrada: 23/12/2025\nChave de Acesso: " +
                    outra);
        user.Click(dialogo.B_Importa);
        EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE IN (:A, :B)",
                     {{"A", chave}, {"B", outra}})
                  .AsInteger(),
              1);
}
