// The Dellows edition's standalone service invoices: a 64-line, 165-column form, every invoice of the host's document
// in one job under its stored number. Items run onto further pages, each under the header again, and each printed
// invoice's electronic record is marked authorised.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaAvulsaServico.sql.h"

#include "frame/Consultas.h"
#include "platform/data/Database.h"

#include <optional>

using sql = NotaSaidaAvulsaServico_sql;

namespace {

const int LinhaDoCabecalho = 46;
const int PrimeiroItem = 22;

QString Valor(const TField& campo, const QString& mask, int largura)
{
    return AlinhaDireita(FormatFloat(mask, campo.AsFloat()), largura);
}

class NotaServico {
public:
    NotaServico(TDocumentoNotaServico& documento, TRDprint& rd) : documento(documento), rd(rd) {}

    void Imprime()
    {
        linha = 55;
        iniciada = false;
        ImprimeCabecalhoNota();
        iniciada = true;
        Itens();
        Observacoes();
        Impostos();
        ExecSQL(sql::AutorizaNotaFiscal, {{"SEQUENCIAL_NOTA_SAIDA", N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    }

private:
    TDocumentoNotaServico& documento;
    TRDprint& rd;
    int linha = 55;
    bool iniciada = false;

    const TField& N(const QString& coluna) const { return documento.Notas[coluna]; }

    /// The header, once the running line reached the foot of the item area: on a new page after the first.
    void ImprimeCabecalhoNota()
    {
        if (linha < LinhaDoCabecalho)
            return;
        if (!documento.Notas.Eof() && iniciada)
            rd.Novapagina();
        rd.Imp(13, 2, AlinhaEsquerda(N("DESCRICAO_NATUREZA_OPERACAO").AsString(), 30));
        rd.Imp(13, 42, N("CODIGO_NATUREZA_OPERACAO").AsString());
        rd.Imp(13, 60, FormatDateTime("dd/mm/yyyy", N("DATA_EMISSAO").AsDateTime()));
        rd.ImpF(13, 140, N("NOTA_SAIDA").AsString(), comp17);
        rd.Imp(16, 13, N("NOME_CLIENTE").AsString());
        rd.Imp(17, 13, N("ENDERECO_CLIENTE").AsString());
        rd.Imp(17, 100, N("CIDADE_CLIENTE").AsString());
        rd.Imp(17, 150, N("UF_CLIENTE").AsString());
        const QString documentoCliente = N("CNPJ_CLIENTE").AsString();
        rd.Imp(18, 13,
               N("TIPO_PESSOA").AsString() == "J" ? FormataCNPJ(documentoCliente) : FormataCPF(documentoCliente));
        rd.Imp(18, 75, N("INSCRICAO_ESTADUAL_CLIENTE").AsString());
        linha = PrimeiroItem;
    }

    void Itens()
    {
        TQuery& itens = documento.Itens;
        itens.Close();
        itens.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
        itens.Open();
        linha = PrimeiroItem;
        for (TDataSet& item : itens) {
            rd.Imp(linha, 1, AlinhaDireita(item["CODIGO_PRODUTO"].AsString(), 7));
            if (item["QUANTIDADE"].AsFloat() != 0)
                rd.Imp(linha, 20, Valor(item["QUANTIDADE"], "00#.###", 7));
            // The description in up to four pieces of 84, a line each; the values stand on its last line.
            const QString descricao = TextoEmUmaLinha(RemoveCaracteresEspeciais(item["DESCRICAO"].AsString()));
            rd.Imp(linha, 31, AlinhaEsquerda(descricao.left(84), 84));
            for (int pedaco = 1; pedaco < 4 && descricao.size() > 84 * pedaco; ++pedaco) {
                ++linha;
                ImprimeCabecalhoNota();
                rd.Imp(linha, 31, descricao.mid(84 * pedaco, 84));
            }
            rd.Imp(linha, 124, Valor(item["VALOR_UNITARIO"], nota_saida::Moeda, 10));
            rd.Imp(linha, 150, Valor(item["VALOR_TOTAL"], nota_saida::Moeda, 10));
            ++linha;
            ImprimeCabecalhoNota();
        }
    }

    void Observacoes()
    {
        linha = std::max(linha, 47);
        if (N("OBSERVACOES_CORPO").IsNull())
            return;
        const QString texto = N("OBSERVACOES_CORPO").AsString();
        for (int pedaco = 0; pedaco < 3; ++pedaco) {
            QString parte = texto.mid(140 * pedaco, 140);
            if (parte.isEmpty())
                continue;
            if (pedaco == 0)
                parte = AlinhaEsquerda(parte, 140);
            for (const QString& linhaTexto : nota_saida::PedacosPorLinha(parte))
                rd.Imp(linha++, 2, linhaTexto);
        }
    }

    void Impostos()
    {
        linha = std::max(linha, 54);
        TQuery& resumo = documento.Resumo;
        resumo.Close();
        resumo.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
        resumo.Open();
        // An invoice without a tax row still fills its tax boxes: a base, rate and tax of zero.
        const auto imposto = [&](const QString& coluna) { return resumo.IsEmpty() ? 0.0 : resumo[coluna].AsFloat(); };
        rd.Imp(linha, 30, AlinhaDireita(FormatFloat(nota_saida::Moeda, imposto("BASE_CALCULO")), 7));
        rd.Imp(linha, 48, AlinhaDireita(FormatFloat("00#.###", imposto("ALIQUOTA")), 7));
        rd.Imp(linha, 79, AlinhaDireita(FormatFloat(nota_saida::Moeda, imposto("IMPOSTO_DEBITADO")), 10));
        rd.Imp(linha, 150, Valor(N("VALOR_TOTAL"), nota_saida::Moeda, 10));
        resumo.Close();
    }
};

} // namespace

void ImprimeNotaSaidaAvulsaServicoDellows(TDocumentoNotaServico& documento, TRDprint& rd)
{
    rd.TamanhoQteLinhas = 64;
    rd.TamanhoQteColunas = 165;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.UsaGerenciadorImpr = true;
    // The host's component keeps its own name for the job, if it gave one; otherwise the job is named for what it is.
    if (rd.TitulodoRelatorio == TRDprint::TituloPadrao)
        rd.TitulodoRelatorio = "Notas de serviço";
    rd.Abrir();
    rd.Setup();

    // Sent to print on a machine with no printer for it, the job is shown instead: its invoices are marked in one
    // transaction, which commits only when the job leaves that window printed or saved.
    std::optional<Transaction> aguardaSaida;
    if (!rd.OpcoesPreview.Preview && rd.SemImpressora())
        aguardaSaida.emplace();
    const auto fecha = [&] {
        rd.Fechar();
        if (aguardaSaida && rd.Saiu())
            aguardaSaida->Commit();
        aguardaSaida.reset();
    };
    TQuery& notas = documento.Notas;
    try {
        notas.Close();
        notas.Open();
        notas.First();
        while (!notas.Eof()) {
            rd.Marcar();
            NotaServico(documento, rd).Imprime();
            notas.Next();
            if (!notas.Eof())
                rd.Novapagina();
        }
    } catch (...) {
        // The invoices printed before the failing one still leave, and keep their mark when they do.
        if (rd.Aberto()) {
            rd.DescartarDesdeMarca();
            fecha();
        }
        aguardaSaida.reset();
        notas.Close();
        throw;
    }
    notas.Close();
    fecha();
}
