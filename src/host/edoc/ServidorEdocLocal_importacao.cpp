/*
 * Keeps further accounts, each with the notes it received, and answers their requests for a note's
 * XML or its PDF. AtenderConta stores an account with a map from key to XML, and AtendeOutraConta
 * picks the account by the request's headers before it looks at the path. Both work on
 * outrasContas; AtenderConta takes the lock itself, while AtendeOutraConta takes none.
 */
#include "host/edoc/ServidorEdocLocal.h"

#include "host/edoc/PedidoEdoc.h"

#include "componentes/nfe/KitNFe.h"

#include <QFileInfo>

bool ServidorEdocLocal::AutenticaImportacao(const PeerRequest& pedido, const Conta& quem) const
{
    const QString acesso = quem.usuario + ':' + quem.senha;
    const QString esperada = "Basic " + QString::fromLatin1(acesso.toUtf8().toBase64());
    return pedido.headers.Value("Authorization") == esperada && pedido.headers.Value("encode") == "true" &&
           pedido.headers.Value("cnpj") == quem.cnpj && pedido.headers.Value("grupo") == quem.grupo;
}

void ServidorEdocLocal::AtenderConta(const Conta& outra, const QMap<QString, QString>& recebidas)
{
    const std::lock_guard trava(guarda);
    outrasContas.push_back({outra, recebidas});
}

std::optional<PeerReply> ServidorEdocLocal::AtendeOutraConta(const PeerRequest& pedido)
{
    // The first account that matches wins, so a second one stored with the same credentials is not
    // reached. No match gives nullopt, which differs from a reply that reports an error.
    const auto outra = std::find_if(outrasContas.cbegin(), outrasContas.cend(),
                                    [&](const OutraConta& o) { return AutenticaImportacao(pedido, o.conta); });
    if (outra == outrasContas.cend())
        return std::nullopt;
    const auto texto = [](const QString& resposta) { return PeerReply{resposta.toUtf8(), 200, "text/plain"}; };
    const QString d = outra->conta.delimitador;
    // Section 2 onwards drops the first path segment: "/x/nfe/xml" becomes "nfe/xml".
    const QString acao = pedido.path.section('/', 2).toLower();
    const QString chave = pedido_edoc::Parametros(pedido.query).value("chavenota");
    const QString xml = outra->recebidas.value(chave);
    if (acao != "nfe/xml" && acao != "nfe/imprime")
        return PeerReply{{}, 404, "text/plain"};
    if (xml.isEmpty())
        return texto("Erro" + d + "EKitManNFeHandleNotFoundException" + d + "NF-e não encontrada no servidor");
    if (acao == "nfe/xml")
        return texto(xml);
    // Only the file's name comes from the request, so that no key writes outside the folder.
    const QString nome = QFileInfo(chave + ".pdf").fileName();
    // A failure of the engine becomes an "Erro" text with status 200, split by the account's own
    // delimiter.
    try {
        motor->ExportarDanfe("1", xml, {}, 1, pastaPdf + nome);
    } catch (const std::exception& erro) {
        return texto("Erro" + d + "EKitManNFeException" + d + QString::fromUtf8(erro.what()));
    }
    return texto(Url("/DivavadUDUDar/pdf/" + nome));
}

QString ServidorEdocLocal::Cookie(const Conta& quem)
{
    return "DivavadUDUDar=cnpj=" + quem.cnpj + "&grupo=" + quem.grupo + "&usuario=" + quem.usuario +
           "&senha=" + quem.senha + ';';
}

void ServidorEdocLocal::AtenderEmpresa(const Conta& outra)
{
    const std::lock_guard trava(guarda);
    empresas.push_back(outra);
}
