// "Documentos" on the notes of the sample load list, authorised a moment ago, and "Certificados" on one of them
// issued as a standalone note.
#include "fiscal/edoc/ImpressoesDocumentos.h"
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "frame/U_TALVO.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Text.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

/// The certificate form of the document prints, as the console calls it: the note it stands on is recorded.
struct CertificadosGravados : ImpressoesDocumentos {
    void CertificadoInspecao(TF_eDoc& console) override
    {
        notas << console.Q_NFeSelecionada["NUMERO_DOCUMENTO"].AsString();
    }
    void SetCustomForm(const QString&, int, int) override {}
    QStringList notas;
};

struct Documentos : ScreenTest {
    void SetUp() override
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // Both notes authorised: order 7's is 1521, order 8's 1522.
        NumeraNotasDoRomaneio(*this);
        // Order 8's customer gets a finance address: a boleto that cannot be mailed fails the run, and when its title
        // is the run's last the merged boletos are not shown.
        Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) SELECT 8801, "
            "C.ID_ENTIDADE, 'FI', 'financeiro@cliente8.example' FROM TALVO_FIN.CLIENTE C, TALVO_VEN.PEDIDO P "
            "WHERE P.SEQUENCIAL_PEDIDO = 8 AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE");
    }

    void TearDown() override { instalarImpressoesDocumentos(nullptr); }

    /// The console on the load list with the notes of those numbers ticked; `antes` states what will come.
    void Console(const QList<int>& numeros, TButton TF_eDoc::*botao, const std::function<void()>& antes = {})
    {
        GravaClausulaIn(14, 1);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnDesmarcarTodos);
            for (int numero : numeros)
                user.ClickCell(tela.GridRomaneio, {"NUMERO_DOCUMENTO", numero}, "SEL");
            if (antes)
                antes();
            user.Click(tela.*botao);
            log = tela.RichProgresso.Text();
            EXPECT_TRUE(tela.btnDocumentos.Enabled());
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    }

    /// The console on the NF-e tab of the note of that number, as a screen of one note opens it.
    void NaNota(int numero, const std::function<void(TF_eDoc&)>& passos)
    {
        const Variant id =
            Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :N", {{"N", numero}});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.TabSheetNFe.IsCurrent());
            passos(tela);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(id.AsInteger());
    }

    /// Order 7 is charged to the customer's wallet, and so gets a duplicate.
    void Carteira() { Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_PEDIDO = 7"); }

    QString Configura(const QString& layout)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_DUPLICATA = :L", {{"L", layout}});
        return layout;
    }

    /// The report titles of what was previewed, in order.
    QStringList Previstos()
    {
        QStringList nomes;
        for (const auto& saida : prints.Outputs)
            if (saida.Previewed)
                nomes << saida.Document.Title;
        return nomes;
    }

    int Chave(int chave)
    {
        return Scalar("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = :C", {{"C", chave}}).AsInteger();
    }

    PrintCapture prints;
    RecordingDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    QString log;
};

} // namespace

TEST_F(Documentos, TheBoletoRunShowsTheBoletosOfTheTitlesWhoseBarsCarryTheirDigitLines)
{
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    ASSERT_EQ(mesa.pedidos.size(), 1) << log;
    const PdfReader boletos = PdfReader::FromFile(mesa.Arquivos()[0]);
    const QStringList linhas =
        SqlRows("SELECT T.LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1 ORDER BY 1");
    ASSERT_EQ(linhas.size(), 3);
    QStringList esperadas;
    for (const QString& linha : linhas) {
        const QString l = OnlyDigits(linha);
        ASSERT_EQ(l.size(), 47);
        esperadas << l.left(4) + l.mid(32, 15) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
    }
    QStringList barras;
    for (int pagina = 1; pagina <= boletos.PageCount(); ++pagina)
        barras << boletos.Barcodes(pagina);
    barras.sort();
    esperadas.sort();
    EXPECT_EQ(barras, esperadas);
    // The keys of the run are empty again.
    EXPECT_EQ(Chave(7) + Chave(8) + Chave(9), 0);
    EXPECT_TRUE(Previstos().isEmpty()) << Previstos().join(',').toStdString();
}

TEST_F(Documentos, ASupplierAuthorisationOfBlanksIsNoneAndTheAccountMustBeApproved)
{
    const QString titulos =
        "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
        "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1";
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = '   ' WHERE SEQUENCIAL_TITULO_RECEBER IN (" +
        titulos + ")");
    Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO");
    const QStringList contas =
        SqlRows("SELECT DISTINCT C.NUMERO_CONTA || '-' || C.DIGITO_CONTA || '|' || T.ID_ESPECIE_COBRANCA "
                "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.BANCO B "
                "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (" +
                titulos +
                ") AND B.CODIGO_BANCO = T.CODIGO_BANCO AND C.SEQUENCIAL_CONTA_CORRENTE = "
                "NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))");
    ASSERT_EQ(contas.size(), 1);
    Console({1521, 1522}, &TF_eDoc::btnDocumentos, [&] {
        user.Expect(MensagemBoletoNaoHomologado(contas[0].section('|', 0, 0), contas[0].section('|', 1).toInt()));
    });
    EXPECT_TRUE(mesa.pedidos.empty()) << log;
}

