#include "host/edoc/ServicosEdocExemplo.h"

#include "componentes/kit/KitTexto.h"
#include "host/database/EmbeddedDatabase.h"
#include "host/edoc/NotaRecebidaExemplo.h"
#include "host/edoc/ServicosEdocExemplo.sql.h"
#include "host/edoc/SituacaoLocal.h"
#include "host/loopback/Assinatura.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/xml/Xml.h"

#include <QFile>

using sql = ServicosEdocExemplo_sql;

namespace {

/// The published fiscal data, where FISCAL_DATA_DIR names it, as the tests find it, or beside the project.
QString DadosFiscais()
{
    return qEnvironmentVariable("FISCAL_DATA_DIR", PROJECT_DIR "/../shared/fiscal") + "/";
}

/// The published packages that the user unpacked beside the program are only read there.
QString PastaDosEsquemas(const QString& documento = "nfe", const QString& instalada = "vm60")
{
    const QString compartilhada = DadosFiscais() + "schemas/" + documento;
    return DirectoryExists(compartilhada) ? compartilhada : ExecutableFolder() + "Esquemas/" + instalada;
}

/// The packages of the authority's schemas: their name, the document, its folder beside the program and a schema that
/// each holds.
struct Pacote {
    const char* nome;
    const char* documento;
    const char* instalada;
    const char* esquema;
};
constexpr Pacote Pacotes[] = {{"NF-e 4.00", "nfe", "vm60", "nfe_v4.00.xsd"},
                              {"CT-e 4.00", "cte", "cte", "cte_v4.00.xsd"},
                              {"MDF-e 3.00", "mdfe", "mdfe", "mdfe_v3.00.xsd"}};

/// Three suppliers' notes that the authority hands out to whoever asks its distribution service.
QStringList NotasDistribuidas()
{
    const QString compartilhada = DadosFiscais() + "samples/";
    const QString pasta = DirectoryExists(compartilhada) ? compartilhada : ExecutableFolder() + "Amostras/";
    QStringList notas;
    for (const char* nome : {"nfe-3-items.xml", "nfe-21-items.xml", "nfe-41-items.xml"})
        if (FileExists(pasta + nome))
            // The samples' signatures are not of their content: each is signed again, as its issuer signed it.
            notas << Assinado(QString::fromUtf8(ReadFile(pasta + nome)));
    return notas;
}

std::vector<Variant> Linha(Session& sessao, const QString& consulta, int empresa)
{
    std::vector<Binding> valores{{"EMPRESA", empresa}};
    const auto resultado = sessao.Prepare(consulta)->Query(valores);
    if (resultado.cells.empty())
        Raise("A empresa " + QString::number(empresa) + " da empresa de exemplo não tem parâmetros de NF-e.");
    return {resultado.cells.begin(), resultado.cells.begin() + static_cast<qsizetype>(resultado.columns.size())};
}

/// Each row of the query, as the cells of its columns.
void PorLinha(Session& sessao, const QString& consulta, const std::function<void(const Variant*)>& fazer)
{
    const auto linhas = sessao.Prepare(consulta)->Query({});
    for (qsizetype celula = 0; celula < linhas.cells.size(); celula += linhas.columns.size())
        fazer(&linhas.cells[celula]);
}

/// The moment of an authorisation as the company keeps it, in the words of the authority's reply: Brasília's clock.
TDateTime MomentoDaAutorizacao(const Variant& guardado)
{
    return FromUtcOffset(guardado.AsDateTime(), BrasiliaUtcOffsetMinutes);
}

/// The authorities know what the sample company holds as authorised by them, before what they saw in earlier runs.
void ConheceAutorizados(Session& sessao, ServicosEdocExemplo& servicos)
{
    PorLinha(sessao, sql::NotasAutorizadas, [&](const Variant* v) {
        servicos.sefaz->Autorizada(v[0].AsString(), v[1].AsString(), MomentoDaAutorizacao(v[2]), v[3].AsString(),
                                   v[4].AsInteger() == 1);
    });
    PorLinha(sessao, sql::CteAutorizados, [&](const Variant* v) {
        servicos.cte->Autorizado(v[0].AsString(), v[1].AsString(), MomentoDaAutorizacao(v[2]), v[3].AsString());
    });
    PorLinha(sessao, sql::MdfeAutorizados, [&](const Variant* v) {
        servicos.mdfe->Autorizado(v[0].AsString(), v[1].AsString(), MomentoDaAutorizacao(v[2]), v[3].AsString());
    });
}

/// The packaging supplier issues each of its notes once. The first start of the sample company makes it and keeps it
/// with the authority's records; every later start hands out that same note, whose summary the company's list of the
/// distribution holds from the first, whatever the day.
QString NotaEmitida(const QString& numero, const std::function<QString()>& emitir)
{
    const QString arquivo = PastaDasAutoridades() + "fornecedor-" + numero + ".xml";
    if (FileExists(arquivo))
        return QString::fromUtf8(ReadFile(arquivo));
    const QString nota = emitir();
    ForceDirectories(PastaDasAutoridades());
    WriteFile(arquivo, nota.toUtf8());
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    return nota;
}

} // namespace

