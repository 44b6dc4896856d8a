#include "host/notas/U_NotasAvulsas.h"

#include "host/notas/U_NotasAvulsas.sql.h"
#include "host/shell/Host.h"
#include "host/shell/ListaImpressao.h"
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

    ListaPropriedades(CB_Propriedade, *this, sql::Propriedades, "DESCRICAO", PropriedadeRural);

    B_Imprimir.OnClick = [this] { Imprime(); };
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
