#include "host/notas/U_NotasAvulsas.h"

#include "contract/ConsoleTransporte.h"

#include "host/notas/U_NotasAvulsas.sql.h"
#include "host/shell/Host.h"
#include "host/shell/ListaImpressao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_NotasAvulsas_sql;

TF_NotasAvulsas::TF_NotasAvulsas() : TF_Nota_Avulsa("Notas Avulsas")
{
    Q_Lista.SetSQL(sql::Q_Lista);

    SetSize(110, 22);
    SetBody(Column{Grid, Form{{"Propriedade rural", CB_Propriedade}}, Row{B_Imprimir, B_NFe, Stretch, B_Sair}});
    // A note in typing has no number yet: its ID, which the console shows too, names it.
    Grid.SetColumns({
        {"SEQUENCIAL_NOTA_SAIDA", "ID"},
        {"NOTA_SAIDA", "Nota"},
        {"DATA_EMISSAO", "Emissão"},
        {"NOME_CLIENTE", "Cliente", Col::Width{40}},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"SITUACAO", "Situação", Col::Width{12}},
    });
    Grid.SetMultiSelect(true);

    ListaPropriedades(CB_Propriedade, *this, sql::Propriedades, "DESCRICAO", PropriedadeRural);

    B_Imprimir.OnClick = [this] { Imprime(); };
    B_NFe.OnClick = [this] { AbreNFe(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Lista();
    // The row the list opens on is the one a user prints straight away.
    Grid.SelectCurrentRow();
}

void TF_NotasAvulsas::Lista()
{
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_NotasAvulsas::Imprime()
{
    ImprimeSelecionados(Grid, Q_Lista,
                        {"SEQUENCIAL_NOTA_SAIDA", "NotasAvulsas", "Selecione as notas avulsas a imprimir.",
                         "Nenhuma impressão de notas avulsas configurada ([NotasAvulsas] Impressao).",
                         [this] { Lista(); }},
                        *this, RDprint);
}

void TF_NotasAvulsas::AbreNFe()
{
    if (Q_Lista.IsEmpty())
        Refuse("Nenhuma nota avulsa selecionada.");
    if (Q_Lista["ID_NOTA_FISCAL"].IsNull())
        Refuse("A nota avulsa escolhida não tem NF-e.");
    TConsoleTransporte abertura{TConsoleTransporte::NFe, static_cast<int>(Host::Current().Login().company),
                                static_cast<int>(Q_Lista["ID_NOTA_FISCAL"].AsInteger())};
    const Variant nota = Q_Lista["SEQUENCIAL_NOTA_SAIDA"].Value();
    Host::Current().Varnok.Call("ex_gerenciar_transporte", abertura);
    // What the console did (a number, an authorisation, a cancellation) shows when the user comes back to the list,
    // on the note he left from.
    Lista();
    Q_Lista.Locate({{"SEQUENCIAL_NOTA_SAIDA", nota}});
}
