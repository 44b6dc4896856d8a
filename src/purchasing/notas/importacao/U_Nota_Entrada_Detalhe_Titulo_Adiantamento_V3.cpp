/*
 * Offers the advance titles of the import's query in a multi-select grid and copies the chosen
 * ones into the import's own table of titles. The form holds no data: both datasets belong to the
 * ImportacaoXml it refers to, which must outlive it. rVALOR_TOTAL must hold the document's total
 * before the button is clicked, because every limit is measured against it.
 */
#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "frame/Consultas.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include <algorithm>

// DBGrid1 is declared before the importacao member and so is built first; the name in its
// initialiser is the parameter, which is already valid.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    ImportacaoXml& importacao)
    : TF_Single_Form("Titulo Adiantamento"),
      DBGrid1(this, importacao.Q_Titulo_Adiantamento, {.lines = 10}),
      importacao(importacao)
{
    Arrange();
    DBGrid1.SetMultiSelect(true);
    DBGrid1.OnTitleClick = [this](GridColumn& coluna) {
        // Here the bare name would mean the constructor's parameter, which the lambda does not
        // capture, hence this->.
        OrdenaPorTitulo(this->importacao.Q_Titulo_Adiantamento, coluna.FieldName());
    };
    btnAdicionaVencimento.OnClick = [this] { btnAdicionaVencimentoClick(); };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::Arrange()
{
    SetSize(140, 20);
    AddButtons({btnAdicionaVencimento});
    ColunasTitulosAdiantamento(DBGrid1);
    SetBody(DBGrid1);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow()
{
    TF_Single_Form::FormShow();
    MostraOrdemCompraAdiantamento(DBGrid1);
    importacao.Q_Titulo_Adiantamento.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick()
{
    TQuery& abertos = importacao.Q_Titulo_Adiantamento;
    const std::vector<TBookmark> selecionados = DBGrid1.SelectedRows();
    if (selecionados.empty())
        Refuse("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", DBGrid1, Msg::Error);
    // Rows are matched by bookmark, so the query must stay open and unreloaded until the last loop
    // over it ends.
    const auto selecionado = [&](TBookmark linha) {
        return std::find(selecionados.begin(), selecionados.end(), linha) != selecionados.end();
    };
    // One advance alone is capped at the total below; several must fit in it together.
    if (selecionados.size() > 1) {
        double soma = 0;
        for (TDataSet& titulo : abertos)
            if (selecionado(titulo.Bookmark()))
                soma += titulo["VALOR_ABERTO"].AsFloat();
        // Zero against zero would pass the comparison below, so it is refused here. With a total
        // of 500, advances of 300 and 250 are refused (550), while 300 and 200 pass.
        if (soma == 0 && rVALOR_TOTAL == 0)
            Refuse("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", DBGrid1);
        if (soma > rVALOR_TOTAL)
            Refuse("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                   "da nota!",
                   DBGrid1);
    }

    LimpaClausulaIn(1);
    const auto recarrega = [&] {
        abertos.Close();
        abertos.Open();
    };
    TMemoryTable& titulos = importacao.RxMTitulos;
    std::vector<Variant> aplicados;
    // Titles added by an earlier click are collected so that selecting them again skips them
    // instead of doubling them.
    for (TDataSet& titulo : titulos)
        if (!titulo["SequencialTitulo"].IsNull())
            aplicados.push_back(titulo["SequencialTitulo"].Value());
    for (TDataSet& titulo : abertos) {
        const Variant sequencial = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
        if (!selecionado(titulo.Bookmark()) ||
            std::find(aplicados.begin(), aplicados.end(), sequencial) != aplicados.end())
            continue;
        // Settlement is checked row by row, so advances added before the unsettled one stay. The
        // number is read before the reload closes the query, and the reload comes before the
        // refusal, which ends the method.
        if (titulo["DATA_BAIXA"].IsNull()) {
            const QString numero = titulo["NUMERO_TITULO"].AsString();
            recarrega();
            Refuse("O adiantamento não está liquidado! Efetue a liquidação deste título (" + numero +
                       ") para poder inclui-lo nos Vencimentos desta Nota!",
                   Msg::Error);
        }
        const double aberto = titulo["VALOR_ABERTO"].AsFloat();
        // A single advance of 800 against a total of 500 enters as 500. SequencialTitulo is the
        // field that the next click checks for repeats.
        titulos.AppendRecord({{"Valor", aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto},
                              {"NumeroDuplicata", titulo["NUMERO_TITULO"].Value()},
                              {"DataVencimento", titulo["DATA_VENCIMENTO"].Value()},
                              {"Fornecedor", titulo["CODIGO_FORNECEDOR"].Value()},
                              {"RazaoSocial", titulo["RAZAO_SOCIAL_FORNECEDOR"].Value()},
                              {"Sequencial", sequencial},
                              {"SequencialTitulo", sequencial},
                              {"Aprovado", titulo["SITUACAO_APROVACAO"].Value()},
                              {"Adiantamento", 1}});
        // Recorded as each row is added, so the early reload above also finds the codes of those
        // already in.
        GravaClausulaIn(1, sequencial);
    }
    recarrega();
}
