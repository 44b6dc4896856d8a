/*
 * Turns the message structures into XML text by hand. Each SerializaSafeTrace overload starts a
 * fresh Escrita, which appends to one growing string while Lista and Objeto call each other down
 * from orders to their inputs and boxes; the declaration goes in front at the end. Elements come
 * out in the order of the calls, so reordering calls changes the message. PesoSafeTrace stands
 * apart: it makes the text of a weight, which the structures carry as a string.
 */
#include "logistics/safetrace/WSIntegracaoSafeTrace.h"

#include "platform/core/Format.h"
#include "platform/xml/Xml.h"

namespace safetrace {
namespace {

// It names no encoding, so by the XML standard a reader takes the bytes as UTF-8 unless a byte
// order mark says otherwise. Whoever turns the text into bytes must match that.
const QString Declaracao = "<?xml version=\"1.0\"?>";

/// Writes an object as an element named after its class, one child per member.
class Escrita {
public:
    // Nothing checks the nesting: each Abre needs a Fecha with the same name, innermost first.
    void Abre(const QString& nome) { texto += "<" + nome + ">"; }
    void Fecha(const QString& nome) { texto += "</" + nome + ">"; }
    // The only place where values are escaped; names go out as given, so they must be valid
    // element names. An empty value still leaves its element, closed in itself, so the sequence of
    // elements stays the same.
    void Membro(const QString& nome, const QString& valor)
    {
        if (valor.isEmpty())
            texto += "<" + nome + "/>";
        else
            texto += "<" + nome + ">" + XmlEscape(valor) + "</" + nome + ">";
    }
    // A number has no empty state: a qtdeDentes of 0 is written as 0, while an empty sexo gives an
    // empty element.
    void Membro(const QString& nome, qint64 valor) { Membro(nome, QString::number(valor)); }
    void Membro(const QString& nome, int valor) { Membro(nome, QString::number(valor)); }

    void Objeto(const caixa& c)
    {
        Abre("caixa");
        Membro("codigoArquivo", c.codigoArquivo);
        Membro("numeroPedido", c.numeroPedido);
        Membro("codigoProduto", c.codigoProduto);
        Membro("nomeProduto", c.nomeProduto);
        Membro("pesoLiquidoProduto", c.pesoLiquidoProduto);
        Membro("idCaixa", c.idCaixa);
        Membro("dataDesossa", c.dataDesossa);
        // Here the lot is an element with a child, unlike the plain text of the same name in an
        // entrada. Without a value the element stays but has no "inter" inside.
        if (c.loteDesossa) {
            Abre("loteDesossa");
            Membro("inter", c.loteDesossa->inter);
            Fecha("loteDesossa");
        } else
            Membro("loteDesossa", QString());
        Membro("sifFrigorifico", c.sifFrigorifico);
        Membro("numeroNota", c.numeroNota);
        Membro("palete", c.palete);
        Membro("cnpjDestino", c.cnpjDestino);
        Fecha("caixa");
    }

