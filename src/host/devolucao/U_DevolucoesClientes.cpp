/*
 * Lists the customer returns of the logged-in company and prints the ones selected in the grid.
 * The list is loaded as the form is built, and its reload is also handed to the shared print
 * routine, which does the selection and layout work with this form as owner.
 */
#include "host/devolucao/U_DevolucoesClientes.h"

#include "host/devolucao/U_DevolucoesClientes.sql.h"
#include "host/shell/Host.h"
#include "host/shell/ListaImpressao.h"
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

    ListaPropriedades(CB_Propriedade, *this, sql::Propriedades, "NOME", PropriedadeRural);

    B_Imprimir.OnClick = [this] { Imprime(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    // Loaded before the selection below, which needs a current row.
    Lista();
    // The row the list opens on is the one a user prints straight away.
    Grid.SelectCurrentRow();
}

void TF_DevolucoesClientes::Lista()
{
    Q_Devolucao.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_DevolucoesClientes::Imprime()
{
    // Printing changes the SITUACAO that the grid shows, so the routine is given the reload along
    // with the key column and the messages.
    ImprimeSelecionados(Grid, Q_Devolucao,
                        {"ID_DEVOLUCAO_CLIENTE", "DevolucoesClientes", "Selecione as devoluções a imprimir.",
                         "Nenhuma impressão de notas de devolução configurada ([DevolucoesClientes] Impressao).",
                         [this] { Lista(); }},
                        *this, RDprint);
}
