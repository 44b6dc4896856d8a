/*
 * Serves the host's list screens: one function fills a combo and follows its choice, the other
 * turns the grid's selection into keys for ImprimeChaves and then restores the list.
 */
#include "host/shell/ListaImpressao.h"

#include "host/shell/Host.h"
#include "platform/core/Event.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Dialogs.h"

void ListaPropriedades(TComboBox& combo, TComponent& dono, const SqlText& propriedades, const QString& nome,
                       Variant& escolhida)
{
    std::vector<Choice> itens{{"(nenhuma)", ""}};
    TQuery lista(&dono, propriedades);
    lista.Open();
    for (; !lista.Eof(); lista.Next())
        itens.push_back({lista[nome].AsString(), lista["ID_PROPRIEDADE_RURAL"].Value()});
    combo.SetItems(itens);
    combo.SetItemIndex(0);
    // Holds references, so `escolhida` must live as long as the combo can change. "42" becomes the
    // number 42, the empty value of "(nenhuma)" a null.
    combo.OnChange = [&combo, &escolhida] {
        const QString valor = combo.Value();
        escolhida = valor.isEmpty() ? Variant() : Variant(valor.toLongLong());
    };
}

void ImprimeSelecionados(TDBGrid& grid, TQuery& lista, const ImpressaoSelecionados& impressao, TComponent& dono,
                         TRDprint& rd)
{
    if (grid.SelectedCount() == 0)
        Refuse(impressao.semSelecao);
    const QString nome = Setting(impressao.secao, "Impressao");
    if (nome.isEmpty())
        Refuse(impressao.semImpressao);

    std::vector<Variant> marcadas;
    grid.ForEachSelected([&] { marcadas.push_back(lista[impressao.chave].Value()); });
    const Variant atual = lista[impressao.chave].Value();
    {
        // Reads the list again when the block ends, even if the print raises, and before Locate
        // looks for the row. The keys were copied above because this reading replaces the rows.
        const Finally relista([&] { impressao.relista(); });
        ImprimeChaves(nome, marcadas, dono, rd);
    }
    lista.Locate({{impressao.chave, atual}});
}