TEST_F(Documentos, AnAccountOfTheBoletoWebServiceOnlyRegistersTheTitlesThere)
{
    BoletoWebLocal boletoWeb;
    for (const auto& [chave, valor] : boletoWeb.Configuracao())
        WriteSetting("BoletoWeb", chave, valor);
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET ID_CONTA_BOLETOWEB = 77 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) "
        "VALUES (1, 8, 12)");
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    EXPECT_EQ(Scalar("SELECT COUNT(ID_INTEGRACAO_BOLETOWEB) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                     "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1")
                  .AsInteger(),
              3)
        << log;
    // The service's PDF is opened; no report of the console's own follows.
    EXPECT_EQ(mesa.pedidos.size(), 1);
    EXPECT_TRUE(Previstos().isEmpty());
}

TEST_F(Documentos, AWalletCustomerHasItsDuplicatePreviewedBeforeTheAuthorisationIsChecked)
{
    Carteira();
    Configura("padrao");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE NUMERO_DOCUMENTO = 1522");
    user.Expect("Não é permitido a impressão dos Documentos da(s) nota(s) 1522 pois somente é permitido a impressão "
                "de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    EXPECT_EQ(Previstos(), QStringList{"Duplicata"});
    EXPECT_TRUE(mesa.pedidos.isEmpty()) << "no boleto after the refusal";
    EXPECT_EQ(Chave(7) + Chave(8) + Chave(9), 0);

    // In contingency the typed note may travel.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4 WHERE NUMERO_DOCUMENTO = 1522");
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    EXPECT_EQ(mesa.pedidos.size(), 1);
}

TEST_F(Documentos, TheDuplicateLayoutOfTheSettingsDecidesWhatFollows)
{
    Carteira();
    struct Caso {
        const char* layout;
        const char* mensagem;
        bool boletos;
    } casos[] = {
        {"", nullptr, true},
        {"Ex_Edoc_Impressao_Duplicata_Orlesca", "Não foi possível executar a impressão da(s) duplicata(s)!", true},
        {"EX_DUPLICATA_PROPRIA",
         "Layout de Duplicata (EX_DUPLICATA_PROPRIA) não homologado para o eDoc! Verifique os "
         "parametros de configuração do sistema.",
         false},
    };
    for (const Caso& caso : casos) {
        mesa.pedidos.clear();
        Configura(caso.layout);
        if (caso.mensagem)
            user.Expect(caso.mensagem);
        Console({1521, 1522}, &TF_eDoc::btnDocumentos);
        EXPECT_EQ(mesa.pedidos.size(), caso.boletos ? 1 : 0) << caso.layout;
        EXPECT_TRUE(Previstos().isEmpty()) << caso.layout;
    }
}

TEST_F(Documentos, SettledTitlesAreToldAndTheVouchersAndMissingStubsFollow)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE");
    // Order 8 left 12 pallets, and the company lists the stubs that did not come back.
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) "
        "VALUES (1, 8, 12)");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 0");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET DATA_SAIDA = SYSDATE - 3 WHERE SEQUENCIAL_ROMANEIO = 1");
    // Order 7's stub is back.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA_CANHOTO (ID_NOTA_SAIDA_CANHOTO, SEQUENCIAL_NOTA_SAIDA, NUMERO_CANHOTO) "
        "SELECT 1, SEQUENCIAL_NOTA_SAIDA, 1521 FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7");

    user.Expect("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa "
                "de Títulos a Receber.");
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    EXPECT_TRUE(mesa.pedidos.isEmpty());
    EXPECT_EQ(Previstos(), (QStringList{"Canhotos Pendentes", "Vale Palete"})) << log.toStdString();

    const PrintDocument& pendentes = prints.Outputs[0].Document;
    const QString texto = pendentes.Pages[0].Texts().join('\n');
    EXPECT_TRUE(texto.contains("1522")) << texto;
    EXPECT_FALSE(texto.contains("1521")) << texto;
    // The last ticked note's voucher: four copies of order 8's pallets.
    EXPECT_EQ(prints.Outputs[1].Document.Pages[0].Texts().count("12"), 4);
}

// The voucher follows the order's pallet control as it stands: a count of none is still the order's count.
TEST_F(Documentos, AnOrderWhosePalletControlCountsNoneStillHasItsVoucher)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE");
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) "
        "VALUES (1, 8, 0)");
    user.Expect("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa "
                "de Títulos a Receber.");
    Console({1521, 1522}, &TF_eDoc::btnDocumentos);
    ASSERT_EQ(Previstos(), QStringList{"Vale Palete"}) << log.toStdString();
    EXPECT_EQ(prints.Outputs[0].Document.Pages.size(), 1u);
    EXPECT_GE(prints.Outputs[0].Document.Pages[0].Texts().count("0"), 4);
}

