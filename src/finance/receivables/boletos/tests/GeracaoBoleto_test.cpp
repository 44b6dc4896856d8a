/*
 * Runs the boleto generator on title rows and checks what it writes back: our-numbers, digit
 * lines, stored PDFs, notifications and printed output. Titles and invoices are handed over in
 * numbered key lists rather than as arguments, so a list has to be filled before the run that
 * reads it. Fields set on the run object beforehand decide whether it prints, previews, sends or
 * raises its messages. Later fixtures build on the first one to add the outside printing
 * component, an invoice for direct printing, and titles that already carry numbers.
 */
#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "finance/receivables/boletos/testing/Gravador.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Secrets.h"
#include "testing/BareDesktop.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <rapidcheck/gtest.h>

#include <set>

namespace {

struct GeracaoBoleto : ScreenTest {
    // One generator per test, kept across its runs, so what it remembers from one run is still
    // there in the next.
    TF_eDocImpressaoBoleto run;

    // With Faturamento at 1 the run leaves out the final output of the joined boletos. Tests that
    // want that output set it to 0.
    GeracaoBoleto() { run.Faturamento = 1; }

    // Key list 10 holds the titles and has to stay filled while GerarBoleto runs, hence the named
    // local. The "M" is stored as the ORIGEM of each boleto, which the console tests read back as
    // "3M". regerar false reuses a stored boleto, and enviar queues the e-mail.
    bool Gera(const std::vector<Variant>& titulos, const QString& operacao = "I", bool regerar = true,
              bool enviar = false)
    {
        ClausulaIn chaves{10, titulos};
        return run.GerarBoleto("M", operacao, 0, Today(), "", regerar, enviar, false);
    }
    // The text is put straight after FROM, so a caller can add a WHERE clause to the table name.
    qint64 Conta(const QString& tabela) { return SelectValue("SELECT COUNT(*) FROM " + tabela).AsInteger(); }
    // coluna may be any SQL expression on the title. A null comes back as an empty text, so a
    // caller who must not confuse the two wraps the column in NVL.
    QString Coluna(int titulo, const QString& coluna)
    {
        return SelectValue(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                               .arg(coluna)
                               .arg(titulo))
            .AsString();
    }
};

// Title 3 is open and title 5 is settled. The run succeeds as long as one title remains, and the
// checks follow title 3 from its number to the bars printed on the PDF.
TEST_F(GeracaoBoleto, GivesAnOpenTitleItsNumberDigitLineAndAStoredPdfWhoseBarsMatch)
{
    EXPECT_TRUE(Gera({3, 5}));

    const QString nosso = Coluna(3, "NUMERO_TITULO_BANCO");
    EXPECT_FALSE(nosso.isEmpty());
    // '.' marks a title that has no our-number yet, so it must have been replaced and not merely
    // be present.
    EXPECT_NE(nosso, ".");
    const QString linha = Coluna(3, "LINHA_DIGITAVEL_BOLETO");
    // ObjetoBoleto keeps the last boleto made. That is title 3's, because title 5 was left out of
    // the run.
    EXPECT_EQ(linha, run.ObjetoBoleto.CodigoBarra().LinhaDigitavel());

    const QByteArray pdf = SelectValue("SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                               .AsBytes();
    // The account's agency, which the boleto finds with or without a correspondent account.
    EXPECT_TRUE(PdfReader(pdf).Text().contains("4321-4/00015230-7"));
    const QStringList barras = PdfReader(pdf).Barcodes();
    // Asserted, since the next line takes the first bar code.
    ASSERT_EQ(barras.size(), 1);
    const QString codigo = barras[0];
    // The digit line holds the bar code's digits, its free field split into three checked groups.
    QString digitos = linha;
    // Only digits remain, so the positions below do not depend on the dots and blanks of the
    // printed form.
    digitos.remove(QRegularExpression("[^0-9]"));
    EXPECT_EQ(digitos.left(4), codigo.left(4));
    // Position 32 is the check digit over the whole code, which stands fifth in the bars.
    EXPECT_EQ(digitos.mid(32, 1), codigo.mid(4, 1));
    EXPECT_EQ(digitos.mid(33), codigo.mid(5, 14));
    // The free field has 5 + 10 + 10 = 25 digits. Positions 9, 20 and 31 are skipped because they
    // are the check digits of the three groups and are not in the bars.
    EXPECT_EQ(digitos.mid(4, 5) + digitos.mid(10, 10) + digitos.mid(21, 10), codigo.mid(19));

    // The settled title takes no part in the run.
    EXPECT_EQ(Coluna(5, "LINHA_DIGITAVEL_BOLETO"), "");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 5")
                  .AsInteger(),
              0);
}

TEST_F(GeracaoBoleto, AnAccountsBeneficiaryNameOfBlanksGivesWayToTheCompanys)
{
    // Blanks are not null, so a plain NVL would keep them as the beneficiary's name.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NOME_CEDENTE = '   '");
    EXPECT_TRUE(Gera({3}));
    EXPECT_FALSE(run.ObjetoBoleto.Cedente.Nome.trimmed().isEmpty());
    // The name expected is the company's, as the run's own query read it.
    EXPECT_EQ(run.ObjetoBoleto.Cedente.Nome, run.Q_DadosCedente["CEDENTE"].AsString());
}

// The three titles are of one account and therefore draw from one counter. Each pair is compared,
// since two equal numbers could not be told apart at the bank.
TEST_F(GeracaoBoleto, NeverGivesOneOurNumberTwiceInABatch)
{
    EXPECT_TRUE(Gera({1, 2, 3}));
    const QString a = Coluna(1, "NUMERO_TITULO_BANCO"), b = Coluna(2, "NUMERO_TITULO_BANCO"),
                  c = Coluna(3, "NUMERO_TITULO_BANCO");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);

    // Producing again keeps the numbers given.
    EXPECT_TRUE(Gera({1}));
    EXPECT_EQ(Coluna(1, "NUMERO_TITULO_BANCO"), a);
}

// Without regerar the stored row is used and the count stays at 1. With it a second row is added
// beside the first, so older boletos of a title are kept.
TEST_F(GeracaoBoleto, ReusesAStoredBoletoUnlessAskedToProduceAgain)
{
    Gera({3});
    Gera({3}, "I", false);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 1);
    Gera({3}, "I", true);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 2);
}

TEST_F(GeracaoBoleto, RefusesAnEmptySelectionAndAnUnapprovedTitle)
{
    // Title 5 is settled, so the selection comes out empty. The user gets a message and the run
    // ends with the silent EAbort.
    user.Expect("Não há boletos a serem impressos!");
    EXPECT_THROW(Gera({5}), EAbort);

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // Called from the title screen, the run raises its message as an Exception for the screen to
    // show instead of opening a dialog itself.
    run.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        Gera({3});
        // Reached only if the run went through without refusing the title.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
                               "Saída não autorizada!");
    }

    // Where the company approves nothing typed by hand, a title still in editing has its boleto.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 0 WHERE CODIGO_EMPRESA = 1");
    EXPECT_TRUE(Gera({3}));
    // NVL turns a missing digit line into '-', so the check fails if none was written.
    EXPECT_NE(Coluna(3, "NVL(LINHA_DIGITAVEL_BOLETO, '-')"), "-");
}