QStringList EsquemasAusentes()
{
    QStringList ausentes;
    for (const Pacote& pacote : Pacotes)
        if (!FileExists(JoinPath(PastaDosEsquemas(pacote.documento, pacote.instalada), pacote.esquema)))
            ausentes << QString(pacote.nome) + ": " + ExecutableFolder() + "Esquemas/" + pacote.instalada;
    return ausentes;
}

QString AvisoDosEsquemas(const QStringList& ausentes)
{
    return "Os esquemas XML publicados pela SEFAZ não estão instalados: sem eles, toda requisição às autoridades "
           "fiscais é recusada, e a distribuição de documentos não é consultada.\n\nDescompacte cada pacote de "
           "esquemas na sua pasta:\n" +
           ausentes.join('\n');
}

QString PastaDasAutoridades()
{
    return UserDataFolder() + "autoridade/";
}

QString PastaDoServidorEdoc()
{
    return UserDataFolder() + "servidor-edoc/";
}

ServicosEdocExemplo IniciaServicosEdoc(const QString& banco, const QString& programa)
{
    const QString pastaPrograma = programa.endsWith('/') ? programa : programa + '/';
    const auto sessao = EmbeddedDatabase::OpenTrusted(banco, "SYS");
    ServicosEdocExemplo servicos{std::make_unique<SefazLocal>(PastaDosEsquemas()),
                                 std::make_unique<CteLocal>(PastaDosEsquemas("cte", "cte")),
                                 std::make_unique<MdfeLocal>(PastaDosEsquemas("mdfe", "mdfe")), nullptr};

    // The certificate's password is made anew for each run and kept in the company's parameters only.
    const auto matriz = Linha(*sessao, sql::Empresa, 1);
    const QString senha = QString::fromLatin1(RandomBytes(12).toHex());
    servicos.configuracoes[1] =
        servicos.sefaz->Instalar(pastaPrograma, matriz[0].AsString(), matriz[1].AsString(), senha);
    // Its freight documents go to authorities of their own; each leaves a certificate of the same issuer and
    // password, so the one that the parameters name serves all three engines.
    servicos.cte->Instalar(pastaPrograma, matriz[0].AsString(), matriz[1].AsString(), senha);
    servicos.mdfe->Instalar(pastaPrograma, matriz[0].AsString(), matriz[1].AsString(), senha);
    std::vector<Binding> certificado{{"CAMINHO", pastaPrograma + "certificado.pfx"}, {"SENHA", senha}};
    sessao->Prepare(sql::Certificado)->Execute(certificado);

    const auto filial = Linha(*sessao, sql::Empresa, 2);
    const QString pasta = PastaDoServidorEdoc();
    const QString senhaServidor = QString::fromLatin1(RandomBytes(12).toHex());
    const QString configuracao =
        servicos.sefaz->Instalar(pasta, filial[0].AsString(), filial[1].AsString(), senhaServidor);
    // The server converts, signs and draws its CT-e and MDF-e with the transport engines, under the same certificate.
    servicos.cte->Instalar(pasta, filial[0].AsString(), filial[1].AsString(), senhaServidor);
    servicos.mdfe->Instalar(pasta, filial[0].AsString(), filial[1].AsString(), senhaServidor);
    servicos.configuracoes[2] = configuracao;
    servicos.servidor = std::make_unique<ServidorEdocLocal>(
        configuracao, ServidorEdocLocal::Conta{filial[0].AsString(), filial[2].AsString(), filial[3].AsString(),
                                               filial[4].AsString(), filial[5].AsString()});
    servicos.servidor->AtenderTransporte(pasta);
    if (const QString aviso = servicos.servidor->Guardar(pasta + "documentos.txt"); !aviso.isEmpty())
        servicos.avisos << aviso;
    std::vector<Binding> porta{{"PORTA", servicos.servidor->Porta()}};
    sessao->Prepare(sql::Porta)->Execute(porta);
    servicos.armazem = std::make_unique<ArmazemXmlLocal>(*servicos.servidor);
    std::vector<Binding> armazem{{"PORTA", servicos.servidor->PortaSegura()}};
    sessao->Prepare(sql::ArmazemXml)->Execute(armazem);
    sessao->Prepare(sql::PortaPdv)->Execute(porta);

    const auto notas = sessao->Prepare(sql::NotasDeTerceiros)->Query({});
    for (qsizetype celula = 0; celula < notas.cells.size(); celula += notas.columns.size())
        servicos.sefaz->Conhecer(notas.cells[celula].AsString(), notas.cells[celula + 1].AsString() == "CANCELADA",
                                 ExtrairValorTagFilho("protNFe", "digVal", notas.cells[celula + 2].AsString()));
    // What it hands out it knows, so that a recipient may ask for the situation of the key before importing it.
    for (const QString& nota : NotasDistribuidas()) {
        servicos.sefaz->Distribuidos << nota;
        servicos.sefaz->Conhecer(XmlDocument::Parse(nota).Find("chNFe").Text(), false);
    }
    const QString recebida = NotaEmitida("1842", [&] { return NotaRecebidaExemplo(matriz[0].AsString()); });
    servicos.sefaz->Destinar(recebida);
    servicos.chaveRecebida = XmlDocument::Parse(recebida).Find("chNFe").Text();
    // The note of yesterday that the sample's list shows already: the authority hands it whole once manifested. It
    // was issued on the day before the sample company was made, as its row says.
    const QString deOntem = NotaEmitida("1810", [&] {
        const auto emissao = sessao->Prepare(sql::EmissaoDeOntem)->Query({});
        return NotaDeOntemExemplo(matriz[0].AsString(), emissao.cells.empty() || emissao.cells.front().IsNull()
                                                            ? Now()
                                                            : emissao.cells.front().AsDateTime() + 1);
    });
    servicos.sefaz->Destinar(deOntem);
    const QString chaveDeOntem = XmlDocument::Parse(deOntem).Find("chNFe").Text();
    // The XML store also keeps a note of the supplier's that no list shows, whose key the README names for
    // "Dados XML".
    const QString guardada = NotaEmitida("1843", [&] { return NotaGuardadaExemplo(matriz[0].AsString()); });
    servicos.chaveGuardada = XmlDocument::Parse(guardada).Find("chNFe").Text();
    servicos.sefaz->Conhecer(servicos.chaveGuardada, false, XmlDocument::Parse(guardada).Find("digVal").Text());
    ConheceAutorizados(*sessao, servicos);
    // The notes and CT-e of other issuers that the sample company holds were authorised as it holds them.
    SituacaoLocal::ConhecerGuardados(*sessao);
    // What the authorities saw in earlier runs comes after what they are given at each start, so that the numbers of
    // the documents that their distributions hand out stay the same.
    servicos.sefaz->Guardar(PastaDasAutoridades() + "nfe.txt");
    servicos.cte->Guardar(PastaDasAutoridades() + "cte.txt");
    servicos.mdfe->Guardar(PastaDasAutoridades() + "mdfe.txt");

    // The head office imports its suppliers' notes, and their DANFEs, from the same server's XML store, under the
    // account of its own parameters.
    const auto contaXml = Linha(*sessao, sql::ContaXml, 1);
    servicos.servidor->AtenderConta(
        ServidorEdocLocal::Conta{contaXml[0].AsString(), contaXml[1].AsString(), contaXml[2].AsString(),
                                 contaXml[3].AsString(), contaXml[4].AsString()},
        {{servicos.chaveRecebida, recebida}, {chaveDeOntem, deOntem}, {servicos.chaveGuardada, guardada}});
    sessao->Prepare(sql::ArmazemXmlMatriz)->Execute(porta);

    // The head office's own account at the server, for the service invoices that it sends there.
    std::vector<Binding> contaMatriz{{"PORTA", servicos.servidor->Porta()},
                                     {"GRUPO", filial[2].AsString()},
                                     {"SENHA", QString::fromLatin1(RandomBytes(12).toHex())}};
    sessao->Prepare(sql::ContaMatriz)->Execute(contaMatriz);
    const auto daMatriz = Linha(*sessao, sql::Empresa, 1);
    if (!daMatriz[3].IsNull() && !daMatriz[4].IsNull())
        servicos.servidor->AtenderEmpresa(ServidorEdocLocal::Conta{daMatriz[0].AsString(), daMatriz[2].AsString(),
                                                                   daMatriz[3].AsString(), daMatriz[4].AsString(),
                                                                   daMatriz[5].AsString()});
    return servicos;
}
