// The local console's "Envia" of a load list of fifty notes, from the tag queries to the stored XML, against the engine
// alone converting, signing, sending and asking the receipt of the same batch text at the same authority.
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Errors.h"
#include "platform/data/Query.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/Peers.h"
#include "testing/User.h"
#include "testing/nfe/NFeTest.h"

namespace {

constexpr int Notas = 50;

/// The statement that copies a row of the table under a new key, column for column.
QString Copia(const QString& tabela, const QString& chave, const QMap<QString, QString>& trocas)
{
    TQuery colunas("SELECT * FROM " + tabela + " WHERE 1 = 0");
    colunas.Open();
    QStringList nomes, valores;
    for (const TField* campo : colunas.Fields()) {
        nomes << campo->FieldName();
        valores << trocas.value(campo->FieldName().toUpper(), campo->FieldName());
    }
    return "INSERT INTO " + tabela + " (" + nomes.join(", ") + ") SELECT " + valores.join(", ") + " FROM " + tabela +
           " WHERE " + chave + " = :ORIGEM";
}

class Lote {
public:
    Lote()
    {
        TrustPeers();
        PreparaRomaneio(banco);
        // Order 7 and its items, copied until the load list holds fifty orders.
        const QString pedido = Copia("TALVO_VEN.PEDIDO", "SEQUENCIAL_PEDIDO",
                                     {{"SEQUENCIAL_PEDIDO", ":NOVO"}, {"NUMERO_PEDIDO", ":NOVO"}});
        const QString item =
            Copia("TALVO_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO + :NOVO * 10"}, {"SEQUENCIAL_PEDIDO", ":NOVO"}});
        for (int novo = 5000; novo < 5000 + Notas - 2; ++novo) {
            TQuery(pedido).ExecSQL({{"NOVO", novo}, {"ORIGEM", 7}});
            TQuery(item).ExecSQL({{"NOVO", novo}, {"ORIGEM", 7}});
        }
        // Boletos and the e-mails to the recipients are not part of what is measured: the orders are charged to
        // the customers' wallets.
        banco.Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_ROMANEIO = 1");
        FaturaRomaneio(1);
        banco.Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FA'");
        servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa"));
        motor.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        Envia();
        if (banco
                .Scalar("SELECT COUNT(*) FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N WHERE "
                        "N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 AND F.SITUACAO = 'A'")
                .AsInteger() != Notas)
            Raise("O lote não foi autorizado inteiro.");
        QStringList linhas;
        for (const QString& tx2 : banco.SqlRows("SELECT F.ARQUIVO_TX2 FROM TALVO_NFE.NOTA_FISCAL F, "
                                                "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL "
                                                "AND N.SEQUENCIAL_ROMANEIO = 1"))
            linhas << tx2.split("\r\n", Qt::SkipEmptyParts);
        texto = textoParaConversor(linhas);
    }

    /// Each round numbers the notes anew, so that the authority sees notes it does not know.
    void Envia()
    {
        banco.Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL, "
                  "NUMERO_PROTOCOLO = NULL, ARQUIVO_NFE = NULL WHERE SEQUENCIAL_NOTA IN (SELECT SEQUENCIAL_NOTA_SAIDA "
                  "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1)");
        GravaClausulaIn(14, 1);
        auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnEnvia);
            user.Close(tela);
        });
        console.gerenciarRomaneio();
    }

    /// The same batch under numbers of its own for each round: a note the authority already knows comes back as a
    /// duplicate, which spares the engine the archiving of authorised notes that the console's round does.
    void Motor()
    {
        const QString envio = motor.EnviarNF("1", motor.AssinarNota(motor.ConverterLoteParaXml(Renumerado())));
        const QString recibo = motor.ConsultarRecibo(ExtrairNumeroRecibo(envio));
        if (recibo.count("<cStat>100</cStat>") != Notas)
            Raise("O lote do componente não foi autorizado inteiro.");
    }

private:
    QString Renumerado()
    {
        QStringList linhas = texto.split("\r\n");
        for (QString& linha : linhas) {
            if (linha.startsWith("ID_A03=NFe")) {
                // The key's number lies between the series and the form of emission.
                QString chave = linha.mid(10, 43);
                chave.replace(25, 9, QString::number(++numeroMotor));
                const QString digito = QString::number(DigitoModulo11(chave, 9));
                linha = "ID_A03=NFe" + chave + digito;
                numeroDaChave = chave.mid(25, 9);
                digitoDaChave = digito;
            } else if (linha.startsWith("NNF_B08=")) {
                linha = "NNF_B08=" + QString::number(numeroDaChave.toLongLong());
            } else if (linha.startsWith("CDV_B23=")) {
                linha = "CDV_B23=" + digitoDaChave;
            }
        }
        return linhas.join("\r\n");
    }

    SampleDatabase banco;
    ServicosEdocExemplo servicos;
    User user;
    TKitNFe motor;
    QString texto;
    qint64 numeroMotor = 900'000'000; ///< far above what the console numbers
    QString numeroDaChave, digitoDaChave;
};

double Mede()
{
    Lote lote;
    return Ratio([&] { lote.Envia(); }, [&] { lote.Motor(); }, 3);
}

const Benchmark lote{"edoc_batch", 4, Mede, "fiscal"};

} // namespace