TEST_F(GeracaoBoleto, WritesAStoredBoletoOnlyIntoTheTemporaryFolder)
{
    // The name alone must survive whichever separator or drive prefix comes before it, for the
    // Windows forms as well as the Unix one.
    for (const auto& [nome, esperado] : std::vector<std::pair<QString, QString>>{{"boleto.pdf", "boleto.pdf"},
                                                                                 {"../../fora.pdf", "fora.pdf"},
                                                                                 {"C:\\Windows\\fora.pdf", "fora.pdf"},
                                                                                 {"D:fora.pdf", "fora.pdf"},
                                                                                 {"/etc/fora.pdf", "fora.pdf"}})
        EXPECT_EQ(NomeArquivoSemPasta(nome), esperado) << nome.toStdString();

    Gera({3});
    // The name is read back from the database, where anything may have been stored, so the
    // reduction has to happen when the file is written.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = '../../fora.pdf'");
    const QString caminho = run.carregarBoleto(3);
    // The "x" serves as a file name, so absolutePath returns the temporary folder in the same form
    // for both sides, without a closing separator.
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QFileInfo(TempFolder() + "x").absolutePath());
    EXPECT_EQ(QFileInfo(caminho).fileName(), "fora.pdf");
    QFile::remove(caminho);
    // Title 4 has no stored boleto, which is told by an empty path and not by an exception.
    EXPECT_EQ(run.carregarBoleto(4), "");
}

// Taken for "none stored", it would give the title a second boleto under a new our-number.
TEST_F(GeracaoBoleto, AStoredBoletoThatCannotBeWrittenStopsTheRunWithItsReason)
{
    Gera({3});
    const QString nosso = Coluna(3, "NUMERO_TITULO_BANCO");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = 'ocupado.pdf'");
    // A folder that has the boleto's file name makes the write fail, since a file cannot be
    // created in its place.
    ASSERT_TRUE(QDir().mkpath(TempFolder() + "ocupado.pdf/dentro"));

    try {
        // regerar false sends the run to the stored boleto first, which is where the write fails.
        Gera({3}, "I", false);
        ADD_FAILURE() << "the run went on";
    } catch (const Exception& e) {
        EXPECT_CONTAINS(e.Message(), "Não foi possível gravar o boleto do título 3 na pasta temporária");
    }
    // Neither a second boleto nor a new number came out of the failed attempt.
    EXPECT_EQ(Conta("TALVO_FIN.TITULO_RECEBER_BOLETO"), 1);
    EXPECT_EQ(Coluna(3, "NUMERO_TITULO_BANCO"), nosso);
    // Printing a stored boleto writes the same file and must fail as loudly.
    EXPECT_THROW(run.ImprimeBoletoGerado(3, true), Exception);
    // The folder lies in the shared temporary folder and would get in the way of later runs.
    QDir(TempFolder() + "ocupado.pdf").removeRecursively();
}

TEST_F(GeracaoBoleto, SendingQueuesOneEmailWithThePdfForTheCustomersFinanceAddress)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    // The caller asks for sending, but the company's parameter decides: the boleto is produced and
    // nothing is queued.
    Gera({3}, "N", true, true);
    EXPECT_EQ(Conta("TALVO.NOTIFICACAO"), 0) << "the company does not send boletos by e-mail";

    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    EXPECT_TRUE(Gera({3}, "N", true, true));
    ASSERT_EQ(Conta("TALVO.NOTIFICACAO"), 1);
    auto email = CriaQuery("SELECT * FROM TALVO.NOTIFICACAO");
    EXPECT_EQ(email["DESTINATARIO"].AsString(), "contas@tresirmaos.example");
    EXPECT_EQ(email["REMETENTE"].AsString(), "cobranca@boacarne.example");
    EXPECT_EQ(email["TABELA"].AsString(), "TALVO_FIN.TITULO_RECEBER");
    EXPECT_EQ(email["CHAVE"].AsInteger(), 3);
    // The run only queues the e-mail. The row is left as not yet sent.
    EXPECT_EQ(email["ENVIADO"].AsInteger(), 0);
    const QString cliente =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString();
    EXPECT_CONTAINS(email["MENSAGEM"].AsString(), "Prezado cliente " + cliente);
    // A "<" left in the text would be a placeholder that nobody replaced.
    EXPECT_FALSE(email["MENSAGEM"].AsString().contains("<"));

    auto anexo = CriaQuery("SELECT * FROM TALVO.NOTIFICACAO_ANEXO");
    // The first run stored a boleto too: the one sent is the newest.
    EXPECT_EQ(anexo["ANEXO"].AsBytes(), SelectValue("SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                                    "ORDER BY ID_TITULO_RECEBER_BOLETO DESC")
                                            .AsBytes());
    // The message names the attached file, so the two names must agree.
    EXPECT_CONTAINS(email["MENSAGEM"].AsString(), anexo["NOME_ARQUIVO"].AsString());
    EXPECT_TRUE(run.NotificacaoEnfileirada);
}

