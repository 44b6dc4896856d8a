#include "componentes/nfe/conversao/KitNFeDataSets.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/conversao/Leiaute.h"
#include "platform/xml/Xml.h"

namespace {

using No = Leiaute::No;

/// Appends the XML of the dictionary's nodes. Each function tells whether it wrote anything.
class Escritor {
public:
    QString xml;

    bool Escrever(const No& no, const TKitNFeDataSets& dados)
    {
        switch (no.tipo) {
        case No::Campo:
            return EscreverCampo(no, dados);
        case No::Escolha:
            return EscreverEscolha(no, dados);
        case No::Grupo:
            return no.parte < 0 ? EscreverGrupo(no, dados) : EscreverOcorrencias(no, dados);
        case No::Atributo:
            break;
        }
        return false;
    }

private:
    bool EscreverCampo(const No& campo, const TKitNFeDataSets& dados)
    {
        const auto valor = dados.valores.constFind(campo.campo);
        if (valor == dados.valores.cend() || (valor->isEmpty() && !campo.mesmoVazio))
            return false;
        xml += MontarTag(campo.tag, TratarCaracteresEspeciaisXml(*valor));
        return true;
    }

    bool EscreverEscolha(const No& escolha, const TKitNFeDataSets& dados)
    {
        if (std::ranges::any_of(escolha.filhos, [&](const No& opcao) { return Escrever(opcao, dados); }))
            return true;
        // Without this, a mistyped tax code would send the item with no tax at all.
        for (const No& opcao : escolha.filhos) {
            if (opcao.condicoes.empty())
                continue;
            const int campo = opcao.condicoes.front().campo;
            if (const QString codigo = dados.valores.value(campo); !codigo.isEmpty())
                Raise(Preencher("O valor %s do campo %s não corresponde a nenhum grupo de tributação",
                                {codigo, Leiaute::Versao400().campos[campo].nome}));
        }
        return false;
    }

    bool EscreverOcorrencias(const No& grupo, const TKitNFeDataSets& dados)
    {
        bool escreveu = false;
        for (const TKitNFeDataSets& ocorrencia : dados.partes)
            if (ocorrencia.parte == grupo.parte)
                escreveu |= EscreverGrupo(grupo, ocorrencia);
        return escreveu;
    }

    bool EscreverGrupo(const No& grupo, const TKitNFeDataSets& dados)
    {
        for (const auto& [campo, aceitos] : grupo.condicoes)
            if (const QString valor = dados.valores.value(campo);
                aceitos.isEmpty() ? valor.isEmpty() : !aceitos.contains(valor))
                return false;

        const qsizetype inicio = xml.size();
        if (!grupo.tag.isEmpty())
            Abrir(grupo, dados);
        bool escreveu = false;
        for (const No& filho : grupo.filhos)
            escreveu |= Escrever(filho, dados);
        if (!escreveu)
            xml.truncate(inicio);
        else if (!grupo.tag.isEmpty())
            xml.append(u"</").append(grupo.tag).append(u'>');
        return escreveu;
    }

    void Abrir(const No& grupo, const TKitNFeDataSets& dados)
    {
        xml.append(u'<').append(grupo.tag);
        for (const No& filho : grupo.filhos)
            if (filho.tipo == No::Atributo && !dados.valores.value(filho.campo).isEmpty())
                xml += ' ' + filho.tag + "=\"" + TratarCaracteresEspeciaisXml(dados.valores.value(filho.campo)) + '"';
        xml += '>';
    }
};

void Ler(const No& no, const XmlNode& pai, TKitNFeDataSets& dados);

void LerFilhos(const No& no, const XmlNode& elemento, TKitNFeDataSets& dados)
{
    for (const No& filho : no.filhos)
        Ler(filho, elemento, dados);
}

void Ler(const No& no, const XmlNode& pai, TKitNFeDataSets& dados)
{
    if (no.tipo == No::Campo || no.tipo == No::Atributo) {
        if (const XmlNode valor = no.tipo == No::Campo ? pai.Child(no.tag) : pai.AttributeNode(no.tag))
            dados.valores[no.campo] = valor.Text();
    } else if (!no.tag.isEmpty()) {
        for (const XmlNode& elemento : pai.Children(no.tag))
            LerFilhos(no, elemento, no.parte < 0 ? dados : dados.partes.emplace_back(TKitNFeDataSets{no.parte}));
    } else if (no.parte < 0) {
        LerFilhos(no, pai, dados);
    } else {
        // A field that repeats by itself.
        const No& campo = no.filhos.front();
        for (const XmlNode& valor : pai.Children(campo.tag))
            dados.partes.push_back({no.parte, {{campo.campo, valor.Text()}}});
    }
}

} // namespace

int NumeroDoCampo(const QString& nome)
{
    const int campo = Leiaute::Versao400().CampoChamado(nome);
    if (campo < 0)
        Raise(Preencher("Campo %s não encontrado", {nome}));
    return campo;
}

TKitNFeDataSets TKitNFeDataSets::DoXml(const XmlNode& infNFe)
{
    TKitNFeDataSets nota;
    LerFilhos(Leiaute::Versao400().raiz, infNFe, nota);
    return nota;
}

QString TKitNFeDataSets::Xml() const
{
    Escritor escritor;
    escritor.Escrever(Leiaute::Versao400().raiz, *this);
    return escritor.xml;
}

QString TKitNFeDataSets::Campo(const QString& nome) const
{
    return valores.value(NumeroDoCampo(nome));
}

std::vector<const TKitNFeDataSets*> TKitNFeDataSets::Partes(const QString& nome) const
{
    const int procurada = Leiaute::Versao400().ParteChamada(nome);
    std::vector<const TKitNFeDataSets*> ocorrencias;
    for (const TKitNFeDataSets& ocorrencia : partes)
        if (ocorrencia.parte == procurada)
            ocorrencias.push_back(&ocorrencia);
    return ocorrencias;
}
