#include "componentes/nfe/conversao/KitNFeConverter.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/conversao/Leiaute.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

namespace {

/// Instructions for the document server, which travel in the same text.
constexpr const char* Instrucoes[] = {"Formato",  "NumLote", "ignorarmodo", "Impressora", "EmailDestinatario",
                                      "EmailCCo", "Assunto", "Texto",       "AnexaPDF"};

void ExigirLeiaute400(const QString& versao)
{
    if (versao != "4.00")
        Unavailable("conversão do leiaute " + versao + " da NF-e");
}

class LeitorTx2 {
public:
    /// `numero` counts from 1.
    void Ler(const QString& linha, qsizetype numero)
    {
        const qsizetype igual = linha.indexOf('=');
        const QString nome = Trim(linha.left(igual)).toUpper();
        const QString valor = igual < 0 ? QString() : Trim(linha.mid(igual + 1));
        if (nome == "INCLUIR")
            AbrirNota();
        else if (nome == "SALVAR")
            FecharNota();
        else if (nome == "INCLUIRPARTE" || nome == "INCLUIRITEM" || nome == "INCLUIRCOBRANCA")
            Abrir(nome == "INCLUIRPARTE" ? valor : nome.mid(7));
        else if (nome == "SALVARPARTE" || nome == "SALVARITEM" || nome == "SALVARCOBRANCA")
            Fechar(nome == "SALVARPARTE" ? valor : nome.mid(6));
        else if (igual < 0)
            Raise(Preencher("Campo %s não encontrado", {linha}));
        else if (leiaute.CampoChamado(nome) >= 0 || !IndiceDoNome(Instrucoes, nome)) {
            if (const QString recusa = CaractereInvalidoTx2(Trim(linha.left(igual)), valor, numero); !recusa.isEmpty())
                Raise(recusa);
            Atribuir(NumeroDoCampo(Trim(linha.left(igual))), valor);
        }
    }

    bool HaNotaAberta() const { return !abertos.empty(); }

    QString xml;

private:
    void AbrirNota()
    {
        if (HaNotaAberta())
            Raise("A nota anterior não foi encerrada com SALVAR");
        nota = {};
        nota.valores[NumeroDoCampo("versao_A02")] = "4.00";
        abertos = {&nota};
    }

    void FecharNota()
    {
        ExigirNoTopo(Leiaute::Nota);
        ExigirLeiaute400(nota.Campo("versao_A02"));
        xml += QString("<NFe xmlns=\"%1\">").arg(NamespaceNFe) + nota.Xml() + "</NFe>";
        abertos.clear();
    }

    void Abrir(const QString& nome)
    {
        const int parte = Parte(nome);
        if (Aberto(parte))
            Raise(Preencher("O grupo %s anterior não foi salvo", {nome}));
        abertos.push_back(&Dono(leiaute.partes[parte].dentroDe).partes.emplace_back(TKitNFeDataSets{parte}));
    }

    void Fechar(const QString& nome)
    {
        ExigirNoTopo(Parte(nome));
        abertos.pop_back();
    }

    void Atribuir(int campo, const QString& valor) { Dono(leiaute.campos[campo].dentroDe).valores[campo] = valor; }

    int Parte(const QString& nome) const
    {
        const int parte = leiaute.ParteChamada(nome);
        if (parte < 0)
            Raise(Preencher("Grupo %s não encontrado", {nome}));
        return parte;
    }

    void ExigirNoTopo(int parte) const
    {
        if (!Aberto(parte))
            Raise(Preencher("O grupo %s não foi incluído", {leiaute.partes[parte].nome}));
        if (abertos.back()->parte != parte)
            Raise(Preencher("O grupo %s não foi salvo", {leiaute.partes[abertos.back()->parte].nome}));
    }

    TKitNFeDataSets* Aberto(int parte) const
    {
        const auto aberto = std::ranges::find(abertos, parte, &TKitNFeDataSets::parte);
        return aberto == abertos.end() ? nullptr : *aberto;
    }

    /// The occurrence that takes a part's fields: the open one, or else the one made for fields that come loose.
    TKitNFeDataSets& Dono(int parte)
    {
        if (TKitNFeDataSets* aberto = Aberto(parte))
            return *aberto;
        if (parte == Leiaute::Nota || parte == Parte("ITEM"))
            ExigirNoTopo(parte);
        TKitNFeDataSets& pai = Dono(leiaute.partes[parte].dentroDe);
        const auto avulsa = std::ranges::find_if(
            pai.partes, [&](const TKitNFeDataSets& outra) { return outra.parte == parte && outra.avulsa; });
        return avulsa != pai.partes.end() ? *avulsa
                                          : pai.partes.emplace_back(TKitNFeDataSets{.parte = parte, .avulsa = true});
    }

    const Leiaute& leiaute = Leiaute::Versao400();
    TKitNFeDataSets nota;
    std::vector<TKitNFeDataSets*> abertos;
};

} // namespace

QString TKitNFeConverter::ConvertToXml(const QString& lote, const QString& versao, TLayoutConvKind leiaute) const
{
    if (leiaute != lkTXTDataSet)
        Unavailable("conversão de outro formato de texto que não o TX2");
    ExigirLeiaute400(versao);

    LeitorTx2 leitor;
    const QStringList linhas = SplitLines(TextoOuArquivo(lote));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        try {
            if (const QString linha = Trim(linhas[i]); !linha.isEmpty())
                leitor.Ler(linha, i + 1);
        } catch (const Exception& erro) {
            throw EKitNFeException(Preencher("Não foi possível converter a Linha: [%s] %s\rErro: %s",
                                             {QString::number(i + 1), linhas[i], erro.Message()}),
                                   DiretorioLogErro);
        }
    }
    if (leitor.HaNotaAberta())
        throw EKitNFeException("A última nota do lote não foi encerrada com SALVAR", DiretorioLogErro);
    return leitor.xml;
}

TKitNFeDataSets TKitNFeConverter::ConvertXmlToDataSet(const QString& xml) const
{
    const XmlNode infNFe = XmlDocument::Parse(MontarTag("lote", RemoveHeaderXml(xml))).Find("infNFe");
    if (!infNFe)
        Raise("Não foi possível encontrar notas fiscais no arquivo");
    ExigirLeiaute400(infNFe.Attribute("versao"));
    return TKitNFeDataSets::DoXml(infNFe);
}
