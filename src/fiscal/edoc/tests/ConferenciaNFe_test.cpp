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

/// A fault of note 1521, the load list's note to order 7: a change of its data before the send, undone after it, or
/// a change of its XML on its way, where its data cannot make it.
struct Falta {
    const char* caso;
    QString antes, depois;
    std::function<QString(QString)> xml;
    QString cStat, xMotivo;
};

/// The note's XML with the text of the first match of `padrao` in its `elemento` put in place of the match.
std::function<QString(QString)> Troca(const QString& elemento, const QString& padrao, const QString& texto)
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
std::function<QString(QString)> Total(const QString& campo)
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

QString NaNota(const QString& mudanca)
{
    return "UPDATE TALVO_MAT.NOTA_SAIDA SET " + mudanca + " WHERE SEQUENCIAL_PEDIDO = 7";
}

QString NoItem(const QString& mudanca)
{
    return "UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET " + mudanca +
           " WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = (SELECT MIN(SEQUENCIAL_ITEM_NOTA_SAIDA) FROM "
           "TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = (" +
           Nota + "))";
}

const std::vector<Falta> Faltas = {
    // The access key against the fields it is made of.
    {"key's check digit", "", "", {}, "253", "Rejeição: Digito Verificador da chave de acesso composta inválida"},
    {"key's series",
     "",
     "",
     {},
     "502",
     "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"},
    // The destination against the recipient's state, and each CFOP against both and the note's direction.
    {"internal to another state", "", "", Troca("enderDest", "<UF>SP</UF>", "<UF>PR</UF>"), "773",
     "Rejeição: Operação Interna e UF de destino difere da UF do emitente"},
    {"interstate within the state", "", "", Troca("ide", "<idDest>1</idDest>", "<idDest>2</idDest>"), "772",
     "Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},
    {"abroad within the state", "", "", Troca("ide", "<idDest>1</idDest>", "<idDest>3</idDest>"), "727",
     "Rejeição: Operação com Exterior e UF diferente de EX"},
    {"entry CFOP on an exit", "", "", Troca("prod", "<CFOP>5", "<CFOP>1"), "518",
     "Rejeição: CFOP de entrada para NF-e de saída"},
    {"exit CFOP on an entry", "", "", Troca("ide", "<tpNF>1</tpNF>", "<tpNF>0</tpNF>"), "519",
     "Rejeição: CFOP de saída para NF-e de entrada"},
    {"interstate CFOP within the state", "", "", Troca("prod", "<CFOP>5", "<CFOP>6"), "523",
     "Rejeição: CFOP não é de Operação Estadual e UF emitente igual a UF destinatário."},
    {"export CFOP within the country", "", "", Troca("prod", "<CFOP>5", "<CFOP>7"), "520",
     "Rejeição: CFOP de Operação com Exterior e UF destinatário difere de EX"},
    {"internal CFOP to a taxpayer of another state", "", "",
     [](QString nota) {
         return Troca("ide", "<idDest>1</idDest>",
                      "<idDest>2</idDest>")(Troca("enderDest", "<UF>SP</UF>", "<UF>PR</UF>")(nota));
     },
     "521",
     "Rejeição: CFOP de Operação Estadual e UF do emitente difere da UF do destinatário para destinatário "
     "contribuinte do ICMS."},
    // The tax situation against the issuer's regime and the group's own values.
    {"CST of a simplified issuer", "", "", Troca("emit", "<CRT>3</CRT>", "<CRT>1</CRT>"), "590",
     "Rejeição: Informado CST para emissor do Simples Nacional (CRT=1)"},
    {"CSOSN of another issuer", "", "",
     Troca("imposto", "<ICMS><ICMS00>.*</ICMS00></ICMS>",
           "<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"),
     "591", "Rejeição: Informado CSOSN para emissor que não é do Simples Nacional (CRT diferente de 1)"},
    {"ICMS that is not base times rate",
     NoItem("VALOR_ICMS = VALOR_ICMS + 1"),
     NoItem("VALOR_ICMS = VALOR_ICMS - 1"),
     {},
     "528",
     "Rejeição: Valor do ICMS difere do produto BC e Alíquota"},
    // Each total against the sum of its items.
    {"ICMS base",
     NaNota("BASE_ICMS = BASE_ICMS + 1"),
     NaNota("BASE_ICMS = BASE_ICMS - 1"),
     {},
     "531",
     "Rejeição: Total da BC ICMS difere do somatório dos itens"},
    {"ICMS",
     NaNota("IMPOSTO_ICMS = IMPOSTO_ICMS + 1"),
     NaNota("IMPOSTO_ICMS = IMPOSTO_ICMS - 1"),
     {},
     "532",
     "Rejeição: Total do ICMS difere do somatório dos itens"},
    {"relieved ICMS", "", "", Total("vICMSDeson"), "795",
     "Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
    {"poverty fund", "", "", Total("vFCP"), "861", "Rejeição: Total do FCP difere do somatório dos itens"},
    {"ST base",
     NaNota("BASE_ICMS_SUBSTITUICAO = 100"),
     NaNota("BASE_ICMS_SUBSTITUICAO = 0"),
     {},
     "533",
     "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
    {"ST",
     NaNota("IMPOSTO_ICMS_SUBSTITUICAO = 10"),
     NaNota("IMPOSTO_ICMS_SUBSTITUICAO = 0"),
     {},
     "534",
     "Rejeição: Total do ICMS-ST difere do somatório dos itens"},
    {"ST's poverty fund", "", "", Total("vFCPST"), "862", "Rejeição: Total do FCP ST difere do somatório dos itens"},
    {"ST's poverty fund withheld before", "", "", Total("vFCPSTRet"), "863",
     "Rejeição: Total do FCP ST retido anteriormente difere do somatório dos itens"},
    {"products",
     NaNota("TOTAL_PRODUTOS = TOTAL_PRODUTOS + 1"),
     NaNota("TOTAL_PRODUTOS = TOTAL_PRODUTOS - 1"),
     {},
     "564",
     "Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
    {"freight", "", "", Total("vFrete"), "535", "Rejeição: Total do Frete difere do somatório dos itens"},
    {"insurance", "", "", Total("vSeg"), "536", "Rejeição: Total do Seguro difere do somatório dos itens"},
    {"discount", "", "", Total("vDesc"), "537", "Rejeição: Total do Desconto difere do somatório dos itens"},
    {"import tax", "", "", Total("vII"), "601", "Rejeição: Total do II difere do somatório dos itens"},
    {"IPI",
     NaNota("VALOR_TOTAL_IPI = 5"),
     NaNota("VALOR_TOTAL_IPI = 0"),
     {},
     "538",
     "Rejeição: Total do IPI difere do somatório dos itens"},
    {"IPI returned", "", "", Total("vIPIDevol"), "864",
     "Rejeição: Total do IPI devolvido difere do somatório dos itens"},
    {"PIS", "", "", Total("vPIS"), "602", "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
    {"COFINS", "", "", Total("vCOFINS"), "603",
     "Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ICMS"},
    {"other costs", "", "", Total("vOutro"), "604", "Rejeição: Total do vOutro difere do somatório dos itens"},
    {"note's value",
     NaNota("VALOR_TOTAL = VALOR_TOTAL + 1"),
     NaNota("VALOR_TOTAL = VALOR_TOTAL - 1"),
     {},
     "610",
     "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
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

    /// Note 1521 with its key of another series (its 23rd to 25th digits) or another check digit, for those faults,
    /// and with its own for the others.
    void Chave(const Falta& falta)
    {
        QString outra = chave;
        if (QString(falta.caso) == "key's series") {
            outra.replace(22, 3, "002");
            outra = outra.left(43) + QString::number(DigitoModulo11(outra.left(43), 9));
        } else if (QString(falta.caso) == "key's check digit") {
            outra = outra.left(43) + QString::number((chave.right(1).toInt() + 1) % 10);
        }
        Sql(TrocaChave, {{"CHAVE", outra}});
    }

    /// The XML of note 1521, and of it alone, changed on its way and signed again, as its issuer would sign it.
    void NoCaminho(const std::function<QString(QString)>& alterar)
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
        Chave({});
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