TEST_F(GeracaoBoleto, TheConsoleIsToldOnceInRedOfATitleWithoutAddressesAndOfACompanyWithoutNotification)
{
    QStringList console;
    // Once LogConsole is set, notification faults go to it as lines and no dialog is expected for
    // them.
    run.LogConsole = [&](const QString& texto) { console << texto; };
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // Every address is removed, so titles 3 and 4 have the same fault.
    Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL");
    // A sender made of a single blank must count as missing.
    Sql("UPDATE TALVO.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = ' '");
    // Title 3 comes from an invoice whose NF-e is authorised.
    const Variant nota = SelectValue("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA");
    // The message names the NF-e by number and series, which are reached from the title through
    // this invoice key.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = :NOTA WHERE SEQUENCIAL_TITULO_RECEBER = 3",
        {{"NOTA", nota}});
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA", {{"NOTA", nota}});
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
        "SITUACAO, SERIE) VALUES (87431, 4512, :NOTA, 1, 'A', '2')",
        {{"NOTA", nota}});

    // Two titles and two faults, yet only two lines are expected: those of title 3, sender first
    // and recipient second.
    Gera({3, 4}, "N", true, true);
    EXPECT_EQ(console, QStringList({"É necessário informar o email do remetente(Processo Notificação 1) para a NFe "
                                    "4512 série 2",
                                    "É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                    "Entidade) para a NFe 4512 série 2"}))
        << "title 4 has the same fault and is not told again";
    EXPECT_EQ(Conta("TALVO.NOTIFICACAO"), 0);
    // A new object has not told anything yet. It reports both faults again and returns false,
    // which shows that the memory of having told belongs to the object.
    TF_eDocImpressaoBoleto outra;
    outra.LogConsole = run.LogConsole;
    EXPECT_FALSE(outra.GerarNotificacaoEnvioBoleto(3, {}, true)) << "the boleto was not sent";
    EXPECT_TRUE(run.GerarNotificacaoEnvioBoleto(3, {}, true)) << "once told, later titles pass silently";
    EXPECT_FALSE(Coluna(4, "LINHA_DIGITAVEL_BOLETO").isEmpty()) << "the boletos are produced all the same";
    EXPECT_FALSE(run.NotificacaoEnfileirada);
    // Two lines from the first run, two from outra and none from the repeated call on run.
    EXPECT_EQ(console.size(), 4);

    console.clear();
    // Without the company's row no notification parameters can be found, which is another fault
    // with a line of its own.
    Sql("DELETE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    EXPECT_TRUE(run.GerarNotificacaoEnvioBoleto(3, {}, true));
    EXPECT_EQ(console, QStringList{"Esta empresa não está com parâmetros de Notificação configurados."})
        << "on the console the missing parameters are a red line, not a dialog";
}

TEST_F(GeracaoBoleto, AFailedNotificationFailsTheRunWhateverComesAfterIt)
{
    Gera({3});
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // Without this table the attachment cannot be inserted, so each notification breaks at that
    // step.
    Sql("DROP TABLE TALVO.NOTIFICACAO_ANEXO");
    // Announced twice because titles 3 and 4 are both to be sent, and both lack the attachment
    // table.
    user.Expect("Erro ao gerar Anexo Notificação. Erro: ");
    user.Expect("Erro ao gerar Anexo Notificação. Erro: ");
    // Title 3 sends its stored boleto again and fails; title 4 is produced after it.
    EXPECT_FALSE(Gera({3, 4}, "N", false, true));
    EXPECT_FALSE(Coluna(4, "LINHA_DIGITAVEL_BOLETO").isEmpty());
}

} // namespace

namespace {

/// The titles of account 1 are printed by the outside component, whose images are in a folder of the installation.
struct ComponenteExterno : GeracaoBoleto {
    // The base fixture has already set the run up, so only the account, the image folder and the
    // calling screen are changed. With ImpressaoBoletoPelaTelaTituloReceber set, faults arrive as
    // exceptions.
    ComponenteExterno()
    {
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\Cobranca\\Imagens' "
            "WHERE CODIGO_EMPRESA = 1");
        run.ImpressaoBoletoPelaTelaTituloReceber = true;
    }
    /// The title's one document, as the component was given it.
    const TDocumentoCobrancaExterno& Documento(const Gravador& gravador)
    {
        // The reference returned points into gravador and ends as soon as impressos is cleared.
        EXPECT_EQ(gravador.impressos.size(), 1u);
        EXPECT_EQ(gravador.impressos.at(0).DocumentosCobranca.size(), 1u);
        return gravador.impressos.at(0).DocumentosCobranca.at(0);
    }
};

TEST_F(ComponenteExterno, IsGivenTheTitlesAccountItsImagesAndItsEmailDefaults)
{
    // Takes the component's place for as long as it lives and must exist before the run. Each
    // account printed is added to impressos, so the second run of this test is at index 1 and the
    // third at index 2.
    Gravador gravador;
    // EAbort is the normal end here: after the component has printed, the run stops silently.
    EXPECT_THROW(Gera({3}), EAbort);
    ASSERT_EQ(gravador.impressos.size(), 1u);
    const TContaCorrenteExterna& conta = gravador.impressos[0];
    // The agency goes with its digit, joined by a hyphen.
    EXPECT_EQ(conta.CodigoAgencia, "4321-4");
    EXPECT_EQ(conta.NumeroContaCorrente, "15230-7");
    EXPECT_FALSE(conta.CodigoCedente.isEmpty());
    EXPECT_EQ(conta.CodigoCedente, conta.CodigoCedente.trimmed());
    EXPECT_EQ(conta.InicioNossoNumero + conta.FimNossoNumero + conta.ProximoNossoNumero, "142");

    const auto& email = conta.PadroesBoleto.PadroesBoletoEmail;
    EXPECT_EQ(email.SMTP.Porta, 25);
    // Compared with the setting and not with a literal, so the check follows the test
    // configuration.
    EXPECT_EQ(email.SMTP.Senha, Setting("ComponenteBoleto", "SenhaSMTP"));
    EXPECT_EQ(email.PadroesEmail.Assunto, "Boleto de Cobrança");
    auto empresa = CriaQuery("SELECT RAZAO_SOCIAL, EMAIL_FINANCEIRO FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(email.PadroesEmail.EmailFrom.Nome, empresa["RAZAO_SOCIAL"].AsString());
    EXPECT_EQ(email.PadroesEmail.EmailFrom.Endereco, empresa["EMAIL_FINANCEIRO"].AsString());
    EXPECT_EQ(email.PadroesEmail.FormaEnvio, 0);

    // The folder is stored without its closing separator; the logo is a file inside it.
    const auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    EXPECT_EQ(impresso.CaminhoImagensCodigoBarras, "C:\\Cobranca\\Imagens\\");
    EXPECT_EQ(impresso.ArquivoLogotipo, "C:\\Cobranca\\Imagens\\BannerCBX.gif");
    // The run keeps the logo's full path in CaminhoExe, and the component is given the same one.
    EXPECT_EQ(run.CaminhoExe, impresso.ArquivoLogotipo);
    EXPECT_EQ(impresso.MargemSuperior, 3);
    EXPECT_EQ(impresso.LayoutBoleto, "CarnetReciboTopo");

    // An agency digit of blanks is left out; a bank's own receipt layout is used as it stands.
    Sql("UPDATE TALVO_FIN.AGENCIA SET DIGITO_AGENCIA = ' ' WHERE SEQUENCIAL_AGENCIA = 1");
    Sql("UPDATE TALVO_FIN.BANCO SET HTML_BOLETO_COBREBEMX = '<html>recibo</html>' WHERE CODIGO_BANCO = 1");
    EXPECT_THROW(Gera({3}), EAbort);
    ASSERT_EQ(gravador.impressos.size(), 2u);
    // With a blank digit the hyphen is dropped too, so "4321-4" becomes "4321".
    EXPECT_EQ(gravador.impressos[1].CodigoAgencia, "4321");
    // A layout of the bank's own changes the layout name, and its HTML is passed on unchanged.
    EXPECT_EQ(gravador.impressos[1].PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, "PadraoReciboPersonalizado");
    EXPECT_EQ(gravador.impressos[1].PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado, "<html>recibo</html>");

    // A password kept protected in the settings reaches the component in clear.
    WriteSetting("ComponenteBoleto", "SenhaSMTP", ProtectSecret("segredo"));
    EXPECT_THROW(Gera({3}), EAbort);
    ASSERT_EQ(gravador.impressos.size(), 3u);
    EXPECT_EQ(gravador.impressos[2].PadroesBoleto.PadroesBoletoEmail.SMTP.Senha, "segredo");
}

TEST_F(ComponenteExterno, IsGivenTheTitleAsItsOneDocumentToPrintOnly)
{
    // The placeholder is to be replaced by the customer's code before the text reaches the
    // component.
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'Cliente <codigo cliente>.' WHERE CODIGO_BANCO = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET MORA_DIARIA = 1.25 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Gravador gravador;
    // METODO_B sends interest and fine as amounts. The percentage fields must then stay at zero.
    run.Calculo_Mora = "METODO_B";
    run.Calculo_Multa = "METODO_B";
    EXPECT_THROW(Gera({3}), EAbort);
    const TDocumentoCobrancaExterno& doc = Documento(gravador);

    // The expected values are read from the same rows the run reads. MULTA is taken from the
    // collection species and not from the title.
    auto titulo = CriaQuery("SELECT T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, "
                            "C.TIPO_PESSOA, C.CGC, C.UF, EC.MULTA "
                            "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C, TALVO_FIN.ESPECIE_COBRANCA EC "
                            "WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND T.ID_ESPECIE_COBRANCA = "
                            "EC.ID_ESPECIE_COBRANCA AND T.SEQUENCIAL_TITULO_RECEBER = 3");
    EXPECT_EQ(doc.NomeSacado, titulo["RAZAO_SOCIAL"].AsString());
    QString cnpj = titulo["CGC"].AsString();
    // The component gets the tax number as bare digits, without dots, slash or hyphen.
    cnpj.remove(QRegularExpression("[./-]"));
    // The number goes into one field by type of person, F into CPFSacado and any other into
    // CNPJSacado, and the next check makes sure that the other field is empty.
    EXPECT_EQ(titulo["TIPO_PESSOA"].AsString() == "F" ? doc.CPFSacado : doc.CNPJSacado, cnpj);
    EXPECT_TRUE((titulo["TIPO_PESSOA"].AsString() == "F" ? doc.CNPJSacado : doc.CPFSacado).isEmpty());
    EXPECT_EQ(doc.EstadoSacado, titulo["UF"].AsString());
    EXPECT_EQ(doc.DataDocumento, FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_EQ(doc.DataProcessamento, doc.DataDocumento);
    EXPECT_EQ(doc.DataVencimento, FormatDateTime("dd/mm/yyyy", titulo["DATA_VENCIMENTO"].AsDateTime()));
    EXPECT_DOUBLE_EQ(doc.ValorDocumento, titulo["VALOR"].AsFloat());
    // The daily interest stored on the title is passed on as it stands.
    EXPECT_DOUBLE_EQ(doc.ValorJurosDiaAtraso, 1.25);
    EXPECT_DOUBLE_EQ(doc.PercentualJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(doc.valorMultaAtraso, titulo["MULTA"].AsFloat());
    EXPECT_DOUBLE_EQ(doc.PercentualMultaAtraso, 0);
    EXPECT_DOUBLE_EQ(doc.ValorOutrosAcrescimos, 0);
    EXPECT_EQ(doc.PadroesBoleto.InstrucoesCaixa, "Cliente " + titulo["CODIGO_CLIENTE"].AsString() + ".");
    EXPECT_TRUE(doc.PadroesBoleto.Demonstrativo.isEmpty());

    // The component neither sends, nor files for the bank, nor prints by itself: the run tells it to print.
    ASSERT_EQ(doc.EnderecosEmailSacado.size(), 1u);
    EXPECT_EQ(doc.EnderecosEmailSacado[0].Nome, doc.NomeSacado);
    EXPECT_TRUE(doc.EnderecosEmailSacado[0].Endereco.isEmpty());
    // The three flags are added up, so the one comparison covers them all: none may be switched
    // on.
    EXPECT_EQ(doc.ControleProcessamentoDocumento.Imprime + doc.ControleProcessamentoDocumento.EnviaEmail +
                  doc.ControleProcessamentoDocumento.GravaRemessa,
              0);
    EXPECT_EQ(doc.NossoNumero, Coluna(3, "NUMERO_TITULO_BANCO"));
    // The component is to work out the check digit only when the number does not already have one.
    // With a mask of 10 characters, a number of 10 still needs the digit and a number of 11 does
    // not.
    EXPECT_EQ(doc.CalculaDacNossoNumero, doc.NossoNumero.size() < gravador.mascara.size() + 1);

    // With the percentage methods the interest and fine go as percentages, and the daily one is then cleared.
    run.Calculo_Mora = "METODO_C";
    run.Calculo_Multa = "METODO_A";
    // Ends the reference doc, so everything below reads percentual instead.
    gravador.impressos.clear();
    EXPECT_THROW(Gera({3}), EAbort);
    const TDocumentoCobrancaExterno& percentual = Documento(gravador);
    EXPECT_DOUBLE_EQ(percentual.ValorJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(percentual.PercentualJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(percentual.valorMultaAtraso, 0);
    // With METODO_A the same stored figure is sent as a percentage and the amount is zero.
    EXPECT_DOUBLE_EQ(percentual.PercentualMultaAtraso, titulo["MULTA"].AsFloat());
}

TEST_F(ComponenteExterno, RefusesAMissingImageFolderAndAnOurNumberOfZero)
{
    Gravador gravador;
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL WHERE CODIGO_EMPRESA = 1");
    // The missing folder must be raised as a message the screen can show. The silent EAbort is
    // caught separately because it would leave the user without a reason.
    try {
        Gera({3});
        ADD_FAILURE();
    } catch (const EAbort&) {
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "É necessário informar o caminho das imagens nos Parâmetros Financeiro!");
    }
    // Outside the title screen the run shows the message itself and then ends with EAbort. The
    // text of this dialog has a blank at the end, so the two strings are not interchangeable.
    run.ImpressaoBoletoPelaTelaTituloReceber = false;
    user.Expect("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
    EXPECT_THROW(Gera({3}), EAbort);
    EXPECT_TRUE(gravador.impressos.empty());

    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = '/srv/imagens/' WHERE CODIGO_EMPRESA = 1");
    // '000' is neither empty nor '.', so no new number is drawn for the title, and zero is refused
    // as a number.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '000' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    user.Expect("Nosso Número em branco ou Inválido (000)");
    EXPECT_THROW(Gera({3}), EAbort);
    EXPECT_TRUE(gravador.impressos.empty()) << "nothing is printed";
}

TEST_F(ComponenteExterno, TitlesOfTheOutsideComponentArePrintedByItAndTheOthersStillProduced)
{
    run.ImpressaoBoletoPelaTelaTituloReceber = false;
    // No Gravador exists yet, so the component cannot be created and the user is told which one
    // the station lacks.
    try {
        Gera({3});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O componente de boletos CobreBemX.ContaCorrente não está instalado nesta estação.");
    }

    Gravador gravador;
    // Titles 1 to 3 are of the account that uses the component, title 4 of another.
    EXPECT_THROW(Gera({1, 3, 4}), EAbort);
    // Only titles 1 and 3 reach the component, in the order of the run. Both already have their
    // our-numbers by then.
    EXPECT_EQ(gravador.NossosNumeros(),
              (QStringList{Coluna(1, "NUMERO_TITULO_BANCO"), Coluna(3, "NUMERO_TITULO_BANCO")}));
    // Title 4 alone is stored as a PDF; what the component prints leaves no row.
    EXPECT_EQ(SelectColumn("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
              std::vector<Variant>{4});

    // Outside invoicing the other titles' boletos are still output at the end, before the silent end.
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    // Turns the final output on, which the fixture keeps off.
    run.Faturamento = 0;
    run.Imprimir = 0;
    EXPECT_THROW(Gera({1, 4}), EAbort);
    ASSERT_EQ(desktop.pedidos.size(), 1);
    // The joined document has one page because title 1 went to the component.
    EXPECT_EQ(PdfReader::FromFile(desktop.Arquivos()[0]).PageCount(), 1) << "title 4's boleto only";
}

} // namespace

namespace {

TEST_F(GeracaoBoleto, TheFinalOutputIsOpenedForAUserWhoViewsTheDocuments)
{
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    run.Faturamento = 0;
    // The user has no viewing mode set yet, so the output goes to the printer.
    EXPECT_TRUE(Gera({1}));
    EXPECT_EQ(desktop.impressos.size(), 1);

    // Both sides are trimmed so that padding in either name does not keep the row from being
    // found.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE TRIM(USERNAME) = TRIM(USER)");
    // Makes sure that the update found the test user. Otherwise the run would go on printing, and
    // the checks below would fail for a reason hard to see.
    ASSERT_EQ(Conta("TALVO_RH.FUNCIONARIO WHERE MODO_EMISSAO_DOCUMENTO_EDOC = 'V'"), 1);
    EXPECT_TRUE(Gera({1, 3}));
    ASSERT_EQ(desktop.abertos.size(), 1);
    // The boletos of both titles are joined into one file that is opened once, with a page for
    // each.
    EXPECT_EQ(PdfReader::FromFile(desktop.abertos[0]).PageCount(), 2);
    // Still the one print of the first run: a document that is opened is not printed as well.
    EXPECT_EQ(desktop.impressos.size(), 1);
}

TEST_F(GeracaoBoleto, TheJoinedBoletosAreShownWithoutAPdfProgramAndSavedAsBoletos)
{
    // This desktop has no program for PDF, so the output must fall back to the system's own
    // preview.
    BareDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, static_cast<Desktop*>(&desktop)};
    run.Faturamento = 0;
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE TRIM(USERNAME) = TRIM(USER)");
    EXPECT_TRUE(Gera({1, 3}));
    ASSERT_TRUE(prints.Last().Previewed);
    // The preview shows the joined document, a page for each of the two titles.
    EXPECT_EQ(prints.Document().PageCount(), 2);
    EXPECT_EQ(prints.Last().Caption, "Boletos");
    EXPECT_EQ(prints.Last().SavedName, "Boletos.pdf") << "not the scratch file's name";
}

TEST_F(GeracaoBoleto, ATitleWithAStoredBoletoIsOnlyLeftOutOfTheFinalOutput)
{
    // Stores title 3's boleto while the fixture still keeps the final output off, so the recorder
    // set up next starts with nothing to count.
    Gera({3});
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    run.Faturamento = 0;
    run.Imprimir = 0;
    // Leaves titles that already had a boleto out of the output. The run still takes both titles
    // and returns true.
    run.EnviaBoletoApenasSeNaoExistir = 1;

    EXPECT_TRUE(Gera({1, 3}));
    ASSERT_EQ(desktop.pedidos.size(), 1);
    EXPECT_EQ(PdfReader::FromFile(desktop.Arquivos()[0]).PageCount(), 1) << "only the new boleto of title 1";
}

} // namespace

namespace {

// Here the run starts from an invoice and finds the titles itself, through the relationship table.
TEST_F(GeracaoBoleto, AfterInvoicingProducesTheBoletosOfTheInvoicesTitles)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (700, 4931)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (3, 700)");
    // List 9 holds invoices, while list 10, used by Gera, holds titles.
    ClausulaIn notas{9, {700}};

    EXPECT_TRUE(run.GerenciarGeracaoBoleto(opVisualizar, false, false));
    // Title and origin are joined into one text. The "A" tells these boletos from the "M" of those
    // made through Gera.
    EXPECT_EQ(SelectColumn("SELECT SEQUENCIAL_TITULO_RECEBER || ORIGEM FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
              std::vector<Variant>{"3A"});

    // Viewing again reuses the stored boleto.
    EXPECT_TRUE(run.GerenciarGeracaoBoleto(opVisualizar, false, false));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 1);
}

/// The document server's console, on the screen with one of its pages current.
struct ConsoleNaPagina {
    // The lambda keeps its own copy of the state, so the object passed in may be a temporary.
    explicit ConsoleNaPagina(EstadoConsoleServidor estado)
    {
        ConsoleServidor = [estado] { return estado; };
    }
    // Clears the hook instead of restoring an earlier one, so two of these must not be nested. The
    // tests give each its own block.
    ~ConsoleNaPagina() { ConsoleServidor = nullptr; }
};

TEST_F(GeracaoBoleto, TheConsolesNfsePageViewsTheTitlesOfTheKeyListAndItsInvoicePagesTakeOnlyInvoicedTitles)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (700, 4931)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (3, 700)");
    // Reads the table anew at each call. The sorting makes the result independent of the order in
    // which the boletos were stored.
    const auto guardados = [&] {
        return SelectColumn("SELECT SEQUENCIAL_TITULO_RECEBER || ORIGEM FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                            "ORDER BY 1");
    };
    {
        // Title 1 belongs to no invoice: the standalone-invoice selection leaves it out.
        ConsoleNaPagina nfse({.existe = true, .mostrando = true, .paginaNFSe = true});
        // The page for NFS-e passes titles, so list 10 is filled here and not list 9.
        ClausulaIn titulos{10, {1, 3}};
        EXPECT_TRUE(run.GerenciarGeracaoBoleto(opVisualizar, false, false));
        EXPECT_EQ(guardados(), std::vector<Variant>{"3M"});
    }
    {
        // Hidden, the console counts for nothing: viewing goes by invoice, and sending always does.
        ConsoleNaPagina escondido({.existe = true, .mostrando = false, .paginaNFSe = true});
        // The state still says that the NFS-e page is current, but with mostrando false the list
        // of invoices is the one that must be read.
        ClausulaIn notas{9, {700}};
        EXPECT_TRUE(run.GerenciarGeracaoBoleto(opVisualizar, false, false));
        EXPECT_EQ(guardados(), std::vector<Variant>{"3M"}) << "the stored boleto is reused";
    }
    {
        ConsoleNaPagina nfe({.existe = true, .mostrando = true, .paginaNFe = true});
        // Meant for the first of the two runs below. The second includes title 3, which has an
        // invoice, and goes through.
        user.Expect("Não há boletos a serem impressos!");
        EXPECT_THROW(Gera({1, 2}), EAbort) << "titles of no invoice";
        EXPECT_TRUE(Gera({1, 3}));
        // Gera produces again by default, so title 3 now has a second row while title 1 has none.
        EXPECT_EQ(guardados(), (std::vector<Variant>{"3M", "3M"}));
    }
    // With the console gone the restriction to invoiced titles is gone too, and title 1 is
    // produced for the first time.
    EXPECT_TRUE(Gera({1, 3}));
    // Title 3's rows come from the NFS-e page, the NF-e page and this last run.
    EXPECT_EQ(guardados(), (std::vector<Variant>{"1M", "3M", "3M", "3M"}));
}

} // namespace

namespace {

TEST_F(GeracaoBoleto, StoresTheSentencesOfTheBanksObservationAsInstructionLines)
{
    // Two sentences end with a full stop and the third text does not, which tests where the
    // splitting stops.
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'Após o vencimento cobrar multa de <multa>%. "
        "Cliente <codigo cliente>. Sem ponto final' WHERE CODIGO_BANCO = 1");
    Gera({1});
    auto boleto = CriaQuery("SELECT * FROM TALVO_FIN.TITULO_RECEBER_BOLETO");
    // The placeholder becomes a number with a decimal comma, and the sentence keeps its full stop.
    EXPECT_EQ(boleto["LINHA_INSTRUCAO_1"].AsString(), "Após o vencimento cobrar multa de 2,00%.");
    EXPECT_EQ(boleto["LINHA_INSTRUCAO_2"].AsString(), "Cliente 105.");
    // Text after the last full stop is not a sentence of its own here. It appears only in the
    // complete message checked next.
    EXPECT_EQ(boleto["LINHA_INSTRUCAO_3"].AsString(), "");
    // Each printed instruction line, each with its line break.
    const QString mensagem = boleto["MENSAGEM_COMPLETA"].AsString();
    EXPECT_CONTAINS(mensagem, "Cliente 105. Sem ponto final\r\n");
    EXPECT_TRUE(mensagem.endsWith("\r\n"));

    // The result has eight lines whatever the input. Eighty characters are cut to 70, a line of
    // blanks is kept as it is, and the missing lines are filled with empty texts.
    EXPECT_EQ(LinhasInstrucao("", {"  ", QString(80, 'x')}),
              (QStringList{"  ", QString(70, 'x'), "", "", "", "", "", ""}));
}

} // namespace

namespace {

TEST_F(GeracaoBoleto, WarnsThatTheAccountsNumberRangeIsUsedUpAndStillProducesTheBoleto)
{
    // With type 'C' the numbers are drawn from the account's counter, which the next update
    // prepares.
    Sql("UPDATE TALVO_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1");
    // The counter stands at 5 and the range ends at 6, so the next number is also the last one.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 5, NOSSO_NUMERO_INI = NULL, NOSSO_NUMERO_FIM = 6 "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // The warning comes when the last number is given and not when one is lacking, so title 3
    // still gets its 6.
    user.Expect("Nosso número atual: 6\nNosso número final: 6\nEntre em contato com o banco para solicitar uma nova "
                "faixa de Nosso Número.\n\nA faixa de Nosso Número da conta 15230 acabou!");
    EXPECT_TRUE(Gera({3}));
    EXPECT_EQ(Coluna(3, "NUMERO_TITULO_BANCO"), "6");
    EXPECT_EQ(Conta("TALVO_FIN.TITULO_RECEBER_BOLETO"), 1);
}

/// The invoice of titles 1 to 4, whose boletos the direct print takes.
struct ImpressaoDireta : GeracaoBoleto {
    // Links titles 1 to 4 to invoice 700 with a single INSERT from a selection, then puts that
    // invoice in list 9 for the click to read.
    ImpressaoDireta()
    {
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (700, 4931)");
        Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "SELECT SEQUENCIAL_TITULO_RECEBER, 700 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER <= 4");
        // DefineClausulaIn is used because the list has to last beyond this constructor, where a
        // local ClausulaIn would end with it.
        DefineClausulaIn(9, {700});
    }
};

TEST_F(ImpressaoDireta, PrintsEachBoletoOfTheInvoiceWithoutStoringIt)
{
    run.B_ImpressaoLaserClick();
    ASSERT_EQ(prints.Outputs.size(), 4u);
    // Imprimir has not been touched yet, so the boletos go to the printer and not to the preview.
    EXPECT_FALSE(prints.Outputs[0].Previewed);
    EXPECT_EQ(Conta("TALVO_FIN.TITULO_RECEBER_BOLETO"), 0);
    EXPECT_EQ(Coluna(1, "LINHA_DIGITAVEL_BOLETO"), "") << "nor is the digit line written";
    // The our-number is the one thing this road does write to the title.
    EXPECT_NE(Coluna(1, "NUMERO_TITULO_BANCO"), ".");

    // With Imprimir at 0 the same click shows previews.
    run.Imprimir = 0;
    run.B_ImpressaoLaserClick();
    ASSERT_EQ(prints.Outputs.size(), 8u);
    // Outputs add up over both clicks: 0 to 3 are the printed ones, and 4 is the first preview.
    EXPECT_TRUE(prints.Outputs[4].Previewed);
}

TEST_F(ImpressaoDireta, GoesOnWithTheOtherTitlesAfterOnePrintedByTheOutsideComponent)
{
    Gravador gravador;
    // Titles 1 to 3 are of the account that uses the component, title 4 of another.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = '/srv/imagens' WHERE CODIGO_EMPRESA = 1");
    // The silent end comes only after all four titles have been handled, as the two counts below
    // show.
    EXPECT_THROW(run.B_ImpressaoLaserClick(), EAbort);
    EXPECT_EQ(gravador.impressos.size(), 3);
    EXPECT_EQ(prints.Outputs.size(), 1u) << "title 4 printed on the boleto layout";
}

} // namespace

namespace {

TEST_F(ImpressaoDireta, TheStandaloneInvoiceVariantTakesOnlyInvoicedTitlesWithTheTaxNumberAsStored)
{
    // Titles 1, 2 and 4 lose their invoice, so only title 3 may remain in the selection.
    Sql("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER <> 3");
    // The sections of the statement are enabled one after the other, each call working on the text
    // the previous one returned. Both criteria must be active before the query is opened.
    const QString texto = HabilitaTrechoSQL(run.sql_boleto_avulso, {"CRITERIO-00"}, false);
    auto selecao = CriaQuery(HabilitaTrechoSQL(texto, {"CRITERIO-01"}, false) + " ORDER BY t.sequencial_titulo_receber",
                             {{"DATA_BASE", Today()}, {"OPCAO_VALOR", 0}});
    ASSERT_EQ(selecao.RecordCount(), 1);
    EXPECT_EQ(selecao["SEQUENCIAL_TITULO_RECEBER"].AsInteger(), 3);
    // Compared with the customer's column as it is, punctuation included, unlike the bare digits
    // the outside component is given.
    EXPECT_EQ(selecao["CNPJ_CLIENTE"].AsString(),
              SelectValue("SELECT CGC FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString());
    EXPECT_EQ(selecao["PARCELA"].AsString(), "001");
}

} // namespace

namespace {

TEST_F(GeracaoBoleto, PrintsEachDuplicateOfAnInvoiceTwiceOnItsPageAndTheOrdersOnesForTheWholeInvoice)
{
    // The total of 1234.5 differs from every title value used here, so the second page shows
    // whether it was taken from the invoice.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, VALOR_TOTAL) "
        "VALUES (700, 4931, 90, 1234.5)");
    // Title 3 is linked to the invoice and its order, title 4 only to the order, so the run must
    // find title 4 by way of order 90.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PEDIDO) VALUES (3, 700, 90)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (4, 90)");
    // Without invoices in the list there is nothing to print, which is reported by the return
    // value and not by a message.
    EXPECT_FALSE(run.ImprimeDuplicatas()) << "nothing in key list 8";

    ClausulaIn notas{8, {700}};
    EXPECT_TRUE(run.ImprimeDuplicatas());
    // One document for the whole invoice, with a page for each duplicate.
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PdfReader pdf(prints.Outputs[0].Document);
    pdf.SavePictures("Duplicata");
    ASSERT_EQ(pdf.PageCount(), 2);
    const QString titulo = pdf.Text(1);
    // Each page holds two copies of its duplicate, so the heading must be found twice.
    EXPECT_EQ(titulo.count("N° Ordem"), 2) << titulo;
    EXPECT_TRUE(titulo.contains("1ª Via") && titulo.contains("2ª Via"));
    EXPECT_TRUE(titulo.contains("7.480,00"));
    // The amount of title 3, 7.480,00, written out in words between asterisks.
    EXPECT_TRUE(titulo.contains("**SETE MIL QUATROCENTOS E OITENTA REAIS**"));
    // Title 4 belongs to the invoice's order without an invoice of its own: it stands for the whole invoice.
    const QString doPedido = pdf.Text(2);
    EXPECT_TRUE(doPedido.contains("**MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS**")) << doPedido;
}

} // namespace

namespace {

// The columns are looked up by name, so a column dropped or renamed in sql_boleto_laser fails here
// with its own name and not somewhere inside the settings.
TEST_F(GeracaoBoleto, TheSelectionCarriesWhatTheApprovalKeyOfTheBoletoSettingsReads)
{
    ClausulaIn chave{10, {3}};
    auto selecao = CriaQuery(HabilitaTrechoSQL(run.sql_boleto_laser, {"CRITERIO-01"}, false),
                             {{"DATA_BASE", Today()}, {"OPCAO_VALOR", 0}});
    for (const char* coluna : {"NUMERO_DOCUMENTO_BOLETO",
                               "IMPRESSAO_VENCIMENTO_FAT",
                               "COMPLEMENTO_CEDENTE",
                               "VALOR_MINIMO_BOLETO",
                               "NAO_EMITE_BOLETO_FATURAMENTO",
                               "TAXA_ADICIONAL",
                               "PERCENTUAL_MORA_DIARIA",
                               "LOCAL_PAGAMENTO",
                               "CARTEIRA",
                               "CARTEIRA_IMPRESSAO",
                               "ESPECIE_BOLETO",
                               "NOME_CEDENTE",
                               "IMPRIME_ENDERECO_CEDENTE",
                               "ENDERECO_CEDENTE",
                               "IMPRIME_SACADOR_AVALISTA",
                               "USO_BANCO_COBRANCA",
                               "IMPRIME_DIGITO_VERIFICADOR",
                               "NOSSO_NUMERO_REGRA_PADRAO",
                               "ACEITE_COBRANCA",
                               "CODIGO_CEDENTE_FORMATADO",
                               "CODIGO_CEDENTE",
                               "DIGITO_CEDENTE",
                               "CODIGO_EMPRESA_BANCO",
                               "IDENTIFICACAO_EMPRESA_COBRANCA",
                               "SEQ_CONTA_CORRENTE_DEFAULT",
                               "CONTA_CORRENTE_DEFAULT",
                               "DIGITO_CONTA_CORRENTE_DEFAULT",
                               "TIPO_CONTA",
                               "MULTA",
                               "TIPO_IDENTIFICADOR_BOLETO",
                               "COBRANCA_REGISTRADA",
                               "TIPO_COBRANCA_CARTEIRA",
                               "CIP",
                               "BOLETO_RESPONSABILIDADE",
                               "DIAS_PROTESTO",
                               "CODIGO_CONVENIO_PAGAMENTO",
                               "LINHA_DIGITAVEL_RECIB_PAGADOR",
                               "OPERACAO_DAYCOVAL",
                               "CODIGO_CEDENTE_DAYCOVAL",
                               "DIGITO_CEDENTE_DAYCOVAL",
                               "NOME_BENEFICIARIO",
                               "SEQ_CONTA_CORRESPONDENTE",
                               "BANCO_CORRESPONDENTE",
                               "NOSSO_NUMERO_INI",
                               "NOSSO_NUMERO_FIM",
                               "PREFIXO_BOLETO",
                               "QUANTIDADE_RESTA_MSG",
                               "FLAG_MENSAGEM"})
        EXPECT_NE(selecao.FindField(coluna), nullptr) << coluna;
    // The joins behind all these columns must still give one row for one title.
    ASSERT_EQ(selecao.RecordCount(), 1);
    EXPECT_EQ(selecao["CONTA_CORRENTE_DEFAULT"].AsString(), "15230");
}

TEST_F(GeracaoBoleto, ThePayersCityAndStateAreThoseOfThePostalCodePrinted)
{
    // The customer's own city columns may be stale; the postal code decides.
    Sql("UPDATE TALVO_FIN.CLIENTE SET CIDADE = 'Cidade Antiga', UF = 'XX' WHERE CODIGO_CLIENTE = 104");
    // Opens the selection anew at each call, so it sees the update made just before. The three
    // parts are joined with single blanks.
    const auto payer = [&] {
        ClausulaIn chave{10, {3}};
        auto selecao = CriaQuery(HabilitaTrechoSQL(run.sql_boleto_laser, {"CRITERIO-01"}, false),
                                 {{"DATA_BASE", Today()}, {"OPCAO_VALOR", 0}});
        return selecao["CEP"].AsString() + " " + selecao["CIDADE"].AsString() + " " + selecao["UF"].AsString();
    };
    // The expected place is reached from the customer's postal code through the CEP and CIDADE
    // tables, past the stale columns set above.
    const QString principal = SelectValue("SELECT C.CEP || ' ' || CI.DESCRICAO || ' ' || CI.UF "
                                          "FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CEP Z, TALVO_FIN.CIDADE CI "
                                          "WHERE C.CODIGO_CLIENTE = 104 AND Z.CEP = C.CEP AND CI.ID_CIDADE = "
                                          "Z.CODIGO_CIDADE")
                                  .AsString();
    EXPECT_EQ(payer(), principal);

    // With a billing address present, its postal code takes over from the main one. The billing
    // city columns are made wrong as well, to show that they are not read.
    Sql("UPDATE TALVO_FIN.CLIENTE SET ENDERECO_COBRANCA = 'Rua das Araucárias', NUMERO_COBRANCA = '12', "
        "CEP_COBRANCA = '86010190', CIDADE_COBRANCA = 'Cidade Antiga', UF_COBRANCA = 'XX' WHERE CODIGO_CLIENTE = 104");
    EXPECT_EQ(payer(), "86010190 Londrina PR");

    // A postal code that the table lacks still gives the title its boleto, without a city.
    Sql("UPDATE TALVO_FIN.CLIENTE SET CEP_COBRANCA = '99999999' WHERE CODIGO_CLIENTE = 104");
    // City and state are empty, so only the two joining blanks follow the code. The row itself
    // must not be lost in the lookup.
    EXPECT_EQ(payer(), "99999999  ");
}

} // namespace

namespace {

/// Titles of the account of title 3 that already carry our-numbers, as other runs, a bank's return or a user left them.
struct NossoNumero : GeracaoBoleto {
    // Titles added by this fixture have keys from 9100 up, which lets a test reset or delete them
    // without touching the standard data.
    int proximaChave = 9100;
    Variant banco =
        SelectValue("SELECT CODIGO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // Uses the title's own account and, failing that, the default account of its bank. The outer
    // join keeps the title even when it has no bank.
    Variant conta = SelectValue(
        "SELECT NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) FROM TALVO_FIN.TITULO_RECEBER T, "
        "TALVO_FIN.BANCO B WHERE B.CODIGO_BANCO(+) = T.CODIGO_BANCO AND T.SEQUENCIAL_TITULO_RECEBER = 3");

    // Adds another title of the same bank and account that already carries numero. The number is
    // stored exactly as given, with any zeros or blanks, and the key moves on with each call.
    void Guarda(const QString& numero)
    {
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "VALOR, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, NUMERO_TITULO_BANCO) "
            "VALUES (:C, 'F', 1, 104, 10, :B, :K, :N)",
            {{"C", proximaChave++}, {"B", banco}, {"K", conta}, {"N", numero}});
    }
    // numero is the last number given, so the next one tried is one higher. Without an end to the
    // range no warning about used-up numbers can interfere.
    void Contador(qint64 numero)
    {
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :N, NOSSO_NUMERO_INI = 1, NOSSO_NUMERO_FIM = NULL "
            "WHERE SEQUENCIAL_CONTA_CORRENTE = :K",
            {{"N", numero}, {"K", conta}});
    }
    QStringList Guardados()
    {
        return SqlRows(
            "SELECT NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER >= 9100");
    }
};

} // namespace

// The run numbers past what the account's titles carry, however far its counter is behind.
TEST_F(NossoNumero, TheRunNeverGivesANumberThatATitleOfTheAccountCarries)
{
    // In each case the run starts after the counter and takes the first number that is free. With
    // 500 and titles at 501, 502 and 504 it gives 503, filling the gap instead of going past the
    // highest.
    const struct {
        const char* caso;
        qint64 contador;
        QStringList guardados;
        QString esperado;
    } casos[]{
        {"one behind", 500, {"501"}, "502"},
        {"far behind", 500,
         [] {
             QStringList n;
             for (int i = 501; i <= 540; ++i)
                 n << QString::number(i);
             return n;
         }(),
         "541"},
        {"behind past a gap", 500, {"501", "502", "504"}, "503"},
        {"with leading zeros", 500, {"0000501"}, "502"},
    };
    for (const auto& [caso, contador, guardados, esperado] : casos) {
        SCOPED_TRACE(caso);
        // '.' makes title 3 draw again. Otherwise it would keep the number from the previous case.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER >= 9100");
        Contador(contador);
        for (const QString& numero : guardados)
            Guarda(numero);
        EXPECT_TRUE(Gera({3}));
        EXPECT_EQ(Coluna(3, "NUMERO_TITULO_BANCO"), esperado);
        // The counter is moved to the number given and not merely one step on, so the next run
        // does not search the same stretch again.
        EXPECT_EQ(SelectValue("SELECT NUMERO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :K",
                              {{"K", conta}})
                      .AsString(),
                  esperado);
    }
}

// A number typed by hand, or written by any other road, that a title of the bank and account carries is refused.
TEST_F(NossoNumero, ANumberThatAnotherTitleOfTheAccountCarriesIsRefused)
{
    Guarda("777");
    // All of these are 777 once zeros, blanks, tabs and invisible characters are set aside, and
    // each must be refused as such.
    const std::pair<const char*, QString> casos[]{
        {"the same", "777"},
        {"with zeros", "000777"},
        {"with blanks", " 777 "},
        {"with a no-break space", QString("777") + QChar(0x00A0)},
        {"with a zero-width space", QChar(0x200B) + QString("777")},
        {"with a tab and a byte-order mark", QString("\t0777") + QChar(0xFEFF)}};
    for (const auto& [caso, numero] : casos) {
        SCOPED_TRACE(caso);
        try {
            // A plain UPDATE, without the run in between: the database itself has to refuse it, so
            // the rule holds for every way of writing the number.
            Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N WHERE SEQUENCIAL_TITULO_RECEBER = 3",
                {{"N", numero}});
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError& erro) {
            // The database's error is turned into the sentence that the user is shown.
            EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())),
                      "Já existe um título a receber com este nosso número no banco e na conta corrente.");
        }
    }
    // Another account, or a title without a number, is free to have it.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '777', SEQUENCIAL_CONTA_CORRENTE = 2, "
        "CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // Takes 777 away from the title added at the start, so the account is free to use it again.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER >= 9100");
    // Would throw if the number were still refused, so it needs no check of its own. Title 3 has
    // 777 too, but on account 2.
    Guarda("777");
}

