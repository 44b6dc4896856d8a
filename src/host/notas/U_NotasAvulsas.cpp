#include "host/notas/U_NotasAvulsas.h"

#include "host/notas/U_NotasAvulsas.sql.h"
#include "host/shell/Host.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_NotasAvulsas_sql;

TF_NotasAvulsas::TF_NotasAvulsas() : TF_Nota_Avulsa("Notas Avulsas")
{
    Q_Lista.SetSQL(sql::Q_Lista);

    SetSize(110, 22);
    SetBody(Column{Grid, Form{{"Propriedade rural", CB_Propriedade}}, Row{B_Imprimir, Stretch, B_Sair}});
    Grid.SetColumns({
        {"NOTA_SAIDA", "Nota"},
        {"DATA_EMISSAO", "Emissão"},
        {"NOME_CLIENTE", "Cliente", Col::Width{40}},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"SITUACAO", "Situação", Col::Width{12}},
    });
    Grid.SetMultiSelect(true);

    std::vector<Choice> propriedades{{"(nenhuma)", ""}};
    TQuery lista(this, sql::Propriedades);
    lista.Open();
    for (; !lista.Eof(); lista.Next())
        propriedades.push_back({lista["DESCRICAO"].AsString(), lista["ID_PROPRIEDADE_RURAL"].Value()});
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

void TF_NotasAvulsas::Lista()
{
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_NotasAvulsas::Imprime()
{
    if (Grid.SelectedCount() == 0)
        Refuse("Selecione as notas avulsas a imprimir.");
    const QString impressao = Setting("NotasAvulsas", "Impressao");
    if (impressao.isEmpty())
        Refuse("Nenhuma impressão de notas avulsas configurada ([NotasAvulsas] Impressao).");

    std::vector<Variant> marcadas;
    Grid.ForEachSelected([&] { marcadas.push_back(Q_Lista["SEQUENCIAL_NOTA_SAIDA"].Value()); });
    const Variant atual = Q_Lista["SEQUENCIAL_NOTA_SAIDA"].Value();
    {
        const Finally relista([this] { Lista(); });
        ImprimeChaves(impressao, marcadas, *this, RDprint);
    }
    Q_Lista.Locate({{"SEQUENCIAL_NOTA_SAIDA", atual}});
}
