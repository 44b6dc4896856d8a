// A payment modality typed on the payable title screens, as the host opens them, and sent in the paying bank's file:
// the bank's writer reads the row as the screen stored it.
#include "finance/payables/tests/Amostra.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/payments/tests/Modalidade.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Sandbox.h"

namespace {

/// Title 90, 1.000,00 of supplier 402; bank 341's default bar-code type cuts its boletos.
class ModalidadeRemessa : public ModalidadeHost<> {
protected:
    ModalidadeRemessa() { Sql(TituloNoventa); }

    /// Opens title 90 in the host's list and leaves its modality tab to the script.
    void NaModalidade(const std::function<void(Tela&)>& script)
    {
        ModalidadeHost::NaModalidade(
            {"SEQUENCIAL_TITULO_PAGAR", 90}, [&](TF_Titulo_Pagar& lista) { user.Click(lista.B_Pesquisa); }, script);
    }

    /// Puts the title's modality row into a payment of that account (3 is Itaú's, 2 Bradesco's), sends it and returns
    /// the file's lines.
    QStringList Envia(int conta)
    {
        Sql("INSERT INTO TALVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO, "
            "DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, SITUACAO) VALUES (90, 1, 90, TRUNC(SYSDATE), :CONTA, 'A')",
            {{"CONTA", conta}});
        Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) SELECT 90, 90, 90, ID_TITULO_PAGAR_MODALIDADE "
            "FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 90");
        const QString pasta = Sandbox::Folder() + "/Remessas/";
        ForceDirectories(pasta);
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        const QString remessa = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 90});
            user.Expect("Arquivo " + remessa + " gerado !");
            user.Click(form.B_Enviar);
            user.Click(form.B_Sair);
        });
        return ReadTextFile(remessa).split("\r\n", Qt::SkipEmptyParts);
    }

    /// The detail of that segment, by its letter at column 14.
    static QString Segmento(const QStringList& linhas, QChar letra)
    {
        for (const QString& linha : linhas)
            if (linha.mid(7, 1) == "3" && linha.mid(13, 1) == letra)
                return linha;
        ADD_FAILURE() << "no segment " << QString(letra).toStdString();
        return QString(240, ' ');
    }
};

} // namespace

TEST_F(ModalidadeRemessa, AStoredBoletoGoesOutWithItsBarCodeRebuiltFromTheColumnsItWasCutInto)
{
    NaModalidade([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = Pagina(tela);
        user.Pick(itau.Forma, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
        user.Pick(itau.TipoPessoa, "Jurídica");
        user.TypeAndLeave(itau.ContaLIQ.Banco, "341");
        user.Pick(itau.TipoLayout, "Linha Digitável");
        user.TypeAndLeave(itau.CodigoBoleto, Linha);
        user.Click(tela.B_Grava);
    });
    const QStringList linhas = Envia(3);
    ASSERT_FALSE(linhas.isEmpty());

    // The boleto's 44 digits, the payee, the due date and the value, and the item's key.
    const QString j = Segmento(linhas, 'J');
    EXPECT_EQ(j.mid(17, 44), Barra);
    EXPECT_EQ(j.mid(61, 30), QString("EMBALAGENS GUAPURUVU LTDA").leftJustified(30));
    EXPECT_EQ(j.mid(99, 15), "000000000100000");
    EXPECT_EQ(j.mid(182, 20).trimmed(), "90");
    // Its second record names the company as payer and the supplier as drawer, as the screen filled them.
    QString j52;
    for (const QString& linha : linhas)
        if (linha.mid(13, 1) == "J" && linha.mid(17, 2) == "52")
            j52 = linha;
    ASSERT_FALSE(j52.isEmpty());
    EXPECT_EQ(j52.mid(19, 16), "2"
                               "048217365000107");
    EXPECT_EQ(j52.mid(35, 40), QString("FRIGORIFICO VALE DO JATOBA LTDA").leftJustified(40));
    EXPECT_EQ(j52.mid(131, 56), "2"
                                "044068371000180" +
                                    QString("EMBALAGENS GUAPURUVU LTDA").leftJustified(40));
}

TEST_F(ModalidadeRemessa, APixToAKeyGoesOutWithTheKeyAsTypedAndNoAccount)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240', "
        "REMESSA_PAGAMENTO_ELETRONICO = 'ex_gera_pagamento_eletronico_bradescocnab240' WHERE CODIGO_BANCO = 237");
    NaModalidade([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "237");
        PaginaBanco& bradesco = Pagina(tela);
        user.Pick(bradesco.Forma, "Pix Transferência");
        user.Pick(bradesco.TipoPessoa, "Jurídica");
        user.Pick(bradesco.TipoChave, "E-mail");
        user.TypeAndLeave(bradesco.Chave, "pagar@guapuruvu.com.br");
        user.Expect("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                    "fornecedor?",
                    Answer::Yes);
        user.Click(tela.B_AtualizaCadForn); // a key is written without a word
        user.Click(tela.B_Grava);
    });
    EXPECT_EQ(SqlRows("SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402"),
              QStringList{"02|PAGAR@GUAPURUVU.COM.BR"});

    const QStringList linhas = Envia(2);
    ASSERT_FALSE(linhas.isEmpty());
    // The credit names no account of the payee's, but the payee's document.
    const QString a = Segmento(linhas, 'A');
    EXPECT_EQ(a.mid(20, 21), QString(21, ' '));
    EXPECT_EQ(a.mid(177, 14), "44068371000180");
    // The key goes with its type.
    const QString b = Segmento(linhas, 'B');
    EXPECT_EQ(b.mid(14, 3), "02 ");
    EXPECT_EQ(b.mid(127, 99), QString("PAGAR@GUAPURUVU.COM.BR").leftJustified(99));
}

TEST_F(ModalidadeRemessa, ASafraTransferTakesTheFormTheDocumentTypeAndTheOccurrenceFromTheBanksLists)
{
    NaModalidade([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "422");
        PaginaBanco& safra = Pagina(tela);
        user.Pick(safra.FormaLista, "TED");
        user.Pick(safra.TipoPessoa, "Jurídica");
        user.Click(tela.B_Grava);
    });
    const QStringList linhas = Envia(8);
    ASSERT_GE(linhas.size(), 2);
    const QString detalhe = linhas[1];
    EXPECT_EQ(detalhe.mid(76, 3), "OUT");
    EXPECT_EQ(detalhe.mid(108, 2), "01");
    EXPECT_EQ(detalhe.mid(139, 3), "TED");
    EXPECT_EQ(detalhe.mid(126, 13), "0000000100000");
}
