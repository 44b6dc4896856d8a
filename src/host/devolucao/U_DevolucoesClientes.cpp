#include "host/devolucao/U_DevolucoesClientes.h"

#include "host/devolucao/U_DevolucoesClientes.sql.h"
#include "host/shell/Host.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_DevolucoesClientes_sql;

TF_DevolucoesClientes::TF_DevolucoesClientes() : TF_Devolucao_Nota_Saida("Devoluções de clientes")
{
    Q_Devolucao.SetSQL(sql::Q_Devolucao);

    SetSize(110, 22);
    SetBody(Column{Grid, Form{{"Propriedade rural", CB_Propriedade}}, Row{B_Imprimir, Stretch, B_Sair}});
    Grid.SetColumns({
        {"NOTA_ENTRADA", "Nota de entrada"},
        {"DATA_ENTRADA", "Entrada"},
        {"NOME_CLIENTE", "Cliente", Col::Width{40}},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"SITUACAO", "Situação", Col::Width{12}},
    });
    Grid.SetMultiSelect(true);

    std::vector<Choice> propriedades{{"(nenhuma)", ""}};
    TQuery lista(this, sql::Propriedades);
    lista.Open();
    for (; !lista.Eof(); lista.Next())
        propriedades.push_back({lista["NOME"].AsString(), lista["ID_PROPRIEDADE_RURAL"].Value()});
    CB_Propriedade.SetItems(propriedades);
    CB_Propriedade.SetItemIndex(0);
    CB_Propriedade.OnChange = [this] {
        const QString valor = CB_Propriedade.Value();
        PropriedadeRural = valor.isEmpty() ? Variant() : Variant(valor.toLongLong());
    };

    B_Imprimir.OnClick = [this] { Imprime(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Lista();
}

void TF_DevolucoesClientes::Lista()
{
    Q_Devolucao.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_DevolucoesClientes::Imprime()
{
    if (Grid.SelectedCount() == 0)
        Refuse("Selecione as devoluções a imprimir.");
    const QString impressao = Setting("DevolucoesClientes", "Impressao");
    if (impressao.isEmpty())
        Refuse("Nenhuma impressão de notas de devolução configurada ([DevolucoesClientes] Impressao).");

    std::vector<Variant> marcadas;
    Grid.ForEachSelected([&] { marcadas.push_back(Q_Devolucao["ID_DEVOLUCAO_CLIENTE"].Value()); });
    const Variant atual = Q_Devolucao["ID_DEVOLUCAO_CLIENTE"].Value();
    {
        const Finally relista([this] { Lista(); });
        ImprimeChaves(impressao, marcadas, *this, RDprint);
    }
    Q_Devolucao.Locate({{"ID_DEVOLUCAO_CLIENTE", atual}});
}