    void Objeto(const entrada& e)
    {
        Abre("entrada");
        Membro("codigoArquivo", e.codigoArquivo);
        // The table's order is the order of the elements. It holds pointers into `e`, so no string
        // is copied, and it takes text members only; that is why the run is broken off at each
        // integer member and taken up again in the next table.
        const std::pair<const char*, const QString*> textos[] = {{"numeroPedido", &e.numeroPedido},
                                                                 {"dataAbate", &e.dataAbate},
                                                                 {"loteAbate", &e.loteAbate},
                                                                 {"sequencialAbateLote", &e.sequencialAbateLote},
                                                                 {"sexo", &e.sexo},
                                                                 {"idBanda", &e.idBanda}};
        for (auto [nome, valor] : textos)
            Membro(nome, *valor);
        Membro("qtdeDentes", e.qtdeDentes);
        const std::pair<const char*, const QString*> meio[] = {{"acabamento", &e.acabamento},
                                                               {"pesoCarcacaQuente", &e.pesoCarcacaQuente},
                                                               {"dataDesossa", &e.dataDesossa},
                                                               {"loteDesossa", &e.loteDesossa},
                                                               {"nomeQuarto", &e.nomeQuarto},
                                                               {"sifFrigorifico", &e.sifFrigorifico},
                                                               {"razaosocialFrigorifico", &e.razaosocialFrigorifico}};
        for (auto [nome, valor] : meio)
            Membro(nome, *valor);
        Membro("cnpjFrigorifico", e.cnpjFrigorifico);
        const std::pair<const char*, const QString*> propriedade[] = {
            {"ufFrigorifico", &e.ufFrigorifico},
            {"municipioFrigorifico", &e.municipioFrigorifico},
            {"nomePropriedade", &e.nomePropriedade},
            {"razaoSocialPropriedade", &e.razaoSocialPropriedade}};
        for (auto [nome, valor] : propriedade)
            Membro(nome, *valor);
        Membro("cnpjPropriedade", e.cnpjPropriedade);
        const std::pair<const char*, const QString*> fim[] = {{"ufPropriedade", &e.ufPropriedade},
                                                              {"nirfPropriedade", &e.nirfPropriedade},
                                                              {"municipioPropriedade", &e.municipioPropriedade},
                                                              {"latitudePropriedade", &e.latitudePropriedade},
                                                              {"longitudePropriedade", &e.longitudePropriedade},
                                                              {"CAR", &e.CAR},
                                                              {"codPropriedade", &e.codPropriedade},
                                                              {"nfPropriedade", &e.nfPropriedade},
                                                              {"GTA", &e.GTA},
                                                              {"sifDesossa", &e.sifDesossa}};
        for (auto [nome, valor] : fim)
            Membro(nome, *valor);
        Fecha("entrada");
    }

    void Objeto(const pedido& p)
    {
        Abre("pedido");
        Membro("tipoProteina", p.tipoProteina);
        Membro("numeroPedido", p.numeroPedido);
        Membro("emailRetorno", p.emailRetorno);
        Membro("sifFrigorifico", p.sifFrigorifico);
        Membro("siglaWebService", p.siglaWebService);
        Lista("entradas", p.entradas);
        Lista("caixas", p.caixas);
        Fecha("pedido");
    }

    // An empty list is written as an empty element, not left out; a load list with no orders gives
    // just an empty "pedidos" after the declaration.
    template <class T>
    void Lista(const QString& nome, const std::vector<T>& membros)
    {
        if (membros.empty())
            return Membro(nome, QString());
        Abre(nome);
        for (const T& membro : membros)
            Objeto(membro);
        Fecha(nome);
    }

    QString texto;
};

} // namespace

// The service reads the message without its envelope, so the envelope and body (and a load list's own element) are
// never written rather than written and cut away. The message is not saved to a file: the only caller stores it.
QString SerializaSafeTrace(const romaneio& mensagem)
{
    Escrita escrita;
    escrita.Lista("pedidos", mensagem.pedidos);
    return Declaracao + escrita.texto;
}

QString SerializaSafeTrace(const pedido& mensagem)
{
    Escrita escrita;
    escrita.Objeto(mensagem);
    return Declaracao + escrita.texto;
}

QString PesoSafeTrace(double peso)
{
    // Rounded as the database rounds the decimal that the column holds: halves away from zero.
    QString texto = FormatPlain(peso, 3);
    // The sign is set aside while the commas go in: with it, "-123.456" would have its point at 4
    // and get a comma at 1, giving "-,123.456".
    const bool negativo = texto.startsWith('-');
    if (negativo)
        texto.remove(0, 1);
    // Works from the point leftwards, so an insertion never shifts the places still to come.
    // "1234567.891" has its point at 7: commas go in at 4 and then at 1, giving "1,234,567.891".
    // The test `i > 0` keeps "234.500" from starting with a comma.
    for (qsizetype i = texto.indexOf('.') - 3; i > 0; i -= 3)
        texto.insert(i, ',');
    return negativo ? "-" + texto : texto;
}

} // namespace safetrace