// Whatever the account's titles carry and wherever its counter stands, a batch gives each title a number of its own
// that no title carried.
RC_GTEST_FIXTURE_PROP(NossoNumero, ABatchGivesNumbersThatNoTitleOfTheAccountCarries, ())
{
    // The upper limit is exclusive, so the numbers carried are 1 to 39. A set is used because two
    // titles of the account could not carry the same one.
    const auto guardados = *rc::gen::container<std::set<int>>(rc::gen::inRange(1, 40));
    // From 0 to 44, so the counter may stand before, among or beyond the numbers already carried.
    const int contador = *rc::gen::inRange(0, 45);
    // Each number is stored either plain or filled with zeros to eight characters, 7 as "7" or
    // "00000007", so the search must compare values and not texts.
    for (const int numero : guardados)
        Guarda(*rc::gen::element(QString::number(numero), QString::number(numero).rightJustified(8, '0')));
    Contador(contador);
    // Moves the three titles to one bank and account and clears their numbers, so that all of them
    // draw from the counter just set.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.', CODIGO_BANCO = :B, "
        "SEQUENCIAL_CONTA_CORRENTE = :K WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2, 3)",
        {{"B", banco}, {"K", conta}});
    for (const int titulo : {1, 2, 3})
        ExecSQL("BEGIN TALVO_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:T); END;", {{"T", titulo}});
    std::set<int> dados;
    for (const int titulo : {1, 2, 3}) {
        const int numero = Coluna(titulo, "NUMERO_TITULO_BANCO").toInt();
        // The numbering only goes forward: a number at or below the counter is not given even when
        // no title carries it.
        RC_ASSERT(numero > contador);
        RC_ASSERT(guardados.count(numero) == 0u);
        dados.insert(numero);
    }
    // A number given twice would be held once in the set, leaving fewer than three.
    RC_ASSERT(dados.size() == 3u);
}
