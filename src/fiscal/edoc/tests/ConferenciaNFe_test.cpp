// What the authority holds against a note beyond its schema, sent from the console as the user sends it: a note whose
// key, CFOP, tax group or totals break a rule is refused with the authority's code and reason, goes back to typing and
// is not authorised, on the local engine's road and on the document server's, and the rest of the load list is.
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/kit/KitTexto.h"
#include "fiscal/edoc/tests/ServidorEmpresa1.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/loopback/Assinatura.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QRegularExpression>

namespace {

using Mudanca = std::function<QString(QString)>;

/// A fault of note 1521, the load list's note to order 7, and the authority's code and reason for it: a change of its
/// data before the send (its key, or a statement undone after the send), or a change of its XML on its way, where its
/// data cannot make it (the text writes each total as the sum of its items, and some groups as constants).
struct Falta {
    const char* caso;
    QString cStat, xMotivo;
    Mudanca chave = {};
    QString antes = {}, depois = {};
    Mudanca xml = {};
};

/// The note's XML with the text of the first match of `padrao` in its `elemento` put in place of the match.
Mudanca Troca(const QString& elemento, const QString& padrao, const QString& texto)
{
    return [=](QString nota) {
        const qsizetype inicio = nota.indexOf('<' + elemento + '>');
        const qsizetype fim = nota.indexOf("</" + elemento + '>', inicio);
        QString trecho = nota.mid(inicio, fim - inicio);
        const QRegularExpressionMatch achado = QRegularExpression(padrao).match(trecho);
        EXPECT_TRUE(inicio >= 0 && achado.hasMatch()) << (elemento + ": " + padrao).toStdString();
        trecho.replace(achado.capturedStart(), achado.capturedLength(), texto);
        return nota.replace(inicio, fim - inicio, trecho);
    };
}

/// One total of the note a real more than its items add up to.
Mudanca Total(const QString& campo)
{
    return [=](QString nota) {
        const QRegularExpression valor("<" + campo + ">([0-9.]+)</" + campo + ">");
        const QString total = nota.mid(nota.indexOf("<ICMSTot>"));
        const QRegularExpressionMatch achado = valor.match(total);
        EXPECT_TRUE(achado.hasMatch()) << campo.toStdString();
        const QString maior = QString::number(achado.captured(1).toDouble() + 1, 'f', 2);
        return nota.left(nota.indexOf("<ICMSTot>")) +
               QString(total).replace(achado.capturedStart(), achado.capturedLength(),
                                      "<" + campo + ">" + maior + "</" + campo + ">");
    };
}

const QString Nota = "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7";

const QString TrocaChave = "UPDATE TALVO_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :CHAVE WHERE ID_NOTA_FISCAL = "
                           "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)";

QString NoItem(const QString& mudanca)
{
    return "UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET " + mudanca +
           " WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = (SELECT MIN(SEQUENCIAL_ITEM_NOTA_SAIDA) FROM "
           "TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = (" +
           Nota + "))";
}

/// The key with other digits at that place and the check digit that they make.
Mudanca Digitos(qsizetype lugar, const QString& digitos)
{
    return [=](QString chave) {
        chave.replace(lugar, digitos.size(), digitos);
        return chave.left(43) + QString::number(DigitoModulo11(chave.left(43), 9));
    };
}

/// A fault made in the note's XML on its way.
Falta NoXml(const char* caso, const QString& cStat, const QString& xMotivo, const Mudanca& xml)
{
    return {caso, cStat, xMotivo, {}, {}, {}, xml};
}

/// A fault made in the embedded database before the send, and undone after it.
Falta NoBanco(const char* caso, const QString& cStat, const QString& xMotivo, const QString& antes,
              const QString& depois)
{
    return {caso, cStat, xMotivo, {}, antes, depois};
}

const std::vector<Falta> Faltas = {
    // The access key against the fields it is made of: another check digit, another series (its 23rd to 25th digits).
    {"key's check digit", "253", "Rejeição: Digito Verificador da chave de acesso composta inválida",
     [](const QString& chave) { return chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10); }},
    {"key's series", "502",
     "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes",
     Digitos(22, "002")},
    // The destination against the recipient's state, and each CFOP against both and the note's direction.
    NoXml("internal to another state", "773", "Rejeição: Operação Interna e UF de destino difere da UF do emitente",
          Troca("enderDest", "<UF>SP</UF>", "<UF>PR</UF>")),
    NoXml("interstate within the state", "772",
          "Rejeição: Operação Interestadual e UF de destino igual à UF do emitente",
          Troca("ide", "<idDest>1</idDest>", "<idDest>2</idDest>")),
    NoXml("abroad within the state", "727", "Rejeição: Operação com Exterior e UF diferente de EX",
          Troca("ide", "<idDest>1</idDest>", "<idDest>3</idDest>")),
    NoXml("entry CFOP on an exit", "518", "Rejeição: CFOP de entrada para NF-e de saída",
          Troca("prod", "<CFOP>5", "<CFOP>1")),
    NoXml("exit CFOP on an entry", "519", "Rejeição: CFOP de saída para NF-e de entrada",
          Troca("ide", "<tpNF>1</tpNF>", "<tpNF>0</tpNF>")),
    NoXml("interstate CFOP within the state", "523",
          "Rejeição: CFOP não é de Operação Estadual e UF emitente igual a UF destinatário.",
          Troca("prod", "<CFOP>5", "<CFOP>6")),
    NoXml("export CFOP within the country", "520",
          "Rejeição: CFOP de Operação com Exterior e UF destinatário difere de EX",
          Troca("prod", "<CFOP>5", "<CFOP>7")),
    NoXml("internal CFOP to a taxpayer of another state", "521",
          "Rejeição: CFOP de Operação Estadual e UF do emitente difere da UF do destinatário para destinatário "
          "contribuinte do ICMS.",
          [](QString nota) {
              return Troca("ide", "<idDest>1</idDest>",
                           "<idDest>2</idDest>")(Troca("enderDest", "<UF>SP</UF>", "<UF>PR</UF>")(nota));
          }),
    // The tax situation against the issuer's regime and the group's own values.
    NoXml("CST of a simplified issuer", "590", "Rejeição: Informado CST para emissor do Simples Nacional (CRT=1)",
          Troca("emit", "<CRT>3</CRT>", "<CRT>1</CRT>")),
    NoXml("CSOSN of another issuer", "591",
          "Rejeição: Informado CSOSN para emissor que não é do Simples Nacional (CRT diferente de 1)",
          Troca("imposto", "<ICMS><ICMS00>.*</ICMS00></ICMS>",
                "<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>")),
    NoBanco("ICMS that is not base times rate", "528", "Rejeição: Valor do ICMS difere do produto BC e Alíquota",
            NoItem("VALOR_ICMS = VALOR_ICMS + 1"), NoItem("VALOR_ICMS = VALOR_ICMS - 1")),
    // Each total against the sum of its items, which the text always writes: only the XML on its way can differ.
    NoXml("ICMS base", "531", "Rejeição: Total da BC ICMS difere do somatório dos itens", Total("vBC")),
    NoXml("ICMS", "532", "Rejeição: Total do ICMS difere do somatório dos itens", Total("vICMS")),
    NoXml("relieved ICMS", "795", "Rejeição: Total do ICMS desonerado difere do somatório dos itens",
          Total("vICMSDeson")),
    NoXml("poverty fund", "861", "Rejeição: Total do FCP difere do somatório dos itens", Total("vFCP")),
    NoXml("ST base", "533", "Rejeição: Total da BC ICMS-ST difere do somatório dos itens", Total("vBCST")),
    NoXml("ST", "534", "Rejeição: Total do ICMS-ST difere do somatório dos itens", Total("vST")),
    NoXml("ST's poverty fund", "862", "Rejeição: Total do FCP ST difere do somatório dos itens", Total("vFCPST")),
    NoXml("ST's poverty fund withheld before", "863",
          "Rejeição: Total do FCP ST retido anteriormente difere do somatório dos itens", Total("vFCPSTRet")),
    NoXml("products", "564", "Rejeição: Total do Produto / Serviço difere do somatório dos itens", Total("vProd")),
    NoXml("freight", "535", "Rejeição: Total do Frete difere do somatório dos itens", Total("vFrete")),
    NoXml("insurance", "536", "Rejeição: Total do Seguro difere do somatório dos itens", Total("vSeg")),
    NoXml("discount", "537", "Rejeição: Total do Desconto difere do somatório dos itens", Total("vDesc")),
    NoXml("import tax", "601", "Rejeição: Total do II difere do somatório dos itens", Total("vII")),
    NoXml("IPI", "538", "Rejeição: Total do IPI difere do somatório dos itens", Total("vIPI")),
    NoXml("IPI returned", "864", "Rejeição: Total do IPI devolvido difere do somatório dos itens", Total("vIPIDevol")),
    NoXml("PIS", "602", "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS", Total("vPIS")),
    NoXml("COFINS", "603", "Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ICMS",
          Total("vCOFINS")),
    NoXml("other costs", "604", "Rejeição: Total do vOutro difere do somatório dos itens", Total("vOutro")),
    NoXml("note's value", "610", "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.",
          Total("vNF")),
};