TEST_F(Documentos, TheReturnVoucherOfTheEntryNoteIsPreviewedFromItsNote)
{
    // A customer returned goods of the note 1521 for credit; the entry note's NF-e is on the console's NF-e tab.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, "
        "ESPECIE, SERIE, CODIGO_EMPRESA) VALUES (8001, 0, 1530, 'A', 1, 'NFE', '1', 1)");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, "
        "CODIGO_EMPRESA, ID_NOTA_FISCAL, DATA_ENTRADA, VALOR_TOTAL, VOUCHER, VOUCHER_UTILIZADO) "
        "VALUES (640, 1530, '1', 104, 1, 8001, SYSDATE, 1258, 1, 0)");
    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, "
        "SEQUENCIAL_NOTA_ENTRADA, OPCAO_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) SELECT 31, 7, 'P', 640, 'C', "
        "SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7");
    const auto documentos = [&] {
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnDocumentos);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(8001);
    };
    documentos();
    ASSERT_EQ(Previstos(), QStringList{"Voucher de Devolução"});
    const PrintDocument& voucher = prints.Outputs[0].Document;
    EXPECT_DOUBLE_EQ(voucher.Pages[0].Paper().Width, 127);
    const QString texto = voucher.Pages[0].Texts().join('\n');
    for (const char* parte : {"No. 640", "1.258,00", "1530", "31"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << '\n' << texto.toStdString();

    // A voucher once used is not shown again.
    prints.Outputs.clear();
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET VOUCHER_UTILIZADO = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 640");
    documentos();
    EXPECT_TRUE(Previstos().isEmpty());
}

// "Certificados" is the NF-e tab's, for a standalone note that the authority has authorised: not the load list's, nor
// that of a note of another origin or state.
TEST_F(Documentos, CertificatesTravelWithAnAuthorisedStandaloneNote)
{
    CertificadosGravados certificados;
    instalarImpressoesDocumentos(&certificados);
    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_FALSE(tela.btnCertificados.Visible());
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    // Invoiced from its load list.
    NaNota(1521, [&](TF_eDoc& tela) { EXPECT_FALSE(tela.btnCertificados.Visible()); });

    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE NUMERO_DOCUMENTO IN (1521, 1522)");
    for (const char* situacao : {"D", "P", "C"}) {
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE NUMERO_DOCUMENTO = 1522", {{"S", situacao}});
        NaNota(1522, [&](TF_eDoc& tela) { EXPECT_FALSE(tela.btnCertificados.Visible()) << situacao; });
    }
    NaNota(1521, [&](TF_eDoc& tela) { user.Click(tela.btnCertificados); });
    EXPECT_EQ(certificados.notas, QStringList{"1521"});

    // The click reads the note again: one cancelled or back in typing since the console opened may not travel, one
    // issued in contingency may.
    const std::tuple<const char*, int, bool> casos[] = {
        {"D", 1, false}, {"P", 1, false}, {"C", 1, false}, {"D", 5, true}, {"P", 4, true}};
    for (const auto& [situacao, forma, aceita] : casos) {
        certificados.notas.clear();
        NaNota(1521, [&](TF_eDoc& tela) {
            Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = :F WHERE NUMERO_DOCUMENTO = 1521",
                {{"S", situacao}, {"F", forma}});
            if (!aceita)
                user.Expect("Não é permitido a impressão dos Documentos da(s) nota(s) 1521 pois somente é permitido a "
                            "impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
            user.Click(tela.btnCertificados);
        });
        EXPECT_EQ(certificados.notas.size(), aceita ? 1 : 0) << situacao << forma;
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A', FORMA_EMISSAO = 1 WHERE NUMERO_DOCUMENTO = 1521");
    }
}

TEST_F(Documentos, WithoutTheDocumentPrintsTheCertificateFailsClearly)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE NUMERO_DOCUMENTO = 1521");
    user.ExpectError("certificados e guias de trânsito");
    NaNota(1521, [&](TF_eDoc& tela) { user.Click(tela.btnCertificados); });
}

TEST_F(Documentos, MissingStubsAreListedOnlyOnceTheCompanysDaysHavePassed)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE");
    // The notes of the load list's customers left a century ago at most; a company without days lists none.
    const struct {
        Variant dias;
        bool lista;
    } casos[] = {{0, true}, {36600, false}, {Variant(), false}};
    for (const auto& caso : casos) {
        prints.Outputs.clear();
        Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = :D",
            {{"D", caso.dias}});
        user.Expect("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                    "programa de Títulos a Receber.");
        Console({1521, 1522}, &TF_eDoc::btnDocumentos);
        EXPECT_EQ(Previstos().contains("Canhotos Pendentes"), caso.lista) << caso.dias.AsString().toStdString();
    }
}
