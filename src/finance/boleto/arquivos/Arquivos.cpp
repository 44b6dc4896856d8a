/*
 * Pairs a writer and a reader for each family of bank files, and holds the checks that the readers
 * share. An entry returns true once it has done the work and false where it has no layout for it;
 * bad input raises instead. A reader first clears the titles and refuses an empty file, then
 * checks the header, then the widths, and only then reads titles.
 */
#include "finance/boleto/arquivos/Arquivos.h"

#include "finance/cnab/Record.h"
#include "platform/core/Errors.h"
#include "platform/core/Records.h"

const ArquivosDoBanco ArquivosItau{
    [](const Banco& banco, const TBolCobranca& cobranca, QStringList& remessa) {
        remessa = GerarRemessaItau(banco, cobranca);
        return true;
    },
    [](const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno) {
        LerRetornoItau(banco, cobranca, retorno);
        return true;
    },
};

const ArquivosDoBanco ArquivosCaixa{
    [](const Banco& banco, const TBolCobranca& cobranca, QStringList& remessa) {
        if (cobranca.LayoutArquivo == laOutro)
            return false;
        remessa = (cobranca.LayoutArquivo == laCNAB240 ? GerarRemessaCNAB240 : GerarRemessaCNAB400)(banco, cobranca);
        return true;
    },
    [](const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno) {
        ConfereRetorno(cobranca, retorno);
        const qsizetype tamanho = retorno[0].size();
        // The width of the first record decides, not the layout set before: 240 or 400 picks a
        // reader, and 399 leaves laOutro behind and raises.
        cobranca.LayoutArquivo = tamanho == 240 ? laCNAB240 : tamanho == 400 ? laCNAB400 : laOutro;
        if (cobranca.LayoutArquivo == laOutro)
            Raise(QString("Tamanho de registro inválido: %1").arg(tamanho));
        if (cobranca.LayoutArquivo == laCNAB240)
            LerRetornoCNAB240(banco, cobranca, retorno);
        else
            LerRetornoCNAB400(banco, cobranca, retorno);
        return true;
    },
};

const ArquivosDoBanco SemArquivos{
    [](const Banco&, const TBolCobranca&, QStringList&) { return false; },
    [](const Banco&, TBolCobranca&, const QStringList&) { return false; },
};

void ErroDoBanco(const char* mensagem, const Banco& banco)
{
    Raise(QString(mensagem).arg(banco.Codigo, banco.Nome));
}

void NaoERetorno(const TBolCobranca& cobranca, const char* layout)
{
    // The layout text is joined as it stands, so it brings its own leading space.
    Raise(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança" + layout);
}

void ConfereRetorno(TBolCobranca& cobranca, const QStringList& retorno)
{
    // Clearing comes before the check, so a refused file leaves no titles of an earlier read.
    cobranca.Titulos.Clear();
    if (retorno.isEmpty())
        Raise("O retorno está vazio. Não há dados para processar");
}

void ConfereTamanhoRetorno(TBolCobranca& cobranca, const QStringList& retorno, qsizetype largura)
{
    ConfereRetorno(cobranca, retorno);
    if (retorno[0].size() != largura) {
        cobranca.LayoutArquivo = laOutro;
        Raise(QString("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                  .arg(largura)
                  .arg(retorno[0].size()));
    }
}

void ConfereLarguras(const QStringList& retorno, qsizetype largura)
{
    const bool trailer = largura == 240 ? Cut(retorno.last(), 8, 8) == "9" : retorno.last().startsWith('9');
    for (int indice = 0; indice < retorno.size() - (trailer ? 1 : 0); ++indice)
        CheckWidth(retorno[indice], indice + 1, largura);
    CheckOneFile(retorno, largura == 240 ? 8 : 1);
}
