#include "componentes/nfe/conversao/Leiaute.h"

#include "componentes/nfe/resources.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

class LeitorDoLeiaute {
public:
    static Leiaute Ler(QString texto)
    {
        LeitorDoLeiaute leitor;
        leitor.palavras = texto.remove(QRegularExpression("#.*")).simplified().split(' ');
        while (leitor.palavras.first().startsWith('$'))
            leitor.LerSequenciaNomeada();
        leitor.leiaute.raiz = leitor.LerNo(Leiaute::Nota);
        return leitor.leiaute;
    }

private:
    using No = Leiaute::No;

    void LerSequenciaNomeada()
    {
        QStringList& sequencia = sequencias[palavras.takeFirst()];
        while (!sequencia.contains(")"))
            sequencia << palavras.takeFirst();
    }

    No LerNo(int parte)
    {
        const QString palavra = palavras.takeFirst();
        if (palavra.startsWith('$')) {
            palavras = sequencias.value(palavra) + palavras;
            return LerNo(parte);
        }
        if (palavra == "(")
            return ComFilhos({No::Grupo}, ")", parte);
        if (palavra == "[")
            return ComFilhos({No::Escolha}, "]", parte);
        if (palavras.first() != "{")
            return LerCampo(palavra, parte);
        palavras.removeFirst();
        return LerGrupo(palavra, parte);
    }

    No ComFilhos(No no, const QString& fecho, int parte)
    {
        while (palavras.first() != fecho)
            no.filhos.push_back(LerNo(parte));
        palavras.removeFirst();
        return no;
    }

    No LerGrupo(const QString& palavra, int parte)
    {
        const QStringList termos = palavra.split('?');
        No grupo{No::Grupo, termos.first().section('*', 0, 0)};
        if (const QString nome = termos.first().section('*', 1); !nome.isEmpty()) {
            leiaute.partes.push_back({nome, parte});
            parte = grupo.parte = static_cast<int>(leiaute.partes.size()) - 1;
        }
        for (const QString& condicao : termos.mid(1))
            grupo.condicoes.push_back({Registrar(condicao.section('=', 0, 0), parte),
                                       condicao.section('=', 1).split(',', Qt::SkipEmptyParts)});
        return ComFilhos(grupo, "}", parte);
    }

    No LerCampo(QString palavra, int parte)
    {
        No campo{palavra.startsWith('@') ? No::Atributo : No::Campo};
        campo.mesmoVazio = palavra.endsWith('!');
        const QStringList nomes = palavra.remove('@').remove('!').split('/');
        campo.tag = nomes.first().section('_', 0, 0);
        campo.campo = Registrar(nomes.first(), parte);
        for (const QString& nome : nomes)
            leiaute.campoPorNome[nome.toUpper()] = campo.campo;
        return campo;
    }

    /// A field stands in as many places as there are tax groups that use it.
    int Registrar(const QString& nome, int parte)
    {
        if (leiaute.CampoChamado(nome) < 0) {
            leiaute.campoPorNome[nome.toUpper()] = static_cast<int>(leiaute.campos.size());
            leiaute.campos.push_back({nome, parte});
        }
        return leiaute.CampoChamado(nome);
    }

    QStringList palavras;
    QHash<QString, QStringList> sequencias;
    Leiaute leiaute;
};

const Leiaute& Leiaute::Versao400()
{
    static const Leiaute leiaute = LeitorDoLeiaute::Ler(componentes_nfe_resources().Get("leiaute_4.00.txt").Text());
    return leiaute;
}

int Leiaute::ParteChamada(const QString& nome) const
{
    for (size_t i = Nota + 1; i < partes.size(); ++i)
        if (SameText(partes[i].nome, nome))
            return static_cast<int>(i);
    return -1;
}
