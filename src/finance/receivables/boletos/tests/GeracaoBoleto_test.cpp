#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "frame/Consultas.h"
#include "platform/core/Files.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct GeracaoBoleto : ScreenTest {
    TF_eDocImpressaoBoleto run;

    GeracaoBoleto() { run.Faturamento = 1; }

    bool Gera(const std::vector<Variant>& titulos, const QString& operacao = "I", bool regerar = true)
    {
        ClausulaIn chaves{10, titulos};
        return run.GerarBoleto("M", operacao, 0, Today(), "", regerar, false, false);
    }
    QString Coluna(int titulo, const QString& coluna)
    {
        return SelectValue(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                               .arg(coluna)
                               .arg(titulo))
            .AsString();
    }
};

TEST_F(GeracaoBoleto, GivesAnOpenTitleItsNumberDigitLineAndAStoredPdfWhoseBarsMatch)
{
    EXPECT_TRUE(Gera({3, 5}));

    const QString nosso = Coluna(3, "NUMERO_TITULO_BANCO");
    EXPECT_FALSE(nosso.isEmpty());
    EXPECT_NE(nosso, ".");
    const QString linha = Coluna(3, "LINHA_DIGITAVEL_BOLETO");
    EXPECT_EQ(linha, run.ObjetoBoleto.CodigoBarra().LinhaDigitavel());

    const QByteArray pdf = SelectValue("SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                               .AsBytes();
    const QStringList barras = PdfReader(pdf).Barcodes();
    ASSERT_EQ(barras.size(), 1);
    const QString codigo = barras[0];
    // The digit line holds the bar code's digits, its free field split into three checked groups.
    QString digitos = linha;
    digitos.remove(QRegularExpression("[^0-9]"));
    EXPECT_EQ(digitos.left(4), codigo.left(4));
    EXPECT_EQ(digitos.mid(32, 1), codigo.mid(4, 1));
    EXPECT_EQ(digitos.mid(33), codigo.mid(5, 14));
    EXPECT_EQ(digitos.mid(4, 5) + digitos.mid(10, 10) + digitos.mid(21, 10), codigo.mid(19));

    // The settled title takes no part in the run.
    EXPECT_EQ(Coluna(5, "LINHA_DIGITAVEL_BOLETO"), "");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 5")
                  .AsInteger(),
              0);
}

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
    user.Expect("Não há boletos a serem impressos!");
    EXPECT_THROW(Gera({5}), EAbort);

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    run.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        Gera({3});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
                               "Saída não autorizada!");
    }
}

TEST_F(GeracaoBoleto, WritesAStoredBoletoOnlyIntoTheTemporaryFolder)
{
    for (const auto& [nome, esperado] : std::vector<std::pair<QString, QString>>{{"boleto.pdf", "boleto.pdf"},
                                                                                 {"../../fora.pdf", "fora.pdf"},
                                                                                 {"C:\\Windows\\fora.pdf", "fora.pdf"},
                                                                                 {"D:fora.pdf", "fora.pdf"},
                                                                                 {"/etc/fora.pdf", "fora.pdf"}})
        EXPECT_EQ(NomeArquivoSemPasta(nome), esperado) << nome.toStdString();

    Gera({3});
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = '../../fora.pdf'");
    const QString caminho = run.carregarBoleto(3);
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QFileInfo(TempFolder() + "x").absolutePath());
    EXPECT_EQ(QFileInfo(caminho).fileName(), "fora.pdf");
    QFile::remove(caminho);
    EXPECT_EQ(run.carregarBoleto(4), "");
}

} // namespace
