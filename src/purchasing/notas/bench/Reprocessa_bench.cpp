// The items' taxes of a note of two hundred items worked out again after its discount and expenses changed, against
// the same statements run bare on the session: each item's sum, update and distribution block, the residue and the
// unit costs. What the editor adds to them must stay small.
#include "platform/core/Errors.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_recalculo.sql.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"

namespace {

using sql = U_Nota_Entrada_Detalhe_Novo_recalculo_sql;

// Must equal the upper bound of the loop in ItensDaNota, since Confere demands exactly this many
// discounted items.
constexpr int Itens = 200;

// Note 101 of the sample company, with 200 taxed items of 100,00 in eight materials, each distributed on one line.
constexpr char ItensDaNota[] = R"(
BEGIN
    UPDATE TALVO_MAT.NOTA_ENTRADA
       SET TOTAL_PRODUTOS = 20000, VALOR_TOTAL = 20000, DESCONTOS = 123.45, DESPESAS_ACESSORIAS = 67.89
     WHERE SEQUENCIAL_NOTA_ENTRADA = 101;
    FOR I IN 1..200 LOOP
        INSERT INTO TALVO_MAT.ITEM_ENTRADA
               (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
                CODIGO_NATUREZA_OPERACAO, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA,
                VALOR_TOTAL, CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE)
        VALUES (900000 + I, 101, 901 + MOD(I, 8), 1, 2101, 1, 1, 100, 100, 100, '000', 18, 100, 18);
        INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
               (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
                CODIGO_OBJETO_CUSTO, VALOR)
        VALUES (900000 + I, 101, 901 + MOD(I, 8), 1, 1, 100);
    END LOOP;
END;
/)";

// One database, list and editor serve both sides of the comparison, so each run starts from the
// item values that the run before it left.
class Reprocessa {
public:
    Reprocessa()
    {
        banco.SqlScript(ItensDaNota);
        lista = &F_Nota_Entrada_Novo.Create();
        lista->Show();
        Application::ProcessMessages();
        // Puts the table on note 101 before the editor is given it; a miss raises rather than
        // measuring another note.
        if (!lista->MainTable.Locate({{"SEQUENCIAL_NOTA_ENTRADA", 101}}))
            Raise("The list does not show note 101.");
        editor = &F_Nota_Entrada_Detalhe_Novo.Create();
        editor->MainTable = lista->MainTable;
        editor->Altera();
        editor->Show();
        Application::ProcessMessages();
    }
    // The editor goes before the list whose table it was given, and both go before banco, which
    // the language destroys only after this body has ended.
    ~Reprocessa()
    {
        F_Nota_Entrada_Detalhe_Novo.Free();
        F_Nota_Entrada_Novo.Free();
    }

    void PeloEditor()
    {
        editor->reprocessaImpostoItens();
        Confere();
    }

    // The item values are constants worked out from the note: 123.45 / 200 = 0.61725, bound as
    // 0.62; 67.89 / 200 = 0.33945, bound as 0.34; base 100 - 0.62 + 0.34 = 99.72; tax 18% of 99.72
    // = 17.9496, bound as 17.95. New totals or another item count in ItensDaNota must be carried
    // into them by hand.
    void Direto()
    {
        Session& sessao = banco.DatabaseSession();
        const Binding nota{"sequencial_nota_entrada", 101};
        const auto soma = sessao.Prepare(sql::DescontoItens);
        const auto atualiza = sessao.Prepare(sql::Q_Atualiza_Item);
        const auto distribui = sessao.Prepare(sql::AtualizaDistribuicaoFinanceira);
        // Read before the first update, because the distribution block needs each item's discount
        // and expenses as they stood before this run.
        const ResultSet itens = sessao
                                    .Prepare("SELECT SEQUENCIAL_ITEM_ENTRADA, DESCONTO_NOTA, DESPESAS_ACESSORIAS "
                                             "FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                                    ->Query(std::span(&nota, 1));
        const qsizetype colunas = itens.columns.size();
        // The cells form one flat list, row after row: with three columns the second item's key is
        // at index 3, its discount at 4 and its expenses at 5.
        for (qsizetype linha = 0; linha < itens.cells.size(); linha += colunas) {
            const Variant& chave = itens.cells[linha];
            // The sum is run for its cost alone; its result is dropped, as the values bound below
            // are fixed.
            soma->Query(std::span(&nota, 1));
            std::vector<Binding> valores{{"despesas_acessorias", 0.34},
                                         {"icms", 18},
                                         {"reducao_icms", 0},
                                         {"base_calculo_icms", 99.72},
                                         {"valor_icms_nfe", 17.95},
                                         {"desconto_nota", 0.62},
                                         {"sequencial_item_entrada", chave}};
            atualiza->Execute(valores);
            std::vector<Binding> linhas{{"SEQUENCIAL_ITEM_ENTRADA", chave},
                                        {"OLD_DESCONTO_NOTA", itens.cells[linha + 1]},
                                        {"OLD_DESPESAS_ACESSORIAS", itens.cells[linha + 2]},
                                        {"NEW_DESCONTO_NOTA", 0.62},
                                        {"NEW_DESPESAS_ACESSORIAS", 0.34}};
            distribui->Execute(linhas);
        }
        // Two hundred rounded shares come to 124.00 and 68.00, which is 0.55 and 0.11 above the
        // note's totals bound here.
        const std::vector<Binding> residuo{
            {"p_desconto_nota", 123.45}, {"p_acrescimo_nota", 67.89}, {"p_sequencial_nota_entrada", 101}};
        sessao.Prepare(sql::ResiduoRateioNota)->Query(residuo);
        const std::vector<Binding> custos{
            {"SEQUENCIAL_NOTA_ENTRADA", 101}, {"DESCONTO_NOTA", 123.45}, {"TOTAL_PRODUTOS", 20000}};
        const ResultSet corrigidos = sessao.Prepare(sql::Q_ItemNota)->Query(custos);
        const auto unitario = sessao.Prepare(sql::AtualizaValorUnitario);
        // The step of two relies on Q_ItemNota returning exactly two columns, the item's key and
        // then its unit value; a third would misalign the pairs.
        for (qsizetype linha = 0; linha < corrigidos.cells.size(); linha += 2) {
            std::vector<Binding> valor{{"VALOR_UNITARIO", corrigidos.cells[linha + 1]},
                                       {"SEQUENCIAL_ITEM_ENTRADA", corrigidos.cells[linha]}};
            unitario->Execute(valor);
        }
        Confere();
    }

private:
    // Both sides end with this query, so it weighs on each alike. A null discount fails the > 0
    // test and leaves its item uncounted.
    void Confere()
    {
        const ResultSet r = banco.DatabaseSession()
                                .Prepare("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND DESCONTO_NOTA > 0")
                                ->Query({});
        if (r.cells.at(0).AsInteger() != Itens)
            Raise(QString("%1 items carry the discount.").arg(r.cells.at(0).AsInteger()));
    }

    SampleDatabase banco;
    TF_Nota_Entrada_Novo* lista = nullptr;
    TF_Nota_Entrada_Detalhe_Novo* editor = nullptr;
};

// The fixture is built outside the two lambdas, so neither side carries the cost of the inserts or
// of opening the forms.
double Mede()
{
    Reprocessa reprocessa;
    return Ratio([&] { reprocessa.PeloEditor(); }, [&] { reprocessa.Direto(); }, 3);
}

const Benchmark reprocessamento{"item_reprocess", 3, Mede};

} // namespace