struct ConferenciaNFe : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
        // The note takes its key as it enters processing, and keeps it when it goes back to typing.
        for (const char* situacao : {"P", "D"})
            Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = "
                "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)",
                {{"S", situacao}});
        chave = Scalar("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = "
                       "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)")
                    .AsString();
    }

    /// "Envia" on company 1's console of the load list; the lines of its log about each note that are red.
    QStringList Envia()
    {
        GravaClausulaIn(14, 1);
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
        if (auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(&console)) {
            nativo->kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
            // The mail sink speaks no TLS.
            nativo->kitNFe.EmailSettings.UseTLS = utNoTLSSupport;
        }
        QStringList vermelhas;
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnEnvia);
            log = tela.RichProgresso.Text();
            const QStringList linhas = tela.RichProgresso.Lines();
            for (int i = 0; i < linhas.size(); ++i)
                if (tela.RichProgresso.LineColor(i) == Color::Red && linhas[i].startsWith("NFe: "))
                    vermelhas << linhas[i];
            user.Close(tela);
        });
        console.gerenciarRomaneio();
        return vermelhas;
    }

    /// The note's number, state and protocol (or "-"), for each note of the load list.
    QStringList Notas()
    {
        return SqlRows("SELECT F.NUMERO_DOCUMENTO || F.SITUACAO || NVL2(F.NUMERO_PROTOCOLO, 'p', '-') "
                       "FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 "
                       "ORDER BY N.SEQUENCIAL_PEDIDO");
    }

    /// Note 1521 with its own key, or with the key that the fault makes of it.
    void Chave(const Falta& falta) { Sql(TrocaChave, {{"CHAVE", falta.chave ? falta.chave(chave) : chave}}); }

    /// The XML of note 1521, and of it alone, changed on its way and signed again, as its issuer would sign it.
    void NoCaminho(const Mudanca& alterar)
    {
        if (!alterar) {
            servicos.sefaz->AlterarNoCaminho({});
            return;
        }
        servicos.sefaz->AlterarNoCaminho([alterar](const QString& pedido) {
            QString lote = pedido;
            for (const QString& nota : ExtrairElementos("NFe", pedido))
                if (nota.contains("<nNF>1521</nNF>"))
                    lote.replace(nota, Assinado(alterar(nota)));
            return lote;
        });
    }

    /// Sends the load list with each fault in turn, undone after its send; the console names the note so.
    void EnviaComCadaFalta(const QString& nota)
    {
        for (const Falta& falta : Faltas) {
            SCOPED_TRACE(falta.caso);
            Chave(falta);
            if (!falta.antes.isEmpty())
                Sql(falta.antes);
            NoCaminho(falta.xml);
            EXPECT_EQ(Envia(), QStringList{"NFe: " + nota + " : Código " + falta.cStat + "  " + falta.xMotivo}) << log;
            EXPECT_EQ(Notas().value(0), "1521D-") << log;
            if (!falta.depois.isEmpty())
                Sql(falta.depois);
        }
        Chave({"none", {}, {}});
        NoCaminho({});
        // Its faults mended, the note is authorised.
        EXPECT_EQ(Envia(), QStringList{}) << log;
        EXPECT_EQ(Notas(), (QStringList{"1521Ap", "1522Ap"})) << log;
    }

    SmtpSink smtp;
    ServicosEdocExemplo servicos;
    QString chave;
    QString log;
};

} // namespace

TEST_F(ConferenciaNFe, TheLocalEngineSendsEachFaultyNoteToARefusalWithTheAuthoritysCodeAndReason)
{
    EnviaComCadaFalta("000001521");
}

TEST_F(ConferenciaNFe, TheDocumentServersNoteIsJudgedByTheSameRules)
{
    const auto servidor = ServidorEmpresa1(*this);
    EnviaComCadaFalta("1521");
}
